// Fetches a user-interface or message text by number from the string-resource component, as records
// do for their default labels. With the component's slot empty nothing is sent and the text stays as
// it was.
#pragma once
#include <windows.h>

#include "CString.h"

void FetchUiText(UINT textNumber, CString& text);
void FetchMessageText(UINT textNumber, CString& text);

// While one is held on a thread, each user-interface text that the component gives is asked of it
// once and then answered from memory: a text table of ten thousand rows asks for the same few dozen
// labels and names row by row. The texts do not change within one request, which is what a memo
// should span. Memos on one thread nest; the outermost one serves.
class UiTextMemo
{
public:
    UiTextMemo();
    ~UiTextMemo();
    UiTextMemo(const UiTextMemo&) = delete;
    UiTextMemo& operator=(const UiTextMemo&) = delete;
};
