// The format-4.10 side files that the later format's workers serve with a row of their own. The
// settings list CSV (1046, 1047) quotes its reference texts as it quotes the value, so that a text
// holding a comma stays one text, and reads them back; the item lists (1073, 1074) write the tab
// kind's numbers without leading zeros, refuse a line without one, and look a written entry's number
// up in the name table's ranges as the number itself. A file that cannot be opened or written is
// reported as the class library reports a file error, and a file refused at a line gives the
// requester none of its entries; so does the address list read through its file dialog (1098).
// Everything else of these files is the later format's, byte for byte.
#pragma once
#include <windows.h>

#include "SideFiles/CAddressCommentFile.h"
#include "SideFiles/CAddressListCsv.h"
#include "SideFiles/CLinkRegisterCsv.h"

class CSerializerWnd;

namespace ser410
{
constexpr CAddressListCsv::Form kSettingsCsvForm = {true};
constexpr CAddressCommentFile::Form kItemListForm = {true, true, false, false, false};
constexpr CLinkRegisterCsv::Form kAddressListForm = {true};

LRESULT ImportSettingsCsv(CSerializerWnd& window, WPARAM wParam, LPARAM lParam); // 1046
LRESULT ExportSettingsCsv(CSerializerWnd& window, WPARAM wParam, LPARAM lParam); // 1047
LRESULT ReadItemList(CSerializerWnd& window, WPARAM wParam, LPARAM lParam);      // 1073
LRESULT WriteItemList(CSerializerWnd& window, WPARAM wParam, LPARAM lParam);     // 1074
// 1046 over another reader of the list: the whole file's entries, or none.
LRESULT ImportSettingsCsvWith(LRESULT (*read)(const CString& path, CPtrArray& entries), WPARAM wParam,
                              LPARAM lParam);
// 1073 and 1074 in another form of the item lists.
LRESULT ReadItemListIn(const CAddressCommentFile::Form& form, WPARAM wParam, LPARAM lParam);
LRESULT WriteItemListIn(const CAddressCommentFile::Form& form, WPARAM wParam, LPARAM lParam);
LRESULT ImportAddressList(CSerializerWnd& window, WPARAM wParam, LPARAM lParam); // 1098
} // namespace ser410
