#include "Frame/DialogTexts.h"

#include "Contracts/StringResources/StringResourceMessages.h"
#include "SlotTable.h"

namespace
{
CString TextOf(UINT request, int number)
{
    CString text;
    SendToSlot(SLOT_STRING_RESOURCES, request, static_cast<WPARAM>(number), reinterpret_cast<LPARAM>(&text));
    return text;
}
} // namespace

CString UiText(int number)
{
    return TextOf(WM_STR_GET_UI_TEXT, number);
}

CString MessageText(int number)
{
    return TextOf(WM_STR_GET_MESSAGE_TEXT, number);
}

CString MessageTextWith(int number, const CString& argument)
{
    CString text = MessageText(number);
    if (argument.IsEmpty())
        return text;
    CString formatted;
    formatted.Format(text, static_cast<LPCSTR>(argument));
    return formatted;
}
