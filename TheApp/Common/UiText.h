// Fetches a user-interface or message text by number from the string-resource component, as records
// do for their default labels. With the component's slot empty nothing is sent and the text stays as
// it was.
#pragma once
#include <windows.h>

#include "CString.h"

void FetchUiText(UINT textNumber, CString& text);
void FetchMessageText(UINT textNumber, CString& text);
// The text a message box shows for a message of the string resources: the fetched text, with the
// subject (a file's path) in its place where the text has one ("%s"). Where the component gives no
// text (not loaded, or without that number) the box still says what failed: the message number and
// the subject, never an empty box.
CString MessageBoxText(UINT textNumber, const CString* subject = nullptr);
// The same for a text already fetched (through a component's own way to the string resources).
CString MessageBoxTextOf(UINT textNumber, const CString& fetched, const CString* subject = nullptr);

// The text FetchUiText gives, where the memo of this thread holds it: the rows of a table write and
// compare the same labels ten thousand times, each without a copy of its own. Null without a memo,
// and for a text the component does not give (FetchUiText then leaves the caller's text alone).
const CString* MemoizedUiText(UINT textNumber);
// Whether the text FetchUiText gives for the number equals the given text byte for byte.
bool IsUiText(UINT textNumber, const CString& text);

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
