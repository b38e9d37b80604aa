// The older cores' project trees against a project manager that routes the numbers it is sent by its
// series' rows, as the installed managers do: the fixed nodes without kinds 8, 10, 15 and 22, and the
// numbers each activation sends (the screen-validity and open requests, the project-number, global
// script and message dialogs) are the series' manager's.
#include "ProjectTreeFixture.h"

#include "OlderCoreSeries.h"
#include "ProjectManagerSeries.h"

namespace OlderProjectTreeTests
{
struct TreeNumbers
{
    const SeriesTable& (*table)();
    const ProjectManagerSeries& (*projectManager)();
    UINT screenBit;
    UINT openScreen;
    UINT projectNumber;
    UINT globalScript;
    UINT updateMessages;
};

const TreeNumbers kSeriesNumbers[] = {
    {&TavoSeries, &TavoProjectManagerSeries, 1163, 1159, 1189, 1165, 1166},
    {&BraxSeries, &BraxProjectManagerSeries, 1163, 1159, 1188, 1165, 1166},
    {&LobiSeries, &LobiProjectManagerSeries, 1162, 1158, 1188, 1164, 1165},
    {&MivoSeries, &MivoProjectManagerSeries, 1162, 1158, 1188, 1164, 1165},
    {&CimoSeries, &CimoProjectManagerSeries, 1162, 1158, 1188, 1164, 1165},
};

class OlderProjectTreeTest : public ProjectTreeFixture, public ::testing::WithParamInterface<TreeNumbers>
{
protected:
    void SetUp() override
    {
        ProjectTreeFixture::SetUp();
        const MessageRoutes routes = GetParam().projectManager().messages;
        m_projects.SetScript(
            [this, routes](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                uint32_t contract = message;
                return routes.Route(contract) ? AnswerProjects(contract, wParam, lParam) : 0;
            });
    }

    CoreSeriesScope m_series{GetParam().table()};
};

TEST_P(OlderProjectTreeTest, TheFixedNodesLeaveOutTheFourKindsTheOlderTreesLack)
{
    m_model = 54;
    Refresh();
    // The Seva order without the operation log (8), the potentiometer (10) and the slot-30 item (15).
    const std::vector<int> kinds = {1, 2, 5, 6, 7, 9, 11, 12, 19, 20, 13, 14, 17, 18, 21};
    EXPECT_EQ(ChildKinds(m_view->GetRootNode()), kinds) << CoreSeries().name;
    EXPECT_EQ(m_view->FindNodeOfKind(NodeMovieSettings), nullptr) << "no movie node, whatever the model";
}

TEST_P(OlderProjectTreeTest, AScreenNodeIsCheckedAndOpenedUnderTheSeriesNumbers)
{
    const TreeNumbers& numbers = GetParam();
    m_screens = {{31, 0, 1, "One"}, {32, 0, 2, "Two"}};
    m_invalid = {32};
    Refresh();
    m_tree->Expand(m_view->GetBaseFolder(), TVE_EXPAND);
    m_projects.Clear();
    DoubleClick(ScreenNode(31));
    const std::vector<WPARAM> checked = m_projects.WParamsOf(numbers.screenBit);
    ASSERT_FALSE(checked.empty()) << CoreSeries().name;
    EXPECT_EQ(checked, std::vector<WPARAM>(checked.size(), 31));
    EXPECT_EQ(m_projects.WParamsOf(numbers.openScreen), std::vector<WPARAM>{31});
    // The other group's numbers name other requests of this series' manager: never sent.
    const UINT otherBit = numbers.screenBit == 1162 ? 1163 : 1162;
    const UINT otherOpen = numbers.openScreen == 1158 ? 1159 : 1158;
    EXPECT_EQ(m_projects.Count(otherBit) + m_projects.Count(otherOpen), 0) << CoreSeries().name;
    m_projects.Clear();
    DoubleClick(ScreenNode(32));
    EXPECT_EQ(m_projects.Count(numbers.openScreen), 0) << "an invalid number never opens";
    ASSERT_EQ(m_boxes.Count(), 1u);
    EXPECT_EQ(m_boxes.Last().text, "T5095");
}

TEST_P(OlderProjectTreeTest, TheSettingsNodesOpenTheirDialogsUnderTheSeriesNumbers)
{
    const TreeNumbers& numbers = GetParam();
    Refresh();
    const struct
    {
        ProjectTreeNodeKind kind;
        UINT number;
    } cases[] = {{NodeProjectSettings, 1103},        {NodeAlarmLogSettings, 1119},
                 {NodeTrendChannelSettings, 1120},   {NodeProjectNumber, numbers.projectNumber},
                 {NodeRecipeSettings, 1148},         {NodeGlobalScript, numbers.globalScript},
                 {NodeMessageFormat, numbers.updateMessages}};
    for (const auto& each : cases)
    {
        m_projects.Clear();
        DoubleClick(Node(each.kind));
        EXPECT_EQ(m_projects.Count(each.number), 1) << CoreSeries().name << " kind " << each.kind;
    }
}

INSTANTIATE_TEST_SUITE_P(OlderSeries, OlderProjectTreeTest, ::testing::ValuesIn(kSeriesNumbers),
                         [](const ::testing::TestParamInfo<TreeNumbers>& info)
                         { return std::string(info.param.table().name); });
} // namespace OlderProjectTreeTests
