// A view's part in the clipboard and in drag and drop: the drop target of its window and a list
// of named clipboard formats through which it copies, drags and pastes objects that archive
// themselves. Each offered block starts with a ClipboardBlockHeader; a paste checks the block's
// size and the object's version before it reads, and reads no byte past the block.
#pragma once
#include <cstdint>

#include "COleDataObject.h"
#include "COleDropTarget.h"
#include "CString.h"
#include "CStringArray.h"
#include "CUIntArray.h"

class ClipboardObject;
class CWnd;

class CClipboardExchange
{
public:
    // The longest line GetClipboardTextLines gives.
    static constexpr int kLongestTextLine = 1000;

    // Initialises OLE for the process once; later calls answer the first result.
    static BOOL InitOle();
    BOOL Register(CWnd* wnd);
    // "CF_TEXT" is the predefined text format; any other name is registered. FALSE for an empty
    // name or a refused registration.
    BOOL AddFormat(LPCSTR formatName);
    BOOL IsClipboardDataAvailable() const;
    // The first added format the data object (none: the clipboard) offers; empty for none.
    CString GetAvailableFormatName(COleDataObject* data) const;
    // The data-available flag: whether the data object offers an added format.
    BOOL CheckDataObject(COleDataObject* data);
    DROPEFFECT DragEffect(DWORD keyState) const;
    // The object archived under the named format onto the clipboard (toClipboard) or into a drag
    // whose effect goes to *effect.
    BOOL CopyObject(BOOL toClipboard, LPCSTR formatName, ClipboardObject* object, DROPEFFECT* effect);
    // The object read from the named format of the data object (none: the clipboard). FALSE for a
    // missing format, a short or inconsistent block, another version or a failed read.
    BOOL PasteObject(ClipboardObject* object, COleDataObject* data, LPCSTR formatName);
    // The text format's lines: CR LF ends a line, a zero or the 1000th character the last one.
    BOOL GetClipboardTextLines(CStringArray* lines, COleDataObject* data) const;

    COleDropTarget& GetDropTarget() { return m_dropTarget; }
    BOOL IsDataAvailable() const { return m_dataAvailable; }

    // The clipboard format of a name: 1 for "CF_TEXT", else the registered one; 0 for none.
    static UINT FormatOfName(LPCSTR formatName);

private:
    // The block of the object, header first; null on failure.
    static HGLOBAL ArchiveObject(ClipboardObject& object);
    static BOOL ReadObject(ClipboardObject& object, HGLOBAL block);

    BOOL m_dataAvailable = FALSE;
    COleDropTarget m_dropTarget;
    CStringArray m_formatNames;
    CUIntArray m_formatIds;
};
