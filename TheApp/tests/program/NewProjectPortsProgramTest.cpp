// A new project's communication ports in the installed program, as an engineer meets them: File > New
// of each series' model, Project Settings > Communication Interface lists the model's ports with a use
// each before any save, OK on the untouched page is accepted, and the project saved and opened again
// lists the same ports with the same uses.
#include "SevaProjectTest.h"

#include <array>

#include "Contracts/ResourceLibrary/SevaCommInterfacePageIds.h"
#include "Contracts/ResourceLibrary/SevaProjectSettingsPageIds.h"
#include "RemoteBlock.h"
#include "RemoteControls.h"

namespace NewProjectPortsProgramTests
{
constexpr WPARAM kProjectSettings = 25307;

struct SeriesModel
{
    const char* model;
    const char* fileEnding;
};

const SeriesModel kModels[] = {
    {"Seva 52", ".SVA"}, {"Rask 40", ".RSK"}, {"Tavo 23", ".TVO"}, {"Lobi 21", ".LBO"},
    {"Mivo 19", ".MVO"}, {"Cimo 16", ".CMO"}, {"Brax 14", ".BRX"},
};

// The rows of the port list: the port's name and its use's.
using PortRows = std::vector<std::pair<std::string, std::string>>;

// The margin the list leaves beside a cell's text.
constexpr int kCellMargin = 12;

// The width of a text in the list's own font, as the list measures its cells.
int StringWidth(HWND list, const std::string& text)
{
    RemoteBlock block(list);
    std::array<char, RemoteBlock::kTextSize> buffer = {};
    text.copy(buffer.data(), buffer.size() - 1);
    block.Write(buffer);
    return block.IsReady() ? static_cast<int>(SendMessageA(list, LVM_GETSTRINGWIDTHA, 0, block.Record())) : 0;
}
} // namespace NewProjectPortsProgramTests

class NewProjectPortsProgramTest : public SevaProjectTest,
                                   public ::testing::WithParamInterface<NewProjectPortsProgramTests::SeriesModel>
{
protected:
    // The communication interface page of the project settings sheet: its rows, whether the use list
    // is enabled and the use names that the Use column cuts, then the sheet ended with the button;
    // false when the sheet did not end (a refusal is answered and its text kept).
    bool ReadPortsAndEnd(ProgramUnderTest& program, HWND frame, int button, NewProjectPortsProgramTests::PortRows& rows,
                         bool& useEnabled, std::vector<std::string>& cut, std::string& refusal)
    {
        Choose(frame, NewProjectPortsProgramTests::kProjectSettings);
        HWND sheet = program.WaitForDialog(kDialogLimit);
        if (sheet == nullptr)
            return false;
        HWND page = RemoteControls::ShowPageWith(sheet, IDC_CIF_PORT_LIST);
        if (page == nullptr)
            return false;
        HWND list = GetDlgItem(page, IDC_CIF_PORT_LIST);
        const int useWidth = static_cast<int>(SendMessageA(list, LVM_GETCOLUMNWIDTH, 1, 0));
        for (int row = 0; row < RemoteControls::ListViewRows(list); ++row)
        {
            rows.emplace_back(RemoteControls::ListViewText(list, row, 0), RemoteControls::ListViewText(list, row, 1));
            const std::string& use = rows.back().second;
            const int width = NewProjectPortsProgramTests::StringWidth(list, use);
            if (width <= 0 || width + NewProjectPortsProgramTests::kCellMargin > useWidth) // unmeasured counts as cut
                cut.push_back(use);
        }
        useEnabled = IsWindowEnabled(GetDlgItem(page, IDC_CIF_USE)) != FALSE;
        DialogDriver::PressButton(sheet, button);
        if (ProgramUnderTest::WaitUntil([&] { return !IsWindow(sheet); }, kDialogLimit))
            return true;
        refusal = AnswerBoxOver(program, {sheet}, IDOK);
        DialogDriver::PressButton(sheet, IDCANCEL);
        ProgramUnderTest::WaitUntil([&] { return !IsWindow(sheet); }, kDialogLimit);
        return false;
    }
};

TEST_P(NewProjectPortsProgramTest, ANewProjectListsItsModelsPortsAndKeepsThemThroughASave)
{
    const NewProjectPortsProgramTests::SeriesModel& c = GetParam();
    const std::string projectFile = m_folder.File(std::string(kProjectName) + c.fileEnding);
    NewProjectPortsProgramTests::PortRows made;
    {
        ProgramUnderTest program;
        HWND frame = nullptr;
        ASSERT_NO_FATAL_FAILURE(StartWithNewProject(program, m_folder.Path(), c.model, frame));
        bool useEnabled = false;
        std::vector<std::string> cut;
        std::string refusal;
        EXPECT_TRUE(ReadPortsAndEnd(program, frame, IDOK, made, useEnabled, cut, refusal))
            << "OK on the untouched page is refused: " << refusal;
        EXPECT_TRUE(cut.empty()) << "the Use column cuts " << cut.front();
        EXPECT_GE(made.size(), 4u) << "the model's ports are listed before any save";
        EXPECT_TRUE(useEnabled);
        for (const auto& row : made)
        {
            EXPECT_FALSE(row.first.empty());
            EXPECT_FALSE(row.second.empty()) << row.first << " has a use";
        }
        ExitCleanly(program, frame, IDYES);
    }
    ASSERT_FALSE(TempFolder::Read(projectFile).empty()) << "the project was saved";
    ProgramUnderTest program;
    HWND frame = OpenFromCommandLine(program, projectFile);
    ASSERT_NE(nullptr, frame) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    NewProjectPortsProgramTests::PortRows reopened;
    bool useEnabled = false;
    std::vector<std::string> cut;
    std::string refusal;
    EXPECT_TRUE(ReadPortsAndEnd(program, frame, IDCANCEL, reopened, useEnabled, cut, refusal)) << refusal;
    EXPECT_EQ(made, reopened) << "the same ports and uses after the reopen";
    ExitCleanly(program, frame);
}

INSTANTIATE_TEST_SUITE_P(EachSeries, NewProjectPortsProgramTest, ::testing::ValuesIn(NewProjectPortsProgramTests::kModels),
                         [](const ::testing::TestParamInfo<NewProjectPortsProgramTests::SeriesModel>& info)
                         { return std::string(info.param.model).substr(0, 4); });

// The O/I Link page of a new project whose O/I Link port is the link's master offers the stations
// on the link (it was all greyed until Slave and then Master were chosen on the communication page):
// station 3 ticked with a click is kept by OK and shown again.
class OiLinkPageProgramTest : public SevaProjectTest
{
protected:
    // The sheet's page of the tab with the caption, chosen as a click on the tab chooses it (the pages
    // between stay unopened); null without such a tab.
    static HWND ChooseTab(HWND sheet, const std::string& caption)
    {
        HWND tabs = reinterpret_cast<HWND>(SendMessageA(sheet, PSM_GETTABCONTROL, 0, 0));
        const int count = tabs != nullptr ? static_cast<int>(SendMessageA(tabs, TCM_GETITEMCOUNT, 0, 0)) : 0;
        for (int i = 0; i < count; ++i)
        {
            RemoteBlock block(tabs);
            TCITEMA item = {};
            item.mask = TCIF_TEXT;
            item.pszText = block.Text();
            item.cchTextMax = RemoteBlock::kTextSize;
            block.Write(item);
            SendMessageA(tabs, TCM_GETITEMA, static_cast<WPARAM>(i), block.Record());
            if (block.ReadText() != caption)
                continue;
            SendMessageA(sheet, PSM_SETCURSEL, static_cast<WPARAM>(i), 0);
            return reinterpret_cast<HWND>(SendMessageA(sheet, PSM_GETCURRENTPAGEHWND, 0, 0));
        }
        return nullptr;
    }
};

TEST_F(OiLinkPageProgramTest, ANewMastersOiLinkPageOffersItsStations)
{
    for (const char* model : {"Tavo 23", "Lobi 21"})
    {
        SCOPED_TRACE(model);
        TempFolder folder;
        ProgramUnderTest program;
        HWND frame = nullptr;
        ASSERT_NO_FATAL_FAILURE(StartWithNewProject(program, folder.Path(), model, frame));
        bool ticked = false;
        for (int pass = 0; pass < 2; ++pass)
        {
            Choose(frame, NewProjectPortsProgramTests::kProjectSettings);
            HWND sheet = program.WaitForDialog(kDialogLimit);
            ASSERT_NE(nullptr, sheet) << "the project settings";
            // the communication interface page looked at first, as it names the port's use
            ASSERT_NE(nullptr, RemoteControls::ShowPageWith(sheet, IDC_CIF_PORT_LIST));
            HWND page = ChooseTab(sheet, "O/I Link");
            ASSERT_NE(nullptr, page) << "the O/I Link page";
            HWND third = GetDlgItem(page, IDC_OIL_STATION_1 + 2);
            EXPECT_TRUE(IsWindowVisible(third) && IsWindowEnabled(third)) << "station 3 is offered, pass " << pass;
            if (pass == 0)
            {
                ASSERT_TRUE(RemoteControls::Tick(third, kDialogLimit)) << "station 3 ticked";
            }
            else
                ticked = Checked(page, IDC_OIL_STATION_1 + 2);
            DialogDriver::PressButton(sheet, pass == 0 ? IDOK : IDCANCEL);
            ASSERT_TRUE(ProgramUnderTest::WaitUntil([&] { return !IsWindow(sheet); }, kDialogLimit))
                << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
        }
        EXPECT_TRUE(ticked) << "station 3 after OK";
        ExitCleanly(program, frame, IDNO);
    }
}
