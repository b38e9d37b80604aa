// The format-2.30 message file load (1036): the one text-set file, then the uses of "Message.dat".
#pragma once
#include <windows.h>

class CSerializerWnd;

namespace ser230
{
// wParam the folder's CString or none (the project's), the library screen's folder while a library
// scope is open; lParam the ConditionListRecord the messages are added to. 1 when the text set was
// read; without one, the project database's answer to its name; 0 for a damaged file, the set then
// as it was.
LRESULT LoadMessageFile(CSerializerWnd& window, WPARAM wParam, LPARAM lParam);
} // namespace ser230
