// The offering side of an OLE data exchange: a data object that hands out global blocks cached
// under clipboard formats, and the drop source of the drags it starts. It is a COM object whose
// creator holds the first reference: a source put on the clipboard passes that reference to the
// clipboard, which deletes it when it lets go; any other source its owner deletes (or embeds).
#pragma once
#include <vector>

#include "FrameworkApi.h"
#include <ole2.h>
#include <windows.h>

typedef DWORD DROPEFFECT;

class FRAMEWORK_API COleDataSource : public IDataObject, public IDropSource
{
public:
    // construction
    COleDataSource() = default;
    virtual ~COleDataSource(); // frees the cached blocks
    COleDataSource(const COleDataSource&) = delete;
    COleDataSource& operator=(const COleDataSource&) = delete;

    // operations
    // The source keeps the block and frees it; a block cached again under a format replaces the
    // earlier one.
    void CacheGlobalData(CLIPFORMAT clipFormat, HGLOBAL block, LPFORMATETC format = nullptr);
    void Empty();
    // Runs the platform's drag loop once the cursor leaves the start rectangle (screen coordinates;
    // none: the platform's drag distance around the cursor) with the left button still down;
    // a release inside it is no drag (DROPEFFECT_NONE).
    DROPEFFECT DoDragDrop(DWORD allowedEffects = DROPEFFECT_COPY | DROPEFFECT_MOVE | DROPEFFECT_LINK,
                          LPCRECT startRect = nullptr);
    // Puts the source on the clipboard, which takes over the creator's reference: do not delete
    // it afterwards. FALSE (the reference kept) when the clipboard refuses it.
    BOOL SetClipboard();
    // The data object, without a reference of its own (a drop fed by hand, a test).
    IDataObject* GetDataObject() { return this; }
    // Drops the creator's reference; the last reference deletes the source.
    void InternalRelease() { Release(); }

    // IUnknown
    STDMETHODIMP QueryInterface(REFIID iid, void** object) override;
    STDMETHODIMP_(ULONG) AddRef() override;
    STDMETHODIMP_(ULONG) Release() override;
    // IDataObject: every format is a copy of its cached block in global memory.
    STDMETHODIMP GetData(FORMATETC* format, STGMEDIUM* medium) override;
    STDMETHODIMP GetDataHere(FORMATETC* format, STGMEDIUM* medium) override;
    STDMETHODIMP QueryGetData(FORMATETC* format) override;
    STDMETHODIMP GetCanonicalFormatEtc(FORMATETC* in, FORMATETC* out) override;
    STDMETHODIMP SetData(FORMATETC* format, STGMEDIUM* medium, BOOL release) override;
    STDMETHODIMP EnumFormatEtc(DWORD direction, IEnumFORMATETC** enumerator) override;
    STDMETHODIMP DAdvise(FORMATETC* format, DWORD flags, IAdviseSink* sink, DWORD* connection) override;
    STDMETHODIMP DUnadvise(DWORD connection) override;
    STDMETHODIMP EnumDAdvise(IEnumSTATDATA** enumerator) override;
    // IDropSource: drops when the buttons are released, cancels on Escape.
    STDMETHODIMP QueryContinueDrag(BOOL escapePressed, DWORD keyState) override;
    STDMETHODIMP GiveFeedback(DWORD effect) override;

private:
    struct CachedFormat
    {
        FORMATETC format;
        HGLOBAL block;
    };
    const CachedFormat* Find(const FORMATETC& format) const;

    std::vector<CachedFormat> m_cache;
    LONG m_references = 1; // the creator's
};
