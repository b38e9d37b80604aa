// The texts of the dialog library by number from the string resources; empty while the component is
// missing.
#pragma once
#include "CString.h"

CString UiText(int number);
CString MessageText(int number);
// The message text with its one %s filled by the argument; as it stands for an empty argument.
CString MessageTextWith(int number, const CString& argument);
