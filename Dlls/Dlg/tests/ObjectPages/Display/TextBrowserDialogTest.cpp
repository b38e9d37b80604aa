// The message text browser (code 23) of the installed "Seva\SevaDlg.dll", run by the installed message
// manager ("Seva\SevaMessageManager.dll") through a dialog loader that hands every code to the
// library's dispatcher but the replace dialog (25) and the message import (26), which are recording
// doubles. Each test reads the outcome where the next user finds it: in the message manager after
// the browser ended, or in the exported file.
#include "PartSheetPageFixture.h"
#include "Contracts/ResourceLibrary/SevaChannelDialogIds.h"

#include <commctrl.h>
#include <mbctype.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CDialog.h"
#include "CStringArray.h"
#include "Contracts/DialogLibrary/ConfirmationAnswers.h"
#include "Contracts/DialogLibrary/SearchTextRecord.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Records/Fonts/CFontEntryList.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/MessageManager/MessageManagerMessages.h"
#include "Contracts/MessageManager/ScreenReference.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ResourceLibrary/SevaScreenDialogIds.h"
#include "Contracts/ResourceLibrary/SevaTextBrowserIds.h"
#include "Contracts/ResourceLibrary/SevaUtilityDialogIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "FileDialogAnswerer.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "ObjectPages/Display/MessageTextRules.h"
#include "Records/Messages/LabelTable.h"
#include "Records/Messages/MessageImportRow.h"
#include "Records/ScreenObjects/ConditionTextRecord.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"
#include "TempFolder.h"

namespace TextBrowserDialogTests
{
struct Message
{
    int number;
    std::string first;  // the text in language 0
    std::string second; // in language 1, none when empty
};

class TextBrowserDialogTest : public PartSheetPageFixture
{
protected:
    void SetUp() override
    {
        PartSheetPageFixture::SetUp();
        s_process->Table().RegisterSlot(SLOT_HUB, s_process->HubWindow());
        m_manager = AfxLoadLibrary(InstalledFile("Seva\\SevaMessageManager.dll").c_str());
        s_process->Table().RegisterSlot(SLOT_HUB, m_hub.Handle());
        ASSERT_NE(m_manager, nullptr);
        m_loader.SetScript(
            [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                if (message != WM_DLGLOADER_RUN_DIALOG)
                    return 0;
                if (wParam == DLG_REPLACE_TEXT && !m_realReplaceDialog)
                {
                    auto* request = reinterpret_cast<SearchTextRecord*>(lParam);
                    request->m_SearchText = m_find.c_str();
                    request->m_SecondText = m_replacement.c_str();
                    return IDOK;
                }
                if (wParam == DLG_MESSAGE_IMPORT)
                {
                    auto* rows = reinterpret_cast<MessageImportRows*>(lParam);
                    for (const MessageImportRow& row : m_importRows)
                        rows->Add(row);
                    return IDOK;
                }
                return m_createDialog(static_cast<int>(wParam), reinterpret_cast<void*>(lParam));
            });
        RegisterSlot(SLOT_DIALOG_LOADER, m_loader.Handle());
        RegisterSlot(SLOT_PROJECT_MANAGER, m_project.Handle());
        m_database.SetScript(
            [](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                if (message == WM_PDB_FIND_COLOUR_TEXT)
                {
                    const CString& text = *reinterpret_cast<const CString*>(wParam);
                    *reinterpret_cast<int32_t*>(lParam) = text == "007" ? 7 : -1;
                    return 1;
                }
                if (message == WM_PDB_COLOUR_TO_RGB && wParam == 7)
                {
                    *reinterpret_cast<uint32_t*>(lParam) = 0x0000FF;
                    return 1;
                }
                return 0;
            });
        RegisterSlot(SLOT_PROJECT_DB, m_database.Handle());
        CMessageTextList languages;
        languages.SetLanguage(0, "English");
        languages.SetLanguage(1, "German");
        languages.m_DefaultLanguage = 0;
        ASSERT_EQ(SendToSlot(SLOT_MESSAGE_MANAGER, WM_MSGM_SET_LANGUAGE_LIST,
                             reinterpret_cast<WPARAM>(&languages), 0),
                  1);
        m_boxes.SetDefaultAnswer(IDOK);
    }
    void TearDown() override
    {
        s_process->Table().RegisterSlot(SLOT_HUB, s_process->HubWindow());
        if (m_manager != nullptr)
            AfxFreeLibrary(m_manager);
        PartSheetPageFixture::TearDown();
    }

    static void Add(const std::vector<Message>& messages)
    {
        ConditionListRecord changes;
        for (const Message& m : messages)
        {
            auto* message = new LabelTable;
            message->m_Number = m.number;
            message->m_Kind = LABEL_ADDED;
            TextFontRecord text;
            text.m_Text = m.first.c_str();
            message->SetItem(0, text);
            if (!m.second.empty())
            {
                text.m_Text = m.second.c_str();
                text.m_BankIndex = 1;
                message->SetItem(1, text);
            }
            changes.m_Elements.Add(TakeOwnership(message));
        }
        ASSERT_EQ(
            SendToSlot(SLOT_MESSAGE_MANAGER, WM_MSGM_IMPORT_TABLE, 0, reinterpret_cast<LPARAM>(&changes)), 1);
    }

    // The message manager's text of a number in a language; "<none>" without one.
    static std::string Stored(int number, int language = 0)
    {
        CString text;
        text.Format("%d", number);
        if (SendToSlot(SLOT_MESSAGE_MANAGER, WM_MSGM_GET_TEXT_IN_LANGUAGE, reinterpret_cast<WPARAM>(&text),
                       language) == 0)
            return "<none>";
        return std::string(text);
    }

    // Runs the browser as the message manager does for its own editing, with the action on it.
    LRESULT Browse(const std::function<void(HWND browser)>& action)
    {
        m_driver.Queue([action](CDialog& dialog) { action(dialog.GetSafeHwnd()); });
        return SendToSlot(SLOT_MESSAGE_MANAGER, WM_MSGM_EDIT_MESSAGE, MSGM_EDIT_BROWSE, 0);
    }

    static HWND List(HWND browser) { return ::GetDlgItem(browser, IDC_TB_MESSAGES); }
    static int Rows(HWND browser)
    {
        return static_cast<int>(::SendMessageA(List(browser), LVM_GETITEMCOUNT, 0, 0));
    }
    static std::string Cell(HWND browser, int row, int column)
    {
        return ListCellText(browser, IDC_TB_MESSAGES, row, column);
    }
    static void SelectOnly(HWND browser, std::initializer_list<int> rows)
    {
        LVITEMA item = {};
        item.stateMask = LVIS_SELECTED;
        ::SendMessageA(List(browser), LVM_SETITEMSTATE, static_cast<WPARAM>(-1),
                       reinterpret_cast<LPARAM>(&item));
        item.state = LVIS_SELECTED;
        for (int row : rows)
            ::SendMessageA(List(browser), LVM_SETITEMSTATE, static_cast<WPARAM>(row),
                           reinterpret_cast<LPARAM>(&item));
    }
    void QueueConfirmation(int button) { m_driver.Queue(DialogDriver::Press(button)); }
    static void Save(HWND browser) { Click(browser, IDC_TB_SAVE); }

    HINSTANCE m_manager = nullptr;
    RecordingWindow m_loader;
    RecordingWindow m_project;
    RecordingWindow m_database;
    std::string m_find;
    std::string m_replacement;
    bool m_realReplaceDialog = false; // code 25 runs the library's own replace dialog
    std::vector<MessageImportRow> m_importRows;
    TempFolder m_folder;
};

// An empty table opens on number 1 with only Register and Import to press; a registered text moves the
// box to the next number, and Save hands the new message to the manager.
TEST_F(TextBrowserDialogTest, AnEmptyTableRegistersANewMessageAndSaveHandsItOver)
{
    std::string number;
    std::vector<bool> enabled;
    std::string next;
    const LRESULT result = Browse(
        [&](HWND browser)
        {
            number = ControlText(browser, IDC_TB_NUMBER);
            for (int id : {IDC_TB_REGISTER, IDC_TB_IMPORT, IDC_TB_PURGE, IDC_TB_DELETE, IDC_TB_FIND,
                           IDC_TB_REPLACE, IDC_TB_EXPORT})
                enabled.push_back(Enabled(browser, id));
            DialogDriver::SetControlText(browser, IDC_TB_TEXT, "Pump on");
            Click(browser, IDC_TB_REGISTER);
            next = ControlText(browser, IDC_TB_NUMBER);
            Save(browser);
        });
    EXPECT_EQ(number, "1");
    EXPECT_EQ(enabled, (std::vector<bool>{true, true, false, false, false, false, false}));
    EXPECT_EQ(next, "2");
    EXPECT_EQ(result, MSGM_BROWSER_CHANGED);
    EXPECT_EQ(m_boxes.Last().text, MessageTextOf(TXT_MSG_TB_SAVE_QUESTION));
    EXPECT_EQ(Stored(1), "Pump on");
}

// A number outside 1..32000 or an empty text is refused with its message and nothing filed; Save
// without a change ends with Cancel and the manager keeps what it had.
TEST_F(TextBrowserDialogTest, RefusedNumbersAndEmptyTextsFileNothing)
{
    Add({{1, "one", ""}});
    std::vector<std::string> boxes;
    const LRESULT result = Browse(
        [&](HWND browser)
        {
            for (const char* typed : {"0", "32001", "x"})
            {
                DialogDriver::SetControlText(browser, IDC_TB_NUMBER, typed);
                DialogDriver::SetControlText(browser, IDC_TB_TEXT, "text");
                Click(browser, IDC_TB_REGISTER);
                boxes.push_back(m_boxes.Last().text);
            }
            DialogDriver::SetControlText(browser, IDC_TB_NUMBER, "7");
            DialogDriver::SetControlText(browser, IDC_TB_TEXT, "");
            Click(browser, IDC_TB_REGISTER);
            boxes.push_back(m_boxes.Last().text);
            Save(browser);
        });
    const std::string range = MessageTextOf(TXT_MSG_MESSAGE_NUMBER_RANGE);
    EXPECT_EQ(boxes, (std::vector<std::string>{range, range, range, MessageTextOf(TXT_MSG_TB_TEXT_EMPTY)}));
    EXPECT_EQ(result, 0) << "Save without a change cancels";
    EXPECT_EQ(Stored(7), "<none>");
    EXPECT_EQ(Stored(1), "one");
}

// The list holds the messages that have a text in the chosen language, the other list a message's
// texts in the others; a text registered in the second language joins the message's first.
TEST_F(TextBrowserDialogTest, EachLanguageListsItsOwnTextsAndANewOneJoinsTheMessage)
{
    Add({{1, "one", "eins"}, {2, "two", ""}});
    int englishRows = -1;
    int germanRows = -1;
    std::string other;
    const LRESULT result = Browse(
        [&](HWND browser)
        {
            englishRows = Rows(browser);
            other = ListCellText(browser, IDC_TB_OTHER_LANGUAGES, 0, 0) + ":" +
                    ListCellText(browser, IDC_TB_OTHER_LANGUAGES, 0, 3);
            DialogDriver::ChooseListItem(browser, IDC_TB_LANGUAGE, "2-German");
            germanRows = Rows(browser);
            DialogDriver::SetControlText(browser, IDC_TB_NUMBER, "2");
            DialogDriver::SetControlText(browser, IDC_TB_TEXT, "zwei");
            Click(browser, IDC_TB_REGISTER);
            Save(browser);
        });
    EXPECT_EQ(englishRows, 2);
    EXPECT_EQ(other, "German:eins");
    EXPECT_EQ(germanRows, 1);
    EXPECT_EQ(result, MSGM_BROWSER_CHANGED);
    EXPECT_EQ(Stored(2, 1), "zwei");
    EXPECT_EQ(Stored(2, 0), "two");
}

// A damaged table opens without harm: numbers outside 1..32000, a text over the longest, a text that
// ends on a lead byte, a null entry and a language beyond the 32.
TEST_F(TextBrowserDialogTest, ADamagedTableOpensAndCancelsWithoutHarm)
{
    ConditionListRecord table;
    auto add = [&table](int number, const std::string& text, int language)
    {
        auto* message = new LabelTable;
        message->m_Number = number;
        TextFontRecord item;
        item.m_Text = text.c_str();
        message->SetItem(language, item);
        table.m_Elements.Add(TakeOwnership(message));
    };
    add(0, "zero", 0);
    add(40000, std::string(5000, 'x'), 0);
    add(3, "ends on a lead \x83", 0);
    add(4, "far language", 77);
    table.m_Elements.Add(nullptr);
    int rows = -1;
    m_driver.Queue(
        [&](CDialog& dialog)
        {
            rows = Rows(dialog.GetSafeHwnd());
            DialogDriver::PressButton(dialog.GetSafeHwnd(), IDCANCEL);
        });
    EXPECT_EQ(m_createDialog(DLG_TEXT_BROWSER, &table), IDCANCEL);
    EXPECT_EQ(rows, 3) << "the three texts of language 0";
    EXPECT_EQ(table.m_Elements.GetSize(), 5) << "nothing taken out";
}

// The spin's steps to -4 and -19 show message 1; deleting a single row offers no Yes to all.
TEST_F(TextBrowserDialogTest, StepsBelowTheRangeShowTheFirstMessageAndASingleDeleteHasNoYesToAll)
{
    Add({{1, "one", ""}, {5, "five", ""}});
    std::vector<std::string> shown;
    bool yesToAllEnabled = true;
    Browse(
        [&](HWND browser)
        {
            for (int target : {-4, -19})
            {
                DialogDriver::SetControlText(browser, IDC_TB_NUMBER, "5");
                NMUPDOWN step = {};
                step.hdr.hwndFrom = ::GetDlgItem(browser, IDC_TB_NUMBER_SPIN);
                step.hdr.idFrom = IDC_TB_NUMBER_SPIN;
                step.hdr.code = static_cast<UINT>(UDN_DELTAPOS);
                step.iPos = 5;
                step.iDelta = target - 5;
                ::SendMessageA(browser, WM_NOTIFY, IDC_TB_NUMBER_SPIN, reinterpret_cast<LPARAM>(&step));
                shown.push_back(ControlText(browser, IDC_TB_NUMBER) + ":" +
                                ControlText(browser, IDC_TB_TEXT));
            }
            SelectOnly(browser, {1});
            m_driver.Queue(
                [&](CDialog& question)
                {
                    yesToAllEnabled = Enabled(question.GetSafeHwnd(), IDC_CONFIRM_YES_TO_ALL);
                    DialogDriver::PressButton(question.GetSafeHwnd(), IDCANCEL);
                });
            Click(browser, IDC_TB_DELETE);
        });
    EXPECT_EQ(shown, (std::vector<std::string>{"1:one", "1:one"}));
    EXPECT_FALSE(yesToAllEnabled);
    EXPECT_EQ(Stored(5), "five") << "Cancel deletes nothing";
}

// Registering a listed number asks first: No keeps the text, Yes replaces it.
TEST_F(TextBrowserDialogTest, RegisteringAListedNumberAsksBeforeReplacing)
{
    Add({{4, "old", ""}});
    m_boxes.Queue(IDNO);
    m_boxes.Queue(IDYES);
    const LRESULT result = Browse(
        [&](HWND browser)
        {
            for (const char* text : {"declined", "taken"})
            {
                DialogDriver::SetControlText(browser, IDC_TB_NUMBER, "4");
                DialogDriver::SetControlText(browser, IDC_TB_TEXT, text);
                Click(browser, IDC_TB_REGISTER);
            }
            Save(browser);
        });
    const std::vector<MessageBoxAnswerer::Box> boxes = m_boxes.Boxes();
    ASSERT_GE(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, MessageTextOf(TXT_MSG_TB_OVERWRITE));
    EXPECT_EQ(result, MSGM_BROWSER_CHANGED);
    EXPECT_EQ(Stored(4), "taken");
}

// Yes deletes the message, No only its text in the current language; a used message stays with
// message 267.
TEST_F(TextBrowserDialogTest, DeleteKeepsUsedMessagesAndNoTakesOnlyTheCurrentLanguage)
{
    Add({{1, "used", ""}, {2, "gone", ""}, {3, "three", "drei"}});
    ScreenReference user{3, 3};
    ASSERT_EQ(
        SendToSlot(SLOT_MESSAGE_MANAGER, WM_MSGM_ADD_SCREEN_REFERENCE, 1, reinterpret_cast<LPARAM>(&user)),
        1);
    int rowsLeft = -1;
    const LRESULT result = Browse(
        [&](HWND browser)
        {
            ASSERT_EQ(Rows(browser), 3);
            SelectOnly(browser, {0, 1, 2});
            QueueConfirmation(IDC_CONFIRM_NO);  // row 2, message 3: its English text only
            QueueConfirmation(IDC_CONFIRM_YES); // message 2
            QueueConfirmation(IDC_CONFIRM_YES); // message 1, in use
            Click(browser, IDC_TB_DELETE);
            rowsLeft = Rows(browser);
            Save(browser);
        });
    EXPECT_EQ(rowsLeft, 1);
    EXPECT_EQ(m_boxes.Boxes().front().text, MessageTextOf(TXT_MSG_TB_MESSAGE_IN_USE));
    EXPECT_EQ(result, MSGM_BROWSER_CHANGED);
    EXPECT_EQ(Stored(1), "used");
    EXPECT_EQ(Stored(2), "<none>");
    EXPECT_EQ(Stored(3, 0), "<none>");
    EXPECT_EQ(Stored(3, 1), "drei");
}

// Purging deletes every message without a use, one registered in this browser too.
TEST_F(TextBrowserDialogTest, PurgeDeletesEveryUnusedMessageAlsoANewOne)
{
    Add({{1, "used", ""}, {2, "unused", ""}});
    ScreenReference user{3, 3};
    ASSERT_EQ(
        SendToSlot(SLOT_MESSAGE_MANAGER, WM_MSGM_ADD_SCREEN_REFERENCE, 1, reinterpret_cast<LPARAM>(&user)),
        1);
    m_boxes.Queue(IDYES);
    int rowsLeft = -1;
    const LRESULT result = Browse(
        [&](HWND browser)
        {
            DialogDriver::SetControlText(browser, IDC_TB_NUMBER, "9");
            DialogDriver::SetControlText(browser, IDC_TB_TEXT, "new");
            Click(browser, IDC_TB_REGISTER);
            Click(browser, IDC_TB_PURGE);
            rowsLeft = Rows(browser);
            Save(browser);
        });
    EXPECT_EQ(m_boxes.Boxes().front().text, MessageTextOf(TXT_MSG_TB_PURGE_QUESTION));
    EXPECT_EQ(rowsLeft, 1);
    EXPECT_EQ(result, MSGM_BROWSER_CHANGED);
    EXPECT_EQ(Stored(1), "used");
    EXPECT_EQ(Stored(2), "<none>");
    EXPECT_EQ(Stored(9), "<none>");
}

// Replace works on the display text; the message keeps its line breaks as CR LF. A declined first
// occurrence leaves it and replaces the second at its own place.
TEST_F(TextBrowserDialogTest, ReplaceKeepsLineBreaksAndADeclinedOccurrence)
{
    Add({{1, "tank A\r\nlevel A", ""}, {2, "no match", ""}});
    m_find = "a";
    m_replacement = "B";
    std::string shown;
    const LRESULT result = Browse(
        [&](HWND browser)
        {
            QueueConfirmation(IDC_CONFIRM_NO);
            QueueConfirmation(IDC_CONFIRM_YES);
            QueueConfirmation(IDC_CONFIRM_NO);
            Click(browser, IDC_TB_REPLACE);
            shown = Cell(browser, 0, 3);
            Save(browser);
        });
    EXPECT_EQ(shown, "tank B\\nlevel A");
    EXPECT_EQ(result, MSGM_BROWSER_CHANGED);
    EXPECT_EQ(Stored(1), "tank B\r\nlevel A") << "the stored text, not the display text";
    EXPECT_EQ(Stored(2), "no match");
}

// The library's replace dialog (code 25) itself: the texts typed there drive the browser's run.
TEST_F(TextBrowserDialogTest, ReplaceRunsOnTheTextsOfTheReplaceDialog)
{
    Add({{1, "tank A", ""}, {2, "pump", ""}});
    m_realReplaceDialog = true;
    const LRESULT result = Browse(
        [&](HWND browser)
        {
            m_driver.Queue(DialogDriver::FillAndPress({{IDC_REPLACE_FIND, "tank"}, {IDC_REPLACE_WITH, "vessel"}}, IDOK));
            QueueConfirmation(IDC_CONFIRM_YES);
            Click(browser, IDC_TB_REPLACE);
            Save(browser);
        });
    EXPECT_EQ(result, MSGM_BROWSER_CHANGED);
    EXPECT_EQ(Stored(1), "vessel A");
    EXPECT_EQ(Stored(2), "pump");
}

// Export writes the header and one line per message of the language: a text holding the separator
// or a line break is quoted with LF; the tab filter writes UTF-16 with a byte-order mark.
TEST_F(TextBrowserDialogTest, ExportWritesTheLanguagesMessagesAsATable)
{
    Add({{1, "plain", ""}, {2, "a,b\r\nc", ""}});
    FileDialogAnswerer files;
    const std::string comma = m_folder.File("texts.csv");
    const std::string tab = m_folder.File("texts.txt");
    files.Choose(comma, 1);
    files.Choose(tab, 5);
    Browse(
        [&](HWND browser)
        {
            Click(browser, IDC_TB_EXPORT);
            Click(browser, IDC_TB_EXPORT);
        });
    const std::string font = UiTextOf(TXT_UI_FONT_KIND_UNKNOWN);
    const std::string fontField = font.find(',') == std::string::npos ? font : "\"" + font + "\"";
    const std::string expected = UiTextOf(TXT_UI_TB_EXPORT_HEADER) + ",1-English\r\n" + "1," + fontField +
                                 ",plain,\r\n" + "2," + fontField + ",\"a,b\nc\",\r\n";
    EXPECT_EQ(TempFolder::Read(comma), expected);
    const std::string wide = TempFolder::Read(tab);
    ASSERT_GE(wide.size(), 2u);
    EXPECT_EQ(static_cast<unsigned char>(wide[0]), 0xFF);
    EXPECT_EQ(static_cast<unsigned char>(wide[1]), 0xFE);
}

// Imported rows: a new number is added with its line breaks and its colour looked up as three digits;
// a listed one is asked before it is replaced; a row numbered outside 1..32000 is skipped with one box.
TEST_F(TextBrowserDialogTest, ImportAddsNewRowsAsksBeforeReplacingAndSkipsBadNumbers)
{
    Add({{3, "three", ""}});
    auto row = [](const char* number, const char* text, const char* colour)
    {
        MessageImportRow imported;
        imported.m_Texts[0] = number;
        imported.m_Texts[2] = text;
        imported.m_Texts[3] = colour;
        return imported;
    };
    m_importRows = {row("5", "line\\nnext", "7"), row("3", "drei", ""), row("32001", "far", ""),
                    row("0", "none", "")};
    const LRESULT result = Browse(
        [&](HWND browser)
        {
            QueueConfirmation(IDC_CONFIRM_YES);
            Click(browser, IDC_TB_IMPORT);
            Save(browser);
        });
    EXPECT_EQ(result, MSGM_BROWSER_CHANGED);
    EXPECT_EQ(Stored(5), "line\r\nnext");
    EXPECT_EQ(Stored(3), "drei");
    EXPECT_EQ(Stored(32001), "<none>");
    TextFontRecord five;
    ASSERT_EQ(SendToSlot(SLOT_MESSAGE_MANAGER, WM_MSGM_GET_MESSAGE, 5, reinterpret_cast<LPARAM>(&five)), 1);
    EXPECT_EQ(five.m_TextColour, 0x0000FFu) << "the colour text 7 is looked up as 007, kept as the colour it names";
    size_t skippedBoxes = 0;
    for (const MessageBoxAnswerer::Box& box : m_boxes.Boxes())
        skippedBoxes += box.text == MessageTextOf(TXT_MSG_TB_IMPORT_ROWS_SKIPPED) ? 1 : 0;
    EXPECT_EQ(skippedBoxes, 1u);
}

// Choosing a message for a page: Select on a listed number overwrites it without asking and hands
// the number back to the caller; the list's editing buttons wait.
TEST_F(TextBrowserDialogTest, PickModeSelectOverwritesSilentlyAndHandsTheNumberBack)
{
    Add({{2, "two", ""}, {4, "old", ""}});
    ConditionListRecord caller;
    caller.m_MessageNumber = 4;
    std::string shown;
    bool registerEnabled = true;
    m_driver.Queue(
        [&](CDialog& dialog)
        {
            HWND browser = dialog.GetSafeHwnd();
            shown = ControlText(browser, IDC_TB_TEXT);
            registerEnabled = Enabled(browser, IDC_TB_REGISTER);
            DialogDriver::SetControlText(browser, IDC_TB_TEXT, "picked");
            Click(browser, IDC_TB_SELECT);
        });
    const size_t boxes = m_boxes.Count();
    EXPECT_EQ(SendToSlot(SLOT_MESSAGE_MANAGER, WM_MSGM_EDIT_MESSAGE, MSGM_EDIT_PICK,
                         reinterpret_cast<LPARAM>(&caller)),
              MSGM_BROWSER_CHOSEN);
    EXPECT_EQ(shown, "old") << "opens on the caller's number";
    EXPECT_FALSE(registerEnabled);
    EXPECT_EQ(m_boxes.Count(), boxes) << "no question in pick mode";
    EXPECT_EQ(caller.m_MessageNumber, 4);
    EXPECT_EQ(Stored(4), "picked");
}

// Filing a given text: choosing a listed row keeps the given text in the box; No to replacing a
// listed number keeps the browser open and files nothing; Yes files it and ends with the number chosen.
TEST_F(TextBrowserDialogTest, FileModeAsksBeforeReplacingAndNoFilesNothing)
{
    Add({{4, "old", ""}});
    for (int answer : {IDNO, IDYES})
    {
        ConditionListRecord caller;
        caller.m_Text = "filed";
        bool stillOpen = false;
        m_boxes.Queue(answer);
        m_driver.Queue(
            [&](CDialog& dialog)
            {
                HWND browser = dialog.GetSafeHwnd();
                SelectOnly(browser, {0}); // choosing the listed row keeps the text to be filed
                DialogDriver::SetControlText(browser, IDC_TB_NUMBER, "4");
                Click(browser, IDC_TB_SELECT);
                stillOpen = ::IsWindow(browser) != FALSE;
            });
        const LRESULT result = SendToSlot(SLOT_MESSAGE_MANAGER, WM_MSGM_EDIT_MESSAGE, MSGM_EDIT_NEW_NUMBER,
                                          reinterpret_cast<LPARAM>(&caller));
        EXPECT_EQ(m_boxes.Last().text, MessageTextOf(TXT_MSG_TB_OVERWRITE));
        if (answer == IDNO)
        {
            EXPECT_TRUE(stillOpen);
            EXPECT_EQ(result, 0);
            EXPECT_EQ(Stored(4), "old");
            continue;
        }
        EXPECT_EQ(result, MSGM_BROWSER_CHOSEN);
        EXPECT_EQ(caller.m_MessageNumber, 4);
        EXPECT_EQ(Stored(4), "filed");
    }
}

// The converter is not offered on the older family of systems.
TEST_F(TextBrowserDialogTest, TheConverterButtonIsHiddenOnTheOlderSystems)
{
    struct Case
    {
        int32_t os;
        bool shown;
    } cases[] = {{2, false}, {4, false}, {5, true}, {8, true}};
    for (const Case& c : cases)
    {
        m_hub.SetScript(
            [&](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                if (message != WM_HUB_GET_OS_VERSION)
                    return AnswerHub(message, wParam, lParam);
                *reinterpret_cast<int32_t*>(lParam) = c.os;
                return 1;
            });
        bool shown = !c.shown;
        Browse(
            [&](HWND browser) {
                shown =
                    (::GetWindowLongA(::GetDlgItem(browser, IDC_TB_CONVERT), GWL_STYLE) & WS_VISIBLE) != 0;
            });
        EXPECT_EQ(shown, c.shown) << c.os;
    }
}

// Find next walks the matches row by row and starts again at the first row after the last match; a
// whole pass without a match shows message 43 and ends the search.
TEST_F(TextBrowserDialogTest, FindWalksTheMatchesAndAPassWithoutOneEndsIt)
{
    Add({{1, "pump on", ""}, {2, "valve", ""}, {3, "Pump off", ""}});
    std::vector<int> selected;
    HWND shownBrowser = nullptr;
    auto findStep = [&](const char* text, int button)
    {
        m_driver.Queue(
            [&, text, button](CDialog& find)
            {
                selected.push_back(static_cast<int>(::SendMessageA(List(shownBrowser), LVM_GETNEXTITEM,
                                                                   static_cast<WPARAM>(-1), LVNI_SELECTED)));
                if (text != nullptr)
                    DialogDriver::SetControlText(find.GetSafeHwnd(), IDC_SEARCH_TEXT, text);
                DialogDriver::PressButton(find.GetSafeHwnd(), button);
            });
    };
    Browse(
        [&](HWND browser)
        {
            shownBrowser = browser;
            SelectOnly(browser, {});
            findStep("pump", IDC_SEARCH_NEXT);
            findStep(nullptr, IDC_SEARCH_NEXT);
            findStep(nullptr, IDC_SEARCH_NEXT);
            findStep(nullptr, IDCANCEL);
            Click(browser, IDC_TB_FIND);
            findStep("nowhere", IDC_SEARCH_NEXT);
            Click(browser, IDC_TB_FIND);
        });
    ASSERT_GE(selected.size(), 4u);
    EXPECT_EQ(std::vector<int>(selected.begin() + 1, selected.begin() + 4), (std::vector<int>{0, 2, 0}))
        << "rows 1 and 3 match without regard to case, then the first again";
    EXPECT_EQ(m_boxes.Last().text, MessageTextOf(TXT_MSG_TB_NOT_FOUND));
}

// With the installed font manager: the font list leaves out its entries 9 to 12; "Windows" enables the
// Windows font's details and gives the registered text a font of its own, which the export writes as
// four more fields after the name "Windows", by which the import knows a font of its own.
TEST_F(TextBrowserDialogTest, AWindowsFontGivesTheTextAFontOfItsOwn)
{
    // loaded and freed through the program's hub, which keeps the slot table
    struct InstalledFonts
    {
        explicit InstalledFonts(HWND testHub) : hub(testHub)
        {
            s_process->Table().RegisterSlot(SLOT_HUB, s_process->HubWindow());
            library = AfxLoadLibrary(InstalledFile("Seva\\SevaFontManager.dll").c_str());
            s_process->Table().RegisterSlot(SLOT_HUB, hub);
        }
        ~InstalledFonts()
        {
            s_process->Table().RegisterSlot(SLOT_HUB, s_process->HubWindow());
            if (library != nullptr)
                AfxFreeLibrary(library);
            s_process->Table().RegisterSlot(SLOT_HUB, hub);
        }
        HWND hub;
        HINSTANCE library = nullptr;
    } fonts(m_hub.Handle());
    ASSERT_NE(fonts.library, nullptr);
    CStringArray names;
    SendToSlot(SLOT_FONT_MANAGER, WM_FONT_LIST_NAMES, 2, reinterpret_cast<LPARAM>(&names));
    CFontEntryList numbered;
    SendToSlot(SLOT_FONT_MANAGER, WM_FONT_GET_FONT_LIST, 0, reinterpret_cast<LPARAM>(&numbered));
    ASSERT_EQ(numbered.GetSize(), names.GetSize());
    std::vector<std::string> expected;
    int windows = -1; // the font manager's number of the Windows entry, which a text keeps
    // The entries 9 to 12 are left out, and so are the two value fonts, whose types the message file
    // would read back as those entries' fonts.
    const std::vector<std::string> notKept = {"Arial 24", "Times New Roman 32"};
    for (int i = 0; i < names.GetSize(); ++i)
        if ((i < 9 || i > 12) &&
            std::find(notKept.begin(), notKept.end(), std::string(names[i])) == notKept.end())
        {
            if (names[i] == FONT_TYPE_NAME_WINDOWS)
                windows = numbered.GetAt(i)->m_FontNumber;
            expected.emplace_back(names[i]);
        }
    ASSERT_GE(windows, 0) << "the Seva table has a Windows font";
    std::vector<std::string> listed;
    std::vector<bool> detailsEnabled;
    FileDialogAnswerer files;
    const std::string path = m_folder.File("own.csv");
    files.Choose(path, 1);
    const LRESULT result = Browse(
        [&](HWND browser)
        {
            const int count =
                static_cast<int>(::SendDlgItemMessageA(browser, IDC_TB_FONT, CB_GETCOUNT, 0, 0));
            for (int i = 0; i < count; ++i)
            {
                char name[64] = {};
                ::SendDlgItemMessageA(browser, IDC_TB_FONT, CB_GETLBTEXT, static_cast<WPARAM>(i),
                                      reinterpret_cast<LPARAM>(name));
                listed.emplace_back(name);
            }
            detailsEnabled.push_back(Enabled(browser, IDC_TB_WINDOWS_FONT));
            DialogDriver::ChooseListItem(browser, IDC_TB_FONT, FONT_TYPE_NAME_WINDOWS);
            detailsEnabled.push_back(Enabled(browser, IDC_TB_WINDOWS_FONT));
            DialogDriver::SetControlText(browser, IDC_TB_NUMBER, "6");
            DialogDriver::SetControlText(browser, IDC_TB_TEXT, "own");
            Click(browser, IDC_TB_REGISTER);
            ::SendDlgItemMessageA(browser, IDC_TB_FONT, CB_SETCURSEL, 1, 0);
            ::SendMessageA(browser, WM_COMMAND, MAKEWPARAM(IDC_TB_FONT, CBN_SELCHANGE),
                           reinterpret_cast<LPARAM>(::GetDlgItem(browser, IDC_TB_FONT)));
            DialogDriver::SetControlText(browser, IDC_TB_NUMBER, "7");
            DialogDriver::SetControlText(browser, IDC_TB_TEXT, "panel");
            Click(browser, IDC_TB_REGISTER);
            Click(browser, IDC_TB_EXPORT);
            Save(browser);
        });
    EXPECT_EQ(listed, expected);
    EXPECT_EQ(detailsEnabled, (std::vector<bool>{false, true}));
    EXPECT_EQ(result, MSGM_BROWSER_CHANGED);
    TextFontRecord six;
    ASSERT_EQ(SendToSlot(SLOT_MESSAGE_MANAGER, WM_MSGM_GET_MESSAGE, 6, reinterpret_cast<LPARAM>(&six)), 1);
    EXPECT_EQ(six.m_FontNumber, windows);
    EXPECT_EQ(six.m_OwnFontFlag, 1);
    ASSERT_NE(six.m_OwnFont, nullptr);
    const std::string exported = TempFolder::Read(path);
    const size_t line = exported.find("\r\n6,");
    ASSERT_NE(line, std::string::npos) << exported;
    const std::string row = exported.substr(line + 2, exported.find("\r\n", line + 2) - line - 2);
    size_t separators = 0;
    for (char c : row)
        separators += c == ',' ? 1 : 0;
    EXPECT_EQ(separators, 7u) << "eight fields: " << row;
    EXPECT_EQ(row.rfind("6," + std::string(FONT_TYPE_NAME_WINDOWS) + ",own,", 0), 0u) << row;
    // the second listed font is the font manager's font 2, of the third kind
    EXPECT_NE(exported.find("\r\n7," + UiTextOf(TXT_UI_FONT_KIND_3) + ",panel,"), std::string::npos)
        << exported;
}

// A converted text is taken only as the answer of this browser's own running conversion.
TEST_F(TextBrowserDialogTest, AConvertedTextFromNoRunningConversionIsRefused)
{
    LRESULT answer = -1;
    std::string text;
    Browse(
        [&](HWND browser)
        {
            DialogDriver::SetControlText(browser, IDC_TB_TEXT, "mine");
            char sent[] = "other";
            COPYDATASTRUCT data = {1, sizeof sent, sent};
            answer = ::SendMessageA(browser, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data));
            text = ControlText(browser, IDC_TB_TEXT);
        });
    EXPECT_EQ(answer, FALSE);
    EXPECT_EQ(text, "mine");
}

TEST(MessageTextRules, DisplayTextsAndBack)
{
    struct Case
    {
        const char* stored;
        const char* shown;
    } cases[] = {{"a\r\nb", "a\\nb"}, {"a\rb\n", "a\rb\n"}, {"", ""}, {"\r\n\r\n", "\\n\\n"}};
    for (const Case& c : cases)
    {
        EXPECT_EQ(std::string(MessageTextRules::ToDisplayText(c.stored)), c.shown) << c.stored;
        EXPECT_EQ(std::string(MessageTextRules::FromDisplayText(c.shown, 1252)), c.stored) << c.shown;
    }
    struct Back
    {
        const char* shown;
        UINT codePage;
        const char* stored;
    } back[] = {
        {"x\\ty", 1252, "x\\ty"},      // any other escape stays
        {"end\\", 1252, "end\\"},      // a last backslash stays
        {"\x83\\n", 932, "\x83\\n"},   // a lead byte takes the backslash as its trail byte
        {"\x83\\n", 1252, "\x83\r\n"}, // in a single-byte code page it does not
    };
    for (const Back& b : back)
        EXPECT_EQ(std::string(MessageTextRules::FromDisplayText(b.shown, b.codePage)), b.stored) << b.shown;
}

TEST(MessageTextRules, MatchesByCaseAndWholeWords)
{
    struct Case
    {
        const char* row;
        const char* find;
        bool matchCase;
        bool wholeWord;
        int start;
        int expected;
    } cases[] = {
        {"Pump on", "pump", false, false, 0, 0},   {"Pump on", "pump", true, false, 0, -1},
        {"pump Pump", "Pump", true, false, 0, 5},  // the refused candidate is passed over
        {"pumps pump", "pump", false, true, 0, 6}, // a letter after it is no whole word
        {"a pump", "pump", false, true, 0, 2},     // at the end
        {"xpump", "pump", false, true, 0, -1},     // a letter before it
        {"pump pump", "pump", false, false, 1, 5}, // from a start
        {"abc", "", false, false, 0, -1},          {"ab", "abc", false, false, 0, -1},
    };
    for (const Case& c : cases)
    {
        MessageTextRules::SearchOptions options;
        options.matchCase = c.matchCase;
        options.wholeWord = c.wholeWord;
        EXPECT_EQ(MessageTextRules::FindMatch(c.row, c.start, c.find, options), c.expected)
            << c.row << " / " << c.find;
    }
}

// In a double-byte code page the ideographic space counts as a space; another double-byte character
// beside the word does not, and a trail byte equal to a space byte is no space.
TEST(MessageTextRules, WholeWordsInADoubleByteCodePage)
{
    const int previous = _getmbcp();
    ASSERT_EQ(_setmbcp(932), 0);
    MessageTextRules::SearchOptions whole;
    whole.wholeWord = true;
    struct Case
    {
        const char* row;
        int expected;
    } cases[] = {
        {"\x81\x40pump\x81\x40x", 2},
        {"\x82\xa0pump", -1},
        {"pump\x82\xa0xx", -1},
        {"\x81\x20pump", -1}, // 0x81 0x20 is one character, not a space
    };
    for (const Case& c : cases)
        EXPECT_EQ(MessageTextRules::FindMatch(c.row, 0, "pump", whole), c.expected) << c.row;
    _setmbcp(previous);
}

TEST(MessageTextRules, TheFiltersSeparatorsAndTheOlderSystems)
{
    const char* separators[] = {",", ",", ";", ",", ";", "\t", ",", ","};
    for (int position = 0; position <= 7; ++position)
        EXPECT_STREQ(MessageTextRules::SeparatorOfFilter(position), separators[position]) << position;
    for (int os = 0; os <= 8; ++os)
        EXPECT_EQ(MessageTextRules::IsOlderSystem(os), os >= 2 && os <= 4) << os;
}

// Both lists, the language's messages and the other languages' texts, take the workspace's row height
// of dialog lists.
TEST_F(TextBrowserDialogTest, BothListsTakeTheWorkspacesRowHeight)
{
    m_listRowHeight = 27;
    Add({{1, "one", "eins"}, {2, "two", "zwei"}});
    int messages = 0;
    int others = 0;
    Browse(
        [&](HWND browser)
        {
            messages = DialogDriver::RowHeightOf(List(browser));
            others = DialogDriver::RowHeightOf(::GetDlgItem(browser, IDC_TB_OTHER_LANGUAGES));
            DialogDriver::PressButton(browser, IDCANCEL);
        });
    EXPECT_EQ(messages, 27);
    EXPECT_EQ(others, 27);
}
} // namespace TextBrowserDialogTests
