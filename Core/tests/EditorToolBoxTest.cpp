// The editor's tool box in a frame that routes the tool box's command back to it, as the main frame
// does: the seven pages from the text and model answers, the tool commands a real click sends to
// the target view, the double click that arms repeated placement, and the reset of the last tool.
#include <gtest/gtest.h>

#include <vector>

#include "CFrameWnd.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/StringResources/StringResourceMessages.h"
#include "Contracts/StringResources/ToolBoxTexts.h"
#include "Frame/CEditorToolBox.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "OlderCoreSeries.h"
#include "RaskSeries.h"
#include "Screens/CScrollViewEx.h"
#include "WorkspaceHost.h"

namespace EditorToolBoxTests
{
// The Seva model whose panels have a video display.
constexpr int32_t kVideoModel = 54;

// An editing view that notes the commands it receives.
class CommandNotingView : public CScrollViewEx
{
public:
    void GetScreenExtent(CSize& extent, BOOL) override { extent = CSize(800, 600); }
    int SnapPoint(CPoint&, int) override { return 0; }
    BOOL OnCommand(WPARAM wParam, LPARAM) override
    {
        m_commands.push_back(LOWORD(wParam));
        return TRUE;
    }
    std::vector<UINT> m_commands;
};

// The tool box's command comes back to the tool box, as the main frame routes it.
class RoutingFrame : public CFrameWnd
{
public:
    BOOL CreateForTest()
    {
        CRect rect(0, 0, 400, 700);
        return CreateFrame(0, nullptr, "frame", WS_POPUP, &rect, nullptr, nullptr, nullptr);
    }
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        if (LOWORD(wParam) == CEditorToolBox::kControlId && m_toolBox != nullptr)
            return m_toolBox->OnCmdMsg(CEditorToolBox::kControlId, CN_COMMAND, nullptr, nullptr);
        return CFrameWnd::OnCommand(wParam, lParam);
    }
    void RecalcLayout(BOOL) override {}
    CEditorToolBox* m_toolBox = nullptr;
};

class EditorToolBoxTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_host.IsReady());
        m_strings.SetScript(
            [](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                if (message != WM_STR_GET_UI_TEXT)
                    return 0;
                TextAt(lParam).Format("T%u", static_cast<unsigned>(wParam));
                return 1;
            });
        m_database.SetScript(
            [this](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                if (message != WM_PDB_GET_MODEL)
                    return 0;
                *reinterpret_cast<int32_t*>(lParam) = m_model;
                return 1;
            });
        m_host.Register(SLOT_STRING_RESOURCES, m_strings);
        m_host.Register(SLOT_PROJECT_DB, m_database);
        m_frame = new RoutingFrame; // deletes itself with its window
        ASSERT_TRUE(m_frame->CreateForTest());
        m_frame->ShowWindow(SW_SHOWNA);
        m_frame->m_toolBox = &m_toolBox;
    }
    void TearDown() override
    {
        m_toolBox.DestroyWindow();
        m_frame->DestroyWindow();
    }
    void CreateToolBox()
    {
        ASSERT_TRUE(m_toolBox.Create("Tools", m_frame, CRect(0, 0, 200, 200), TRUE, CEditorToolBox::kControlId,
                                     WS_CHILD | WS_VISIBLE | CBRS_LEFT));
        m_toolBox.SetWindowPos(nullptr, 0, 0, 220, 600, SWP_NOZORDER | SWP_NOACTIVATE);
        ::UpdateWindow(m_frame->m_hWnd);
    }
    // A real press on a tool's row of the active page.
    void ClickTool(int page, int tool)
    {
        m_toolBox.SetActivePage(page);
        CBCGPToolBoxPage* pageWindow = m_toolBox.GetPage(page);
        ASSERT_NE(pageWindow, nullptr);
        const CRect& row = pageWindow->GetButton(tool)->GetRect();
        LPARAM point = MAKELPARAM(20, (row.top + row.bottom) / 2);
        pageWindow->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, point);
        pageWindow->SendMessage(WM_LBUTTONUP, 0, point);
    }
    // A double click as the message loop delivers it: through the windows' pre-translation first.
    BOOL DoubleClickAt(CWnd* window, CPoint clientPoint)
    {
        MSG msg = {};
        msg.hwnd = window->m_hWnd;
        msg.message = WM_LBUTTONDBLCLK;
        msg.lParam = MAKELPARAM(clientPoint.x, clientPoint.y);
        msg.pt = clientPoint;
        ::ClientToScreen(window->m_hWnd, &msg.pt);
        return m_toolBox.PreTranslateMessage(&msg);
    }

    WorkspaceHost m_host;
    RecordingWindow m_strings;
    RecordingWindow m_database;
    int32_t m_model = 52;
    RoutingFrame* m_frame = nullptr;
    CEditorToolBox m_toolBox;
    CommandNotingView m_view;
};

TEST_F(EditorToolBoxTest, PagesCarryTheTitlesAndLabelsOfTheTable)
{
    CreateToolBox();
    ASSERT_EQ(m_toolBox.GetPageCount(), CEditorToolBox::kPageCount);
    const struct
    {
        int page;
        unsigned title;
        int tools;
        unsigned lastLabel;
    } pages[] = {
        {0, TXT_UI_TOOLBOX_SELECT, 1, TXT_UI_TOOLBOX_SELECT},   {1, TXT_UI_TOOLBOX_FIGURES, 15, TXT_UI_TOOLBOX_TEXT},
        {2, TXT_UI_TOOLBOX_SWITCHES, 9, 20020},                 {3, TXT_UI_TOOLBOX_LAMPS, 2, 20273},
        {4, TXT_UI_TOOLBOX_DATA_DISPLAYS, 9, 20034},            {5, TXT_UI_TOOLBOX_GRAPHS, 4, 20033},
        {6, TXT_UI_TOOLBOX_COMMANDS, 7, 20040},
    };
    for (const auto& expected : pages)
    {
        CString title;
        title.Format("T%u", expected.title);
        EXPECT_STREQ(m_toolBox.GetPageTitle(expected.page), title) << "page " << expected.page;
        CBCGPToolBoxPage* page = m_toolBox.GetPage(expected.page);
        ASSERT_EQ(page->GetButtonCount(), expected.tools) << "page " << expected.page;
        CString label;
        label.Format("T%u", expected.lastLabel);
        EXPECT_STREQ(page->GetButton(expected.tools - 1)->GetLabel(), label) << "page " << expected.page;
    }
    EXPECT_EQ(m_database.Count(WM_PDB_GET_MODEL), 1);
    EXPECT_EQ(m_toolBox.GetActivePage(), 0);
}

TEST_F(EditorToolBoxTest, TheVideoModelHasTheVideoDisplayOnItsDataPage)
{
    m_model = kVideoModel;
    CreateToolBox();
    CBCGPToolBoxPage* page = m_toolBox.GetPage(4);
    ASSERT_EQ(page->GetButtonCount(), 10);
    EXPECT_STREQ(page->GetButton(3)->GetLabel(), "T20418");
    m_toolBox.SetTargetView(&m_view);
    ClickTool(4, 3);
    ClickTool(4, 9);
    m_model = 52; // the project's model is asked at each command of that page
    ClickTool(4, 3);
    EXPECT_EQ(m_view.m_commands, (std::vector<UINT>{32829, 25638, 25630}));
}

TEST_F(EditorToolBoxTest, AClickSendsTheToolsCommandToTheTargetView)
{
    CreateToolBox();
    ClickTool(1, 0); // no target view yet: nothing goes anywhere
    EXPECT_TRUE(m_view.m_commands.empty());

    m_toolBox.SetTargetView(&m_view);
    ClickTool(1, 0);
    ClickTool(1, 12);
    ClickTool(1, 13);
    ClickTool(1, 14);
    ClickTool(0, 0);
    ClickTool(6, 6);
    EXPECT_EQ(m_view.m_commands, (std::vector<UINT>{27001, 27013, 25616, 25617, 25601, 25643}));
    int page = -1, tool = -1;
    EXPECT_TRUE(m_toolBox.GetLastClickedTool(page, tool));
    EXPECT_EQ(page, 6);
    EXPECT_EQ(tool, 6);
    EXPECT_TRUE(m_toolBox.GetPage(6)->GetButton(6)->IsChecked());
    EXPECT_FALSE(m_toolBox.GetPage(0)->GetButton(0)->IsChecked()); // the previous tool is unchecked

    EXPECT_EQ(CEditorToolBox::CommandOf(7, 0, 52), 0u);
    EXPECT_EQ(CEditorToolBox::CommandOf(1, 15, 52), 0u);
}

TEST_F(EditorToolBoxTest, DoubleClickInsideTheToolsPageArmsRepeatedPlacement)
{
    CreateToolBox();
    ClickTool(2, 1);
    m_view.SetMouseMode(5);
    EXPECT_FALSE(DoubleClickAt(m_toolBox.GetPage(2), CPoint(20, 30))); // no target view: no change
    EXPECT_EQ(m_view.GetMouseMode(), 5);

    m_toolBox.SetTargetView(&m_view);
    ClickTool(2, 1);
    m_view.m_commands.clear();
    DoubleClickAt(m_toolBox.GetPage(2), CPoint(20, 30));
    EXPECT_EQ(m_view.GetMouseMode(), CEditorToolBox::kModeRepeatedPlacement);
    EXPECT_EQ(m_view.m_commands, (std::vector<UINT>{25619}));

    // On the pane's page titles, outside the tool's page: back to idle, no command.
    m_view.m_commands.clear();
    CRect title = m_toolBox.GetPageTitleRect(0);
    DoubleClickAt(&m_toolBox, CPoint(title.left + 5, title.top + 5));
    EXPECT_EQ(m_view.GetMouseMode(), CEditorToolBox::kModeIdle);
    EXPECT_TRUE(m_view.m_commands.empty());
}

TEST_F(EditorToolBoxTest, ResetUnchecksTheLastToolOutsideTheFirstPageForModeZeroOnly)
{
    CreateToolBox();
    m_toolBox.ResetLastTool(0); // nothing clicked yet
    ClickTool(3, 1);
    m_toolBox.ResetLastTool(1);
    EXPECT_TRUE(m_toolBox.GetPage(3)->GetButton(1)->IsChecked());
    m_toolBox.ResetLastTool(0);
    EXPECT_FALSE(m_toolBox.GetPage(3)->GetButton(1)->IsChecked());

    ClickTool(0, 0);
    m_toolBox.ResetLastTool(0);
    EXPECT_TRUE(m_toolBox.GetPage(0)->GetButton(0)->IsChecked());
}
// The Rask tool box: eight switches without the print button, nine data displays whatever the model,
// six commands without the print command; a click maps by page and tool alone and asks no model.
TEST_F(EditorToolBoxTest, TheRaskToolBoxHasNoPrintOrVideoToolsAndAsksNoModel)
{
    CoreSeriesScope rask(RaskSeries());
    m_model = kVideoModel;
    CreateToolBox();
    const int tools[] = {1, 15, 8, 2, 9, 4, 6};
    for (int page = 0; page < CEditorToolBox::kPageCount; ++page)
        EXPECT_EQ(m_toolBox.GetPage(page)->GetButtonCount(), tools[page]) << "page " << page;
    EXPECT_STREQ(m_toolBox.GetPage(2)->GetButton(3)->GetLabel(), "T20018") << "the key button after the screen button";
    EXPECT_STREQ(m_toolBox.GetPage(6)->GetButton(3)->GetLabel(), "T20039") << "the script command after the screen command";
    m_toolBox.SetTargetView(&m_view);
    const struct
    {
        int page;
        int tool;
    } clicks[] = {{2, 3}, {6, 5}, {1, 14}, {0, 0}, {4, 3}, {2, 7}, {6, 2}};
    for (const auto& click : clicks)
        ClickTool(click.page, click.tool);
    EXPECT_EQ(m_view.m_commands, (std::vector<UINT>{32827, 25643, 25617, 25601, 25630, 32777, 25641}));
    EXPECT_EQ(m_database.Count(WM_PDB_GET_MODEL), 0);
    EXPECT_EQ(CEditorToolBox::CommandOf(2, 8, 54), 0u);
    EXPECT_EQ(CEditorToolBox::CommandOf(6, 6, 54), 0u);
}

// The Lobi, Mivo, Cimo and Brax tool boxes: all seven pages at creation, the data displays with the
// video-display tool fourth and nine tools on every model; tool 3 of page 4 sends 32829, tool 8 25633.
class OlderToolBoxTest : public EditorToolBoxTest,
                         public ::testing::WithParamInterface<const SeriesTable& (*)()>
{
protected:
    CoreSeriesScope m_series{GetParam()()};
};

TEST_P(OlderToolBoxTest, AllSevenPagesAreAddedAtCreation)
{
    CreateToolBox();
    const int tools[] = {1, 15, 9, 2, 9, 4, 7};
    ASSERT_EQ(m_toolBox.GetPageCount(), CEditorToolBox::kPageCount) << CoreSeries().name;
    for (int page = 0; page < CEditorToolBox::kPageCount; ++page)
        EXPECT_EQ(m_toolBox.GetPage(page)->GetButtonCount(), tools[page]) << CoreSeries().name << " " << page;
    EXPECT_STREQ(m_toolBox.GetPage(4)->GetButton(3)->GetLabel(), "T20418");
    EXPECT_STREQ(m_toolBox.GetPage(6)->GetButton(4)->GetLabel(), "T20039");
    m_toolBox.SetTargetView(&m_view);
    for (const auto& click : {std::make_pair(4, 3), std::make_pair(4, 8), std::make_pair(1, 13), std::make_pair(1, 2),
                              std::make_pair(6, 4)})
        ClickTool(click.first, click.second);
    EXPECT_EQ(m_view.m_commands, (std::vector<UINT>{32829, 25633, 25616, 27003, 32879})) << CoreSeries().name;
    EXPECT_EQ(m_database.Count(WM_PDB_GET_MODEL), 0) << "one layout for every model";
    m_toolBox.CompletePages();
    EXPECT_EQ(m_toolBox.GetPageCount(), CEditorToolBox::kPageCount) << "nothing left to complete";
}

INSTANTIATE_TEST_SUITE_P(OlderSeries, OlderToolBoxTest,
                         ::testing::Values(&LobiSeries, &MivoSeries, &CimoSeries, &BraxSeries),
                         [](const ::testing::TestParamInfo<const SeriesTable& (*)()>& info)
                         { return std::string(info.param().name); });

// The Tavo tool box has five pages until the first screen frame's activation completes it, once: page 5
// by the orientation at that moment (three tools in orientation 1, else four, made with
// the model-independent resources current), page 6 with label 40184 for its script command.
struct TavoCompletion
{
    int32_t orientation;
    int graphsTools;
    UINT firstGraphsCommand;
    std::vector<WPARAM> resourceModels;
};

class TavoToolBoxTest : public EditorToolBoxTest, public ::testing::WithParamInterface<TavoCompletion>
{
protected:
    CoreSeriesScope m_series{TavoSeries()};
};

TEST_P(TavoToolBoxTest, TheToolBoxIsCompletedOnceByTheOrientation)
{
    const TavoCompletion& c = GetParam();
    int32_t orientation = c.orientation;
    RecordingWindow projectManager(
        [&orientation](UINT message, WPARAM, LPARAM lParam) -> LRESULT
        {
            if (message != WM_PM_GET_ORIENTATION)
                return 0;
            *reinterpret_cast<int32_t*>(lParam) = orientation;
            return 1;
        });
    std::vector<WPARAM> resourceModels;
    RecordingWindow loader(
        [&resourceModels](UINT message, WPARAM wParam, LPARAM) -> LRESULT
        {
            if (message == WM_DLGLOADER_LOAD_MODEL)
                resourceModels.push_back(wParam);
            return 1;
        });
    m_host.Register(SLOT_PROJECT_MANAGER, projectManager);
    m_host.Register(SLOT_DIALOG_LOADER, loader);
    CreateToolBox();
    EXPECT_EQ(m_toolBox.GetPageCount(), 5);
    EXPECT_FALSE(m_toolBox.PagesCompleted());
    EXPECT_EQ(m_toolBox.GetPage(4)->GetButtonCount(), 9);
    EXPECT_STREQ(m_toolBox.GetPage(4)->GetButton(8)->GetLabel(), "T20034") << "the calendar, no video display";
    m_toolBox.CompletePages();
    orientation = 1 - c.orientation; // a later change of orientation changes nothing
    m_toolBox.CompletePages();
    ASSERT_EQ(m_toolBox.GetPageCount(), 7);
    EXPECT_TRUE(m_toolBox.PagesCompleted());
    EXPECT_EQ(m_toolBox.GetPage(5)->GetButtonCount(), c.graphsTools);
    EXPECT_STREQ(m_toolBox.GetPage(6)->GetButton(4)->GetLabel(), "T40184");
    EXPECT_EQ(resourceModels, c.resourceModels);
    EXPECT_EQ(projectManager.Count(WM_PM_GET_ORIENTATION), 1);
    m_toolBox.SetTargetView(&m_view);
    ClickTool(5, 0);
    ClickTool(4, 8);
    ClickTool(6, 4);
    EXPECT_EQ(m_view.m_commands, (std::vector<UINT>{c.firstGraphsCommand, 25638, 32879}));
    m_host.Unregister(projectManager);
    m_host.Unregister(loader);
}

INSTANTIATE_TEST_SUITE_P(Orientations, TavoToolBoxTest,
                         ::testing::Values(TavoCompletion{1, 3, 25635, {999, 23}},
                                           TavoCompletion{0, 4, 25634, {999, 23, 999, 23}},
                                           TavoCompletion{3, 4, 25634, {999, 23, 999, 23}},
                                           TavoCompletion{7, 4, 25634, {999, 23, 999, 23}}),
                         [](const ::testing::TestParamInfo<TavoCompletion>& info)
                         { return "Orientation" + std::to_string(info.param.orientation); });

// Without a project manager the orientation counts as landscape, and without the dialog-library loader
// the pages are still added (their images from whatever resources are current).
TEST_F(EditorToolBoxTest, TheTavoCompletionWithoutNeighboursIsLandscape)
{
    CoreSeriesScope tavo(TavoSeries());
    CreateToolBox();
    m_toolBox.CompletePages();
    ASSERT_EQ(m_toolBox.GetPageCount(), 7);
    EXPECT_EQ(m_toolBox.GetPage(5)->GetButtonCount(), 4);
}
} // namespace EditorToolBoxTests
