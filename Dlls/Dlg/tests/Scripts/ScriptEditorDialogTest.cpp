// The script editor (code 74) of the installed "Seva\SevaDlg.dll", run through its dispatcher on its
// template of "Seva\LexiroEn.dll" beside the installed script manager (with the script compiler) and
// serializer. The dialog loader runs the library's own find (24) and confirmation (11) dialogs and
// stands in for the format options (78) and the replace dialog (25), which other work builds; the
// device manager and the project database are recording doubles.
#include "ScreenDialogsFixture.h"

#include <windows.h>
#include <commctrl.h>
#include <richedit.h>

#include <fstream>
#include <string>
#include <vector>

#include "CDialog.h"
#include "CIniFile.h"
#include "Contracts/DataAcquisition/DataAcquisitionMessages.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/Online/OnlineMessages.h"
#include "Contracts/ScriptManager/ScriptUse.h"
#include "Records/Monitor/OnlineScreenData.h"
#include "Records/Monitor/ValueMapRecord.h"
#include "Contracts/DeviceManager/ReferenceUse.h"
#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/DialogLibrary/ScriptEditorMessages.h"
#include "Contracts/DialogLibrary/SearchTextRecord.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ResourceLibrary/SevaScreenDialogIds.h"
#include "Contracts/ResourceLibrary/SevaScriptDialogIds.h"
#include "Contracts/ResourceLibrary/SevaUtilityDialogIds.h"
#include "Contracts/ScriptManager/ScriptCheckMessage.h"
#include "Contracts/ScriptManager/ScriptManagerMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "FileDialogAnswerer.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "Records/Scripts/ScriptEditRecord.h"
#include "Records/Scripts/ScriptEditorSettings.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"
#include "UiText.h"
#include "WindowPicture.h"

namespace ScriptEditorDialogTests
{
// Returns the unfilled format text. A test with placeholders to fill does so through
// CString::Format, so the expectations follow the installed texts and not a fixed wording.
std::string MessageOf(int number)
{
    CString text;
    FetchMessageText(static_cast<UINT>(number), text);
    return static_cast<LPCSTR>(text);
}

// Captions, filters and indicator formats come through this call and the texts of message boxes
// through MessageOf. The two take different sets of text numbers, so a number must go to the
// function of its own kind.
std::string UiOf(int number)
{
    CString text;
    FetchUiText(static_cast<UINT>(number), text);
    return static_cast<LPCSTR>(text);
}

// Waits until the button's handler has finished. When the handler runs another dialog or a file
// dialog, the answer to it must be prepared before this call.
void ClickNow(HWND dialog, int control)
{
    ::SendMessageA(::GetDlgItem(dialog, control), BM_CLICK, 0, 0);
}

HWND TextOf(HWND dialog)
{
    return ::GetDlgItem(dialog, IDC_SCRED_TEXT);
}

// Replaces the whole text at once, without keystrokes. The editor is expected to notice this too:
// an empty text set this way has to disable Export, Find and Replace.
void SetScript(HWND dialog, const char* text)
{
    ::SetWindowTextA(TextOf(dialog), text);
}

std::string ScriptOf(HWND dialog)
{
    return DialogDriver::WindowText(TextOf(dialog));
}

// Gives start and end as character positions, the end being one past the last selected character.
// Equal values mean a bare caret. A line break counts as two characters in the positions these
// tests expect.
std::pair<long, long> SelectionOf(HWND dialog)
{
    CHARRANGE range = {0, 0};
    ::SendMessageA(TextOf(dialog), EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&range));
    return {range.cpMin, range.cpMax};
}

// Equal start and end put the caret there without selecting anything, which the insert, tab and
// caret tests use.
void Select(HWND dialog, long start, long end)
{
    CHARRANGE range = {start, end};
    ::SendMessageA(TextOf(dialog), EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&range));
}

// Binary mode leaves line breaks as they are on disk, so an export can be compared byte for byte.
// A file that cannot be opened gives an empty string.
std::string ReadFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Travels through the window enumeration as its context: the owner goes in, and the tip stays null
// until a match is found.
struct TipSearch
{
    HWND owner;
    HWND tip;
};

BOOL CALLBACK FindTip(HWND window, LPARAM context)
{
    auto* found = reinterpret_cast<TipSearch*>(context);
    // A longer class name is cut to fit this buffer and then simply does not match the tooltip
    // class.
    char name[64] = {};
    ::GetClassNameA(window, name, sizeof name);
    // a pop-up window's owner is the top-level window of the control that made it
    if (lstrcmpiA(name, TOOLTIPS_CLASSA) == 0 && ::GetWindow(window, GW_OWNER) == ::GetAncestor(found->owner, GA_ROOT))
        found->tip = window;
    // Returning FALSE ends the enumeration, so the first matching tooltip window is the one kept.
    return found->tip == nullptr;
}

// The text of the value tip the control shows, empty when it shows none.
std::string TipOf(HWND control)
{
    TipSearch search = {control, nullptr};
    ::EnumThreadWindows(::GetCurrentThreadId(), FindTip, reinterpret_cast<LPARAM>(&search));
    // A control without a tooltip window is treated like one whose tip has no text, so callers
    // only compare with an empty string.
    if (search.tip == nullptr)
        return std::string();
    char text[128] = {};
    TOOLINFOA tool = {};
    // The V1 size leaves out the members that later versions of the common controls added, so the
    // structure is accepted whichever version the process has loaded.
    tool.cbSize = TTTOOLINFOA_V1_SIZE;
    tool.hwnd = control;
    // Window and identifier together name the tool. Both must match the pair under which the
    // control registered its tip, or the buffer stays empty.
    tool.uId = 1;
    tool.lpszText = text;
    ::SendMessageA(search.tip, TTM_GETTEXTA, sizeof text, reinterpret_cast<LPARAM>(&tool));
    return text;
}

// Rests the mouse on the character at a position of the text.
void HoverAt(HWND editor, long position)
{
    // A rich edit control takes the point to fill in wParam and the character position in lParam.
    // The hover message is then sent directly, one pixel inside the character, so no test has to
    // move the real pointer or wait for the hover time.
    POINTL point = {0, 0};
    ::SendMessageA(TextOf(editor), EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&point), position);
    ::SendMessageA(TextOf(editor), WM_MOUSEHOVER, 0, MAKELPARAM(point.x + 1, point.y + 1));
}

// Surrounds the editor with real and simulated partners. The script manager and the serializers
// are the installed libraries, while the database, loader and device windows answer from members
// of this class, which a test sets before a run and examines after it. The driver's queue supplies
// one action for each real dialog in the order they open, and message boxes and file dialogs have
// answer queues of their own. The doubles that answer by themselves take nothing from the driver's
// queue.
class ScriptEditorDialogTest : public ScreenDialogsFixture
{
protected:
    void SetUp() override
    {
        ScreenDialogsFixture::SetUp();
        // The three libraries load while the slot holds the process's hub window, and only then
        // does the test's own hub take its place. TearDown restores the first window before it
        // frees them.
        s_process->Table().RegisterSlot(SLOT_HUB, s_process->HubWindow());
        m_scripts = AfxLoadLibrary(InstalledFile("Seva\\SevaScriptManager.dll").c_str());
        m_serializer = AfxLoadLibrary(InstalledFile("Seva\\SevaSerialization.dll").c_str());
        // This load is not asserted, unlike the other two, so the handle may stay null and
        // TearDown checks for that.
        m_serializer470 = AfxLoadLibrary(InstalledFile("Seva\\SevaSerialization_470.dll").c_str());
        s_process->Table().RegisterSlot(SLOT_HUB, m_hub.Handle());
        ASSERT_NE(m_scripts, nullptr);
        ASSERT_NE(m_serializer, nullptr);
        // A window must hold the serializer slot once the libraries are loaded, since export and
        // import depend on a serializer being there.
        ASSERT_NE(GetSlotWindow(SLOT_CURRENT_SERIALIZER), nullptr);
        // Well above what the tests' texts need, so length plays no part in a check unless a test
        // lowers these limits first.
        m_format.m_LineCountLimit = 20;
        m_format.m_LineLengthLimit = 80;
        lstrcpyA(m_format.m_EditorFont.lfFaceName, "Courier New");
        // A negative height asks for the height of the characters, not of the whole cell.
        m_format.m_EditorFont.lfHeight = -13;
        // The stream is a temporary, so the file is complete and closed at the end of this
        // statement. ITEMS and the NO_OF_LINES values state how many entries follow and must grow
        // with them. The blanks around the description and format of ADD are deliberate input for
        // the test of trimmed lines.
        std::ofstream(m_configFolder.File("Functions.ini"), std::ios::binary)
            << "[CATEGORIES]\r\nITEMS=1\r\n1=Math\r\n[CATEGORY_Math]\r\nITEMS=2\r\n1=ADD\r\n2=SUB\r\n"
               "[FUNCTION_ADD]\r\nNO_OF_LINES_DESCRIPTION=2\r\nDESCRIPTION_1= Adds \r\nDESCRIPTION_2=two\r\n"
               "NO_OF_LINES_FORMAT=1\r\nFORMAT_1=  ADD(a,b) \r\n"
               "[FUNCTION_SUB]\r\nNO_OF_LINES_DESCRIPTION=1\r\nDESCRIPTION_1=Subtracts\r\n"
               "NO_OF_LINES_FORMAT=1\r\nFORMAT_1=SUB(a,b)\r\n";
        m_database.SetScript(
            [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                if (message == WM_PDB_LOAD_SCRIPT_EDITOR_SETTINGS)
                {
                    // The editor's record is filled from m_format. In the other direction a change
                    // reaches m_format only through the store message below, and that is counted.
                    reinterpret_cast<ScriptEditorSettings*>(lParam)->Assign(m_format);
                    return 1;
                }
                if (message == WM_PDB_STORE_SCRIPT_EDITOR_SETTINGS)
                {
                    m_format.Assign(*reinterpret_cast<ScriptEditorSettings*>(lParam));
                    ++m_formatStores;
                    return 1;
                }
                if (message == WM_PDB_GET_SCRIPT_CATALOG_FILE)
                {
                    *reinterpret_cast<CString*>(lParam) = m_configFolder.File("Functions.ini").c_str();
                    return 1;
                }
                // Database messages without a special answer here go to the fixture's general one.
                return AnswerDatabase(message, wParam, lParam);
            });
        m_loader.SetScript(
            [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                if (message != WM_DLGLOADER_RUN_DIALOG)
                    return 0;
                // Stands in for the options dialog. It notes the tab width it was offered and then
                // writes new values whatever it is going to answer, so a cancelled dialog also
                // returns a changed record and the editor has to disregard it.
                if (wParam == DLG_SCRIPT_FORMAT_OPTIONS)
                {
                    auto* settings = reinterpret_cast<ScriptEditorSettings*>(lParam);
                    m_formatOffered.push_back(settings->m_TabWidth);
                    settings->m_TabWidth = 8;
                    settings->m_KeywordColour = 0x00AA00;
                    return m_formatAnswer;
                }
                if (wParam == DLG_REPLACE_TEXT)
                {
                    // Stands in for the replace dialog by filling in both texts and answering 1 at
                    // once. The questions that follow are real confirmation dialogs and do use the
                    // driver's queue.
                    auto* request = reinterpret_cast<SearchTextRecord*>(lParam);
                    request->m_SearchText = m_find.c_str();
                    request->m_SecondText = m_replacement.c_str();
                    return 1;
                }
                // The remaining dialogs are created for real, so each one opened needs its own
                // queued action.
                return m_createDialog(static_cast<int>(wParam), reinterpret_cast<void*>(lParam));
            });
        m_devices.SetScript(
            [this](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                if (message == WM_DM_GET_DEVICE_ADDRESS_KIND)
                {
                    *reinterpret_cast<int32_t*>(lParam) = m_addressKind;
                    return 1;
                }
                // Added and withdrawn uses go into one list in the order they arrive, which lets a
                // test see that the withdrawal came first. The record is copied because the
                // sender's pointer need not outlive the message.
                if (message == WM_DM_ADD_ADDRESS_USE || message == WM_DM_REMOVE_ADDRESS_USE)
                    m_uses.push_back(*reinterpret_cast<const ReferenceUse*>(lParam));
                return 0;
            });
        // The windows enter their slots only after their answers are set, so even the first
        // message finds them.
        RegisterSlot(SLOT_DIALOG_LOADER, m_loader.Handle());
        RegisterSlot(SLOT_DEVICE_MANAGER, m_devices.Handle());
    }
    void TearDown() override
    {
        // Both slots point to windows of members that end with the test, so they are emptied
        // first.
        for (int slot : {SLOT_DIALOG_LOADER, SLOT_DEVICE_MANAGER})
            s_process->Table().RegisterSlot(slot, nullptr);
        s_process->Table().RegisterSlot(SLOT_HUB, s_process->HubWindow());
        // Frees in the reverse order of loading and passes over a library whose load failed.
        for (HINSTANCE library : {m_serializer470, m_serializer, m_scripts})
            if (library != nullptr)
                AfxFreeLibrary(library);
        ScreenDialogsFixture::TearDown();
    }
    static void RegisterSlot(int slot, HWND window) { s_process->Table().RegisterSlot(slot, window); }

    // A new script of the number, as the script manager hands it to the editor.
    static ScriptEditRecord NewScript(int number)
    {
        // Fields not set here keep the record's defaults. The number is not checked, and one test
        // passes 0 on purpose to be refused.
        ScriptEditRecord record;
        record.m_ScriptNumber = static_cast<uint32_t>(number);
        record.m_EditMode = static_cast<int32_t>(SCRIPT_EDIT_NEW);
        return record;
    }
    // Runs the editor with one action of the test, then OK or Cancel as the action leaves it.
    int RunEditor(ScriptEditRecord& record, std::function<void(HWND)> action)
    {
        // Run comes back only after the editor has closed, so the action is queued first and has
        // to end with an OK that is accepted or with Cancel. Results are read from the caller's
        // record afterwards.
        m_driver.Queue([action](CDialog& dialog) { action(dialog.GetSafeHwnd()); });
        return Run(DLG_SCRIPT_EDITOR, &record);
    }
    // The texts of the boxes shown, from the one of that index on.
    std::vector<std::string> BoxTexts(size_t from = 0) const
    {
        // The boxes of the whole test accumulate. A loop that wants only those of its own run
        // takes m_boxes.Count() before the run and passes it as the start; a start at the end of
        // the list gives an empty vector.
        std::vector<std::string> texts;
        const std::vector<MessageBoxAnswerer::Box> boxes = m_boxes.Boxes();
        for (size_t i = from; i < boxes.size(); ++i)
            texts.push_back(boxes[i].text);
        return texts;
    }

    HINSTANCE m_scripts = nullptr;
    HINSTANCE m_serializer = nullptr;
    HINSTANCE m_serializer470 = nullptr;
    RecordingWindow m_loader;
    RecordingWindow m_devices;
    // Answers the file dialogs. Choose has to come before the click, because the click returns
    // only after the dialog has been answered.
    FileDialogAnswerer m_files;
    // Plays the part of the settings stored in the project database: handed out on load and
    // overwritten on store.
    ScriptEditorSettings m_format;
    int m_formatStores = 0;
    std::vector<int> m_formatOffered;
    // The result of the simulated options dialog, which alone decides whether the editor may keep
    // what that dialog wrote.
    LRESULT m_formatAnswer = IDOK;
    std::string m_find;
    std::string m_replacement;
    int32_t m_addressKind = 1;
    std::vector<ReferenceUse> m_uses;
};

// Written, checked, exported, emptied and imported again: the text comes back as it was written, and
// OK stores it with the name, the compiler's references and the file's path.
TEST_F(ScriptEditorDialogTest, AScriptWrittenCheckedExportedAndImportedSurvivesTheRoundTrip)
{
    // Line breaks, a tab and a last line without a break are in the text because a careless write
    // or read would change just these.
    const std::string text = "if ([D100] == 1)\r\n\t[D101] = 2;\r\n// done";
    const std::string path = m_configFolder.File("Pump.txt");
    ScriptEditRecord record = NewScript(7);
    bool exportOff = false;
    bool findOff = false;
    std::string imported;
    ASSERT_EQ(RunEditor(record,
                        [&](HWND editor)
                        {
                            DialogDriver::SetControlText(editor, IDC_SCRED_NAME, "Pump");
                            SetScript(editor, text.c_str());
                            ClickNow(editor, IDC_SCRED_CHECK);
                            m_files.Choose(path);
                            ClickNow(editor, IDC_SCRED_EXPORT);
                            SetScript(editor, "");
                            // The states are noted while the text is empty. The import that
                            // follows fills it again, so they could not be checked later.
                            exportOff = !IsEnabled(editor, IDC_SCRED_EXPORT);
                            findOff = !IsEnabled(editor, IDC_SCRED_FIND) && !IsEnabled(editor, IDC_SCRED_REPLACE);
                            m_files.Choose(path);
                            ::SetFocus(TextOf(editor));
                            ClickNow(editor, IDC_SCRED_IMPORT);
                            imported = ScriptOf(editor);
                            DialogDriver::PressButton(editor, IDOK);
                        }),
              IDOK);
    EXPECT_EQ(ReadFile(path), text);
    EXPECT_TRUE(exportOff);
    EXPECT_TRUE(findOff);
    EXPECT_EQ(imported, text);
    // One box for the whole run: the check started by hand confirms its success, while the check
    // on OK, the export to a new file and the import pass without a word.
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{MessageOf(TXT_MSG_SCRIPT_CHECK_PASSED)});
    EXPECT_STREQ(record.m_Name, "Pump");
    EXPECT_EQ(std::string(record.m_SourceText), text);
    EXPECT_EQ(record.m_ScriptNumber, 7u);
    EXPECT_EQ(record.m_CompiledFlag, 1u);
    // The check lists the addresses in the order of the text, the one in the condition before the
    // one assigned.
    ASSERT_EQ(record.m_FirstArray.GetSize(), 2);
    EXPECT_STREQ(record.m_FirstArray[0].m_Name, "D100");
    EXPECT_STREQ(record.m_FirstArray[1].m_Name, "D101");
    // Despite its name the field holds the full path with the file name.
    EXPECT_EQ(std::string(record.m_Folder), path);
    ASSERT_EQ(m_files.Count(), 2u);
    // Dialog 0 was the export, dialog 1 is the import and must be one for opening. Its filter is
    // the script entry followed by one for all files, closed by the double bar.
    EXPECT_TRUE(m_files.Dialogs()[1].open);
    EXPECT_EQ(m_files.Dialogs()[1].filter, UiOf(TXT_UI_SCRIPT_FILE_FILTER) + "All Files (*.*)|*.*||");
}

// A refused OK registers nothing; the OK that closes registers each reference once, an existing
// script's earlier references withdrawn first.
TEST_F(ScriptEditorDialogTest, OkRegistersTheAddressUsesOnlyOnceTheScriptIsValid)
{
    // The number 0 lies below the permitted 1 to 32000, so the first OK fails on the number
    // although the text itself is valid.
    ScriptEditRecord fresh = NewScript(0);
    // The start value differs from the expected 0, so the check fails if the action never gets
    // this far.
    size_t usesAfterRefusal = 99;
    ASSERT_EQ(RunEditor(fresh,
                        [&](HWND editor)
                        {
                            SetScript(editor, "[D100] = 1;");
                            ClickNow(editor, IDOK);
                            usesAfterRefusal = m_uses.size();
                            DialogDriver::SetControlText(editor, IDC_SCRED_NUMBER, "5");
                            DialogDriver::PressButton(editor, IDOK);
                        }),
              IDOK);
    EXPECT_EQ(usesAfterRefusal, 0u);
    CString range;
    range.Format(MessageOf(TXT_MSG_OBJLIST_SCRIPT_NUMBER_RANGE).c_str(), 1, 32000);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{static_cast<LPCSTR>(range)});
    ASSERT_EQ(m_uses.size(), 1u);
    EXPECT_EQ(m_uses[0].m_UsageKind, 6u);
    EXPECT_EQ(m_uses[0].m_SubKind, 6u);
    // The registered use carries the number typed before the second OK, not the 0 the record
    // started with.
    EXPECT_EQ(m_uses[0].m_Number, 5u);
    EXPECT_EQ(m_devices.Count(WM_DM_ADD_ADDRESS_USE), 1);

    m_uses.clear();
    // The window's own record is emptied along with m_uses, or the messages of the first run would
    // mix with those counted below.
    m_devices.Clear();
    ScriptEditRecord stored = NewScript(9);
    stored.m_EditMode = static_cast<int32_t>(SCRIPT_EDIT_CHANGE);
    stored.m_SourceText = "[D7] = 1;";
    // The reference as it was stored with the script earlier. Its handle 41 is how the test
    // recognises both its withdrawal and its new registration.
    NamedArrayRecord before;
    before.m_AddressHandle = 41;
    before.m_Name = "D7";
    stored.m_FirstArray.Add(before);
    bool numberLocked = false;
    ASSERT_EQ(RunEditor(stored,
                        [&](HWND editor)
                        {
                            // An existing script must keep its number, so neither the field nor
                            // its spin control may accept input.
                            numberLocked = !IsEnabled(editor, IDC_SCRED_NUMBER) && !IsEnabled(editor, IDC_SCRED_NUMBER_SPIN);
                            SetScript(editor, "[D7] = [D8];");
                            DialogDriver::PressButton(editor, IDOK);
                        }),
              IDOK);
    EXPECT_TRUE(numberLocked);
    EXPECT_EQ(m_devices.WParamsOf(WM_DM_REMOVE_ADDRESS_USE), std::vector<WPARAM>{41});
    // D7 is registered again under its handle 41, while D8 is new to the script, has no handle yet
    // and goes out with 0.
    EXPECT_EQ(m_devices.WParamsOf(WM_DM_ADD_ADDRESS_USE), (std::vector<WPARAM>{41, 0}));
    ASSERT_EQ(m_uses.size(), 3u);
    // The first entry is the withdrawal, which carries the number 0; the registrations after it
    // carry the script's own number 9.
    EXPECT_EQ(m_uses[0].m_Number, 0u);
    EXPECT_EQ(m_uses[1].m_Number, 9u);
}

// The limits of the project database: a line as long as the limit and a line more than the count
// are refused, one less passes.
TEST_F(ScriptEditorDialogTest, TheCheckKeepsTheLineLimits)
{
    // Lowered before the editor opens, since it receives the limits from m_format through the
    // database window.
    m_format.m_LineLengthLimit = 10;
    m_format.m_LineCountLimit = 3;
    CString tooMany;
    tooMany.Format(MessageOf(TXT_MSG_SCRIPT_TOO_MANY_LINES).c_str(), 3);
    // With a limit of 3 lines, the text ending in "x;" has three, the empty one included. One more
    // line break at its end opens a fourth, empty line, and that is enough for a refusal.
    const struct
    {
        const char* text;
        std::string box;
        uint32_t compiled;
    } cases[] = {
        {"[D1]=1234;", UiOf(TXT_UI_SCRIPT_LINE_TOO_LONG), 0},     // ten characters
        {"[D1]=123;", MessageOf(TXT_MSG_SCRIPT_CHECK_PASSED), 1}, // nine
        {"[D1]=1;\r\n\r\nx;", MessageOf(TXT_MSG_SCRIPT_CHECK_PASSED), 1},
        {"[D1]=1;\r\n\r\nx;\r\n", static_cast<LPCSTR>(tooMany), 0},
    };
    for (const auto& c : cases)
    {
        ScriptEditRecord record = NewScript(3);
        // Marks where the boxes of this case begin, so each case sees only its own.
        const size_t shown = m_boxes.Count();
        RunEditor(record,
                  [&](HWND editor)
                  {
                      SetScript(editor, c.text);
                      ClickNow(editor, IDC_SCRED_CHECK);
                      DialogDriver::PressButton(editor, IDCANCEL);
                  });
        EXPECT_EQ(BoxTexts(shown), std::vector<std::string>{c.box}) << c.text;
        // The check writes its result into the record at once, so the flag is there even though
        // the editor was left with Cancel.
        EXPECT_EQ(record.m_CompiledFlag, c.compiled) << c.text;
    }
}

TEST_F(ScriptEditorDialogTest, TheSpinKeepsTheNumberWithinOneTo32000)
{
    // A positive delta lowers the number and a negative one raises it: 7 by -1 gives 8, 2 by 1
    // gives 1. At the ends, 1 by 1 would reach 0 and stays at 1, and 32000 by -1 stays as it is.
    // The large step from 3 by 10 passes below zero, to -7, and ends at 32000.
    const struct
    {
        const char* typed;
        int delta;
        const char* shown;
    } cases[] = {{"1", 1, "1"}, {"7", -1, "8"}, {"3", 10, "32000"}, {"32000", -1, "32000"}, {"2", 1, "1"}};
    ScriptEditRecord record = NewScript(1);
    std::vector<std::string> shown;
    RunEditor(record,
              [&](HWND editor)
              {
                  for (const auto& c : cases)
                  {
                      DialogDriver::SetControlText(editor, IDC_SCRED_NUMBER, c.typed);
                      // The notification is built by hand, as a spin control sends it to its
                      // parent before a step. That allows any delta, such as 10, without the
                      // mouse.
                      NMUPDOWN step = {};
                      step.hdr.hwndFrom = ::GetDlgItem(editor, IDC_SCRED_NUMBER_SPIN);
                      step.hdr.idFrom = IDC_SCRED_NUMBER_SPIN;
                      step.hdr.code = UDN_DELTAPOS;
                      step.iDelta = c.delta;
                      ::SendMessageA(editor, WM_NOTIFY, IDC_SCRED_NUMBER_SPIN, reinterpret_cast<LPARAM>(&step));
                      shown.push_back(DialogDriver::WindowText(::GetDlgItem(editor, IDC_SCRED_NUMBER)));
                  }
                  DialogDriver::PressButton(editor, IDCANCEL);
              });
    // Stops here if a case is missing, because the loop below uses the same index for both lists.
    ASSERT_EQ(shown.size(), 5u);
    for (size_t i = 0; i < shown.size(); ++i)
        EXPECT_EQ(shown[i], cases[i].shown) << cases[i].typed << " stepped by " << cases[i].delta;
}

// A text the compiler refuses: No keeps the editor open with the edits, Yes closes with the flag 0.
TEST_F(ScriptEditorDialogTest, OkAfterAFailedCheckAsksWhetherToCloseAnyway)
{
    ScriptEditRecord record = NewScript(4);
    bool stillOpen = false;
    // The answers are used up in this order: No for the first OK, Yes for the second.
    m_boxes.Queue(IDNO);
    m_boxes.Queue(IDYES);
    ASSERT_EQ(RunEditor(record,
                        [&](HWND editor)
                        {
                            SetScript(editor, "[D100 = 1;");
                            DialogDriver::PressButton(editor, IDOK);
                            // Whether the window still exists is asked first, so the text is read
                            // only from an editor that stayed open.
                            stillOpen = ::IsWindow(editor) && ScriptOf(editor) == "[D100 = 1;";
                            DialogDriver::PressButton(editor, IDOK);
                        }),
              IDOK);
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(record.m_CompiledFlag, 0u);
    EXPECT_EQ(std::string(record.m_SourceText), "[D100 = 1;");
    // Closing with a faulty text registers no address use, although the result is OK.
    EXPECT_EQ(m_uses.size(), 0u);
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>(2, MessageOf(TXT_MSG_SCRIPT_CHECK_FAILED_CLOSE))));
}

// A failed write is told with its number; No over an existing file writes nothing; both remember
// the path. A file that is no text file is refused on import and changes nothing.
TEST_F(ScriptEditorDialogTest, TheFilesAreWrittenOnlyWhenAskedAndFailuresAreTold)
{
    const std::string existing = m_configFolder.File("Old.txt");
    std::ofstream(existing, std::ios::binary) << "kept";
    // The folder does not exist and is not created, which makes the write fail.
    const std::string unwritable = m_configFolder.File("missing\\folder\\New.txt");
    const std::string picture = m_configFolder.File("Logo.bmp");
    std::ofstream(picture, std::ios::binary) << "BM";
    ScriptEditRecord record = NewScript(2);
    std::string afterImport;
    std::string folderAfterNo;
    // The one prepared answer belongs to the question about overwriting, the first box to appear.
    m_boxes.Queue(IDNO);
    RunEditor(record,
              [&](HWND editor)
              {
                  SetScript(editor, "x = 1;");
                  m_files.Choose(existing);
                  ClickNow(editor, IDC_SCRED_EXPORT);
                  // The path is read from the record while the editor is still open: it is stored
                  // at the export, not on OK, and even though the user declined to overwrite.
                  folderAfterNo = static_cast<LPCSTR>(record.m_Folder);
                  m_files.Choose(unwritable);
                  ClickNow(editor, IDC_SCRED_EXPORT);
                  m_files.Choose(picture);
                  ::SetFocus(TextOf(editor));
                  ClickNow(editor, IDC_SCRED_IMPORT);
                  afterImport = ScriptOf(editor);
                  DialogDriver::PressButton(editor, IDCANCEL);
              });
    EXPECT_EQ(ReadFile(existing), "kept");
    EXPECT_EQ(folderAfterNo, existing);
    // The failed export has replaced the remembered path, and the refused import of the picture
    // after it has not.
    EXPECT_EQ(std::string(record.m_Folder), unwritable);
    EXPECT_EQ(afterImport, "x = 1;");
    CString exists;
    exists.Format(MessageOf(TXT_MSG_SCRIPT_FILE_EXISTS).c_str(), existing.c_str());
    CString failed;
    failed.Format(MessageOf(TXT_MSG_SCRIPT_EXPORT_FAILED).c_str(), unwritable.c_str());
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{static_cast<LPCSTR>(exists), static_cast<LPCSTR>(failed),
                                                     MessageOf(TXT_MSG_SCRIPT_IMPORT_FAILED)}));
}

// An error line from the compiler's report selects that line of the text without its last
// character: positions count the two characters of each line break.
TEST_F(ScriptEditorDialogTest, ADoubleClickOnAnErrorSelectsItsLine)
{
    ScriptEditRecord record = NewScript(2);
    std::string listed;
    std::pair<long, long> selection;
    RunEditor(record,
              [&](HWND editor)
              {
                  SetScript(editor, "abc\r\ndefg\r\nhi");
                  ScriptCheckMessage error;
                  // Report lines count from 1, so 2 means "defg" in this text.
                  error.m_LineNumber = 2;
                  error.m_Text = "unknown word";
                  ::SendMessageA(editor, WM_SCRIPT_EDITOR_ADD_ERROR, 0, reinterpret_cast<LPARAM>(&error));
                  // Selecting an entry by message raises no notification, so the double click is
                  // sent to the dialog as the command the list box would send.
                  HWND errors = ::GetDlgItem(editor, IDC_SCRED_ERRORS);
                  char line[128] = {};
                  ::SendMessageA(errors, LB_GETTEXT, 0, reinterpret_cast<LPARAM>(line));
                  listed = line;
                  ::SendMessageA(errors, LB_SETCURSEL, 0, 0);
                  ::SendMessageA(editor, WM_COMMAND, MAKEWPARAM(IDC_SCRED_ERRORS, LBN_DBLCLK),
                                 reinterpret_cast<LPARAM>(errors));
                  selection = SelectionOf(editor);
                  DialogDriver::PressButton(editor, IDCANCEL);
              });
    EXPECT_EQ(listed, "(Line No 2) : unknown word");
    EXPECT_EQ(selection, (std::pair<long, long>{5, 8}));
}

// The catalogue's first function shows its trimmed lines; Insert puts its format at the caret.
TEST_F(ScriptEditorDialogTest, TheFunctionListInsertsTheCallFormat)
{
    ScriptEditRecord record = NewScript(2);
    std::string format;
    std::string description;
    std::string text;
    RunEditor(record,
              [&](HWND editor)
              {
                  // Read before anything is clicked, so a category and a function must already be
                  // selected when the editor opens.
                  format = DialogDriver::WindowText(::GetDlgItem(editor, IDC_SCRED_FORMAT));
                  description = DialogDriver::WindowText(::GetDlgItem(editor, IDC_SCRED_DESCRIPTION));
                  SetScript(editor, "x = ;");
                  // Position 4 lies between the blank and the semicolon, so the inserted call ends
                  // up before the semicolon.
                  Select(editor, 4, 4);
                  ClickNow(editor, IDC_SCRED_INSERT_FORMAT);
                  text = ScriptOf(editor);
                  DialogDriver::PressButton(editor, IDCANCEL);
              });
    EXPECT_EQ(format, "ADD(a,b)");
    // ADD has two description lines. Each is trimmed by itself and they are joined by a line
    // break.
    EXPECT_EQ(description, "Adds\r\ntwo");
    EXPECT_EQ(text, "x = ADD(a,b);");
}

// Find walks the matches in text order and wraps; a text without one shows the message once.
TEST_F(ScriptEditorDialogTest, FindSelectsEachMatchAndWraps)
{
    ScriptEditRecord record = NewScript(2);
    std::vector<std::pair<long, long>> selections;
    HWND editorWindow = nullptr;
    // The search dialog closes on each Next and is opened again for the following search, so every
    // search needs its own action. An action can see only the result of the search before it, so
    // it notes the selection first and then presses Next. The flag is captured by value because
    // the action runs long after this call has returned.
    auto next = [&](bool record) {
        return [&, record](CDialog& search)
        {
            if (record)
                selections.push_back(SelectionOf(editorWindow));
            DialogDriver::SetControlText(search.GetSafeHwnd(), IDC_SEARCH_TEXT, "ab");
            DialogDriver::PressButton(search.GetSafeHwnd(), IDC_SEARCH_NEXT);
        };
    };
    m_driver.Queue([&](CDialog& editor)
                   {
                       editorWindow = editor.GetSafeHwnd();
                       // The word "ab" starts at 0, at 6 in the second line, where the line break
                       // has taken 4 and 5, and at 10. The match at 6 is part of "abc", so whole
                       // words are not required.
                       SetScript(editorWindow, "ab x\r\nabc ab");
                       m_driver.Queue(next(false));
                       for (int i = 0; i < 4; ++i)
                           m_driver.Queue(next(true));
                       // Five searches have been made by now. This last action notes the result of
                       // the fifth and ends the series with Cancel.
                       m_driver.Queue([&](CDialog& search)
                                      {
                                          selections.push_back(SelectionOf(editorWindow));
                                          DialogDriver::PressButton(search.GetSafeHwnd(), IDCANCEL);
                                      });
                       ClickNow(editorWindow, IDC_SCRED_FIND);
                       // Without a match the editor shows its message and does not open the search
                       // again, so a single queued action is enough.
                       SetScript(editorWindow, "xyz");
                       m_driver.Queue(next(false));
                       ClickNow(editorWindow, IDC_SCRED_FIND);
                       DialogDriver::PressButton(editorWindow, IDCANCEL);
                   });
    Run(DLG_SCRIPT_EDITOR, &record);
    // The third search reaches the last match at 10, the fourth starts again at 0 and the fifth
    // shows that the walk goes on from there.
    EXPECT_EQ(selections, (std::vector<std::pair<long, long>>{{0, 2}, {6, 8}, {10, 12}, {0, 2}, {6, 8}}));
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{MessageOf(TXT_MSG_TB_NOT_FOUND)});
}

// Within a selection only matches that start inside it are replaced, and its end follows each
// replacement (not a refusal); all replaces the rest without asking.
TEST_F(ScriptEditorDialogTest, ReplaceKeepsToTheSelectionAsItGrows)
{
    // Every replacement adds two characters and itself contains the search text, so a search that
    // did not continue behind the inserted text would find it again.
    m_find = "ab";
    m_replacement = "abcd";
    const struct
    {
        // One answer for each expected question. With three times Yes the selection's end moves
        // from 8 to 10 and 12, so the third "ab", by then at 10, is still inside, while the fourth
        // at 15 is outside the final end 14. With No, Yes, No the end moves once, to 10: the third
        // word at 8 is still asked about and the fourth at 11 is not.
        std::vector<int> answers;
        const char* text;
    } cases[] = {
        // "ab ab ab ab" with the first three selected (0 to 8)
        {{IDC_CONFIRM_YES, IDC_CONFIRM_YES, IDC_CONFIRM_YES}, "abcd abcd abcd ab"},
        {{IDC_CONFIRM_NO, IDC_CONFIRM_YES, IDC_CONFIRM_NO}, "ab abcd ab ab"},
        {{IDC_CONFIRM_YES_TO_ALL}, "abcd abcd abcd ab"},
        {{IDC_CONFIRM_YES, IDCANCEL}, "abcd ab ab ab"},
    };
    for (const auto& c : cases)
    {
        ScriptEditRecord record = NewScript(2);
        std::string text;
        int asked = 0;
        m_driver.Queue([&](CDialog& editor)
                       {
                           HWND window = editor.GetSafeHwnd();
                           SetScript(window, "ab ab ab ab");
                           Select(window, 0, 8);
                           // The answers have to wait in the queue before the click, as the whole
                           // replacement runs inside it. Each action takes its answer by value,
                           // because the loop variable is gone when the question opens.
                           for (int answer : c.answers)
                               m_driver.Queue([&, answer](CDialog& question)
                                              {
                                                  ++asked;
                                                  DialogDriver::PressButton(question.GetSafeHwnd(), answer);
                                              });
                           ClickNow(window, IDC_SCRED_REPLACE);
                           text = ScriptOf(window);
                           DialogDriver::PressButton(window, IDCANCEL);
                       });
        Run(DLG_SCRIPT_EDITOR, &record);
        EXPECT_EQ(text, c.text) << c.answers.size() << " answers";
        // Fewer questions than answers would mean that the search ended too early or skipped a
        // match.
        EXPECT_EQ(asked, static_cast<int>(c.answers.size())) << c.text;
    }
}

// The size and the panel state are stored in the settings file as plain numbers and come back.
TEST_F(ScriptEditorDialogTest, HidingTheFunctionListIsRememberedInTheSettingsFile)
{
    ScriptEditRecord record = NewScript(2);
    SIZE shown = {0, 0};
    SIZE hidden = {0, 0};
    std::string caption;
    RunEditor(record,
              [&](HWND editor)
              {
                  RECT rect;
                  ::GetWindowRect(editor, &rect);
                  // Measured before and after the toggle, since the window itself has to become
                  // lower when the panel goes.
                  shown = {rect.right - rect.left, rect.bottom - rect.top};
                  ClickNow(editor, IDC_SCRED_PANEL_TOGGLE);
                  ::GetWindowRect(editor, &rect);
                  hidden = {rect.right - rect.left, rect.bottom - rect.top};
                  caption = DialogDriver::WindowText(::GetDlgItem(editor, IDC_SCRED_PANEL_TOGGLE));
                  DialogDriver::PressButton(editor, IDCANCEL);
              });
    EXPECT_LT(hidden.cy, shown.cy);
    // With the panel hidden the button offers to show it again.
    EXPECT_EQ(caption, UiOf(TXT_UI_SCRIPT_SHOW_FUNCTIONS));
    CIniFile settings(m_configFolder.File("VQ.INI").c_str(), 0);
    // The default of 7 is neither state of the panel, so a missing entry cannot pass for the
    // stored 0. The sizes below use 0 as their default for the same reason.
    EXPECT_EQ(settings.GetInt("HideShowFunctionList", 7, "SCRIPTDATA"), 0);
    EXPECT_EQ(settings.GetInt("ScriptEditorHeight", 0, "SCRIPTDATA"), hidden.cy);
    EXPECT_EQ(settings.GetInt("ScriptEditorWidth", 0, "SCRIPTDATA"), hidden.cx);

    // The second run starts from the settings file alone and must open at the reduced size. The
    // stored size is the one without the panel, so hiding the panel again must not shrink the
    // window a second time.
    SIZE reopened = {0, 0};
    bool panelHidden = false;
    RunEditor(record,
              [&](HWND editor)
              {
                  RECT rect;
                  ::GetWindowRect(editor, &rect);
                  reopened = {rect.right - rect.left, rect.bottom - rect.top};
                  // The error list belongs to the hidden panel, so its visibility stands for the
                  // panel's.
                  panelHidden = !::IsWindowVisible(::GetDlgItem(editor, IDC_SCRED_ERRORS));
                  DialogDriver::PressButton(editor, IDCANCEL);
              });
    EXPECT_EQ(reopened.cx, hidden.cx);
    EXPECT_EQ(reopened.cy, hidden.cy);
    EXPECT_TRUE(panelHidden);
}

// The format options dialog is offered the stored settings; its OK stores the new ones.
TEST_F(ScriptEditorDialogTest, TheFormatOptionsAreStoredOnlyOnOk)
{
    ScriptEditRecord record = NewScript(2);
    // Cancel comes first, so that a store made by mistake would show in the count and in the width
    // offered to the second run.
    m_formatAnswer = IDCANCEL;
    auto open = [&](HWND editor)
    {
        SetScript(editor, "if x");
        ClickNow(editor, IDC_SCRED_FORMAT_OPTIONS);
        DialogDriver::PressButton(editor, IDCANCEL);
    };
    RunEditor(record, open);
    EXPECT_EQ(m_formatStores, 0);
    m_formatAnswer = IDOK;
    std::string text;
    RunEditor(record, [&](HWND editor) { open(editor); });
    // The second run is offered 4 again, which proves that the 8 written by the cancelled dialog
    // was dropped.
    EXPECT_EQ(m_formatOffered, (std::vector<int>{4, 4}));
    EXPECT_EQ(m_formatStores, 1);
    EXPECT_EQ(m_format.m_TabWidth, 8);
}

// In each build the text is coloured by its syntax in the settings' colours; Tab types a tab character, and the
// control asks the dialog for every key.
TEST_F(ScriptEditorDialogTest, EachBuildsTextIsColouredAndTakesTabs)
{
    for (const char* library : {"Seva\\SevaDlg.dll", "Lobi\\LobiDlg.dll"})
    {
        m_series = library;
        // Three different colours, so a part of the text drawn in the colour of another part fails
        // the comparison.
        m_format.m_KeywordColour = 0xFF0000;
        m_format.m_CommentColour = 0x008000;
        m_format.m_BracketColour = 0x0000FF;
        ScriptEditRecord record = NewScript(2);
        std::vector<COLORREF> colours;
        LRESULT codes = 0;
        std::string typed;
        RunEditor(record,
                  [&](HWND editor)
                  {
                      // In this text 0 to 2 is the keyword, 5 to 9 the comment up to the line
                      // break, 11 to 15 the address with its brackets, and 3 to 4 the plain x. The
                      // ranges below are read in that order.
                      SetScript(editor, "IF x // c\r\n[D1] = 2");
                      if (std::string(library).find("Lobi") == 0)
                          WindowPicture::Save(editor, "older-script-editor-colours");
                      for (std::pair<long, long> range : {std::pair<long, long>{0, 2}, {5, 9}, {11, 15}, {3, 4}})
                      {
                          // The format is asked for the selection, so each range has to be
                          // selected before it can be read.
                          Select(editor, range.first, range.second);
                          CHARFORMATA format = {};
                          format.cbSize = sizeof format;
                          ::SendMessageA(TextOf(editor), EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
                          // With the automatic colour flag set the colour field has no meaning, so
                          // such text is counted as 0, the value expected for the plain x.
                          colours.push_back((format.dwEffects & CFE_AUTOCOLOR) != 0 ? 0 : format.crTextColor);
                      }
                      codes = ::SendMessageA(TextOf(editor), WM_GETDLGCODE, 0, 0);
                      SetScript(editor, "ab");
                      // The caret stands between the two letters, so the tab has to appear there
                      // and must not move the focus to another control.
                      Select(editor, 1, 1);
                      ::SendMessageA(TextOf(editor), WM_CHAR, '\t', 0);
                      typed = ScriptOf(editor);
                      DialogDriver::PressButton(editor, IDCANCEL);
                  });
        EXPECT_EQ(colours, (std::vector<COLORREF>{0xFF0000, 0x008000, 0x0000FF, 0})) << library;
        EXPECT_EQ(codes, 135) << library;
        EXPECT_EQ(typed, "a\tb") << library;
    }
}

// While online with the script used on the shown screens, the acquisition keeps the script's
// addresses and the editor shows their values; offline nothing is told to it.
TEST_F(ScriptEditorDialogTest, OnlineValuesComeFromTheAcquisitionForTheScriptsAddresses)
{
    // The online window's answer reads this variable at each request, so setting it to 0 further
    // down takes the same window offline.
    int32_t online = 1;
    RecordingWindow onlineWindow(
        [&](UINT message, WPARAM, LPARAM lParam) -> LRESULT
        {
            if (message == WM_ONLINE_IS_ACTIVE)
                *reinterpret_cast<int32_t*>(lParam) = online;
            else if (message == WM_ONLINE_CALLBACK_1068)
                reinterpret_cast<OnlineScreenData*>(lParam)->m_ScreenNumber = 3;
            return 1;
        });
    // Notes how many addresses each transfer held, which gives both the number of transfers and
    // their size.
    std::vector<int> mapSizes;
    RecordingWindow acquisition(
        [&](UINT message, WPARAM, LPARAM lParam) -> LRESULT
        {
            if (message == WM_DAQ_SET_ADDRESSES)
                mapSizes.push_back(static_cast<int>(reinterpret_cast<ValueMapRecord*>(lParam)->m_Values.GetCount()));
            if (message == WM_DAQ_GET_VALUES)
            {
                // Only address 100 receives a value. Address 101 stays as the editor put it into
                // the map.
                AddressNode key;
                key.m_AddressNumber = 100;
                auto* value = new MonitorValueRecord;
                value->m_FirstWordValue = 4660;
                reinterpret_cast<ValueMapRecord*>(lParam)->SetAt(key, value);
            }
            return 1;
        });
    // Replaces the fixture's device answers for this test: every address is declared valid, and
    // address uses are not collected in m_uses.
    m_devices.SetScript(
        [](UINT message, WPARAM, LPARAM lParam) -> LRESULT
        {
            if (message == WM_DM_GET_DEVICE_UNIT)
                *reinterpret_cast<int32_t*>(lParam) = 1;
            return message == WM_DM_VALIDATE_ADDRESS ? 1 : 0;
        });
    // The script is stored first (through the editor, as the engineer makes it) and used by the project.
    m_driver.Queue(DialogDriver::FillAndPress({{IDC_SCRED_TEXT, "x = 1;"}}, IDOK));
    DataBlockRecord stored;
    stored.m_ScriptNumber = 9;
    // The script manager runs the editor inside this message, which is why the editor's answer was
    // queued before it.
    ASSERT_EQ(SendToSlot(SLOT_SCRIPT_MANAGER, WM_SCRIPT_EDIT, SCRIPT_EDIT_NEW, reinterpret_cast<LPARAM>(&stored)), 1);
    ScriptUse use{1, 77};
    ASSERT_EQ(SendToSlot(SLOT_SCRIPT_MANAGER, WM_SCRIPT_REGISTER_USE, 9, reinterpret_cast<LPARAM>(&use)), 1);

    // The two slots are filled only after the preparing editor run has closed, so the counts below
    // belong to the runs under test.
    RegisterSlot(SLOT_ONLINE, onlineWindow.Handle());
    RegisterSlot(SLOT_DATA_ACQUISITION, acquisition.Handle());
    ScriptEditRecord record = NewScript(9);
    record.m_EditMode = static_cast<int32_t>(SCRIPT_EDIT_CHANGE);
    record.m_SourceText = "[D100] = [D101];";
    // The record arrives as already checked, with its references in place, so the editor knows its
    // addresses on opening without a check.
    record.m_CompiledFlag = 1;
    for (uint32_t number : {100u, 101u})
    {
        NamedArrayRecord reference;
        reference.m_AddressHandle = number;
        reference.m_Name.Format("D%u", number);
        reference.m_Address.m_Address = number;
        // The two references differ in their bit: D101 names bit 3 and is expected as a plain 0,
        // while D100 shows its word in decimal and hexadecimal form.
        reference.m_Address.m_Bit = number == 101 ? 3 : 255;
        record.m_FirstArray.Add(reference);
    }
    std::vector<std::string> values;
    std::vector<LRESULT> answers;
    // Starts with a text because an empty tip is the expected result. An unset variable could not
    // be told from it otherwise.
    std::string tipWithSelection = "none";
    std::string tip;
    bool selectionKept = false;
    RunEditor(record,
              [&](HWND editor)
              {
                  ::SendMessageA(editor, WM_SCRIPT_EDITOR_VALUES_CHANGED, 0, 0);
                  // Asked after the editor was told that values have changed. The names are
                  // compared exactly: "d100" is refused although "D100" is known, and D102 does
                  // not occur in the script. A refusal answers 0 and leaves the text empty.
                  for (const char* address : {"D100", "D101", "d100", "D102"})
                  {
                      CString value;
                      answers.push_back(::SendMessageA(editor, WM_SCRIPT_EDITOR_GET_VALUE_TEXT,
                                                       reinterpret_cast<WPARAM>(address), reinterpret_cast<LPARAM>(&value)));
                      values.push_back(static_cast<LPCSTR>(value));
                  }
                  // While a selection exists, resting the mouse shows no tip and must leave the
                  // selection alone. The same spot, inside D100, shows the value once only a caret
                  // is left.
                  Select(editor, 0, 3);
                  HoverAt(editor, 2);
                  tipWithSelection = TipOf(TextOf(editor));
                  selectionKept = SelectionOf(editor) == std::pair<long, long>{0, 3};
                  Select(editor, 0, 0);
                  HoverAt(editor, 2);
                  tip = TipOf(TextOf(editor));
                  // A check can change the addresses, so the editor hands them over a second time,
                  // which gives the second map of 2.
                  ClickNow(editor, IDC_SCRED_CHECK);
                  DialogDriver::PressButton(editor, IDCANCEL);
              });
    EXPECT_EQ(tipWithSelection, "");
    EXPECT_TRUE(selectionKept);
    EXPECT_EQ(tip, "4660 (1234H)");
    // Messages posted to this thread's windows arrive only when they are dispatched. They are
    // delivered here, before the windows' records are examined.
    MSG pending;
    while (::PeekMessageA(&pending, nullptr, 0, 0, PM_REMOVE))
        ::DispatchMessageA(&pending);
    EXPECT_EQ(answers, (std::vector<LRESULT>{1, 1, 0, 0}));
    EXPECT_EQ(values, (std::vector<std::string>{"4660 (1234H)", "0", "", ""}));
    EXPECT_EQ(acquisition.WParamsOf(WM_DAQ_START_KIND), std::vector<WPARAM>{20});
    EXPECT_EQ(mapSizes, (std::vector<int>{2, 2})) << "on opening and after the check";
    // The kind started on opening is stopped exactly once on closing, and the registration with
    // the online window is likewise withdrawn once.
    EXPECT_EQ(acquisition.WParamsOf(WM_DAQ_STOP_KIND), std::vector<WPARAM>{20});
    EXPECT_EQ(onlineWindow.Count(WM_ONLINE_REGISTER_WINDOW), 1);
    EXPECT_EQ(onlineWindow.Count(WM_ONLINE_UNREGISTER_WINDOW), 1);
    EXPECT_EQ(onlineWindow.WParamsOf(WM_ONLINE_FORWARD_1028), std::vector<WPARAM>{19});

    online = 0;
    // Empties the record, so that a single message to the acquisition during the offline run is
    // enough to fail the test.
    acquisition.Clear();
    LRESULT offlineAnswer = -1;
    RunEditor(record,
              [&](HWND editor)
              {
                  CString value;
                  offlineAnswer = ::SendMessageA(editor, WM_SCRIPT_EDITOR_GET_VALUE_TEXT,
                                                 reinterpret_cast<WPARAM>("D100"), reinterpret_cast<LPARAM>(&value));
                  DialogDriver::PressButton(editor, IDCANCEL);
              });
    EXPECT_EQ(offlineAnswer, 0);
    EXPECT_TRUE(acquisition.Received().empty());
    // TearDown clears only the loader and device slots, and these two windows are locals of the
    // test, so their slots must be emptied here.
    RegisterSlot(SLOT_ONLINE, nullptr);
    RegisterSlot(SLOT_DATA_ACQUISITION, nullptr);
}

// Damaged data gives a fallback: limits of 0 limit nothing, a catalogue that does not load leaves
// the function list empty, a stored size that is no number keeps the template's size, and an import
// the serializer cannot read is refused with its message.
TEST_F(ScriptEditorDialogTest, DamagedSettingsAndFilesGiveAFallback)
{
    m_format.m_LineLengthLimit = 0;
    m_format.m_LineCountLimit = 0;
    ::DeleteFileA(m_configFolder.File("Functions.ini").c_str());
    {
        // The inner block ends the settings object before the editor opens and reads the same
        // file.
        CIniFile settings(m_configFolder.File("VQ.INI").c_str(), 0);
        settings.WriteString("ScriptEditorWidth", "wide", "SCRIPTDATA");
        settings.WriteString("ScriptEditorHeight", "tall", "SCRIPTDATA");
    }
    ScriptEditRecord record = NewScript(2);
    // Starts at -1, so the expected 0 has to come from the list itself.
    LRESULT categories = -1;
    SIZE size = {0, 0};
    std::string text;
    RunEditor(record,
              [&](HWND editor)
              {
                  categories = ::SendDlgItemMessageA(editor, IDC_SCRED_CATEGORIES, LB_GETCOUNT, 0, 0);
                  RECT rect;
                  ::GetWindowRect(editor, &rect);
                  size = {rect.right - rect.left, rect.bottom - rect.top};
                  // Several empty lines at the end would exceed a limit that took 0 literally, but
                  // the check has to pass.
                  SetScript(editor, "x = 1;\r\n\r\n\r\n");
                  ClickNow(editor, IDC_SCRED_CHECK);
                  // This file is never created, so the import finds nothing to read and the text
                  // must stay as it is.
                  m_files.Choose(m_configFolder.File("Gone.txt"));
                  ::SetFocus(TextOf(editor));
                  ClickNow(editor, IDC_SCRED_IMPORT);
                  text = ScriptOf(editor);
                  DialogDriver::PressButton(editor, IDCANCEL);
              });
    EXPECT_EQ(categories, 0);
    // Only a rough bound: the words stored in place of numbers must not reduce the window to
    // nothing.
    EXPECT_GT(size.cx, 200);
    EXPECT_GT(size.cy, 200);
    EXPECT_EQ(text, "x = 1;\r\n\r\n\r\n");
    // the serializer tells of the missing file itself; the editor's refusal follows
    const std::vector<std::string> boxes = BoxTexts();
    // At least two boxes are needed before the first and last are compared. Their number is left
    // open because another library may add its own between them.
    ASSERT_GE(boxes.size(), 2u);
    EXPECT_EQ(boxes.front(), MessageOf(TXT_MSG_SCRIPT_CHECK_PASSED));
    EXPECT_EQ(boxes.back(), MessageOf(TXT_MSG_SCRIPT_IMPORT_FAILED));
}

// The indicator counts lines and columns from 1; a line break is two characters of the text.
TEST_F(ScriptEditorDialogTest, TheCaretIndicatorShowsLineAndColumn)
{
    const struct
    {
        long position;
        int line;
        int column;
    } cases[] = {{0, 1, 1}, {3, 1, 4}, {5, 2, 1}, {7, 2, 3}, {12, 3, 2}};
    ScriptEditRecord record = NewScript(2);
    std::vector<std::string> shown;
    RunEditor(record,
              [&](HWND editor)
              {
                  SetScript(editor, "abc\r\ndefg\r\nhi");
                  for (const auto& c : cases)
                  {
                      // The caret is moved by message, so the editor is told to refresh the
                      // indicator right after it and before the text is read.
                      Select(editor, c.position, c.position);
                      ::SendMessageA(editor, WM_SCRIPT_EDITOR_UPDATE_CARET, 0, 0);
                      shown.push_back(DialogDriver::WindowText(::GetDlgItem(editor, IDC_SCRED_CARET)));
                  }
                  DialogDriver::PressButton(editor, IDCANCEL);
              });
    ASSERT_EQ(shown.size(), 5u);
    for (size_t i = 0; i < shown.size(); ++i)
    {
        CString expected;
        expected.Format(UiOf(TXT_UI_SCRIPT_CARET_POSITION).c_str(), cases[i].line, cases[i].column);
        EXPECT_EQ(shown[i], static_cast<LPCSTR>(expected)) << "position " << cases[i].position;
    }
}

// In each build the compiler's refusal is listed by line, and a double click selects that line.
TEST_F(ScriptEditorDialogTest, EachBuildListsTheCompilersErrorsByLine)
{
    for (const char* library : {"Seva\\SevaDlg.dll", "Lobi\\LobiDlg.dll"})
    {
        m_series = library;
        ScriptEditRecord record = NewScript(2);
        std::string listed;
        std::pair<long, long> selection;
        bool listFocused = false;
        RunEditor(record,
                  [&](HWND editor)
                  {
                      // The first line takes 6 characters and its break 2, so the faulty line runs
                      // from 8 to before 16.
                      SetScript(editor, "x = 1;\r\n[D1 = 2;");
                      ClickNow(editor, IDC_SCRED_CHECK);
                      HWND errors = ::GetDlgItem(editor, IDC_SCRED_ERRORS);
                      // A failed check moves the focus to the error list, and this is noted before
                      // the double click can change it.
                      listFocused = ::GetFocus() == errors;
                      char line[256] = {};
                      ::SendMessageA(errors, LB_GETTEXT, 0, reinterpret_cast<LPARAM>(line));
                      listed = line;
                      ::SendMessageA(errors, LB_SETCURSEL, 0, 0);
                      ::SendMessageA(editor, WM_COMMAND, MAKEWPARAM(IDC_SCRED_ERRORS, LBN_DBLCLK),
                                     reinterpret_cast<LPARAM>(errors));
                      selection = SelectionOf(editor);
                      if (std::string(library).find("Lobi") == 0)
                          WindowPicture::Save(editor, "older-script-editor-errors");
                      DialogDriver::PressButton(editor, IDCANCEL);
                  });
        EXPECT_EQ(listed, "(Line No 2) : " + MessageOf(TXT_MSG_SCRIPT_BRACKET_FAULT)) << library;
        EXPECT_TRUE(listFocused) << library;
        // Position 15 leaves out the last character of the line, as in the test with a report
        // written by hand.
        EXPECT_EQ(selection, (std::pair<long, long>{8, 15})) << library;
        EXPECT_EQ(record.m_CompiledFlag, 0u) << library;
        // The failure is told through the list only; a check that fails this way shows no box.
        EXPECT_TRUE(BoxTexts().empty()) << library;
    }
}

// The editor on the resizable base, in the Seva build and in an older one: a larger window stretches
// the text and moves the buttons by the difference, the grip corner answers as the bottom-right border,
// and the template's size is the smallest the window takes (it opens at the size it was last closed at).
TEST_F(ScriptEditorDialogTest, EachBuildsEditorFollowsItsWindowAndKeepsTheTemplatesSizeAsItsSmallest)
{
    // Screen coordinates are enough here: the window is resized without being moved, so a
    // difference between two readings comes from the new size alone.
    auto rectOf = [](HWND dialog, int id)
    {
        RECT place = {};
        ::GetWindowRect(::GetDlgItem(dialog, id), &place);
        return place;
    };
    std::vector<SIZE> smallestSizes;
    for (const char* library : {"Seva\\SevaDlg.dll", "Mivo\\MivoDlg.dll"})
    {
        ScriptEditRecord record = NewScript(3);
        RECT textBefore = {}, textAfter = {}, okBefore = {}, okAfter = {};
        // Starts with a result other than the expected one, so the corner must really have been
        // asked.
        LRESULT grip = HTNOWHERE;
        SIZE opening = {}, smallest = {};
        m_driver.Queue(
            [&](CDialog& dialog)
            {
                HWND window = dialog.GetSafeHwnd();
                RECT frame = {};
                ::GetWindowRect(window, &frame);
                opening = {frame.right - frame.left, frame.bottom - frame.top};
                textBefore = rectOf(window, IDC_SCRED_TEXT);
                okBefore = rectOf(window, IDOK);
                ::SetWindowPos(window, nullptr, 0, 0, opening.cx + 100, opening.cy + 80,
                               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
                textAfter = rectOf(window, IDC_SCRED_TEXT);
                okAfter = rectOf(window, IDOK);
                RECT client = {};
                ::GetClientRect(window, &client);
                // Three pixels inside the client area's corner, turned into screen coordinates
                // because the hit test takes those.
                POINT corner = {client.right - 3, client.bottom - 3};
                ::ClientToScreen(window, &corner);
                grip = ::SendMessageA(window, WM_NCHITTEST, 0, MAKELPARAM(corner.x, corner.y));
                // Zeroed first, so the smallest size read below is what the dialog itself has
                // entered.
                MINMAXINFO info = {};
                ::SendMessageA(window, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
                smallest = {info.ptMinTrackSize.x, info.ptMinTrackSize.y};
                ::SendMessageA(window, WM_COMMAND, IDCANCEL, 0);
            });
        EXPECT_EQ(RunInSeries(library, DLG_SCRIPT_EDITOR, &record), IDCANCEL) << library;
        // The text takes up the whole growth of 100 by 80, while the OK button keeps its distance
        // from the bottom right corner and moves by the same amounts.
        EXPECT_EQ((textAfter.right - textAfter.left) - (textBefore.right - textBefore.left), 100) << library;
        EXPECT_EQ((textAfter.bottom - textAfter.top) - (textBefore.bottom - textBefore.top), 80) << library;
        EXPECT_EQ(okAfter.left - okBefore.left, 100) << library;
        EXPECT_EQ(okAfter.top - okBefore.top, 80) << library;
        EXPECT_EQ(grip, HTBOTTOMRIGHT) << library;
        EXPECT_GT(smallest.cx, 0) << library;
        // The opening size may exceed the smallest, as the editor remembers its last size: the
        // second build can open at the size the first one was enlarged to.
        EXPECT_LE(smallest.cx, opening.cx) << library;
        EXPECT_LE(smallest.cy, opening.cy) << library;
        smallestSizes.push_back(smallest);
    }
    // Both builds must have been measured before they are compared by index.
    ASSERT_EQ(smallestSizes.size(), 2u);
    EXPECT_EQ(smallestSizes[1].cx, smallestSizes[0].cx) << "one template, one smallest size";
    EXPECT_EQ(smallestSizes[1].cy, smallestSizes[0].cy);
}

} // namespace ScriptEditorDialogTests
