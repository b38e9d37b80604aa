// Request 1048 of formats 2.60 to 2.80 (wParam the ProjectSettings with folder and name, lParam the
// CString the text goes to): the 16-byte text of the binary project file's information block. A 2.70
// project stores no user accounts, only that text, which a load makes the password of the one default
// user the project opens with.
#pragma once
#include <windows.h>

#include "CString.h"

class AddressListSetting;
class CSerializerWnd;

namespace ser270
{
struct ProjectInfoBlock;

// 1 with the text set (a null record or text: 1, nothing read); 0 for a file that cannot be read to the
// end of its information block, the text then as it was.
LRESULT ReadProjectSummary(CSerializerWnd& window, WPARAM wParam, LPARAM lParam);
// The same read with the block at the offset the format gives.
LRESULT ReadInfoTextAt(LONG offset, WPARAM wParam, LPARAM lParam);
// The default user entry of a 2.70 project appended to the list: number 1, the default user's name,
// the information block's text as its password, a member of groups 1 to 3.
void AppendDefaultUser(AddressListSetting& list, const CString& infoText);
// The information block at the offset of the project file at the path; false when the file cannot be
// read to the block's end.
bool ReadInfoBlock(const CString& path, LONG offset, ProjectInfoBlock& block);
} // namespace ser270
