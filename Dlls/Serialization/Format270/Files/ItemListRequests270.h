// The format-2.70 item lists (1073, 1074): the 4.10 address comment files with both numbers of the
// tab kind without their leading zeros, a tab-kind line without a number kept as number 0, and no
// name table: the names stand as the file and the entries give them.
#pragma once
#include <windows.h>

#include "SideFiles/CAddressCommentFile.h"

class CSerializerWnd;

namespace ser270
{
constexpr CAddressCommentFile::Form kItemListForm270 = {true, true, true, true, true};

LRESULT ReadItemList(CSerializerWnd& window, WPARAM wParam, LPARAM lParam);  // 1073
LRESULT WriteItemList(CSerializerWnd& window, WPARAM wParam, LPARAM lParam); // 1074
} // namespace ser270
