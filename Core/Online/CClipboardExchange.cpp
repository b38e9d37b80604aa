/*
 * Moves objects through global memory blocks that consist of a header and the bytes the object
 * archives itself. Copying runs from ArchiveObject into a data source, which then goes to the
 * clipboard or into a drag; pasting takes a block from a data object and has ReadObject check the
 * header before the object sees a byte. The format list serves the availability queries, while
 * copy and paste resolve their format name themselves. CheckDataObject must run before DragEffect,
 * which relies on the flag it leaves.
 */
#include "CClipboardExchange.h"

#include <cstring>

#include "CArchive.h"
#include "CSharedFile.h"
#include "CWnd.h"
#include "ClipboardBlockHeader.h"
#include "ClipboardObject.h"
#include "OleInit.h"

namespace
{
constexpr UINT kArchiveBuffer = 4096;
constexpr char kTextFormatName[] = "CF_TEXT";

// The data object to read: the given one, or the clipboard's in the caller's holder.
COleDataObject* DataOrClipboard(COleDataObject* data, COleDataObject& clipboard)
{
    if (data != nullptr)
        return data;
    // The result points into the caller's holder, so that holder has to live as long as the source
    // is used.
    return clipboard.AttachClipboard() ? &clipboard : nullptr;
}
} // namespace

BOOL CClipboardExchange::InitOle()
{
    return AfxOleInit();
}

BOOL CClipboardExchange::Register(CWnd* wnd)
{
    return m_dropTarget.Register(wnd);
}

UINT CClipboardExchange::FormatOfName(LPCSTR formatName)
{
    if (formatName == nullptr || formatName[0] == '\0')
        return 0;
    // Registering this name would create a new private format with its own number, and text from
    // other programs would not be found under it.
    if (strcmp(formatName, kTextFormatName) == 0)
        return CF_TEXT;
    return RegisterClipboardFormatA(formatName);
}

BOOL CClipboardExchange::AddFormat(LPCSTR formatName)
{
    UINT format = FormatOfName(formatName);
    if (format == 0)
        return FALSE;
    // The two arrays run in parallel: the name at index i belongs to the id at index i, which
    // GetAvailableFormatName depends on. Both are added to together, after the format has proved
    // valid.
    m_formatNames.Add(formatName);
    m_formatIds.Add(format);
    return TRUE;
}

BOOL CClipboardExchange::IsClipboardDataAvailable() const
{
    for (int i = 0; i < m_formatIds.GetSize(); ++i)
        if (IsClipboardFormatAvailable(m_formatIds[i]))
            return TRUE;
    return FALSE;
}

CString CClipboardExchange::GetAvailableFormatName(COleDataObject* data) const
{
    COleDataObject clipboard;
    COleDataObject* source = DataOrClipboard(data, clipboard);
    if (source == nullptr)
        return CString();
    for (int i = 0; i < m_formatIds.GetSize(); ++i)
        if (source->IsDataAvailable(static_cast<CLIPFORMAT>(m_formatIds[i])))
            return m_formatNames[i];
    return CString();
}

BOOL CClipboardExchange::CheckDataObject(COleDataObject* data)
{
    // Cleared first, so a null data object also resets what an earlier drag left behind.
    m_dataAvailable = FALSE;
    if (data != nullptr)
        for (int i = 0; i < m_formatIds.GetSize() && !m_dataAvailable; ++i)
            m_dataAvailable = data->IsDataAvailable(static_cast<CLIPFORMAT>(m_formatIds[i]));
    return m_dataAvailable;
}

DROPEFFECT CClipboardExchange::DragEffect(DWORD keyState) const
{
    if (!m_dataAvailable)
        return DROPEFFECT_NONE;
    return (keyState & MK_CONTROL) != 0 ? DROPEFFECT_COPY : DROPEFFECT_MOVE;
}

HGLOBAL CClipboardExchange::ArchiveObject(ClipboardObject& object)
{
    CSharedFile file(GMEM_MOVEABLE | GMEM_SHARE | GMEM_ZEROINIT, kArchiveBuffer);
    ClipboardBlockHeader header;
    // Reserves the header's place; its size and version are filled in once the payload has been
    // written.
    file.Write(&header, sizeof header);
    {
        CArchive archive(&file, CArchive::store, kArchiveBuffer);
        object.Serialize(archive);
        // Flushes the archive's buffer into the file. Without it the length taken below could miss
        // the last bytes.
        archive.Close();
    }
    header.m_PayloadSize = file.GetLength() - sizeof header;
    header.m_Version = object.GetClipboardVersion();
    file.Seek(0, CFile::begin);
    file.Write(&header, sizeof header);
    // Detaching hands the memory to the caller; otherwise the file would free it on leaving.
    return file.Detach();
}

BOOL CClipboardExchange::CopyObject(BOOL toClipboard, LPCSTR formatName, ClipboardObject* object,
                                    DROPEFFECT* effect)
{
    UINT format = FormatOfName(formatName);
    if (format == 0 || object == nullptr)
        return FALSE;
    HGLOBAL block = nullptr;
    try
    {
        block = ArchiveObject(*object);
    }
    catch (CException* error)
    {
        // A failure while archiving ends here as FALSE, before any data source exists.
        error->Delete();
        return FALSE;
    }
    if (block == nullptr)
        return FALSE;
    auto* source = new COleDataSource();
    // From here the data source owns the block, so no path below frees it.
    source->CacheGlobalData(static_cast<CLIPFORMAT>(format), block);
    if (toClipboard)
    {
        if (source->SetClipboard())
            return TRUE; // the clipboard owns the source now
        source->InternalRelease();
        return FALSE;
    }
    if (effect != nullptr)
        *effect = source->DoDragDrop(DROPEFFECT_COPY | DROPEFFECT_MOVE | DROPEFFECT_LINK);
    // Gives up the reference from new; the drag has ended by now.
    source->InternalRelease();
    return TRUE;
}

BOOL CClipboardExchange::ReadObject(ClipboardObject& object, HGLOBAL block)
{
    const SIZE_T size = GlobalSize(block);
    ClipboardBlockHeader header;
    // This check also keeps the subtraction below from wrapping around, as size is unsigned.
    if (size < sizeof header)
        return FALSE;
    const void* head = GlobalLock(block);
    if (head == nullptr)
        return FALSE;
    memcpy(&header, head, sizeof header);
    GlobalUnlock(block);
    // The payload may be smaller than the rest of the block, because GlobalSize can report more
    // than was requested; it may not be larger.
    if (header.m_PayloadSize > size - sizeof header || header.m_Version != object.GetClipboardVersion())
        return FALSE;
    const DWORD end = static_cast<DWORD>(sizeof header + header.m_PayloadSize);
    CSharedFile file;
    BOOL read = FALSE;
    try
    {
        // FALSE forbids the file to reallocate the block, whose handle the caller still uses.
        file.SetHandle(block, FALSE);
        file.SetLength(end); // the archive ends where the object's bytes end
        file.Seek(sizeof header, CFile::begin);
        CArchive archive(&file, CArchive::load, kArchiveBuffer);
        object.Serialize(archive);
        // An object that reads fewer bytes than its block holds does not match the block.
        read = archive.GetFile()->GetPosition() == end;
    }
    catch (CException* error)
    {
        error->Delete();
        read = FALSE;
    }
    // Runs after success and failure alike, since the file's destructor would otherwise free the
    // block that PasteObject frees.
    file.Detach(); // the block stays the caller's
    return read;
}

BOOL CClipboardExchange::PasteObject(ClipboardObject* object, COleDataObject* data, LPCSTR formatName)
{
    UINT format = FormatOfName(formatName);
    COleDataObject clipboard;
    COleDataObject* source = DataOrClipboard(data, clipboard);
    if (source == nullptr || format == 0 || object == nullptr ||
        !source->IsDataAvailable(static_cast<CLIPFORMAT>(format)))
        return FALSE;
    HGLOBAL block = source->GetGlobalData(static_cast<CLIPFORMAT>(format));
    if (block == nullptr)
        return FALSE;
    BOOL read = ReadObject(*object, block);
    // GetGlobalData hands over a block that the receiver must free, whether or not the object
    // could be read.
    GlobalFree(block);
    return read;
}

BOOL CClipboardExchange::GetClipboardTextLines(CStringArray* lines, COleDataObject* data) const
{
    COleDataObject clipboard;
    COleDataObject* source = DataOrClipboard(data, clipboard);
    if (source == nullptr || lines == nullptr || !source->IsDataAvailable(CF_TEXT))
        return FALSE;
    HGLOBAL block = source->GetGlobalData(CF_TEXT);
    const char* text = block != nullptr ? static_cast<const char*>(GlobalLock(block)) : nullptr;
    if (text == nullptr)
    {
        if (block != nullptr)
            GlobalFree(block);
        return FALSE;
    }
    // The block's end counts as its terminating zero: a text without one is read no further.
    const SIZE_T size = GlobalSize(block);
    CString line;
    SIZE_T position = 0;
    for (;;)
    {
        char c = position < size ? text[position] : '\0';
        // position counts through the whole text, line ends included, so the limit applies to all
        // lines together. The pending line is added even when empty: "a\r\n" gives "a" and "", and
        // an empty text gives one empty line.
        if (c == '\0' || position >= static_cast<SIZE_T>(kLongestTextLine))
        {
            lines->Add(line);
            break;
        }
        // Only the pair ends a line; a lone CR or LF is kept as a character of the line.
        if (c == '\r' && position + 1 < size && text[position + 1] == '\n')
        {
            lines->Add(line);
            line.Empty();
            position += 2;
            continue;
        }
        line += c;
        ++position;
    }
    GlobalUnlock(block);
    GlobalFree(block);
    return TRUE;
}
