// Each installed serializer with the installed screen-object library: the point-list figures (the
// polyline, the polygon and a fixed polygon) come back from a saved screen with the vertices they were
// saved with, and the library draws them inside their boxes. A fixed polygon handed over short of
// corners (as a generated sample once was) repeats its last corner: no corner lands on the screen's
// origin, where it drew a sliver across the screen.
#include "SavedScreenPair.h"

#include <vector>

#include "Canvas.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Records/ScreenObjects/MultiPointFigureRecord.h"
#include "Records/ScreenObjects/ObjectPacket.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "Records/Screens/ScreenFileRequest.h"

namespace FigurePointListsTests
{
constexpr uint32_t kFigureSection = 0;

struct PointListCase
{
    const char* name;
    int32_t typeCode;
    std::vector<CPoint> given;
    std::vector<CPoint> loaded;
};

// The boxes lie in the lower right of the 320 x 240 screen, away from its origin.
const std::vector<PointListCase>& Cases()
{
    static const std::vector<PointListCase> cases = {
        {"polyline", TYPE_POLYLINE, {{150, 160}, {180, 100}, {210, 160}, {210, 100}},
         {{150, 160}, {180, 100}, {210, 160}, {210, 100}}},
        {"polygon", TYPE_POLYGON, {{220, 160}, {250, 100}, {280, 160}}, {{220, 160}, {250, 100}, {280, 160}}},
        {"diamond", TYPE_DIAMOND, {{180, 170}, {150, 200}, {180, 230}, {210, 200}},
         {{180, 170}, {150, 200}, {180, 230}, {210, 200}}},
        {"octagon short of corners", TYPE_OCTAGON, {{250, 170}, {220, 200}, {250, 230}},
         {{250, 170}, {220, 200}, {250, 230}, {250, 230}, {250, 230}, {250, 230}, {250, 230}, {250, 230}}},
    };
    return cases;
}

MultiPointFigureRecord Figure(const PointListCase& c, uint32_t screenKey)
{
    MultiPointFigureRecord record;
    record.m_TypeCode = c.typeCode;
    record.m_OwnerKey = screenKey;
    record.m_Flags = 2; // placed where given, not snapped to a grid
    record.m_LineWidth = 1;
    for (const CPoint& vertex : c.given)
        record.m_Vertices.Add(vertex);
    record.m_VertexCount = static_cast<uint32_t>(c.given.size());
    CRect box(c.given[0], c.given[0]);
    for (const CPoint& vertex : c.given)
        box.UnionRect(box, CRect(vertex, CPoint(vertex.x + 1, vertex.y + 1)));
    record.m_StartPoint = box.TopLeft();
    record.m_EndPoint = CPoint(box.right - 1, box.bottom - 1);
    return record;
}

class FigurePointLists : public SavedScreenPair
{
protected:
    // The project database's side of the colours: every stored colour number reads back as black, so
    // that the loaded lines show on the white canvas.
    FigurePointLists()
        : m_colours([](UINT message, WPARAM, LPARAM lParam) -> LRESULT {
              if (message != WM_PDB_COLOUR_TO_RGB || lParam == 0)
                  return 0;
              *reinterpret_cast<uint32_t*>(lParam) = RGB(0, 0, 0);
              return 1;
          })
    {
    }
    void SetUp() override
    {
        Stand(SLOT_PROJECT_DB, m_colours);
        SavedScreenPair::SetUp();
    }

    void SaveScreenOfEveryCase()
    {
        ScreenFileRequest request;
        Describe(request);
        for (size_t i = 0; i < Cases().size(); ++i)
        {
            MultiPointFigureRecord record = Figure(Cases()[i], kScreenKey);
            const int32_t number = static_cast<int32_t>(i + 1) << 16;
            CObjectGroupItem item(0, number, CString());
            ObjectPacket packet(&record, &item);
            uint32_t reference = 0;
            ASSERT_EQ(SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_CREATE_FROM_RECORD, reinterpret_cast<WPARAM>(&packet),
                                 reinterpret_cast<LPARAM>(&reference)),
                      1)
                << Cases()[i].name;
            request.m_Objects.InsertAt(new CObjectGroupItem(reference, number, CString()), kFigureSection, -1);
        }
        ASSERT_EQ(SendToSlot(GetParam().slot, WM_SER_SAVE_SCREEN, 0, reinterpret_cast<LPARAM>(&request)), 1);
        ASSERT_EQ(SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_RELEASE_OBJECTS, 0, reinterpret_cast<LPARAM>(&request)),
                  1);
    }

    // The loaded screen's figure records in its order; the request keeps the loaded objects' list.
    std::vector<MultiPointFigureRecord> LoadScreen(ScreenFileRequest& request)
    {
        Describe(request);
        std::vector<MultiPointFigureRecord> records;
        if (SendToSlot(GetParam().slot, WM_SER_LOAD_SCREEN, 0, reinterpret_cast<LPARAM>(&request)) != 1)
            return records;
        for (int i = 0; i < request.m_Objects.GetItemCount(); ++i)
        {
            CObjectGroupItem item;
            int kind = ITEM_OBJECT;
            request.m_Objects.GetItemKind(i, item, kind);
            if (kind != ITEM_OBJECT)
                continue;
            records.emplace_back();
            EXPECT_EQ(SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_GET_RECORD, item.GetReference(),
                                 reinterpret_cast<LPARAM>(&records.back())),
                      1);
        }
        return records;
    }

    RecordingWindow m_colours;
};

TEST_P(FigurePointLists, EachFigureComesBackWithItsVerticesAndIsDrawnInsideItsBox)
{
    SaveScreenOfEveryCase();
    ASSERT_FALSE(HasFatalFailure());
    ScreenFileRequest request;
    const std::vector<MultiPointFigureRecord> loaded = LoadScreen(request);
    ASSERT_EQ(loaded.size(), Cases().size());
    for (size_t i = 0; i < loaded.size(); ++i)
    {
        const PointListCase& c = Cases()[i];
        EXPECT_EQ(loaded[i].m_TypeCode, c.typeCode) << c.name;
        EXPECT_EQ(loaded[i].m_VertexCount, c.loaded.size()) << c.name;
        std::vector<CPoint> vertices;
        for (int v = 0; v < loaded[i].m_Vertices.GetSize(); ++v)
            vertices.push_back(loaded[i].m_Vertices[v]);
        EXPECT_EQ(vertices, c.loaded) << c.name;
    }

    Canvas canvas(320, 240);
    ASSERT_EQ(SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_DRAW_OBJECTS_UNSCALED, reinterpret_cast<WPARAM>(&canvas.dc),
                         reinterpret_cast<LPARAM>(&request)),
              1);
    // The boxes span (150, 100)-(280, 230); a wide pen may stray a pixel past them, never to the origin.
    const CRect ink = canvas.Ink();
    EXPECT_FALSE(ink.IsRectEmpty()) << "the figures are drawn";
    EXPECT_TRUE(CRect(148, 98, 283, 233).PtInRect(ink.TopLeft())) << ink.left << ", " << ink.top;
    EXPECT_TRUE(CRect(148, 98, 283, 233).PtInRect(CPoint(ink.right - 1, ink.bottom - 1)))
        << ink.right << ", " << ink.bottom;
}

INSTANTIATE_TEST_SUITE_P(CurrentAndOlderFormat, FigurePointLists, ::testing::ValuesIn(InstalledSerializers()));
} // namespace FigurePointListsTests
