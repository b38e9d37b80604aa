// Fetches a user-interface or message text by number from the string-resource component, as records
// do for their default labels. With the component's slot empty nothing is sent and the text stays as
// it was.
#pragma once
#include <windows.h>

#include "CString.h"

void FetchUiText(UINT textNumber, CString& text);
void FetchMessageText(UINT textNumber, CString& text);
