// A new project's communication ports in the installed program, as an engineer meets them: File > New
// of each series' model, Project Settings > Communication Interface lists the model's ports with a use
// each before any save, OK on the untouched page is accepted, and the project saved and opened again
// lists the same ports with the same uses.
#include "SevaProjectTest.h"

#include <array>

#include "Contracts/ResourceLibrary/SevaCommInterfacePageIds.h"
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
