// A base screen of format 2.70 holding one figure of each kind 0 to 12, and one of figure groups, through
// requests 1025 and 1026 of the Cimo 2.70 window: the figure area is the kinds' layouts one after the
// other, it loads back into the same objects and groups and saves again byte for byte; a shape the
// table does not know ends the load with 0.
#include "Screens270Fixture.h"

#include <memory>
#include <string>
#include <vector>

#include "Contracts/Serializer/SerializerMessages.h"
#include "EditorFigures270.h"
#include "Format270/Records/RecordFactory270.h"
#include "Goldens270.h"
#include "Records/ScreenObjects/CObjectGroupList.h"
#include "Records/ScreenObjects/FigureRecord.h"

namespace Figures270Test
{
// The item kinds of the figure section: "o" an object, "(" and ")" a group's markers.
std::string Shape(const CObjectGroupList& list)
{
    std::string shape;
    for (int i = list.GetSectionStart(0); i < list.GetSectionStart(0) + list.GetSectionSize(0); ++i)
    {
        CObjectGroupItem item;
        int kind = 0;
        list.GetItemKind(i, item, kind);
        shape += kind == ITEM_GROUP_BEGIN ? "(" : kind == ITEM_GROUP_END ? ")" : "o";
    }
    return shape;
}
} // namespace Figures270Test

using namespace Figures270Test;

TEST_F(Screens270, AScreenOfEveryFigureKindSavesTheirLayoutsAndLoadsBackByteForByte)
{
    m_entities.m_keepFiguresWhole = true;
    ScreenFileRequest request;
    Prepare(request, 0, "figures.scr");
    FillBase(request);
    std::string figures;
    for (const golden270::StoredFigure& stored : golden270::FigureRecords())
    {
        ASSERT_NE(ser270::Format270Records().CreateRecord(stored.typeCode, 0), nullptr) << stored.typeCode;
        const uint32_t reference = m_entities.AddRecord(EditorFigureOf(stored));
        request.m_Objects.InsertAt(new CObjectGroupItem(reference, 0, ""), 0, -1);
        figures += stored.bytes;
    }
    ASSERT_EQ(Save(&request), 1) << (m_boxes.Count() ? m_boxes.Last().text : "");
    const std::string golden = golden270::BaseScreen(figures);
    EXPECT_EQ(TempFolder::Read(m_folder.File("figures.scr")), golden);

    ScreenFileRequest loaded;
    PrepareStored(loaded, 0, "figures-golden.scr", golden);
    ASSERT_EQ(Load(&loaded), 1);
    EXPECT_EQ(loaded.m_Objects.GetSectionSize(0), 13);
    EXPECT_EQ(SaveAgain(loaded, "figures-again.scr"), golden);
    EXPECT_EQ(m_boxes.Count(), 0u);
}

// A group of a line and a nested group of a rectangle and an ellipse: each group record stands before
// its members, counting the nested group once, with the rectangle the screen-object library answers for
// its members (the double's: the box of their anchors, all at 10, 20); the file loads back into the same
// groups.
TEST_F(Screens270, FigureGroupsStandBeforeTheirMembersAndComeBackAsTheSameGroups)
{
    const std::vector<golden270::StoredFigure> stored = golden270::FigureRecords();
    const std::string line = stored[0].bytes, rectangle = stored[9].bytes, ellipse = stored[10].bytes;
    const std::string figures = golden270::FigureGroup(10, 20, 0, 0, 2) + line +
                                golden270::FigureGroup(10, 20, 0, 0, 2) + rectangle + ellipse;
    const std::string golden = golden270::BaseScreen(figures);
    m_entities.m_keepFiguresWhole = true;
    ScreenFileRequest loaded;
    PrepareStored(loaded, 0, "grouped.scr", golden);
    ASSERT_EQ(Load(&loaded), 1);
    EXPECT_EQ(Shape(loaded.m_Objects), "(o(oo))");
    EXPECT_EQ(m_entities.m_markedGroups, (std::vector<int>{2, 3}));
    EXPECT_EQ(SaveAgain(loaded, "grouped-again.scr"), golden);
}

// The design table (2) of that screen gives each group a row of its begin (text 20057) and one of its
// end (20058), captioned as a figure (20041), and reads back with the groups; the other two tables hold
// no group rows. Every table reads back.
TEST_F(Screens270, FigureGroupsHaveTheirRowsInTheDesignTable)
{
    constexpr int kDesignTable = 2;
    const std::vector<golden270::StoredFigure> stored = golden270::FigureRecords();
    const std::string figures = golden270::FigureGroup(10, 20, 0, 0, 2) + stored[0].bytes +
                                golden270::FigureGroup(10, 20, 0, 0, 2) + stored[9].bytes + stored[10].bytes;
    m_entities.m_keepFiguresWhole = true;
    m_boxes.SetDefaultAnswer(IDYES);
    m_services.m_colourTexts = {{3, "003"}, {4, "004"}};
    ScreenFileRequest loaded;
    PrepareStored(loaded, 0, "grouped.scr", golden270::BaseScreen(figures));
    ASSERT_EQ(Load(&loaded), 1);
    FillBase(loaded);
    for (int category = 0; category <= kDesignTable; ++category)
    {
        ASSERT_EQ(ExchangeTextTable(WM_SER_EXPORT_TEXT_FILE, category, loaded), 1) << category;
        const std::string table = TextTable();
        size_t begins = 0, ends = 0;
        for (size_t at = table.find("T20041"); at != std::string::npos; at = table.find("T20041", at + 1))
        {
            const std::string rest = table.substr(at, table.find('\n', at) - at);
            begins += rest.find("T20057") != std::string::npos ? 1 : 0;
            ends += rest.find("T20058") != std::string::npos ? 1 : 0;
        }
        EXPECT_EQ(begins, category == kDesignTable ? 2u : 0u) << category << "\n" << table;
        EXPECT_EQ(ends, category == kDesignTable ? 2u : 0u) << category << "\n" << table;
        EXPECT_EQ(ExchangeTextTable(WM_SER_IMPORT_TEXT_FILE, category, loaded), 1)
            << category << ": " << BoxesShownSince(0) << "\n" << table;
    }
}

// Shape kind 6 with sub-kind 7, shape kind 8 and a tag byte 9 make no record: the load answers 0 and
// hands no object over.
TEST_F(Screens270, AFigureOfAnUnknownShapeEndsTheLoad)
{
    const std::string ellipse = golden270::FigureRecords()[10].bytes;
    struct Case
    {
        const char* what;
        size_t offset;
        char value;
    } cases[] = {{"sub-kind 7", 20, 7}, {"shape kind 8", 1, 8}, {"tag 9", 0, 9}};
    for (const Case& c : cases)
    {
        std::string figure = ellipse;
        figure[c.offset] = c.value;
        ScreenFileRequest loaded;
        Prepare(loaded, 0, "unused");
        loaded.m_FilePath = m_folder.Write("unknown.scr", golden270::BaseScreen(figure)).c_str();
        EXPECT_EQ(Load(&loaded), 0) << c.what;
        EXPECT_EQ(loaded.m_Objects.GetItemCount(), 0) << c.what;
        EXPECT_EQ(m_entities.CreatedCount(), 0) << c.what;
    }
}
