/*
 * Holds the rules for folder names, choice lists and flag words on the card output pages. The
 * functions keep no state: they work on the page's controls and the values passed in.
 * FillSelection and TakeSelection are a pair, turning a stored number into a list line and back.
 */
#include "LogSettings/CardOutputRules.h"

#include <cstring>

#include "CWnd.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "MessageBox.h"

namespace
{
constexpr char kForbiddenBytes[] = "*:\"|<>/?\\";

// A text's position is the number stored for it, so reordering changes what existing records
// select.
constexpr UINT kChoiceTexts[CardOutputRules::kTriggeredChoices] = {
    TXT_UI_OPLOG_CARD_SELECT_0, TXT_UI_OPLOG_CARD_SELECT_1, TXT_UI_OPLOG_CARD_SELECT_2,
    TXT_UI_OPLOG_CARD_SELECT_3, TXT_UI_OPLOG_CARD_SELECT_4, TXT_UI_OPLOG_CARD_SELECT_5,
    TXT_UI_OPLOG_CARD_SELECT_6};
} // namespace

namespace CardOutputRules
{
bool IsValidFolderName(const CString& name)
{
    // A name of exactly the limit passes, and so does an empty one.
    if (name.GetLength() > kFolderNameLimit)
        return false;
    for (int i = 0; i < name.GetLength(); ++i)
    {
        const char byte = name[i];
        if (byte != '\0' && std::strchr(kForbiddenBytes, byte) != nullptr)
            return false;
    }
    return true;
}

BOOL CheckFolderName(CWnd& page, int editId, const CString& defaultName)
{
    CString name = GeneralPageSteps::TextOf(page, editId);
    if (name.IsEmpty())
    {
        // The default goes through the same check below as a typed name.
        name = defaultName;
        ::SetDlgItemTextA(page.GetSafeHwnd(), editId, name);
    }
    if (IsValidFolderName(name))
        return TRUE;
    AfxShowMessageBox(page.GetSafeHwnd(), MessageText(TXT_MSG_CARD_FOLDER_NAME_CHARACTER), nullptr,
                      MB_OK | MB_ICONERROR, 0);
    GeneralPageSteps::FocusAndSelect(page, editId);
    return FALSE;
}

int32_t FillSelection(CWnd& page, int comboId, int count, uint32_t stored)
{
    HWND combo = ::GetDlgItem(page.GetSafeHwnd(), comboId);
    ::SendMessageA(combo, CB_RESETCONTENT, 0, 0);
    for (int i = 0; i < count && i < kTriggeredChoices; ++i)
        ::SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(static_cast<LPCSTR>(UiText(kChoiceTexts[i]))));
    const int32_t selection = stored < static_cast<uint32_t>(count) ? static_cast<int32_t>(stored) : 0;
    ::SendMessageA(combo, CB_SETCURSEL, static_cast<WPARAM>(selection), 0);
    return selection;
}

void TakeSelection(CWnd& page, int comboId, int count, int32_t& member)
{
    const int index = static_cast<int>(::SendDlgItemMessageA(page.GetSafeHwnd(), comboId, CB_GETCURSEL, 0, 0));
    // With nothing selected the index is -1 and the member keeps its value.
    if (index >= 0 && index < count)
        member = index;
}

void KeepFlag(uint32_t& word, bool checked)
{
    // A word of 5 becomes 1 when checked but stays 5 when unchecked; only 1 is cleared to 0.
    if (checked)
        word = 1;
    else if (word == 1)
        word = 0;
}
} // namespace CardOutputRules
