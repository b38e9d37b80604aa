// What the sheets of the multi-function parts and the script command offer, through the installed
// program's windows: a multi button's first action is named as the part, whose file keeps one name for
// both (a name given in the first action's dialog is the part's, after OK and after a restart); a
// script command's sheet has no detail view, which its record cannot keep.
#include "SetAndReopenTest.h"

#include "Contracts/ResourceLibrary/SevaActionPageIds.h"
#include "Contracts/ResourceLibrary/SevaButtonPageIds.h"
#include "Contracts/ResourceLibrary/SevaChooserIds.h"
#include "Contracts/ResourceLibrary/SevaCommandDialogIds.h"
#include "Contracts/ResourceLibrary/SevaTriggerDialogIds.h"
#include "RemoteControls.h"

namespace MultiPartSheetsProgramTests
{
constexpr WPARAM kMultiButtonTool = 33022;
constexpr POINT kFrom = {210, 70};
constexpr POINT kTo = {310, 115};
constexpr char kActionName[] = "Valve open";
constexpr char kBit[] = "Y0100";
// the part sheet's extra button, which switches a sheet's detail view
constexpr int kExtraButton = 100;
// Home > Commands > Script Command, placed with a click
constexpr WPARAM kScriptCommandTool = 32879;
constexpr POINT kCommandPlace = {60, 50};

// What the multi button's General page shows of the names: the part's and the first action's row.
struct ShownNames
{
    std::string part;
    std::string firstAction;
    int actions = 0;
};

std::ostream& operator<<(std::ostream& out, const ShownNames& shown)
{
    return out << "\"" << shown.part << "\" / \"" << shown.firstAction << "\" (" << shown.actions << ")";
}
bool operator==(const ShownNames& one, const ShownNames& other)
{
    return one.part == other.part && one.firstAction == other.firstAction && one.actions == other.actions;
}
} // namespace MultiPartSheetsProgramTests

class MultiPartSheetsProgramTest : public SetAndReopenTest
{
protected:
    using ShownNames = MultiPartSheetsProgramTests::ShownNames;

    static ShownNames NamesOn(HWND general)
    {
        HWND list = GetDlgItem(general, IDC_MBTN_ACTIONS);
        const int rows = RemoteControls::ListViewRows(list);
        return {ProgramUnderTest::ControlText(general, IDC_MBTN_NAME),
                rows > 0 ? RemoteControls::ListViewText(list, 0, 1) : std::string(), rows};
    }

    // The multi button's sheet at its middle, on its General page: the names shown, the sheet left with
    // Cancel.
    static ShownNames ShownOnTheSheet(ProgramUnderTest& program, HWND view)
    {
        using namespace MultiPartSheetsProgramTests;
        HWND sheet = SheetOpenedAt(program, view, Between(kFrom, kTo));
        if (sheet == nullptr)
        {
            ADD_FAILURE() << "the multi button's sheet";
            return {};
        }
        HWND general = RemoteControls::ShowPageWith(sheet, IDC_MBTN_ACTIONS);
        const ShownNames shown = general != nullptr ? NamesOn(general) : ShownNames{};
        CloseSheet(program, sheet, IDCANCEL);
        return shown;
    }

    // Add on the General page: the bit action's dialog, the name it comes with, the name and bit given
    // and OK.
    static std::string AddBitAction(ProgramUnderTest& program, HWND general)
    {
        using namespace MultiPartSheetsProgramTests;
        const std::vector<HWND> open = program.TopLevelWindows();
        PostMessageA(general, WM_COMMAND, MAKEWPARAM(IDC_MBTN_ADD, BN_CLICKED), 0);
        HWND dialog = NewWindowWith(program, open, IDC_BITCMD_NAME);
        if (dialog == nullptr)
        {
            ADD_FAILURE() << "the bit action's dialog; open: "
                          << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
            return std::string();
        }
        const std::string offered = ProgramUnderTest::ControlText(dialog, IDC_BITCMD_NAME);
        EXPECT_TRUE(DialogDriver::SetControlText(dialog, IDC_BITCMD_NAME, kActionName));
        EXPECT_TRUE(DialogDriver::SetControlText(dialog, IDC_BITCMD_ADDRESS, kBit));
        EXPECT_TRUE(DialogDriver::PressButton(dialog, IDOK));
        EXPECT_TRUE(ProgramUnderTest::WaitUntil([&] { return !IsWindow(dialog); }, kDialogLimit))
            << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
        return offered;
    }
};

// A new multi button has no action: the first one added comes to its dialog with the part's name, and
// the name given there is the part's and the first row's; OK, a save and a restart show it so.
TEST_F(MultiPartSheetsProgramTest, AMultiButtonsFirstActionIsNamedAsThePartAfterOkAndARestart)
{
    using namespace MultiPartSheetsProgramTests;
    const ShownNames given = {kActionName, kActionName, 1};
    SetSaveAndReopen(
        {{"Seva 54", ".SVA"}, {"Cimo 16", ".CMO"}},
        [&](OpenScreen& screen)
        {
            DrawWithTool(screen.frame, screen.view, kMultiButtonTool, kFrom, kTo);
            HWND sheet = SheetOpenedAt(screen.program, screen.view, Between(kFrom, kTo));
            ASSERT_NE(nullptr, sheet) << "the placed multi button's sheet";
            HWND general = RemoteControls::ShowPageWith(sheet, IDC_MBTN_ACTIONS);
            ASSERT_NE(nullptr, general) << "the multi button's General page";
            const ShownNames placed = NamesOn(general);
            ASSERT_EQ(0, placed.actions) << "a placed multi button's actions";
            EXPECT_EQ(placed.part, AddBitAction(screen.program, general))
                << "the first action comes with the part's name";
            EXPECT_EQ(given, NamesOn(general)) << "after the action's dialog";
            CloseSheet(screen.program, sheet, IDOK);
            EXPECT_EQ(given, ShownOnTheSheet(screen.program, screen.view)) << "after OK";
        },
        [&](OpenScreen& screen)
        { EXPECT_EQ(given, ShownOnTheSheet(screen.program, screen.view)) << "after the restart"; });
}

// A script command placed with a click: no page of its sheet offers a detail view (the sheet has no
// extra button), which the command's record of kind block, name, comment and script number cannot keep.
TEST_F(MultiPartSheetsProgramTest, AScriptCommandsSheetOffersNoDetailView)
{
    using namespace MultiPartSheetsProgramTests;
    OnNewScreen({"Seva 54", "Lobi 21"},
                [](OpenScreen& screen)
                {
                    Choose(screen.frame, kScriptCommandTool);
                    Settle(screen.view);
                    Click(screen.view, kCommandPlace.x, kCommandPlace.y);
                    Settle(screen.view);
                    HWND sheet = SheetOpenedAt(screen.program, screen.view,
                                               {kCommandPlace.x + 8, kCommandPlace.y + 8});
                    ASSERT_NE(nullptr, sheet) << "the placed script command's sheet";
                    for (int page : {IDC_SCRIPTOP_NUMBER, IDC_TRIG_FIRST_KIND, IDC_COMMENT_TEXT})
                    {
                        ASSERT_NE(nullptr, RemoteControls::ShowPageWith(sheet, page)) << page;
                        HWND extra = GetDlgItem(sheet, kExtraButton);
                        EXPECT_TRUE(extra == nullptr || !IsWindowVisible(extra)) << "the page of " << page;
                    }
                    CloseSheet(screen.program, sheet, IDCANCEL);
                });
}
