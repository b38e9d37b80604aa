#include "UiText.h"

#include "SlotTable.h"
#include "StringResourceMessages.h"

void FetchUiText(UINT textNumber, CString& text)
{
    HWND strings = GetSlotWindow(SLOT_STRING_RESOURCES);
    if (strings == nullptr)
        return;
    SendMessageA(strings, WM_STR_GET_UI_TEXT, textNumber, reinterpret_cast<LPARAM>(&text));
}
