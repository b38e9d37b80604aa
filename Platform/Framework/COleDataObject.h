// The receiving side of an OLE data exchange: a wrapper over a data object that a drop hands in or
// that the clipboard holds. It asks for formats and fetches their global memory; it never keeps
// the data itself.
#pragma once
#include "FrameworkApi.h"
#include <ole2.h>
#include <windows.h>

class FRAMEWORK_API COleDataObject
{
public:
    // construction
    COleDataObject() = default;
    ~COleDataObject(); // releases an attached object it was told to release
    COleDataObject(const COleDataObject&) = delete;
    COleDataObject& operator=(const COleDataObject&) = delete;

    // attributes
    IDataObject* GetIDataObject() const { return m_dataObject; }
    BOOL IsAttached() const { return m_dataObject != nullptr; }

    // operations
    // Wraps the object; with autoRelease its reference is released on Release or destruction.
    void Attach(IDataObject* dataObject, BOOL autoRelease = TRUE);
    // The clipboard's current data object; FALSE when the clipboard cannot be read.
    BOOL AttachClipboard();
    IDataObject* Detach();
    void Release();

    // Whether the object offers the format as global memory (any aspect when format is null).
    BOOL IsDataAvailable(CLIPFORMAT clipFormat, FORMATETC* format = nullptr) const;
    // A copy of the format's data in a global block the caller frees; null when it is not offered.
    HGLOBAL GetGlobalData(CLIPFORMAT clipFormat, FORMATETC* format = nullptr) const;
    // The format's data as the object hands it out; the caller releases the medium.
    BOOL GetData(CLIPFORMAT clipFormat, STGMEDIUM* medium, FORMATETC* format = nullptr) const;

private:
    IDataObject* m_dataObject = nullptr;
    BOOL m_autoRelease = FALSE;
};
