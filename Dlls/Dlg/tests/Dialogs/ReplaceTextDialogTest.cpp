// The replace text dialog (code 25) through the installed library: OK off until an edit changes, the
// options only with a find text, the 40-character limit, and the request written on OK alone.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/DialogLibrary/SearchTextRecord.h"
#include "Contracts/ResourceLibrary/SevaChannelDialogIds.h"
#include "SmallDialogsFixture.h"

namespace
{
using ReplaceTextDialogTest = SmallDialogsFixture;

// The two options differ, 1 and 0, so a dialog that swapped or cleared them would show up in the
// checks.
SearchTextRecord Request()
{
    SearchTextRecord request;
    request.m_SearchText = "Pump";
    request.m_SecondText = "Motor";
    request.m_FirstOption = 1;
    request.m_SecondOption = 0;
    return request;
}

// The steps build on each other: every reading depends on the texts set just before it, so they
// can't be reordered freely.
TEST_F(ReplaceTextDialogTest, OkWaitsForAChangeAndTheOptionsForAFindText)
{
    SearchTextRecord request = Request();
    // Each flag starts as the opposite of what is expected, so a step that was never reached fails
    // its check.
    struct
    {
        std::string find, with;
        bool okAtStart = true, okAfterChange = false, okFindEmpty = true, wholeWordFindEmpty = true,
             matchCaseFindEmpty = true, okWithEmpty = true, wholeWordAgain = false;
    } seen;
    m_driver.Queue(
        [&](CDialog& dialog)
        {
            HWND window = dialog.GetSafeHwnd();
            seen.find = Text(window, IDC_REPLACE_FIND);
            seen.with = Text(window, IDC_REPLACE_WITH);
            seen.okAtStart = IsEnabled(window, IDOK);
            // Changing the replacement alone has to be enough to enable OK; the find text is still
            // "Pump" here.
            DialogDriver::SetControlText(window, IDC_REPLACE_WITH, "Motors");
            seen.okAfterChange = IsEnabled(window, IDOK);
            // The replacement is still "Motors", so whatever goes off now does so because of the
            // empty find text.
            DialogDriver::SetControlText(window, IDC_REPLACE_FIND, "");
            seen.okFindEmpty = IsEnabled(window, IDOK);
            seen.wholeWordFindEmpty = IsEnabled(window, IDC_REPLACE_WHOLE_WORD);
            seen.matchCaseFindEmpty = IsEnabled(window, IDC_REPLACE_MATCH_CASE);
            DialogDriver::SetControlText(window, IDC_REPLACE_FIND, "Valve");
            seen.wholeWordAgain = IsEnabled(window, IDC_REPLACE_WHOLE_WORD);
            // The find text is filled again, which leaves the empty replacement as the only reason
            // for OK to be off.
            DialogDriver::SetControlText(window, IDC_REPLACE_WITH, "");
            seen.okWithEmpty = IsEnabled(window, IDOK);
            // OK must be enabled again before the click, so the replacement gets a text once more.
            DialogDriver::SetControlText(window, IDC_REPLACE_WITH, "Gate");
            ::CheckDlgButton(window, IDC_REPLACE_MATCH_CASE, BST_CHECKED);
            Click(window, IDOK);
        });
    ASSERT_EQ(Run(DLG_REPLACE_TEXT, &request), IDOK);
    EXPECT_EQ(seen.find, "Pump");
    EXPECT_EQ(seen.with, "Motor");
    EXPECT_FALSE(seen.okAtStart);
    EXPECT_TRUE(seen.okAfterChange);
    EXPECT_FALSE(seen.okFindEmpty);
    EXPECT_FALSE(seen.wholeWordFindEmpty);
    EXPECT_FALSE(seen.matchCaseFindEmpty);
    EXPECT_TRUE(seen.wholeWordAgain);
    EXPECT_FALSE(seen.okWithEmpty);
    EXPECT_EQ(std::string(request.m_SearchText), "Valve");
    EXPECT_EQ(std::string(request.m_SecondText), "Gate");
    EXPECT_EQ(request.m_FirstOption, 1) << "the check mark stayed while the box was off";
    EXPECT_EQ(request.m_SecondOption, 1);
}

TEST_F(ReplaceTextDialogTest, CancelKeepsTheRequestAndAnEditTakesFortyCharacters)
{
    SearchTextRecord request = Request();
    std::string typed;
    m_driver.Queue(
        [&](CDialog& dialog)
        {
            HWND window = dialog.GetSafeHwnd();
            HWND edit = ::GetDlgItem(window, IDC_REPLACE_FIND);
            ::SetFocus(edit);
            ::SendMessageA(edit, EM_SETSEL, 0, -1);
            // The whole text was selected, so the first character replaces "Pump". Characters are
            // sent as WM_CHAR because an edit's limit applies to typing and not to text set by a
            // program. 41 are sent, one more than fits; after "z" the letters start again at "a".
            for (int i = 0; i < 41; ++i)
                ::SendMessageA(edit, WM_CHAR, static_cast<WPARAM>('a' + i % 26), 0);
            typed = Text(window, IDC_REPLACE_FIND);
            ::CheckDlgButton(window, IDC_REPLACE_WHOLE_WORD, BST_UNCHECKED);
            // By now both the find text and the whole word box differ from the request, so Cancel
            // has real changes to drop.
            Click(window, IDCANCEL);
        });
    EXPECT_EQ(Run(DLG_REPLACE_TEXT, &request), IDCANCEL);
    EXPECT_EQ(typed.size(), 40u);
    EXPECT_EQ(std::string(request.m_SearchText), "Pump");
    EXPECT_EQ(std::string(request.m_SecondText), "Motor");
    EXPECT_EQ(request.m_FirstOption, 1);
    EXPECT_EQ(request.m_SecondOption, 0);
}
} // namespace
