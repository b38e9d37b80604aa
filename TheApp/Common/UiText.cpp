#include "UiText.h"

#include "SlotTable.h"
#include "Contracts/StringResources/StringResourceMessages.h"

namespace
{
void FetchText(UINT request, UINT textNumber, CString& text)
{
    HWND strings = GetSlotWindow(SLOT_STRING_RESOURCES);
    if (strings == nullptr)
        return;
    SendMessageA(strings, request, textNumber, reinterpret_cast<LPARAM>(&text));
}
} // namespace

void FetchUiText(UINT textNumber, CString& text)
{
    FetchText(WM_STR_GET_UI_TEXT, textNumber, text);
}

void FetchMessageText(UINT textNumber, CString& text)
{
    FetchText(WM_STR_GET_MESSAGE_TEXT, textNumber, text);
}
