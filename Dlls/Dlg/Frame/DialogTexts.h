// The texts of the dialog library by number from the string resources; empty while the component is
// missing.
#pragma once
#include "CString.h"

CString UiText(int number);
CString MessageText(int number);
