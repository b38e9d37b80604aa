/*
 * Splits a typed label into number and name and checks them in turn, stopping at the first rule
 * broken. Whether a text is a number is asked of the hub, and the highest number of the database,
 * each with a local fallback. Both members are written while the checks run, so they count only
 * after TRUE.
 */
#include "Panes/ScreenLabel.h"

#include <cstdlib>

#include "Contracts/Hub/HubMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "CoreQuestions.h"
#include "MessageBox.h"
#include "MessageParam.h"
#include "PlainIntegerText.h"
#include "SlotTable.h"
#include "UiText.h"

namespace
{
// Digits with an optional leading minus; the hub decides when it is there.
bool IsInteger(const CString& text)
{
    CString copy = text;
    int32_t valid = 0;
    if (SendToSlot(SLOT_HUB, WM_HUB_VALIDATE_INTEGER, Ptr(copy), Ptr(valid)) != 0)
        return valid != 0;
    return IsPlainIntegerText(std::string_view(text, static_cast<size_t>(text.GetLength())));
}

int32_t LargestNumber(int32_t kind)
{
    // Set before the question, so the default stands when no answer is written.
    int32_t largest = ScreenLabel::kDefaultLargestNumber;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_SCREEN_NUMBER_LIMIT, static_cast<WPARAM>(kind), Ptr(largest));
    return largest;
}

BOOL Refuse(UINT textNumber)
{
    ShowMessageText(textNumber, MB_OK);
    return FALSE;
}
} // namespace

BOOL ScreenLabel::Read(const CString& text, int32_t kind)
{
    if (text.IsEmpty())
        return FALSE;
    const int space = text.Find(' ');
    CString numberText = space < 0 ? text : text.Left(space);
    if (space < 0 && !IsInteger(text))
        return Refuse(TXT_MSG_TREE_LABEL_NOT_A_NUMBER);
    // Only the first space separates: "12 Main hall" gives 12 and "Main hall", and "12" gives an
    // empty name.
    m_Name = space < 0 ? CString() : text.Mid(space + 1);
    if (m_Name.GetLength() > kMaxNameLength)
    {
        CString limit;
        limit.Format("%d", kMaxNameLength);
        ShowMessageText(TXT_MSG_TREE_TITLE_TOO_LONG, MB_OK, limit);
        return FALSE;
    }
    const int32_t largest = LargestNumber(kind);
    m_Number = static_cast<int32_t>(std::strtol(numberText, nullptr, 10));
    if (m_Number > largest)
    {
        CString message;
        FetchMessageText(kind == 1 ? TXT_MSG_TREE_POPUP_NUMBER_ABOVE : TXT_MSG_TREE_BASE_NUMBER_ABOVE, message);
        CString number;
        number.Format("%d", largest);
        AfxMessageBox(message + number, MB_OK);
        return FALSE;
    }
    // Text without leading digits also ends here, because strtol returns 0 for it.
    if (m_Number < 1)
        return Refuse(TXT_MSG_TREE_NUMBER_BELOW_ONE);
    return TRUE;
}
