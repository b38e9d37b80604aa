/*
 * Answers the import and export requests for the settings list, the item lists and the address
 * list. An import checks its two arguments, opens the file once so that a failure is shown, and
 * then lets a reader fill a staging array that reaches the requester only on result 1. An export
 * checks the same arguments and sends the writer's result through Written, which shows the system
 * error for a 0. The plain requests add this format's form constant to the shared versions. The
 * address list differs: it takes a table in lParam and no path.
 */
#include "Format410/Files/SideFileRequests.h"

#include "CFile.h"
#include "CFileException.h"
#include "CPtrArray.h"
#include "CString.h"
#include "Records/Devices/BrowserAddressEntry.h"
#include "SideFiles/AddressCommentRequest.h"

namespace ser410
{
namespace
{
// The file opens for reading; else its error is shown.
bool Readable(const CString& path)
{
    // The file is a local, so its destructor closes it on return and the reader gets the path with
    // this handle released.
    CFile file;
    CFileException error;
    if (file.Open(path, CFile::modeRead | CFile::shareDenyWrite | CFile::typeBinary, &error))
        return true;
    error.ReportError(MB_OK | MB_ICONERROR);
    return false;
}

// A reader's entries go to the requester only when the whole file was read; a refused file leaves
// the requester's array as it was.
template <typename Read> LRESULT ReadWhole(CPtrArray& entries, const Read& read, const CString& path)
{
    // The array holds bare pointers and frees only its own slots, so ownership is settled here by
    // hand. On result 1 the pointers pass to the requester's array; on another result they are
    // deleted through their real type, which a delete on void* could not do. A reader must
    // therefore stage only BrowserAddressEntry objects made with new. If it refuses the file after
    // staging two entries, both are deleted and the requester's count is unchanged.
    CPtrArray staged;
    const LRESULT result = read(path, staged);
    if (result == 1)
        entries.Append(staged);
    else
        for (int i = 0; i < staged.GetSize(); ++i)
            delete static_cast<BrowserAddressEntry*>(staged[i]);
    return result;
}

LRESULT ReadSettingsList(const CString& path, CPtrArray& entries)
{
    return CAddressListCsv::Import(path, entries, kSettingsCsvForm);
}


// A writer's answer; a file that could not be written is shown with the system's reason.
LRESULT Written(LRESULT result, const CString& path)
{
    if (result != 0)
        return result;
    // The error code is taken first, because later system calls could replace it. A code of 0
    // means the system gave no reason, so the exception becomes a generic one with -1.
    const LONG osError = static_cast<LONG>(::GetLastError());
    CFileException error(osError != 0 ? CFileException::OsErrorToException(osError)
                                      : CFileException::genericException,
                         osError != 0 ? osError : -1, path);
    error.ReportError(MB_OK | MB_ICONERROR);
    return 0;
}

// wParam the path, lParam the entries: null for either answers 0.
bool Take(WPARAM wParam, LPARAM lParam, const CString*& path, CPtrArray*& entries)
{
    // Both outputs are assigned even when the answer is false, so a caller may dereference them
    // only after true.
    path = reinterpret_cast<const CString*>(wParam);
    entries = reinterpret_cast<CPtrArray*>(lParam);
    return path != nullptr && entries != nullptr;
}
} // namespace

LRESULT ImportSettingsCsv(CSerializerWnd&, WPARAM wParam, LPARAM lParam)
{
    return ImportSettingsCsvWith(&ReadSettingsList, wParam, lParam);
}

LRESULT ImportSettingsCsvWith(LRESULT (*read)(const CString& path, CPtrArray& entries), WPARAM wParam,
                              LPARAM lParam)
{
    const CString* path = nullptr;
    CPtrArray* entries = nullptr;
    // The order of the tests matters: Readable dereferences the path, which is known to be
    // non-null only once Take has answered true.
    if (!Take(wParam, lParam, path, entries) || !Readable(*path))
        return 0;
    return ReadWhole(*entries, read, *path);
}

LRESULT ExportSettingsCsv(CSerializerWnd&, WPARAM wParam, LPARAM lParam)
{
    const CString* path = nullptr;
    CPtrArray* entries = nullptr;
    if (!Take(wParam, lParam, path, entries))
        return 0;
    return Written(CAddressListCsv::Export(*path, *entries, kSettingsCsvForm), *path);
}

LRESULT ReadItemList(CSerializerWnd&, WPARAM wParam, LPARAM lParam)
{
    return ReadItemListIn(kItemListForm, wParam, lParam);
}

LRESULT WriteItemList(CSerializerWnd&, WPARAM wParam, LPARAM lParam)
{
    return WriteItemListIn(kItemListForm, wParam, lParam);
}

LRESULT ReadItemListIn(const CAddressCommentFile::Form& form, WPARAM wParam, LPARAM lParam)
{
    const CString* path = nullptr;
    CPtrArray* entries = nullptr;
    if (!Take(wParam, lParam, path, entries) || !Readable(*path))
        return 0;
    // The lambda binds the form, so the three-argument import fits the two-argument reader that
    // ReadWhole calls. Capturing by reference is enough, as the call ends before this function
    // returns.
    return ReadWhole(
        *entries, [&form](const CString& file, CPtrArray& read) { return AddressCommentRequest::Import(file, read, form); },
        *path);
}

LRESULT WriteItemListIn(const CAddressCommentFile::Form& form, WPARAM wParam, LPARAM lParam)
{
    const CString* path = nullptr;
    CPtrArray* entries = nullptr;
    if (!Take(wParam, lParam, path, entries))
        return 0;
    return Written(AddressCommentRequest::Export(*path, *entries, form), *path);
}

LRESULT ImportAddressList(CSerializerWnd&, WPARAM, LPARAM lParam)
{
    auto* table = reinterpret_cast<SubHostDeviceTable*>(lParam);
    return table != nullptr ? CLinkRegisterCsv::Import(*table, kAddressListForm) : 0;
}
} // namespace ser410
