// A base screen of a bar graph, a lamp and a part group holding a second bar graph, saved and loaded
// through the installed "Rask\RaskSerialization_410.dll": on model 23 a loaded bar graph becomes an
// object only in the orientations 0 and 2, while the other objects of the screen load; the panel and
// its orientation are asked once a load, the orientation only of model 23.
#include "InstalledScreens410Fixture.h"

#include <memory>
#include <string>
#include <vector>

#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Format410/Records/CRecordFactory.h"
#include "MessageParam.h"
#include "Parts410.h"
#include "Records/ScreenObjects/PartsRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"

namespace BarGraphOrientation410Tests
{
class BarGraphOrientation410 : public InstalledScreens410
{
protected:
    BarGraphOrientation410()
    {
        m_services.m_moreDatabaseAnswers = [this](UINT message, WPARAM, LPARAM lParam, LRESULT& answer)
        {
            if (message != WM_PDB_GET_MODEL)
                return false;
            *ParamAs<int32_t>(lParam) = m_model;
            answer = 1;
            return true;
        };
        m_services.m_moreProjectAnswers = [this](UINT message, WPARAM, LPARAM lParam, LRESULT& answer)
        {
            if (message != WM_PM_GET_ORIENTATION)
                return false;
            *ParamAs<int32_t>(lParam) = m_orientation;
            answer = 1;
            return true;
        };
    }

    static std::unique_ptr<FigureRecord> NewBarGraph(const char* name)
    {
        std::unique_ptr<FigureRecord> part(
            static_cast<FigureRecord*>(ser410::CRecordFactory::Format410().CreateEditorRecord(TYPE_BAR_GRAPH)));
        part->m_TypeCode = TYPE_BAR_GRAPH;
        part->m_StartPoint = CPoint(100, 20);
        part->m_EndPoint = CPoint(129, 119);
        static_cast<PartsRecord&>(*part).NameText() = name;
        return part;
    }

    // The kinds the load made, in the order it made them.
    std::vector<int32_t> LoadedKinds(size_t first) const
    {
        std::vector<int32_t> kinds;
        for (size_t i = first; i < m_entities.m_createdReferences.size(); ++i)
            kinds.push_back(m_entities.Object(m_entities.m_createdReferences[i])->m_TypeCode);
        return kinds;
    }

    int32_t m_model = 36;
    int32_t m_orientation = 0;
};

TEST_F(BarGraphOrientation410, OnModel23ABarGraphLoadsOnlyInTheOrientations0And2)
{
    ASSERT_NE(nullptr, m_serializer);
    ScreenFileRequest request;
    PrepareScreen(request, 0, "screen.scr");
    std::string stored;
    Add(request, m_entities.AddRecord(NewBarGraph("Level")));
    Add(request, m_entities.AddRecord(parts410::NewLamp(parts410::kLamp, stored)));
    Add(request, kGroupBegin);
    Add(request, m_entities.AddRecord(NewBarGraph("Flow")));
    Add(request, m_entities.AddRecord(parts410::NewLamp(parts410::kLamp, stored)));
    Add(request, kGroupEnd);
    ASSERT_EQ(1, Save(&request)) << LastBox();

    const std::vector<int32_t> all = {TYPE_BAR_GRAPH, parts410::kLamp, TYPE_BAR_GRAPH, parts410::kLamp};
    const std::vector<int32_t> lampsOnly = {parts410::kLamp, parts410::kLamp};
    const struct
    {
        int32_t model, orientation;
        const std::vector<int32_t>& kinds;
        int orientationAsked;
    } cases[] = {
        {23, 0, all, 1}, {23, 1, lampsOnly, 1}, {23, 2, all, 1}, {23, 3, lampsOnly, 1},
        {36, 1, all, 0}, // another panel shows bar graphs in every orientation
    };
    for (const auto& c : cases)
    {
        m_model = c.model;
        m_orientation = c.orientation;
        m_services.m_database.Clear();
        m_services.m_projects.Clear();
        const size_t first = m_entities.m_createdReferences.size();
        ScreenFileRequest loaded;
        PrepareScreen(loaded, 0, "screen.scr");
        ASSERT_EQ(1, Load(&loaded)) << LastBox();
        const std::string label = "model " + std::to_string(c.model) + ", orientation " + std::to_string(c.orientation);
        EXPECT_EQ(c.kinds, LoadedKinds(first)) << label;
        EXPECT_EQ(1, m_services.m_database.Count(WM_PDB_GET_MODEL)) << label;
        EXPECT_EQ(c.orientationAsked, m_services.m_projects.Count(WM_PM_GET_ORIENTATION)) << label;
    }
    EXPECT_EQ(0u, m_boxes.Count()) << LastBox();
}

// A screen without a bar graph asks neither.
TEST_F(BarGraphOrientation410, AScreenWithoutABarGraphAsksNeitherThePanelNorItsOrientation)
{
    ASSERT_NE(nullptr, m_serializer);
    m_model = 23;
    m_orientation = 1;
    ScreenFileRequest request;
    PrepareScreen(request, 0, "screen.scr");
    std::string stored;
    Add(request, m_entities.AddRecord(parts410::NewLamp(parts410::kLamp, stored)));
    ASSERT_EQ(1, Save(&request)) << LastBox();
    m_services.m_database.Clear();
    m_services.m_projects.Clear();
    const size_t first = m_entities.m_createdReferences.size();
    ScreenFileRequest loaded;
    PrepareScreen(loaded, 0, "screen.scr");
    ASSERT_EQ(1, Load(&loaded)) << LastBox();
    EXPECT_EQ(std::vector<int32_t>{parts410::kLamp}, LoadedKinds(first));
    EXPECT_EQ(0, m_services.m_database.Count(WM_PDB_GET_MODEL));
    EXPECT_EQ(0, m_services.m_projects.Count(WM_PM_GET_ORIENTATION));
}
} // namespace BarGraphOrientation410Tests
