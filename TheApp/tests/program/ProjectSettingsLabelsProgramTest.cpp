// The labels of the project settings pages whose controls the engineer sets by their meaning alone, as
// the installed program shows them in a new project: each visible label says what its control sets,
// none is a numbered stand-in ("Option 1", "Value 2", "Parameter 3") or a caption with nothing after
// it, and no two labels of a page name the same thing (ranges, units and colons aside).
#include "SevaProjectTest.h"

#include <regex>
#include <set>

#include "RemoteBlock.h"
#include "RemoteControls.h"

namespace ProjectSettingsLabelsProgramTests
{
constexpr WPARAM kProjectSettings = 25307;

// The caption a tab of the sheet shows.
std::string TabText(HWND tabs, int index)
{
    RemoteBlock block(tabs);
    TCITEMA item = {};
    item.mask = TCIF_TEXT;
    item.pszText = block.Text();
    item.cchTextMax = RemoteBlock::kTextSize;
    block.Write(item);
    SendMessageA(tabs, TCM_GETITEMA, static_cast<WPARAM>(index), block.Record());
    return block.ReadText();
}

// The page of the sheet whose tab shows the caption, made the current page; null when none does.
HWND ShowPageTitled(HWND sheet, const std::string& caption)
{
    HWND tabs = reinterpret_cast<HWND>(SendMessageA(sheet, PSM_GETTABCONTROL, 0, 0));
    const int count = tabs != nullptr ? static_cast<int>(SendMessageA(tabs, TCM_GETITEMCOUNT, 0, 0)) : 0;
    for (int i = 0; i < count; ++i)
        if (TabText(tabs, i) == caption)
        {
            SendMessageA(sheet, PSM_SETCURSEL, static_cast<WPARAM>(i), 0);
            return reinterpret_cast<HWND>(SendMessageA(sheet, PSM_GETCURRENTPAGEHWND, 0, 0));
        }
    return nullptr;
}

// The texts of the page's visible labels, check boxes and radio buttons.
std::vector<std::string> Labels(HWND page)
{
    std::vector<std::string> labels;
    for (HWND child = GetWindow(page, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT))
    {
        char name[32] = "";
        GetClassNameA(child, name, sizeof name);
        const std::string kind = name;
        const LONG style = GetWindowLongA(child, GWL_STYLE);
        const bool box = kind == "Button" && ((style & 0x0F) == BS_AUTOCHECKBOX || (style & 0x0F) == BS_CHECKBOX ||
                                              (style & 0x0F) == BS_AUTORADIOBUTTON);
        if (!IsWindowVisible(child) || !(kind == "Static" || box))
            continue;
        const std::string text = DialogDriver::WindowText(child);
        if (!text.empty())
            labels.push_back(text);
    }
    return labels;
}

// What a label names: its text without the mnemonic mark, a range or unit in brackets and the colon.
std::string Named(std::string label)
{
    label.erase(std::remove(label.begin(), label.end(), '&'), label.end());
    const size_t bracket = label.find(" (");
    if (bracket != std::string::npos)
        label.erase(bracket);
    while (!label.empty() && (label.back() == ':' || label.back() == ' '))
        label.pop_back();
    return label;
}
} // namespace ProjectSettingsLabelsProgramTests

class ProjectSettingsLabelsProgramTest : public SevaProjectTest
{
};

TEST_F(ProjectSettingsLabelsProgramTest, EachLabelOfTheWebServerUsbMemoryAndHostDriverPagesSaysWhatItSets)
{
    ProgramUnderTest program;
    HWND frame = nullptr;
    ASSERT_NO_FATAL_FAILURE(StartWithNewProject(program, m_folder.Path(), "Seva 54", frame));
    Choose(frame, ProjectSettingsLabelsProgramTests::kProjectSettings);
    HWND sheet = program.WaitForDialog(kDialogLimit);
    ASSERT_NE(nullptr, sheet);
    const std::regex standIn("(Option|Value|Values|Parameter|Switch)( [0-9A-D])?(\\s*\\(.*\\))?:?");
    for (const char* caption : {"Web Server", "USB Memory", "Host Interface Driver"})
    {
        SCOPED_TRACE(caption);
        HWND page = ProjectSettingsLabelsProgramTests::ShowPageTitled(sheet, caption);
        ASSERT_NE(nullptr, page);
        const std::vector<std::string> labels = ProjectSettingsLabelsProgramTests::Labels(page);
        EXPECT_GE(labels.size(), 3u);
        std::set<std::string> seen;
        for (const std::string& label : labels)
        {
            EXPECT_FALSE(std::regex_match(label, standIn)) << "a numbered stand-in: " << label;
            EXPECT_TRUE(seen.insert(ProjectSettingsLabelsProgramTests::Named(label)).second) << "named twice: " << label;
        }
    }
    EXPECT_TRUE(DialogDriver::PressButton(sheet, IDCANCEL));
    ProgramUnderTest::WaitUntil([&] { return !IsWindow(sheet); }, kDialogLimit);
    ExitCleanly(program, frame, IDNO);
}
