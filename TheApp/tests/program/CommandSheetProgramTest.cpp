// A script command placed from the ribbon's command menu with a click, as the timer beside it is: on its
// sheet a script written in the script editor under a number of its own, and the trigger "while off" on a
// bit with a note, OK; the sheet shows them again after OK, and after a save and a restart, in a Seva
// project (where the command could not be placed) and in a project of an older series' build.
#include "SetAndReopenTest.h"

#include "Contracts/ResourceLibrary/SevaCommandDialogIds.h"
#include "Contracts/ResourceLibrary/SevaScriptDialogIds.h"
#include "Contracts/ResourceLibrary/SevaTriggerDialogIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "InstalledTexts.h"
#include "RemoteControls.h"

namespace CommandSheetProgramTests
{
// Home > Commands > Script Command.
constexpr WPARAM kScriptCommandTool = 32879;
constexpr POINT kPlace = {60, 50};
constexpr POINT kInside = {kPlace.x + 8, kPlace.y + 8};
constexpr char kScriptNumber[] = "7";
constexpr char kScriptName[] = "MIXER";
constexpr char kScriptText[] = "[D0100] = [D0101] + 1;";
constexpr char kBit[] = "X0220";
constexpr char kNote[] = "Pump 2 off";

// What the command's sheet shows of its script and its trigger.
struct ShownCommand
{
    std::string number;
    std::string scriptName;
    std::string kind;
    std::string condition;
    std::string note;
};

std::ostream& operator<<(std::ostream& out, const ShownCommand& shown)
{
    return out << shown.number << " \"" << shown.scriptName << "\" / " << shown.kind << " \"" << shown.condition
               << "\" \"" << shown.note << "\"";
}
// A condition on a bit reads as the address typed, or as the program writes that address: a loaded
// screen's condition is made again from its stored address, with the blank after the device's symbol
// that the user settings put there.
std::string WithoutBlanks(std::string text)
{
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    return text;
}
bool operator==(const ShownCommand& one, const ShownCommand& other)
{
    return one.number == other.number && one.scriptName == other.scriptName && one.kind == other.kind &&
           WithoutBlanks(one.condition) == WithoutBlanks(other.condition) && one.note == other.note;
}
} // namespace CommandSheetProgramTests

class CommandSheetProgramTest : public SetAndReopenTest
{
protected:
    using ShownCommand = CommandSheetProgramTests::ShownCommand;

    static void CloseWith(ProgramUnderTest& program, HWND window, int button)
    {
        EXPECT_TRUE(DialogDriver::PressButton(window, button));
        EXPECT_TRUE(ProgramUnderTest::WaitUntil([&] { return !IsWindow(window); }, kDialogLimit))
            << button << ": " << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    }

    // On the General page the number typed, and a double click on the script's text: the script editor
    // on a new script of that number, given its name and text, OK.
    static void WriteScript(ProgramUnderTest& program, HWND sheet, HWND general)
    {
        using namespace CommandSheetProgramTests;
        EXPECT_TRUE(DialogDriver::SetControlText(general, IDC_SCRIPTOP_NUMBER, kScriptNumber));
        const std::vector<HWND> open = program.TopLevelWindows();
        HWND text = GetDlgItem(general, IDC_SCRIPTOP_TEXT);
        PostMessageA(text, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(5, 5));
        PostMessageA(text, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
        HWND editor = NewWindowWith(program, open, IDC_SCRED_CHECK);
        ASSERT_NE(nullptr, editor) << "the script editor; open: " << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
        EXPECT_EQ(kScriptNumber, ProgramUnderTest::ControlText(editor, IDC_SCRED_NUMBER)) << "the typed number";
        EXPECT_TRUE(DialogDriver::SetControlText(editor, IDC_SCRED_NAME, kScriptName));
        EXPECT_TRUE(DialogDriver::SetControlText(editor, IDC_SCRED_TEXT, kScriptText));
        CloseWith(program, editor, IDOK);
        EXPECT_TRUE(IsWindow(sheet));
    }

    // On the trigger page "while off" chosen, the bit typed and the note.
    static void SetTrigger(HWND trigger, const std::string& whileOff)
    {
        using namespace CommandSheetProgramTests;
        HWND kinds = GetDlgItem(trigger, IDC_TRIG_FIRST_KIND);
        const LRESULT kind = SendMessageA(kinds, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                          reinterpret_cast<LPARAM>(whileOff.c_str()));
        ASSERT_GE(kind, 0) << "the trigger page offers " << whileOff;
        ASSERT_NE(kind, SendMessageA(kinds, CB_GETCURSEL, 0, 0)) << "a new command's trigger kind";
        SendMessageA(kinds, CB_SETCURSEL, static_cast<WPARAM>(kind), 0);
        RemoteControls::Notify(trigger, IDC_TRIG_FIRST_KIND, CBN_SELCHANGE);
        EXPECT_TRUE(DialogDriver::SetControlText(trigger, IDC_TRIG_FIRST_CONDITION, kBit));
        EXPECT_TRUE(DialogDriver::SetControlText(trigger, IDC_TRIG_FIRST_NOTE, kNote));
    }

    // What the command's sheet shows, read page by page; the sheet closed with Cancel.
    static ShownCommand Shown(ProgramUnderTest& program, HWND view)
    {
        using namespace CommandSheetProgramTests;
        ShownCommand shown;
        HWND sheet = SheetOpenedAt(program, view, kInside);
        if (sheet == nullptr)
        {
            ADD_FAILURE() << "the script command's sheet";
            return shown;
        }
        if (HWND general = RemoteControls::ShowPageWith(sheet, IDC_SCRIPTOP_NUMBER))
        {
            shown.number = ProgramUnderTest::ControlText(general, IDC_SCRIPTOP_NUMBER);
            shown.scriptName = ProgramUnderTest::ControlText(general, IDC_SCRIPTOP_SCRIPT_NAME);
        }
        if (HWND trigger = RemoteControls::ShowPageWith(sheet, IDC_TRIG_FIRST_KIND))
        {
            shown.kind = DialogDriver::WindowText(GetDlgItem(trigger, IDC_TRIG_FIRST_KIND));
            shown.condition = ProgramUnderTest::ControlText(trigger, IDC_TRIG_FIRST_CONDITION);
            shown.note = ProgramUnderTest::ControlText(trigger, IDC_TRIG_FIRST_NOTE);
        }
        CloseWith(program, sheet, IDCANCEL);
        return shown;
    }
};

TEST_F(CommandSheetProgramTest, AScriptCommandPlacedByAClickKeepsItsScriptAndTriggerAfterOkAndARestart)
{
    using namespace CommandSheetProgramTests;
    InstalledTexts texts;
    ASSERT_TRUE(texts.IsLoaded());
    const std::string whileOff = texts.UiText(TXT_UI_TRIGGER_WHILE_OFF);
    const ShownCommand typed = {kScriptNumber, kScriptName, whileOff, kBit, kNote};
    SetSaveAndReopen(
        {{"Seva 54", ".SVA"}, {"Lobi 21", ".LBO"}},
        [&](OpenScreen& screen)
        {
            Choose(screen.frame, kScriptCommandTool);
            Settle(screen.view);
            Click(screen.view, kPlace.x, kPlace.y);
            Settle(screen.view);
            ASSERT_EQ(nullptr, screen.program.FindDialog())
                << MessageBoxAnswerer::TextOfWindow(screen.program.FindDialog());
            HWND sheet = SheetOpenedAt(screen.program, screen.view, kInside);
            ASSERT_NE(nullptr, sheet) << "the placed script command's sheet";
            HWND general = RemoteControls::ShowPageWith(sheet, IDC_SCRIPTOP_NUMBER);
            ASSERT_NE(nullptr, general) << "the script command's General page";
            ASSERT_NO_FATAL_FAILURE(WriteScript(screen.program, sheet, general));
            HWND trigger = RemoteControls::ShowPageWith(sheet, IDC_TRIG_FIRST_KIND);
            ASSERT_NE(nullptr, trigger) << "the trigger page";
            ASSERT_NO_FATAL_FAILURE(SetTrigger(trigger, whileOff));
            CloseWith(screen.program, sheet, IDOK);
            EXPECT_EQ(typed, Shown(screen.program, screen.view)) << "after OK";
        },
        [&](OpenScreen& screen)
        { EXPECT_EQ(typed, Shown(screen.program, screen.view)) << "after the restart"; });
}
