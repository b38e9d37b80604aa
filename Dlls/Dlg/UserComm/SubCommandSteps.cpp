/*
 * Small helpers for reading, testing and refusing the values typed into dialog pages. The refusals
 * all end in RefuseText, whose FALSE a page can hand straight on as its own answer.
 */
#include "UserComm/SubCommandSteps.h"

#include <cstdlib>

#include "CWnd.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "MessageBox.h"
#include "SlotTable.h"

int SubCommandSteps::DecimalOf(const CString& text)
{
    // Reading stops at the first other character: "12a" gives 12, and "abc" gives 0 just as "0"
    // does.
    return std::atoi(text);
}

int SubCommandSteps::DecimalOf(CWnd& page, int editId)
{
    return DecimalOf(GeneralPageSteps::TextOf(page, editId));
}

BOOL SubCommandSteps::RefuseRange(CWnd& page, int editId, int lowest, int highest)
{
    CString text;
    text.Format(MessageText(TXT_MSG_VALUE_RANGE), lowest, highest);
    return RefuseText(page, editId, text);
}

BOOL SubCommandSteps::Refuse(CWnd& page, int editId, int message)
{
    return RefuseText(page, editId, MessageText(message));
}

BOOL SubCommandSteps::RefuseText(CWnd& page, int editId, const CString& text)
{
    // The message box is modal, so the focus is set only after it has closed; set earlier, it
    // would be lost to the box.
    AfxShowMessageBox(page.GetSafeHwnd(), text, nullptr, MB_OK | MB_ICONHAND, 0);
    GeneralPageSteps::FocusAndSelect(page, editId);
    return FALSE;
}

bool SubCommandSteps::IsHexText(const CString& text)
{
    // The message carries a non-const pointer, so the hub gets a copy and the caller's text stays
    // untouched.
    CString copy = text;
    int32_t valid = 0;
    SendToSlot(SLOT_HUB, WM_HUB_VALIDATE_HEX, reinterpret_cast<WPARAM>(&copy), reinterpret_cast<LPARAM>(&valid));
    return valid == 1;
}

CString SubCommandSteps::HexDescription(const CString& digits)
{
    CString even = digits;
    if (even.GetLength() % 2 != 0)
        even = "0" + even;
    CString description;
    for (int i = 0; i + 1 < even.GetLength(); i += 2)
        description += "'" + even.Mid(i, 2) + "' ";
    return description;
}

CString SubCommandSteps::Number(int value)
{
    CString text;
    text.Format("%d", value);
    return text;
}
