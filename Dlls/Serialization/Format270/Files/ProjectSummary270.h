// Request 1048 of format 2.70, on the later formats' summary contract (wParam the ProjectSettings with
// folder and name, lParam the AddressListSetting): a 2.70 project stores no user accounts, only the
// 16-byte text of its information block, which becomes the password of the one default user a 2.70
// project opens with. The list's user entries are replaced by that user, as a load builds it.
#pragma once
#include <windows.h>

#include "CString.h"

class AddressListSetting;
class CSerializerWnd;

namespace ser270
{
struct ProjectInfoBlock;

// 1 with the list's users replaced (a null record or list: 1, nothing read); 0 for a file that cannot
// be read to the end of its information block, the list then as it was.
LRESULT ReadProjectSummary(CSerializerWnd& window, WPARAM wParam, LPARAM lParam);
// The default user entry of a 2.70 project appended to the list: number 1, the default user's name,
// the information block's text as its password, a member of groups 1 to 3.
void AppendDefaultUser(AddressListSetting& list, const CString& infoText);
// The information block at the offset of the project file at the path; false when the file cannot be
// read to the block's end.
bool ReadInfoBlock(const CString& path, LONG offset, ProjectInfoBlock& block);
} // namespace ser270
