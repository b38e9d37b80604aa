#include "Format410/Files/SideFileRequests.h"

#include "CPtrArray.h"
#include "CString.h"
#include "SideFiles/AddressCommentRequest.h"

namespace ser410
{
namespace
{
// wParam the path, lParam the entries: null for either answers 0.
bool Take(WPARAM wParam, LPARAM lParam, const CString*& path, CPtrArray*& entries)
{
    path = reinterpret_cast<const CString*>(wParam);
    entries = reinterpret_cast<CPtrArray*>(lParam);
    return path != nullptr && entries != nullptr;
}
} // namespace

LRESULT ImportSettingsCsv(CSerializerWnd&, WPARAM wParam, LPARAM lParam)
{
    const CString* path = nullptr;
    CPtrArray* entries = nullptr;
    return Take(wParam, lParam, path, entries) ? CAddressListCsv::Import(*path, *entries, kSettingsCsvForm) : 0;
}

LRESULT ExportSettingsCsv(CSerializerWnd&, WPARAM wParam, LPARAM lParam)
{
    const CString* path = nullptr;
    CPtrArray* entries = nullptr;
    return Take(wParam, lParam, path, entries) ? CAddressListCsv::Export(*path, *entries, kSettingsCsvForm) : 0;
}

LRESULT ReadItemList(CSerializerWnd&, WPARAM wParam, LPARAM lParam)
{
    const CString* path = nullptr;
    CPtrArray* entries = nullptr;
    return Take(wParam, lParam, path, entries) ? AddressCommentRequest::Import(*path, *entries, kItemListForm) : 0;
}

LRESULT WriteItemList(CSerializerWnd&, WPARAM wParam, LPARAM lParam)
{
    const CString* path = nullptr;
    CPtrArray* entries = nullptr;
    return Take(wParam, lParam, path, entries) ? AddressCommentRequest::Export(*path, *entries, kItemListForm) : 0;
}
} // namespace ser410
