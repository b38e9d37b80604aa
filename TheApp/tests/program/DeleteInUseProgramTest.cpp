// The destructive commands as an engineer presses them: once on an object the project uses, which
// stays with the command's word, and once on an unused one, which goes. On the build's Seva 54 sample,
// in one start: the device browser's Delete and Delete Not In Use, Delete Screens answered No, and the
// recipe blocks a lowered block count leaves out; on a
// new Seva 54 and Lobi 21 project whose button (on its screen never saved) has an address and shows a
// registered message, beside a multi button whose one action writes a bit nothing else uses and a
// script command: the message browser's Delete, the device browser's two deletions and the script
// browser's Delete Unused; and on a new Seva 54 project, the library dialog's Delete of a library
// screen placed on a screen and of one unused.
#include "MessageBrowserDriver.h"

#include <commctrl.h>
#include <cstdlib>

#include "Contracts/ResourceLibrary/SevaActionPageIds.h"
#include "Contracts/ResourceLibrary/SevaButtonPageIds.h"
#include "Contracts/ProjectManager/ProjectManagerMessageTexts.h"
#include "Contracts/ResourceLibrary/SevaCommandDialogIds.h"
#include "Contracts/ResourceLibrary/SevaCommonPageIds.h"
#include "Contracts/ResourceLibrary/SevaScriptDialogIds.h"
#include "Contracts/ResourceLibrary/SevaTriggerDialogIds.h"

#include "Contracts/ResourceLibrary/SevaFileDialogIds.h"
#include "Contracts/ResourceLibrary/SevaResourceIds.h"
#include "Contracts/ResourceLibrary/SevaScreenDialogIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "InstalledTexts.h"
#include "RecipeChannelSteps.h"
#include "RemoteControls.h"

namespace DeleteInUseProgramTests
{
// The menu's device address help: the device browser on the whole project.
constexpr WPARAM kDeviceBrowser = 25411;
// The device browser's usage list, address and comment fields and its commands.
constexpr int kUsageList = 1280;
constexpr int kAddress = 1126;
constexpr int kComment = 1128;
constexpr int kRegister = 1130;
constexpr int kDeleteNotInUse = 1131;
constexpr int kDeleteAddresses = 1132;
constexpr int kCloseBrowser = 1139;
// The bit button's tool and where it is drawn.
constexpr WPARAM kBitButtonTool = 25618;
constexpr POINT kFrom = {40, 70};
constexpr POINT kTo = {140, 115};
// The multi button's tool and where it is drawn, and the bit its action writes, as the browser lists it.
constexpr WPARAM kMultiButtonTool = 33022;
constexpr POINT kMultiFrom = {210, 70};
constexpr POINT kMultiTo = {310, 115};
constexpr char kActionBit[] = "Y0502";
constexpr char kActionAddress[] = "Y 0502";
// Home > Commands > Script Command, placed with a click above the buttons, the script it runs and the
// text of each script written.
constexpr WPARAM kScriptCommandTool = 32879;
constexpr POINT kCommandPlace = {170, 30};
constexpr unsigned long kCommandScript = 7;
constexpr char kScriptText[] = "[D0100] = [D0101] + 1;";
// The bit the command's trigger watches.
constexpr char kTriggerBit[] = "X0220";
// The part sheet's button that shows its detail view.
constexpr int kDetailView = 100;
// The message a button's label shows, and one nothing uses.
constexpr char kLabelMessage[] = "7";
constexpr char kSpareMessage[] = "8";
// Home > Delete Screens, and the sample's base screen 2 with its name.
constexpr WPARAM kDeleteScreens = 25306;
constexpr char kSecondScreenNumber[] = "2";
constexpr char kSecondScreenName[] = "Details";
// The address the sample's popup lamp watches, and the one a new project's button gets.
constexpr char kUsedAddress[] = "X 0102";
constexpr char kButtonAddress[] = "Y 0501";
// The recipe data grid's channel name column.
constexpr int kRecipeNameColumn = 6;
// Home > New Screen's and Open Screen's library screen entries.
constexpr WPARAM kNewLibraryScreen = 25901;
constexpr WPARAM kOpenLibraryScreens = 59405;
// View > Parts, which shows the parts palette; the palette's last kind, its picture libraries, and their
// library of library screens.
constexpr WPARAM kPartsPane = 32969;
constexpr int kPictureLibrariesKind = 1543;
constexpr int kLibraryScreensLibrary = 530;
// The library screen placed on a screen, and one nothing uses.
constexpr char kPlacedLibraryScreen[] = "Pump";
constexpr char kUnusedLibraryScreen[] = "Spare";
constexpr char kRenamedLibraryScreen[] = "Reserve";

std::vector<std::string> AddressColumn(HWND list)
{
    std::vector<std::string> texts;
    for (int row = 0; row < RemoteControls::ListViewRows(list); ++row)
        texts.push_back(RemoteControls::ListViewText(list, row, 0));
    return texts;
}

// The numbers the script browser's list shows, in its order.
std::vector<unsigned long> ScriptNumbers(HWND browser)
{
    std::vector<unsigned long> numbers;
    for (const std::string& text : AddressColumn(GetDlgItem(browser, IDC_SCRBR_LIST)))
        numbers.push_back(std::strtoul(text.c_str(), nullptr, 10));
    return numbers;
}

bool Lists(const std::vector<unsigned long>& numbers, unsigned long number)
{
    return std::find(numbers.begin(), numbers.end(), number) != numbers.end();
}

int RowOf(HWND list, const std::string& address)
{
    const std::vector<std::string> column = AddressColumn(list);
    const auto found = std::find(column.begin(), column.end(), address);
    return found == column.end() ? -1 : static_cast<int>(found - column.begin());
}
} // namespace DeleteInUseProgramTests

class DeleteInUseProgramTest : public MessageBrowserDriver
{
protected:
    // A new project of the model: messages 7 and 8 registered, a bit button's label given message 7,
    // then both deleted in the message browser.
    void MessagesOf(const char* model);

    // The message browser's row of the message number; -1 when it lists none.
    static int MessageRow(HWND browser, const std::string& number)
    {
        HWND list = GetDlgItem(browser, IDC_TB_MESSAGES);
        for (int row = 0; row < RemoteControls::ListViewRows(list); ++row)
            if (RemoteControls::ListViewText(list, row, 0) == number)
                return row;
        return -1;
    }

    // The message registered in the browser with its text, as the user registers it.
    static void RegisterMessage(HWND browser, const std::string& number, const std::string& text)
    {
        EXPECT_TRUE(DialogDriver::SetControlText(browser, IDC_TB_NUMBER, number));
        EXPECT_TRUE(DialogDriver::SetControlText(browser, IDC_TB_TEXT, text));
        RemoteControls::Notify(browser, IDC_TB_TEXT, EN_CHANGE);
        ASSERT_TRUE(RemoteControls::ClickEnabled(browser, IDC_TB_REGISTER, kDialogLimit)) << "Register";
        EXPECT_TRUE(ProgramUnderTest::WaitUntil([&] { return MessageRow(browser, number) >= 0; }, kDialogLimit))
            << "message " << number;
    }

    // The browser's row of the message chosen and Delete pressed, the question answered Yes: the box
    // that follows, answered, or empty when none came.
    static std::string DeleteMessage(ProgramUnderTest& program, HWND browser, const std::string& number)
    {
        const int row = MessageRow(browser, number);
        EXPECT_GE(row, 0) << "message " << number;
        if (row < 0)
            return "no row";
        RemoteControls::ClickListViewRow(GetDlgItem(browser, IDC_TB_MESSAGES), row);
        Settle(browser);
        std::vector<HWND> open = program.TopLevelWindows();
        EXPECT_TRUE(RemoteControls::ClickEnabled(browser, IDC_TB_DELETE, kDialogLimit)) << "Delete";
        HWND question = NewWindowWith(program, open, IDC_CONFIRM_YES);
        if (question == nullptr || !DialogDriver::PressButton(question, IDC_CONFIRM_YES))
            return "no question";
        open.push_back(question);
        ProgramUnderTest::WaitUntil([&] { return !IsWindow(question); }, kDialogLimit);
        open.push_back(browser);
        const auto box = [&]() -> HWND
        {
            for (HWND window : program.TopLevelWindows())
                if (IsWindowVisible(window) && std::find(open.begin(), open.end(), window) == open.end() &&
                    !MessageBoxAnswerer::TextOfWindow(window).empty())
                    return window;
            return nullptr;
        };
        return AnswerFirstBox(box, IDOK, kSettleLimit);
    }

    // Home > Delete Screens on the sample's base screen 2: the list's row chosen, OK, and the question,
    // which names the screen, answered No; the screen stays. The screen deletion knows no use of a
    // screen: its question is all it says, and Yes takes the screen (ScreensProgramTest).
    void AScreenStaysWhenItsQuestionIsAnsweredNo(ProgramUnderTest& program, HWND frame)
    {
        using namespace DeleteInUseProgramTests;
        SCOPED_TRACE("screens");
        const InstalledTexts texts;
        Choose(frame, kDeleteScreens);
        HWND dialog = NextDialog(program, IDC_DELETE_SCREENS_LIST);
        ASSERT_NE(nullptr, dialog) << "the screens to delete";
        HWND list = GetDlgItem(dialog, IDC_DELETE_SCREENS_LIST);
        int chosen = -1;
        ProgramUnderTest::WaitUntil(
            [&]
            {
                for (int row = 0; row < RemoteControls::ListViewRows(list) && chosen < 0; ++row)
                    if (RemoteControls::ListViewText(list, row, 0) == kSecondScreenNumber &&
                        RemoteControls::ListViewText(list, row, 1) == kSecondScreenName)
                        chosen = row;
                return chosen >= 0;
            },
            kDialogLimit);
        ASSERT_GE(chosen, 0) << "base screen 2 in the list";
        EXPECT_TRUE(RemoteControls::SelectListViewRow(list, chosen));
        ProgramUnderTest::WaitUntil([&] { return IsWindowEnabled(GetDlgItem(dialog, IDOK)) != FALSE; }, kDialogLimit);
        EXPECT_TRUE(DialogDriver::PressButton(dialog, IDOK));
        ProgramUnderTest::WaitUntil([&] { return !IsWindow(dialog); }, kDialogLimit);
        HWND question = NextDialog(program, IDC_CONFIRM_NO);
        ASSERT_NE(nullptr, question) << "the delete question";
        const std::string text = ProgramUnderTest::ControlText(question, IDC_CONFIRM_MESSAGE);
        const std::string format = texts.MessageText(TXT_MSG_DELETE_SCREEN);
        EXPECT_EQ(0u, text.find(format.substr(0, format.find("%d")) + kSecondScreenNumber + " " + kSecondScreenName))
            << text;
        EXPECT_TRUE(DialogDriver::PressButton(question, IDC_CONFIRM_NO));
        ProgramUnderTest::WaitUntil([&] { return !IsWindow(question); }, kDialogLimit);
        Settle(frame);
        const std::string tree = OutputOfBuildProgram("TreeScreensDriver.exe", "--list");
        EXPECT_NE(std::string::npos, tree.find(std::string(kSecondScreenNumber) + " " + kSecondScreenName))
            << "base screen 2 stays: " << tree;
    }

    // A library screen made through New Screen > Library Screen: named, a rectangle drawn on it, and
    // closed with its save question answered Yes.
    void MakeLibraryScreen(ProgramUnderTest& program, HWND frame, const std::string& name)
    {
        Choose(frame, DeleteInUseProgramTests::kNewLibraryScreen);
        HWND dialog = NextDialog(program, IDC_LIBRARY_NAME);
        ASSERT_NE(nullptr, dialog) << "the library dialog";
        EXPECT_TRUE(DialogDriver::SetControlText(dialog, IDC_LIBRARY_NAME, name));
        EXPECT_TRUE(DialogDriver::PressButton(dialog, IDOK));
        HWND screen = nullptr;
        ASSERT_TRUE(ProgramUnderTest::WaitUntil(
            [&]
            {
                for (HWND child : ChildFrames(frame))
                    if (WindowTitle(child).find(name) == 0)
                        screen = child;
                return screen != nullptr;
            },
            kStartLimit))
            << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
        HWND view = GetDlgItem(screen, kScreenViewId);
        ASSERT_NE(nullptr, view);
        RealClick(view, {20, 20});
        ASSERT_TRUE(ArmTool(frame, kFiguresPage, kRectangleRow));
        RealDrag(view, {60, 50}, {160, 120});
        PostMessageA(screen, WM_SYSCOMMAND, SC_CLOSE, 0);
        EXPECT_FALSE(AnswerBox(program, IDYES).empty()) << "the save question";
        EXPECT_TRUE(ProgramUnderTest::WaitUntil([&] { return !IsWindow(screen); }, kDialogLimit));
    }

    // Open Screen > Library Screen: the list of the library screens.
    static HWND OpenLibraryList(ProgramUnderTest& program, HWND frame)
    {
        Choose(frame, DeleteInUseProgramTests::kOpenLibraryScreens);
        return NextDialog(program, IDC_LIBRARY_LIST);
    }

    static int LibraryRow(HWND dialog, const std::string& name)
    {
        HWND list = GetDlgItem(dialog, IDC_LIBRARY_LIST);
        for (int row = 0; row < RemoteControls::ListViewRows(list); ++row)
            if (RemoteControls::ListViewText(list, row) == name)
                return row;
        return -1;
    }

    // The library screen's row chosen and Delete pressed: the question's text, answered.
    static std::string DeleteLibraryScreen(ProgramUnderTest& program, HWND dialog, const std::string& name,
                                           int answer)
    {
        const int row = LibraryRow(dialog, name);
        EXPECT_GE(row, 0) << name;
        if (row < 0)
            return "no row";
        EXPECT_TRUE(RemoteControls::SelectListViewRow(GetDlgItem(dialog, IDC_LIBRARY_LIST), row));
        Settle(dialog);
        const std::vector<HWND> open = program.TopLevelWindows();
        EXPECT_TRUE(RemoteControls::ClickEnabled(dialog, IDC_LIBRARY_DELETE, kDialogLimit)) << "Delete";
        HWND question = NewWindowWith(program, open, IDC_CONFIRM_NO);
        if (question == nullptr)
            return "no question";
        const std::string text = ProgramUnderTest::ControlText(question, IDC_CONFIRM_MESSAGE);
        EXPECT_TRUE(DialogDriver::PressButton(question, answer));
        ProgramUnderTest::WaitUntil([&] { return !IsWindow(question); }, kDialogLimit);
        Settle(dialog);
        return text;
    }

    // The parts palette's library of library screens shown, and its first thumbnail dragged with the
    // real mouse onto the view's point.
    static void PlaceFromThePalette(HWND frame, HWND view, POINT at)
    {
        using namespace DeleteInUseProgramTests;
        HWND kinds = RemoteControls::FindDescendant(frame, IDC_SEVA_PART_KIND_COMBO);
        ASSERT_NE(nullptr, kinds) << "the parts palette";
        HWND palette = GetParent(kinds);
        if (!IsWindowVisible(palette))
            Choose(frame, kPartsPane);
        ASSERT_TRUE(
            ProgramUnderTest::WaitUntil([&] { return IsWindowVisible(palette) != FALSE; }, kDialogLimit))
            << "View > Parts shows the palette";
        ASSERT_TRUE(RemoteControls::ChooseComboData(palette, IDC_SEVA_PART_KIND_COMBO, kPictureLibrariesKind,
                                                    kDialogLimit));
        RemoteControls::NotifyHandled(palette, IDC_SEVA_PART_KIND_COMBO, CBN_SELENDOK);
        ASSERT_TRUE(RemoteControls::ChooseComboData(palette, IDC_SEVA_PART_LIBRARY_COMBO,
                                                    kLibraryScreensLibrary, kDialogLimit))
            << "the library screens' library";
        RemoteControls::NotifyHandled(palette, IDC_SEVA_PART_LIBRARY_COMBO, CBN_SELENDOK);
        HWND thumbnails = GetDlgItem(palette, IDC_SEVA_PART_THUMBNAILS);
        ASSERT_TRUE(ProgramUnderTest::WaitUntil([&] { return RemoteControls::ListViewRows(thumbnails) == 1; },
                                                kDialogLimit))
            << RemoteControls::ListViewRows(thumbnails) << " thumbnails";
        ASSERT_TRUE(IsWindowVisible(thumbnails)) << "the palette is shown";
        POINT to = at;
        MapWindowPoints(view, thumbnails, &to, 1);
        RealDrag(thumbnails, RemoteControls::ListViewRowMiddle(thumbnails, 0), to);
    }

    // A multi button drawn and its sheet opened; Add on its General page, the bit action's dialog given
    // the bit, OK on both.
    static void DrawMultiButtonWritingABit(ProgramUnderTest& program, HWND frame, HWND view)
    {
        using namespace DeleteInUseProgramTests;
        DrawWithTool(frame, view, kMultiButtonTool, kMultiFrom, kMultiTo);
        HWND sheet = SheetOpenedAt(program, view, Between(kMultiFrom, kMultiTo));
        ASSERT_NE(nullptr, sheet) << "the multi button's sheet";
        HWND general = RemoteControls::ShowPageWith(sheet, IDC_MBTN_ACTIONS);
        ASSERT_NE(nullptr, general) << "the multi button's General page";
        const std::vector<HWND> open = program.TopLevelWindows();
        ASSERT_TRUE(RemoteControls::ClickEnabled(general, IDC_MBTN_ADD, kDialogLimit)) << "Add";
        HWND action = NewWindowWith(program, open, IDC_BITCMD_ADDRESS);
        ASSERT_NE(nullptr, action) << "the bit action's dialog";
        EXPECT_TRUE(DialogDriver::SetControlText(action, IDC_BITCMD_ADDRESS, kActionBit));
        ASSERT_NO_FATAL_FAILURE(ClickEnabled(action, IDOK));
        ASSERT_TRUE(Closes(action)) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
        EXPECT_EQ(1, RemoteControls::ListViewRows(GetDlgItem(general, IDC_MBTN_ACTIONS))) << "the action";
        CloseSheet(program, sheet, IDOK);
    }

    // The script editor a step opened over the windows open before, given the text, OK.
    static void WriteScriptIn(ProgramUnderTest& program, const std::vector<HWND>& open)
    {
        HWND editor = NewWindowWith(program, open, IDC_SCRED_CHECK);
        ASSERT_NE(nullptr, editor) << "the script editor";
        EXPECT_TRUE(DialogDriver::SetControlText(editor, IDC_SCRED_TEXT, DeleteInUseProgramTests::kScriptText));
        ASSERT_NO_FATAL_FAILURE(ClickEnabled(editor, IDOK));
        ASSERT_TRUE(Closes(editor)) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    }

    // A script command placed with a click; on its General page the script's number typed and a double
    // click on the script's text: the script editor on a new script of that number, OK; the bit its
    // trigger watches typed, and OK on the sheet.
    static void PlaceScriptCommandWithItsScript(ProgramUnderTest& program, HWND frame, HWND view)
    {
        using namespace DeleteInUseProgramTests;
        Choose(frame, kScriptCommandTool);
        Settle(view);
        Click(view, kCommandPlace.x, kCommandPlace.y);
        Settle(view);
        HWND sheet = SheetOpenedAt(program, view, {kCommandPlace.x + 8, kCommandPlace.y + 8});
        ASSERT_NE(nullptr, sheet) << "the script command's sheet";
        HWND general = RemoteControls::ShowPageWith(sheet, IDC_SCRIPTOP_NUMBER);
        ASSERT_NE(nullptr, general) << "the script command's General page";
        EXPECT_TRUE(DialogDriver::SetControlText(general, IDC_SCRIPTOP_NUMBER, std::to_string(kCommandScript)));
        const std::vector<HWND> open = program.TopLevelWindows();
        HWND text = GetDlgItem(general, IDC_SCRIPTOP_TEXT);
        PostMessageA(text, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(5, 5));
        PostMessageA(text, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
        ASSERT_NO_FATAL_FAILURE(WriteScriptIn(program, open));
        HWND trigger = RemoteControls::ShowPageWith(sheet, IDC_TRIG_FIRST_CONDITION);
        ASSERT_NE(nullptr, trigger) << "the trigger page";
        EXPECT_TRUE(DialogDriver::SetControlText(trigger, IDC_TRIG_FIRST_CONDITION, kTriggerBit));
        CloseSheet(program, sheet, IDOK);
    }

    // The Script Browser from the project tree: a new script written that nothing runs, then Delete
    // Unused answered Yes: the script the command runs stays, the new one goes.
    static void AnUnusedScriptGoesAndTheCommandsStays(ProgramUnderTest& program)
    {
        using namespace DeleteInUseProgramTests;
        SCOPED_TRACE("scripts");
        const InstalledTexts texts;
        std::vector<HWND> open = program.TopLevelWindows();
        ASSERT_EQ(0, RunBuildProgram("TreeScreensDriver.exe", "\"node:" + texts.UiText(TXT_UI_TREE_SCRIPTS) + "\""));
        HWND browser = NewWindowWith(program, open, IDC_SCRBR_NEW);
        ASSERT_NE(nullptr, browser) << "the Script Browser";
        ASSERT_TRUE(ProgramUnderTest::WaitUntil([&] { return Lists(ScriptNumbers(browser), kCommandScript); },
                                                kDialogLimit))
            << testing::PrintToString(ScriptNumbers(browser));
        const std::vector<unsigned long> before = ScriptNumbers(browser);
        open = program.TopLevelWindows();
        ASSERT_TRUE(RemoteControls::ClickEnabled(browser, IDC_SCRBR_NEW, kDialogLimit)) << "New";
        ASSERT_NO_FATAL_FAILURE(WriteScriptIn(program, open));
        unsigned long spare = 0;
        ProgramUnderTest::WaitUntil(
            [&]
            {
                for (unsigned long number : ScriptNumbers(browser))
                    if (!Lists(before, number))
                        spare = number;
                return spare != 0;
            },
            kDialogLimit);
        ASSERT_NE(0ul, spare) << "the new script's row: " << testing::PrintToString(ScriptNumbers(browser));

        open = program.TopLevelWindows();
        ASSERT_TRUE(RemoteControls::ClickEnabled(browser, IDC_SCRBR_DELETE_UNUSED, kDialogLimit)) << "Delete Unused";
        EXPECT_EQ(texts.MessageText(TXT_MSG_SCRIPT_DELETE_UNUSED), AnswerBoxOver(program, open, IDYES));
        Settle(browser);
        const std::vector<unsigned long> left = ScriptNumbers(browser);
        EXPECT_TRUE(Lists(left, kCommandScript)) << "the command's script stays: " << testing::PrintToString(left);
        EXPECT_FALSE(Lists(left, spare)) << "the unused one goes: " << testing::PrintToString(left);
        ASSERT_TRUE(RemoteControls::ClickEnabled(browser, IDC_SCRBR_CLOSE, kDialogLimit)) << "Close";
        EXPECT_TRUE(ProgramUnderTest::WaitUntil([&] { return !IsWindowVisible(browser); }, kDialogLimit));
    }

    // The recipe data dialog from the project tree, its block count typed as a user types it.
    static HWND OpenRecipeBlocks(ProgramUnderTest& program)
    {
        const std::vector<HWND> before = program.TopLevelWindows();
        EXPECT_EQ(0, RunBuildProgram("TreeScreensDriver.exe", "\"node:Recipe settings\"")) << "the recipe node";
        return NewWindowWith(program, before, IDC_RECIPE_DATA_BLOCK_COUNT);
    }

    static std::string FirstChannelName(HWND dialog)
    {
        HWND grid = GetDlgItem(dialog, IDC_RECIPE_DATA_GRID);
        ProgramUnderTest::WaitUntil([&] { return RemoteControls::ListViewRows(grid) > 0; }, kDialogLimit);
        return RemoteControls::ListViewRows(grid) > 0 ? RemoteControls::ListViewText(grid, 0, DeleteInUseProgramTests::kRecipeNameColumn)
                                                      : std::string("no rows");
    }

    static bool Closes(HWND dialog)
    {
        return ProgramUnderTest::WaitUntil([&] { return !IsWindow(dialog); }, kDialogLimit);
    }

    // Recipe blocks: no command deletes one, a lowered block count drops the blocks it leaves out. A
    // block without a recipe goes without a word; one holding a recipe in use stays when its question
    // is answered No (the dialog stays open on the count) and goes, emptied, when it is answered Yes.
    void ARecipeBlockGoesOnlyAfterItsQuestion(ProgramUnderTest& program)
    {
        SCOPED_TRACE("recipe blocks");
        const InstalledTexts texts;
        HWND dialog = nullptr;
        HWND sheet = RecipeChannelSteps::OpenFirstChannel(program, dialog);
        ASSERT_NE(nullptr, sheet) << "the first block's channel";
        HWND channel = nullptr;
        ASSERT_NO_FATAL_FAILURE(RecipeChannelSteps::SetNamedFilesChannel(sheet, "Mix", "D100", channel));
        ASSERT_NO_FATAL_FAILURE(ClickEnabled(sheet, IDOK));
        ASSERT_TRUE(Closes(sheet)) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
        // a second block, empty, left out again
        EXPECT_TRUE(DialogDriver::SetControlText(dialog, IDC_RECIPE_DATA_BLOCK_COUNT, "2"));
        EXPECT_TRUE(DialogDriver::SetControlText(dialog, IDC_RECIPE_DATA_BLOCK_COUNT, "1"));
        ASSERT_NO_FATAL_FAILURE(ClickEnabled(dialog, IDOK));
        EXPECT_TRUE(Closes(dialog)) << "the empty block goes without a word: "
                                    << MessageBoxAnswerer::TextOfWindow(program.FindDialog());

        std::string asked = texts.MessageText(TXT_MSG_RECIPE_BLOCKS_DROPPED);
        asked.replace(asked.find("%s"), 2, "1");
        for (const int answer : {IDNO, IDYES})
        {
            dialog = OpenRecipeBlocks(program);
            ASSERT_NE(nullptr, dialog) << "the recipe data dialog again";
            EXPECT_EQ("Mix", FirstChannelName(dialog)) << "the block holds its recipe";
            EXPECT_TRUE(DialogDriver::SetControlText(dialog, IDC_RECIPE_DATA_BLOCK_COUNT, "0"));
            const std::vector<HWND> open = program.TopLevelWindows();
            ASSERT_NO_FATAL_FAILURE(ClickEnabled(dialog, IDOK));
            EXPECT_EQ(asked, AnswerBoxOver(program, open, answer));
            if (answer == IDNO)
            {
                Settle(dialog);
                ASSERT_TRUE(IsWindow(dialog) && IsWindowVisible(dialog)) << "No keeps the dialog open";
                EXPECT_TRUE(DialogDriver::SetControlText(dialog, IDC_RECIPE_DATA_BLOCK_COUNT, "1"));
                EXPECT_EQ("Mix", FirstChannelName(dialog)) << "the block set back keeps its recipe";
                ASSERT_NO_FATAL_FAILURE(ClickEnabled(dialog, IDCANCEL));
            }
            EXPECT_TRUE(Closes(dialog));
        }
        dialog = OpenRecipeBlocks(program);
        ASSERT_NE(nullptr, dialog) << "the recipe data dialog after Yes";
        EXPECT_EQ("0", ProgramUnderTest::ControlText(dialog, IDC_RECIPE_DATA_BLOCK_COUNT));
        EXPECT_TRUE(DialogDriver::SetControlText(dialog, IDC_RECIPE_DATA_BLOCK_COUNT, "1"));
        EXPECT_EQ("", FirstChannelName(dialog)) << "the block went with its recipe";
        ASSERT_NO_FATAL_FAILURE(ClickEnabled(dialog, IDCANCEL));
        EXPECT_TRUE(Closes(dialog));
    }

    // The device browser: an address registered that nothing uses, Delete on the sample's used one
    // (the question answered Yes), then Delete Not In Use answered Yes: the used one stays with the
    // browser's word, the unused one goes; Delete Not In Use pressed again keeps the used one. The
    // other addresses the project uses stay at both presses.
    void UnusedAddressesGoAndAUsedOneStays(ProgramUnderTest& program, HWND frame, const std::string& usedAddress,
                                           const std::vector<std::string>& alsoUsed = {})
    {
        using namespace DeleteInUseProgramTests;
        SCOPED_TRACE("addresses");
        const InstalledTexts texts;
        Choose(frame, kDeviceBrowser);
        HWND browser = NextDialog(program, kRegister);
        ASSERT_NE(nullptr, browser) << "the device browser";
        HWND list = GetDlgItem(browser, kUsageList);
        ASSERT_TRUE(ProgramUnderTest::WaitUntil([&] { return RowOf(list, usedAddress) >= 0; }, kDialogLimit))
            << testing::PrintToString(AddressColumn(list));
        const std::vector<std::string> before = AddressColumn(list);
        EXPECT_TRUE(DialogDriver::SetControlText(browser, kAddress, "200"));
        EXPECT_TRUE(DialogDriver::SetControlText(browser, kComment, "spare"));
        EXPECT_TRUE(DialogDriver::PressButton(browser, kRegister));
        std::string spare;
        ProgramUnderTest::WaitUntil(
            [&]
            {
                for (const std::string& row : AddressColumn(list))
                    if (std::find(before.begin(), before.end(), row) == before.end())
                        spare = row;
                return !spare.empty();
            },
            kDialogLimit);
        ASSERT_FALSE(spare.empty()) << "the registered row: " << testing::PrintToString(AddressColumn(list));
        const int used = RowOf(list, usedAddress);
        ASSERT_GE(used, 0) << testing::PrintToString(AddressColumn(list));

        std::vector<HWND> open = program.TopLevelWindows();
        RemoteControls::ClickListViewRow(list, used);
        Settle(browser);
        EXPECT_TRUE(DialogDriver::PressButton(browser, kDeleteAddresses));
        HWND question = NewWindowWith(program, open, IDC_CONFIRM_YES);
        ASSERT_NE(nullptr, question) << "the delete question";
        std::string asked = texts.MessageText(TXT_MSG_BROWSER_DELETE_QUESTION);
        asked.replace(asked.find("%s"), 2, usedAddress);
        EXPECT_EQ(asked, ProgramUnderTest::ControlText(question, IDC_CONFIRM_MESSAGE));
        EXPECT_TRUE(DialogDriver::PressButton(question, IDC_CONFIRM_YES));
        open.push_back(question);
        EXPECT_EQ(texts.MessageText(TXT_MSG_BROWSER_IN_USE), AnswerBoxOver(program, open, IDOK));
        EXPECT_GE(RowOf(list, usedAddress), 0) << "the used address stays";

        open = program.TopLevelWindows();
        EXPECT_TRUE(DialogDriver::PressButton(browser, kDeleteNotInUse));
        EXPECT_EQ(texts.MessageText(TXT_MSG_BROWSER_DELETE_UNUSED), AnswerBoxOver(program, open, IDYES));
        // The browser lists the project's addresses afresh once the deletion is handed over.
        Sleep(kSettleLimit / 2);
        Settle(browser);
        const std::vector<std::string> left = AddressColumn(list);
        EXPECT_NE(left.end(), std::find(left.begin(), left.end(), usedAddress))
            << "the used address stays: " << testing::PrintToString(left);
        for (const std::string& other : alsoUsed)
            EXPECT_NE(left.end(), std::find(left.begin(), left.end(), other))
                << other << " stays: " << testing::PrintToString(left);
        EXPECT_EQ(left.end(), std::find(left.begin(), left.end(), spare))
            << "the unused one goes: " << testing::PrintToString(left);
        // pressed again: the refresh before it counted the used address's uses, whatever its screen
        open = program.TopLevelWindows();
        EXPECT_TRUE(DialogDriver::PressButton(browser, kDeleteNotInUse));
        EXPECT_EQ(texts.MessageText(TXT_MSG_BROWSER_DELETE_UNUSED), AnswerBoxOver(program, open, IDYES));
        Sleep(kSettleLimit / 2);
        Settle(browser);
        EXPECT_GE(RowOf(list, usedAddress), 0)
            << "the used address stays at a second press: " << testing::PrintToString(AddressColumn(list));
        for (const std::string& other : alsoUsed)
            EXPECT_GE(RowOf(list, other), 0)
                << other << " stays at a second press: " << testing::PrintToString(AddressColumn(list));
        EXPECT_TRUE(DialogDriver::PressButton(browser, kCloseBrowser));
        EXPECT_TRUE(ProgramUnderTest::WaitUntil([&] { return !IsWindowVisible(browser); }, kDialogLimit));
    }
};

// A new Seva 54 and Lobi 21 project: messages 7 and 8 registered in the message browser, a bit button's label
// given message 7 on its registered-text page; Delete in the browser keeps message 7 with the browser's
// in-use word and takes message 8. The device browser's deletions then keep the button's address and
// the bit a multi button's action writes, and the script browser's the script a script command runs.
void DeleteInUseProgramTest::MessagesOf(const char* model)
{
    using namespace DeleteInUseProgramTests;
    SCOPED_TRACE(model);
    const InstalledTexts texts;
    TempFolder folder;
    ProgramUnderTest program;
    HWND frame = nullptr;
    HWND view = nullptr;
    ASSERT_NO_FATAL_FAILURE(StartWithNewScreen(program, folder.Path(), model, frame, view));
    HWND browser = OpenBrowser(program);
    ASSERT_NE(nullptr, browser) << "the message texts' browser";
    ASSERT_NO_FATAL_FAILURE(RegisterMessage(browser, kLabelMessage, "RUN"));
    ASSERT_NO_FATAL_FAILURE(RegisterMessage(browser, kSpareMessage, "SPARE"));
    SaveAndClose(program, browser);

    DrawWithTool(frame, view, kBitButtonTool, kFrom, kTo);
    HWND sheet = SheetOpenedAt(program, view, Between(kFrom, kTo));
    ASSERT_NE(nullptr, sheet) << "the bit button's sheet";
    HWND general = RemoteControls::ShowPageWith(sheet, IDC_BITBTN_ADDRESS);
    ASSERT_NE(nullptr, general);
    EXPECT_TRUE(DialogDriver::SetControlText(general, IDC_BITBTN_ADDRESS, "Y0501"));
    // as the device browser lists it
    HWND label = RemoteControls::ShowPageWith(sheet, IDC_REGTEXT_MESSAGE_SOURCE);
    ASSERT_NE(nullptr, label) << "the registered-text page";
    if (!IsWindowEnabled(GetDlgItem(label, IDC_REGTEXT_MESSAGE_SOURCE)))
    {
        EXPECT_TRUE(DialogDriver::PressButton(sheet, kDetailView));
        ProgramUnderTest::WaitUntil(
            [&] { return IsWindowEnabled(GetDlgItem(label, IDC_REGTEXT_MESSAGE_SOURCE)) != FALSE; }, kDialogLimit);
    }
    PostMessageA(GetDlgItem(label, IDC_REGTEXT_MESSAGE_SOURCE), BM_CLICK, 0, 0);
    ASSERT_TRUE(ProgramUnderTest::WaitUntil(
        [&] { return IsWindowEnabled(GetDlgItem(label, IDC_REGTEXT_ON_NUMBER)) != FALSE; }, kDialogLimit))
        << "the message number";
    EXPECT_TRUE(DialogDriver::SetControlText(label, IDC_REGTEXT_ON_NUMBER, kLabelMessage));
    CloseSheet(program, sheet, IDOK);
    ASSERT_NO_FATAL_FAILURE(DrawMultiButtonWritingABit(program, frame, view));
    ASSERT_NO_FATAL_FAILURE(PlaceScriptCommandWithItsScript(program, frame, view));

    browser = OpenBrowser(program);
    ASSERT_NE(nullptr, browser) << "the message texts' browser again";
    EXPECT_EQ(texts.MessageText(TXT_MSG_TB_MESSAGE_IN_USE), DeleteMessage(program, browser, kLabelMessage));
    EXPECT_GE(MessageRow(browser, kLabelMessage), 0) << "the label's message stays";
    EXPECT_EQ("", DeleteMessage(program, browser, kSpareMessage)) << "no word for an unused one";
    EXPECT_EQ(-1, MessageRow(browser, kSpareMessage)) << "the unused message goes";
    SaveAndClose(program, browser);
    EXPECT_NO_FATAL_FAILURE(UnusedAddressesGoAndAUsedOneStays(program, frame, kButtonAddress, {kActionAddress}));
    EXPECT_NO_FATAL_FAILURE(AnUnusedScriptGoesAndTheCommandsStays(program));
    EXPECT_EQ(nullptr, program.FindDialog()) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    ExitCleanly(program, frame, IDNO);
}

TEST_F(DeleteInUseProgramTest, AMessageALabelShowsStaysWithItsWordAndAnUnusedOneGoes)
{
    for (const char* model : {"Seva 54", "Lobi 21"})
        MessagesOf(model);
}

// Library screens: one placed on a new project's screen from the parts palette (the library dialog's
// Copy puts it there), one nothing uses. Between the two starts the unused one's file and the palette's
// copy take the ending an earlier build gave them (".LSS"): the next start lists both again. Deleted in
// the library dialog, each is named in its question: No keeps the placed one; Yes takes the unused one
// with its file (exported before, it is imported again by its name and renamed in place), and then the
// placed one, while the screen keeps what was placed, its own copy. The renamed one opens from the list.
TEST_F(DeleteInUseProgramTest, ALibraryScreenPlacedOnAScreenGoesOnlyAfterItsQuestionAndTheScreenKeepsItsCopy)
{
    using namespace DeleteInUseProgramTests;
    const InstalledTexts texts;
    const std::string library = Installation() + "Lib\\Seva\\";
    const std::string paletteFolder = Installation() + "PartLib\\PrintCommand\\";
    const std::string placedFile = std::string(kPlacedLibraryScreen) + ".r2f";
    const std::string projectFile = m_folder.File(std::string(kProjectName) + kProjectFileEnding);
    {
        ProgramUnderTest program;
        HWND frame = nullptr;
        HWND view = nullptr;
        ASSERT_NO_FATAL_FAILURE(StartWithNewScreen(program, m_folder.Path(), "Seva 54", frame, view));
        for (const char* name : {kPlacedLibraryScreen, kUnusedLibraryScreen})
            ASSERT_NO_FATAL_FAILURE(MakeLibraryScreen(program, frame, name));
        HWND dialog = OpenLibraryList(program, frame);
        ASSERT_NE(nullptr, dialog) << "the library screens' list";
        const int row = LibraryRow(dialog, kPlacedLibraryScreen);
        ASSERT_GE(row, 0);
        EXPECT_TRUE(RemoteControls::SelectListViewRow(GetDlgItem(dialog, IDC_LIBRARY_LIST), row));
        ASSERT_NO_FATAL_FAILURE(ClickEnabled(dialog, IDC_LIBRARY_COPY));
        ASSERT_TRUE(WaitUntilWritten(paletteFolder + placedFile)) << "Copy puts it in the palette's folder";
        EXPECT_EQ(TempFolder::Read(library + placedFile), TempFolder::Read(paletteFolder + placedFile));
        ASSERT_NO_FATAL_FAILURE(ClickEnabled(dialog, IDCANCEL));
        EXPECT_TRUE(ProgramUnderTest::WaitUntil([&] { return !IsWindow(dialog); }, kDialogLimit));
        ExitCleanly(program, frame, IDYES);
    }
    const std::string unusedFile = std::string(kUnusedLibraryScreen) + ".r2f";
    const std::string formerUnusedFile = std::string(kUnusedLibraryScreen) + ".LSS";
    const std::string unusedBytes = TempFolder::Read(library + unusedFile);
    ASSERT_TRUE(MoveFileA((library + unusedFile).c_str(), (library + formerUnusedFile).c_str()));
    ASSERT_TRUE(MoveFileA((paletteFolder + placedFile).c_str(),
                          (paletteFolder + kPlacedLibraryScreen + ".LSS").c_str()));
    ProgramUnderTest program;
    HWND frame = nullptr;
    HWND view = nullptr;
    ASSERT_NO_FATAL_FAILURE(ReopenedScreen(program, projectFile, frame, view));
    ASSERT_NO_FATAL_FAILURE(PlaceFromThePalette(frame, view, {200, 150}));
    EXPECT_EQ(1u, ObjectRowsOnceThereAre(frame, 1).size())
        << "the library screen's rectangle is on the screen";

    HWND dialog = OpenLibraryList(program, frame);
    ASSERT_NE(nullptr, dialog) << "the library screens' list";
    EXPECT_GE(LibraryRow(dialog, kUnusedLibraryScreen), 0) << "the file of the former ending is listed";
    EXPECT_EQ(unusedBytes, TempFolder::Read(library + unusedFile)) << "under the new ending, every byte kept";
    EXPECT_FALSE(Exists(library + formerUnusedFile));
    const std::string format = texts.MessageText(TXT_MSG_DELETE_LIBRARY_SCREEN);
    const std::string kind = " " + texts.UiText(TXT_UI_KIND_LIBRARY_SCREEN);
    const auto asked = [&](const std::string& name)
    {
        std::string text = format;
        text.replace(text.find("%s"), 2, name + kind);
        return text;
    };
    EXPECT_EQ(asked(kPlacedLibraryScreen),
              DeleteLibraryScreen(program, dialog, kPlacedLibraryScreen, IDC_CONFIRM_NO));
    EXPECT_GE(LibraryRow(dialog, kPlacedLibraryScreen), 0) << "No keeps it";
    EXPECT_TRUE(Exists(library + placedFile));
    // exported first, named as the library names it, then deleted and imported again by its name
    const std::string exported = m_folder.Path() + "exported\\";
    ASSERT_TRUE(CreateDirectoryA(exported.c_str(), nullptr));
    EXPECT_TRUE(RemoteControls::SelectListViewRow(GetDlgItem(dialog, IDC_LIBRARY_LIST),
                                                  LibraryRow(dialog, kUnusedLibraryScreen)));
    ASSERT_NO_FATAL_FAILURE(ClickEnabled(dialog, IDC_LIBRARY_EXPORT));
    ASSERT_TRUE(AnswerFileDialog(program, dialog, exported + kUnusedLibraryScreen))
        << "the export's file dialog";
    EXPECT_TRUE(WaitUntilWritten(exported + unusedFile)) << "Export writes the library's file";
    EXPECT_EQ(asked(kUnusedLibraryScreen),
              DeleteLibraryScreen(program, dialog, kUnusedLibraryScreen, IDC_CONFIRM_YES));
    EXPECT_EQ(-1, LibraryRow(dialog, kUnusedLibraryScreen)) << "Yes takes the unused one";
    EXPECT_FALSE(Exists(library + unusedFile));
    ASSERT_NO_FATAL_FAILURE(ClickEnabled(dialog, IDC_LIBRARY_IMPORT));
    ASSERT_TRUE(AnswerFileDialog(program, dialog, exported + kUnusedLibraryScreen))
        << "the import's file dialog";
    EXPECT_TRUE(ProgramUnderTest::WaitUntil([&] { return LibraryRow(dialog, kUnusedLibraryScreen) >= 0; },
                                            kDialogLimit))
        << "the import finds the exported file by its name: "
        << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    EXPECT_EQ(TempFolder::Read(exported + unusedFile), TempFolder::Read(library + unusedFile));
    // renamed in place: a click on its only selected row, the new name typed and Enter
    HWND list = GetDlgItem(dialog, IDC_LIBRARY_LIST);
    const int renamed = LibraryRow(dialog, kUnusedLibraryScreen);
    EXPECT_TRUE(RemoteControls::SelectListViewRow(list, renamed));
    Settle(dialog);
    RealClick(list, RemoteControls::ListViewRowMiddle(list, renamed));
    HWND edit = GetDlgItem(dialog, IDC_LIBRARY_RENAME);
    ASSERT_TRUE(ProgramUnderTest::WaitUntil([&] { return IsWindowVisible(edit) != FALSE; }, kDialogLimit))
        << "a click on the selected row edits its name";
    EXPECT_TRUE(DialogDriver::SetControlText(dialog, IDC_LIBRARY_RENAME, kRenamedLibraryScreen));
    RealKey(edit, VK_RETURN);
    EXPECT_TRUE(ProgramUnderTest::WaitUntil([&] { return LibraryRow(dialog, kRenamedLibraryScreen) >= 0; },
                                            kDialogLimit))
        << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    EXPECT_TRUE(Exists(library + kRenamedLibraryScreen + ".r2f")) << "its file takes the name";
    EXPECT_FALSE(Exists(library + unusedFile));
    EXPECT_EQ(asked(kPlacedLibraryScreen),
              DeleteLibraryScreen(program, dialog, kPlacedLibraryScreen, IDC_CONFIRM_YES));
    EXPECT_EQ(-1, LibraryRow(dialog, kPlacedLibraryScreen));
    EXPECT_FALSE(Exists(library + placedFile));
    ASSERT_NO_FATAL_FAILURE(ClickEnabled(dialog, IDCANCEL));
    EXPECT_TRUE(ProgramUnderTest::WaitUntil([&] { return !IsWindow(dialog); }, kDialogLimit));
    EXPECT_EQ(1u, ObjectRowsOnceThereAre(frame, 1).size()) << "the screen keeps its copy";
    dialog = OpenLibraryList(program, frame);
    ASSERT_NE(nullptr, dialog) << "the library screens' list again";
    EXPECT_TRUE(RemoteControls::SelectListViewRow(GetDlgItem(dialog, IDC_LIBRARY_LIST),
                                                  LibraryRow(dialog, kRenamedLibraryScreen)));
    ASSERT_NO_FATAL_FAILURE(ClickEnabled(dialog, IDOK));
    const std::string title =
        std::string(kRenamedLibraryScreen) + " [" + texts.UiText(TXT_UI_KIND_LIBRARY_SCREEN) + "]";
    HWND opened = nullptr;
    EXPECT_TRUE(ProgramUnderTest::WaitUntil(
        [&]
        {
            for (HWND child : ChildFrames(frame))
                if (WindowTitle(child) == title)
                    opened = child;
            return opened != nullptr;
        },
        kStartLimit))
        << "the screen first saved under the former ending opens: "
        << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    EXPECT_EQ(1u, ObjectRowsOnceThereAre(frame, 1).size()) << "with its rectangle";
    EXPECT_EQ(nullptr, program.FindDialog()) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    ExitCleanly(program, frame, IDNO);
}

// One start of the program on the sample takes every command in turn.
TEST_F(DeleteInUseProgramTest, EachCommandKeepsWhatTheProjectUsesWithItsWordAndTakesWhatItDoesNot)
{
    const std::string projectFile = MakeSampleProject();
    ASSERT_FALSE(projectFile.empty()) << "the build's sample generator";
    ProgramUnderTest program;
    HWND frame = OpenFromCommandLine(program, projectFile);
    ASSERT_NE(nullptr, frame) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    EXPECT_NO_FATAL_FAILURE(UnusedAddressesGoAndAUsedOneStays(program, frame, DeleteInUseProgramTests::kUsedAddress));
    EXPECT_NO_FATAL_FAILURE(AScreenStaysWhenItsQuestionIsAnsweredNo(program, frame));
    EXPECT_NO_FATAL_FAILURE(ARecipeBlockGoesOnlyAfterItsQuestion(program));
    EXPECT_EQ(nullptr, program.FindDialog()) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    ExitCleanly(program, frame, IDNO);
}
