// The format-2.70 list files. The item lists (1073, 1074) are the 4.10 address comment files with both
// numbers of the tab kind without their leading zeros, a tab-kind line without a number kept as
// number 0, and no name table: the names stand as the file and the entries give them. The address list
// (1046) reads each line's first field in the normal address form of the project's prefix mode.
#pragma once
#include <windows.h>

#include "SideFiles/CAddressCommentFile.h"

class CSerializerWnd;

namespace ser270
{
constexpr CAddressCommentFile::Form kItemListForm270 = {true, true, true, true, true};

LRESULT ImportAddressList(CSerializerWnd& window, WPARAM wParam, LPARAM lParam); // 1046
LRESULT ReadItemList(CSerializerWnd& window, WPARAM wParam, LPARAM lParam);      // 1073
LRESULT WriteItemList(CSerializerWnd& window, WPARAM wParam, LPARAM lParam);     // 1074
} // namespace ser270
