// The tool box's data-display page of the older series' and the Rask series' projects as a user meets
// it: each tool's label names the part that its drag places on the screen.
#include "SevaProjectTest.h"

#include "Contracts/StringResources/TextNumbers.h"
#include "Contracts/StringResources/ToolBoxTexts.h"
#include "InstalledTexts.h"

namespace DataDisplayToolsProgramTests
{
constexpr int kDataDisplaysPage = 4;

struct Tool
{
    int row;
    UINT label;
};

struct ToolsCase
{
    const char* model;
    std::vector<Tool> tools;
};

// The rows of the character input, the picture display and the numeric display: the older series'
// page holds the video display's tool fourth, the Rask page (of a model without video) none.
const ToolsCase kCases[] = {
    {"Rask 40", {{1, TXT_UI_TOOLBOX_CHARACTER_INPUT}, {2, TXT_UI_TOOLBOX_PICTURE_DISPLAY}, {7, TXT_UI_TOOLBOX_NUMERIC_DISPLAY}}},
    {"Lobi 21", {{1, TXT_UI_TOOLBOX_CHARACTER_INPUT}, {2, TXT_UI_TOOLBOX_PICTURE_DISPLAY}, {8, TXT_UI_TOOLBOX_NUMERIC_DISPLAY}}},
    {"Cimo 16", {{1, TXT_UI_TOOLBOX_CHARACTER_INPUT}, {2, TXT_UI_TOOLBOX_PICTURE_DISPLAY}, {8, TXT_UI_TOOLBOX_NUMERIC_DISPLAY}}},
};

// The label without its " Part", in lower case: the kind's name as a placed part's sheet names it.
std::string KindOfLabel(const std::string& label)
{
    const std::string ending = " Part";
    std::string kind = label.size() > ending.size() && label.compare(label.size() - ending.size(), ending.size(), ending) == 0
                           ? label.substr(0, label.size() - ending.size())
                           : label;
    std::transform(kind.begin(), kind.end(), kind.begin(), ::tolower);
    return kind;
}
} // namespace DataDisplayToolsProgramTests

class DataDisplayToolsProgramTest : public SevaProjectTest,
                                    public testing::WithParamInterface<DataDisplayToolsProgramTests::ToolsCase>
{
protected:
    // The object list's row count once it reaches the count; a question the placing asks (an input's
    // keypad) is answered No.
    static bool PlacedOnceThereAre(ProgramUnderTest& program, HWND frame, LRESULT count)
    {
        return ProgramUnderTest::WaitUntil(
            [&]
            {
                if (HWND question = program.FindDialog())
                    DialogDriver::PressButton(question, GetDlgItem(question, IDNO) != nullptr ? IDNO : IDOK);
                HWND list = ObjectListOf(frame);
                return list != nullptr && SendMessageA(list, LVM_GETITEMCOUNT, 0, 0) >= count;
            },
            kStartLimit);
    }

    // The kind that the sheet of the part at the point names in its caption, in lower case, the sheet
    // then cancelled; empty when no sheet came.
    static std::string KindOfSheetAt(ProgramUnderTest& program, HWND view, POINT point, const std::string& prefix)
    {
        DoubleClick(view, point);
        HWND sheet = nullptr;
        ProgramUnderTest::WaitUntil(
            [&]
            {
                sheet = program.FindDialog();
                return sheet != nullptr && WindowTitle(sheet).rfind(prefix, 0) == 0;
            },
            kDialogLimit);
        if (sheet == nullptr)
            return std::string();
        std::string kind = WindowTitle(sheet).substr(prefix.size());
        std::transform(kind.begin(), kind.end(), kind.begin(), ::tolower);
        DialogDriver::PressButton(sheet, IDCANCEL);
        ProgramUnderTest::WaitUntil([&] { return !IsWindow(sheet); }, kDialogLimit);
        return kind;
    }
};

TEST_P(DataDisplayToolsProgramTest, EachToolPlacesThePartItsLabelNames)
{
    using namespace DataDisplayToolsProgramTests;
    ASSERT_TRUE(WritePrivateProfileStringA("UserSettings", "SeperateObjList", "1", m_settingsFile.c_str()));
    const ToolsCase& c = GetParam();
    InstalledTexts texts;
    ASSERT_TRUE(texts.IsLoaded());
    TempFolder folder;
    ProgramUnderTest program;
    HWND frame = nullptr;
    HWND view = nullptr;
    ASSERT_NO_FATAL_FAILURE(StartWithNewScreen(program, folder.Path(), c.model, frame, view));
    const std::string prefix = texts.UiText(TXT_UI_SHEET_TITLE_PREFIX);
    LRESULT placed = 0;
    int top = 10;
    for (const Tool& tool : c.tools)
    {
        const std::string label = texts.UiText(tool.label);
        ASSERT_TRUE(ArmTool(frame, kDataDisplaysPage, tool.row)) << label;
        PostMessageA(view, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, top));
        PostMessageA(view, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(150, top + 40));
        PostMessageA(view, WM_LBUTTONUP, 0, MAKELPARAM(150, top + 40));
        ASSERT_TRUE(PlacedOnceThereAre(program, frame, ++placed)) << label;
        EXPECT_EQ(KindOfLabel(label), KindOfSheetAt(program, view, {80, top + 20}, prefix))
            << "the part the tool \"" << label << "\" placed";
        top += 60;
    }
    ExitCleanly(program, frame, IDNO);
}

INSTANTIATE_TEST_SUITE_P(EachSeries, DataDisplayToolsProgramTest,
                         testing::ValuesIn(DataDisplayToolsProgramTests::kCases),
                         [](const testing::TestParamInfo<DataDisplayToolsProgramTests::ToolsCase>& info)
                         { return std::string(info.param.model).substr(0, 4); });
