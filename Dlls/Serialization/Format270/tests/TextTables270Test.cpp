// The text tables of a format-2.70 screen through requests 1068 and 1069 of the Cimo 2.70 window: a
// screen of a rectangle and a text figure reads back the tables it wrote, and a row whose rectangle
// passes the screen's last column is refused at its cell with nothing handed to the screen objects.
#include "Screens270Fixture.h"

#include <sstream>
#include <string>
#include <vector>

#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "EditorFigures270.h"
#include "Goldens270.h"
#include "Records/ScreenObjects/CObjectGroupList.h"
#include "SlotTable.h"

namespace TextTables270Test
{
constexpr int kDesignTable = 2;
constexpr uint8_t kListedFontType = 4; // font 12 of the font list (Screens270Fixture)

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line.empty() || line.back() != '\r' ? line : line.substr(0, line.size() - 1));
    return lines;
}
} // namespace TextTables270Test

using namespace TextTables270Test;

class TextTables270 : public Screens270
{
protected:
    TextTables270()
    {
        m_boxes.SetDefaultAnswer(IDYES);
        m_services.m_colourTexts = {{3, "003"}, {4, "004"}, {5, "005"}};
        Prepare(m_request, 0, "unused.scr");
        FillBase(m_request);
        m_entities.m_keepFiguresWhole = true;
        const golden270::StoredFigure rectangle = golden270::FigureRecords()[9];
        const golden270::StoredFigure text{13, golden270::PanelTextFigure(kListedFontType)};
        for (const golden270::StoredFigure* figure : {&rectangle, &text})
            m_request.m_Objects.InsertAt(
                new CObjectGroupItem(m_entities.AddRecord(EditorFigureOf(*figure)), 0, ""), 0, -1);
    }

    LRESULT Exchange(UINT request, int category) { return ExchangeTextTable(request, category, m_request); }
    std::string Written() const { return TextTable(); }

    ScreenFileRequest m_request;
};

TEST_F(TextTables270, AScreenOfFiguresReadsBackTheTablesItWrote)
{
    for (int category = 0; category <= kDesignTable; ++category)
    {
        ASSERT_EQ(Exchange(WM_SER_EXPORT_TEXT_FILE, category), 1) << category;
        const std::string written = Written();
        m_entities.m_window.Clear();
        EXPECT_EQ(Exchange(WM_SER_IMPORT_TEXT_FILE, category), 1)
            << category << ": " << (m_boxes.Count() ? m_boxes.Last().text : "") << "\n"
            << written;
        EXPECT_EQ(m_entities.m_window.Count(WM_SE_SET_RECORDS), 1) << category;
    }
    ASSERT_EQ(Exchange(WM_SER_EXPORT_TEXT_FILE, 1), 1);
    EXPECT_NE(Written().find("AB1"), std::string::npos) << Written();
}

TEST_F(TextTables270, ARectanglePastTheScreensLastColumnIsRefusedAtItsCell)
{
    ASSERT_EQ(Exchange(WM_SER_EXPORT_TEXT_FILE, kDesignTable), 1);
    std::vector<std::string> lines = Lines(Written());
    // The rectangle's row: its place 10, 20 and size 31 by 11; a width of 791 ends on column 800, past the
    // last of a screen the project names no size of.
    std::string edited;
    bool found = false;
    for (std::string& line : lines)
    {
        const size_t at = line.find(",10,20,T20101,31,11");
        if (at != std::string::npos && !found)
        {
            line.replace(at, 19, ",10,20,T20101,791,11");
            found = true;
        }
        edited += line + "\r\n";
    }
    ASSERT_TRUE(found) << Written();
    m_folder.Write("texts.csv", edited);
    m_entities.m_window.Clear();
    const size_t before = m_boxes.Count();
    EXPECT_EQ(Exchange(WM_SER_IMPORT_TEXT_FILE, kDesignTable), 0);
    EXPECT_EQ(m_entities.m_window.Count(WM_SE_SET_RECORDS), 0);
    const std::string shown = BoxesShownSince(before);
    EXPECT_NE(shown.find("25024"), std::string::npos) << shown;
}
