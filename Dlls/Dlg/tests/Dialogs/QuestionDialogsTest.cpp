// The library's questions and small entry dialogs through its dispatcher: the confirmation (codes 11
// and 135), the project conversion question (110) and its settings key, the protocol file question
// (98), the exclamation message (8), the two numbers (66) and the value entry (51).
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "CIniFile.h"
#include "Contracts/DialogLibrary/ConfirmationAnswers.h"
#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ResourceLibrary/SevaScreenDialogIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Records/Communication/CommInterfaceSetting.h"
#include "Records/Monitor/MonitorItemRecord.h"
#include "Records/Values/TextEntryRecord.h"
#include "ScreenDialogsFixture.h"
#include "UiText.h"

namespace
{
using QuestionDialogsTest = ScreenDialogsFixture;

// A copy of what the open dialog showed. The window no longer exists once Run returns, so each
// test fills one of these from inside the queued callback and checks it afterwards.
struct ShownQuestion
{
    std::string title;
    std::string message;
    bool yesToAll = false;
    bool cancel = false;
    bool no = false;
    RECT place = {};
    DWORD help = 0;
};

// Has to be called while the dialog is open, because everything is read from live windows.
ShownQuestion Read(CDialog& dialog)
{
    HWND window = dialog.GetSafeHwnd();
    ShownQuestion shown;
    char title[256] = {};
    ::GetWindowTextA(window, title, sizeof title);
    shown.title = title;
    shown.message = DialogDriver::TextOf(dialog, IDC_CONFIRM_MESSAGE);
    // IsWindowEnabled gives FALSE for a null handle, so a button absent from the template reads
    // the same as a disabled one. A case that expects true therefore also proves that the button
    // exists.
    shown.yesToAll = ::IsWindowEnabled(::GetDlgItem(window, IDC_CONFIRM_YES_TO_ALL)) != FALSE;
    shown.cancel = ::IsWindowEnabled(::GetDlgItem(window, IDCANCEL)) != FALSE;
    shown.no = ::IsWindowEnabled(::GetDlgItem(window, IDC_CONFIRM_NO)) != FALSE;
    ::GetWindowRect(window, &shown.place);
    shown.help = ::GetWindowContextHelpId(window);
    return shown;
}
} // namespace

// Only 1 disables; an empty caption becomes the library's; the answer is the pressed button's id.
TEST_F(QuestionDialogsTest, TheConfirmationShowsTheRecordAndAnswersThePressedButton)
{
    CString defaultTitle;
    FetchUiText(TXT_UI_CONFIRMATION_TITLE, defaultTitle);
    ASSERT_FALSE(defaultTitle.IsEmpty());
    // The three flags stand in the same order as the three booleans: yes to all, cancel, no. Flags
    // {1, 0, 0} must give false, true, true. The row with {2, 2, 2} is there to show that a
    // nonzero value other than 1 leaves the buttons enabled.
    const struct
    {
        int code;
        UINT templateId;
        const char* title;
        uint32_t flags[3];
        int press;
        std::string expectedTitle;
        bool yesToAll, cancel, no;
    } cases[] = {
        {DLG_CONFIRMATION, IDD_SEVA_CONFIRMATION, "", {0, 0, 0}, IDC_CONFIRM_YES, std::string(defaultTitle), true, true, true},
        {DLG_CONFIRMATION, IDD_SEVA_CONFIRMATION, "Screens", {1, 1, 1}, IDC_CONFIRM_YES, "Screens", false, false, false},
        {DLG_CONFIRMATION, IDD_SEVA_CONFIRMATION, "Screens", {2, 2, 2}, IDC_CONFIRM_NO, "Screens", true, true, true},
        {DLG_CONFIRMATION, IDD_SEVA_CONFIRMATION, "", {1, 0, 0}, IDCANCEL, std::string(defaultTitle), false, true, true},
        {DLG_CONFIRMATION2, IDD_SEVA_CONFIRMATION2, "Devices", {0, 0, 1}, IDC_CONFIRM_YES_TO_ALL, "Devices", true, true, false},
    };
    for (const auto& c : cases)
    {
        MonitorItemRecord question;
        question.m_Texts[CONFIRM_TEXT_MESSAGE] = "Delete screen 3?";
        question.m_Texts[CONFIRM_TEXT_TITLE] = c.title;
        for (int i = 0; i < 3; ++i)
            question.m_DisableFlags[i] = c.flags[i];
        // Captured by reference, so it has to outlive Run, which is where the callback executes.
        ShownQuestion shown;
        m_driver.Queue([&shown, &c](CDialog& dialog) {
            // The press is posted rather than sent, so the dialog handles it after this callback
            // has returned and the reading is complete.
            shown = Read(dialog);
            dialog.PostMessage(WM_COMMAND, MAKEWPARAM(c.press, BN_CLICKED), 0);
        });
        // The result is the control id itself, so one value serves as both the press and the
        // expected answer.
        EXPECT_EQ(Run(c.code, &question), c.press) << "pressed " << c.press;
        EXPECT_EQ(m_driver.Opened().back(), c.templateId);
        EXPECT_EQ(shown.title, c.expectedTitle);
        EXPECT_EQ(shown.message, "Delete screen 3?");
        EXPECT_EQ(shown.yesToAll, c.yesToAll) << "flags " << c.flags[0];
        EXPECT_EQ(shown.cancel, c.cancel) << "flags " << c.flags[1];
        EXPECT_EQ(shown.no, c.no) << "flags " << c.flags[2];
        // Both templates show the help of the first.
        EXPECT_EQ(shown.help, 0x30092u);
    }
}

// The same corner is put in the record both times and only m_UsePosition changes, so any
// difference in place comes from that flag.
TEST_F(QuestionDialogsTest, TheConfirmationMovesToTheRecordsCornerOnlyWhenAsked)
{
    for (uint32_t usePosition : {0u, 1u})
    {
        MonitorItemRecord question;
        // Right and bottom are 0 on purpose. A dialog that took the whole rectangle would get no
        // usable width, which the last check of the loop would catch.
        question.m_WindowRectangle = {37, 53, 0, 0};
        question.m_UsePosition = usePosition;
        ShownQuestion shown;
        m_driver.Queue([&shown](CDialog& dialog) {
            shown = Read(dialog);
            dialog.PostMessage(WM_COMMAND, MAKEWPARAM(IDC_CONFIRM_NO, BN_CLICKED), 0);
        });
        // The press uses IDC_CONFIRM_NO and the answer is compared with IDNO, so this holds only
        // while the two ids have the same value.
        EXPECT_EQ(Run(DLG_CONFIRMATION, &question), IDNO);
        // Both sides are booleans. With the flag at 0 the dialog must not be at (37, 53), and with
        // the flag at 1 it must be exactly there.
        EXPECT_EQ(shown.place.left == 37 && shown.place.top == 53, usePosition == 1) << "use position " << usePosition;
        EXPECT_GT(shown.place.right - shown.place.left, 37) << "the size stays the template's";
    }
}

// OK writes 1 (ask again) or 0 (the box ticked) into the settings file; Cancel writes nothing.
TEST_F(QuestionDialogsTest, TheConversionQuestionKeepsTheAnswerInTheSettingsFile)
{
    const std::string settings = m_configFolder.File("VQ.INI");
    // Cancel must leave the key out and return 2. OK returns 1 whether or not the box is ticked,
    // so only the key tells the two apart: 0 when ticked, 1 when not.
    const struct
    {
        bool tick;
        int press;
        int expectedResult;
        int expectedKey; // -5: not written
    } cases[] = {{false, IDCANCEL, 2, -5}, {true, IDOK, 1, 0}, {false, IDOK, 1, 1}};
    // The settings file is deleted at the start of each round, otherwise a key left by an earlier
    // round could pass for one written in this one. The result of the deletion is ignored, as
    // there may be no file yet.
    for (const auto& c : cases)
    {
        ::DeleteFileA(settings.c_str());
        // For this code the record handed to the dispatcher is the CString with the question
        // itself.
        CString message = "Convert the project?";
        std::string shown;
        m_driver.Queue([&shown, &c](CDialog& dialog) {
            shown = DialogDriver::TextOf(dialog, IDC_CONVERT_QUESTION);
            // CheckDlgButton sets the mark without a BN_CLICKED notification, so the expected 0
            // depends on the state of the box and not on a click handler.
            if (c.tick)
                ::CheckDlgButton(dialog.GetSafeHwnd(), IDC_CONVERT_DO_NOT_ASK, BST_CHECKED);
            dialog.PostMessage(WM_COMMAND, MAKEWPARAM(c.press, BN_CLICKED), 0);
        });
        EXPECT_EQ(Run(DLG_CONVERT_PROJECT_CONFIRM, &message), c.expectedResult);
        EXPECT_EQ(shown, "Convert the project?");
        CIniFile file(settings.c_str(), 0);
        // The default of -5 is neither of the two values the dialog writes, so getting it back
        // means the key is absent.
        EXPECT_EQ(file.GetInt("CONVERT_PROJECT", -5, "CONFIRMATION_MESSAGE_STATUS"), c.expectedKey)
            << "ticked " << c.tick << ", pressed " << c.press;
    }
    EXPECT_EQ(m_driver.Opened().back(), static_cast<UINT>(IDD_SEVA_CONVERT_PROJECT_CONFIRM));
}

// Overwrite and rename both return 1, so a caller can't tell them apart by the result and has to
// read m_StateWord: 1 for overwrite, 0 for rename. Plain OK also returns 1 but leaves the word
// alone.
TEST_F(QuestionDialogsTest, TheProtocolFileQuestionSetsTheAnswerByItsButtons)
{
    CString format;
    FetchMessageText(TXT_MSG_PROTOCOL_FILE_EXISTS, format);
    const struct
    {
        int press;
        int expectedResult;
        uint32_t expectedAnswer;
    } cases[] = {{IDC_PROTOCOL_EXISTS_OVERWRITE, 1, 1},
                 {IDC_PROTOCOL_EXISTS_RENAME, 1, 0},
                 {IDOK, 1, 0xFFFFFFFFu},
                 {IDCANCEL, IDCANCEL, 0xFFFFFFFFu}};
    for (const auto& c : cases)
    {
        CommInterfaceSetting question;
        question.m_ProtocolName = "Line3";
        // Starts with all bits set so that a written 0 (rename) differs from a word that was never
        // touched (OK and Cancel).
        question.m_StateWord = 0xFFFFFFFFu;
        std::string shown;
        m_driver.Queue([&shown, &c](CDialog& dialog) {
            shown = DialogDriver::TextOf(dialog, IDC_PROTOCOL_EXISTS_MESSAGE);
            dialog.PostMessage(WM_COMMAND, MAKEWPARAM(c.press, BN_CLICKED), 0);
        });
        EXPECT_EQ(Run(DLG_PROTOCOL_FILE_EXISTS, &question), c.expectedResult) << "pressed " << c.press;
        EXPECT_EQ(question.m_StateWord, c.expectedAnswer) << "pressed " << c.press;
        CString expected;
        // The expected text is built from the same resource format the test fetched, so the check
        // follows the wording of the resource and needs its placeholder to take a string.
        expected.Format(format, "Line3");
        EXPECT_EQ(shown, static_cast<LPCSTR>(expected));
    }
}

// Each of the four ids must come back unchanged as the result, with no button mapped onto another.
TEST_F(QuestionDialogsTest, TheExclamationMessageAnswersItsFourButtons)
{
    for (int press : {IDOK, IDC_CONFIRM_NO, IDC_EXCLAMATION_OTHER, IDCANCEL})
    {
        CString message = "The file is read-only.";
        std::string shown;
        m_driver.Queue([&shown, press](CDialog& dialog) {
            shown = DialogDriver::TextOf(dialog, IDC_EXCLAMATION_TEXT);
            dialog.PostMessage(WM_COMMAND, MAKEWPARAM(press, BN_CLICKED), 0);
        });
        EXPECT_EQ(Run(DLG_EXCLAMATION_MESSAGE, &message), press);
        EXPECT_EQ(shown, "The file is read-only.");
    }
}

// Only a filled answer shows the database's numbers; OK writes the edits back either way.
TEST_F(QuestionDialogsTest, TheTwoNumbersComeFromTheDatabaseAndGoBackOnOk)
{
    // The second number is negative to show that the sign survives on the way into the edit.
    m_twoNumbers = {12, -4};
    for (LRESULT answer : {LRESULT(1), LRESULT(0)})
    {
        m_twoNumbersAnswer = answer;
        // A fresh record for each answer, so the 12 from the first round can't leak into the
        // second, where m_First is expected to be 0.
        TwoNumbersRecord numbers;
        std::string first, second;
        m_driver.Queue([&first, &second](CDialog& dialog) {
            first = DialogDriver::TextOf(dialog, IDC_TWO_NUMBERS_FIRST);
            second = DialogDriver::TextOf(dialog, IDC_TWO_NUMBERS_SECOND);
            // FillAndPress returns a callable, which is run on the dialog at once. Only the second
            // edit is changed: with answer 1 the untouched first edit must come back as 12, while
            // the second goes from -4 to 77.
            DialogDriver::FillAndPress({{IDC_TWO_NUMBERS_SECOND, "77"}}, IDOK)(dialog);
        });
        EXPECT_EQ(Run(DLG_TWO_NUMBERS, &numbers), IDOK);
        EXPECT_EQ(first, answer != 0 ? "12" : "") << "answer " << answer;
        EXPECT_EQ(second, answer != 0 ? "-4" : "");
        EXPECT_EQ(numbers.m_First, answer != 0 ? 12 : 0);
        EXPECT_EQ(numbers.m_Second, 77);
    }
}

// The numeric label makes a number of up to 4 digits, at most the database's limit (3000 without one);
// any other label a text of up to 40 characters.
TEST_F(QuestionDialogsTest, TheValueEntryChecksNumbersAgainstTheLimit)
{
    // The label text decides between number and text, so the record has to carry exactly the
    // string from the resources.
    CString numeric;
    FetchUiText(TXT_UI_VALUE_ENTRY_NUMBER_LABEL, numeric);
    // With the database answering, the limit is 200: 150 passes and 201 is refused. Without an
    // answer the 200 is ignored and 3000 applies: 2999 passes and 3001 is refused. An empty number
    // is accepted without a message, and the last row shows that a text isn't measured against the
    // limit.
    const struct
    {
        bool numericLabel;
        bool databaseAnswers;
        int32_t limit;
        const char* typed;
        int expectedResult;
        const char* expectedValue;
        size_t boxes;
    } cases[] = {
        {true, true, 200, "150", IDOK, "150", 0},
        {true, true, 200, "201", IDCANCEL, "old", 1},
        {true, false, 200, "2999", IDOK, "2999", 0},
        {true, false, 200, "3001", IDCANCEL, "old", 1},
        {true, true, 200, "", IDOK, "", 0},
        {false, true, 200, "9999 apples", IDOK, "9999 apples", 0},
    };
    for (const auto& c : cases)
    {
        m_databaseAnswers = c.databaseAnswers;
        m_highestNumber[0] = c.limit;
        TextEntryRecord entry;
        entry.m_Value = "old";
        entry.m_Title = "Cell";
        entry.m_Label = c.numericLabel ? numeric : CString("Text:");
        // The boxes are counted as a difference, because one fixture serves all rows of the table.
        const size_t boxesBefore = m_boxes.Count();
        std::string shownLabel, shownTitle, shownValue;
        LRESULT limit = 0;
        m_driver.Queue([&](CDialog& dialog) {
            shownLabel = DialogDriver::TextOf(dialog, IDC_VALUE_ENTRY_LABEL);
            shownValue = DialogDriver::TextOf(dialog, IDC_VALUE_ENTRY_VALUE);
            char title[64] = {};
            ::GetWindowTextA(dialog.GetSafeHwnd(), title, sizeof title);
            shownTitle = title;
            // The limit is asked of the edit itself, before anything is typed: 4 for a number, 40
            // for a text.
            limit = ::SendDlgItemMessageA(dialog.GetSafeHwnd(), IDC_VALUE_ENTRY_VALUE, EM_GETLIMITTEXT, 0, 0);
            DialogDriver::FillAndPress({{IDC_VALUE_ENTRY_VALUE, c.typed}}, IDOK)(dialog);
        });
        // A refused value ends in IDCANCEL with one message box, and the record still holds "old".
        EXPECT_EQ(Run(DLG_VALUE_ENTRY, &entry), c.expectedResult) << "typed " << c.typed;
        EXPECT_EQ(std::string(entry.m_Value), c.expectedValue) << "typed " << c.typed;
        EXPECT_EQ(m_boxes.Count() - boxesBefore, c.boxes) << "typed " << c.typed;
        EXPECT_EQ(shownLabel, std::string(entry.m_Label));
        EXPECT_EQ(shownTitle, "Cell");
        EXPECT_EQ(shownValue, "old");
        EXPECT_EQ(limit, c.numericLabel ? 4 : 40);
    }
}
