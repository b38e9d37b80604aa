// The format-2.00 message file load (1036): the binary message file, then the uses of "Message.dat".
#pragma once
#include <windows.h>

class CSerializerWnd;

namespace ser200
{
// wParam not read: the files lie in the project manager's folder; lParam the ConditionListRecord the
// messages are appended to. The answer of CMessageFile::ReadMessageDat; 0 without a list.
LRESULT LoadMessageFile(CSerializerWnd& window, WPARAM wParam, LPARAM lParam);
} // namespace ser200
