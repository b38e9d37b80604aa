// The text tables of a format-2.70 screen of every operation, lamp and message kind, through requests
// 1068 and 1069: each table reads back into the same records (written again, it is the same text), and a
// screen change's number outside 1 to the project's highest base screen is refused at its cell.
#include "Screens270Fixture.h"

#include <memory>
#include <string>
#include <vector>

#include "Contracts/Serializer/SerializerMessages.h"
#include "DeviceManagerDouble.h"
#include "LayerDesignDouble.h"
#include "Goldens270.h"
#include "OperationParts270Goldens.h"
#include "SlotTable.h"
#include "TextTableServices.h"

namespace
{
constexpr int kTables = 3; // the general rows, the texts and the designs
} // namespace

class OperationTextTables270 : public Screens270
{
protected:
    OperationTextTables270()
    {
        m_boxes.SetDefaultAnswer(IDYES);
        m_entities.m_keepPartsWhole = true;
        TextTableServices::NameColoursAndScript(m_services, m_scripts);
        m_services.m_process.Table().RegisterSlot(SLOT_SCRIPT_MANAGER, m_scripts.Handle());
        std::vector<golden410::PartGolden> parts = golden270::OperationPartGoldens();
        for (const golden410::PartGolden& part : golden270::LampAndMessagePartGoldens())
            parts.push_back(part);
        m_folder.Write("golden.scr", golden270::BaseScreenOfParts(std::string(), parts));
        Prepare(m_request, 0, "golden.scr");
        EXPECT_EQ(Load(&m_request), 1) << (m_boxes.Count() ? m_boxes.Last().text : "");
        m_request.m_Objects.RemoveAll();
        m_entities.ListObjects(m_request.m_Objects);
        TextTableServices::NameLoadedAddressesAndFonts(m_devices, m_entities, m_request.m_Objects, m_services);
        FillBase(m_request);
    }

    LRESULT Exchange(UINT request, int category) { return ExchangeTextTable(request, category, m_request); }
    std::string Written() const { return TextTable(); }
    std::string Shown(size_t from) const { return BoxesShownSince(from); }

    DeviceManagerDouble m_devices{m_services.m_process};
    RecordingWindow m_scripts;
    LayerDesignDouble m_designs{m_services.m_process}; // names design n "Design<n>"
    ScreenFileRequest m_request;
};

TEST_F(OperationTextTables270, EachTableOfEveryKindReadsBackIntoTheSameRecords)
{
    for (int category = 0; category < kTables; ++category)
    {
        ASSERT_EQ(Exchange(WM_SER_EXPORT_TEXT_FILE, category), 1) << category;
        const std::string written = Written();
        const size_t before = m_boxes.Count();
        ASSERT_EQ(Exchange(WM_SER_IMPORT_TEXT_FILE, category), 1) << category << ": " << Shown(before) << written;
        ASSERT_EQ(Exchange(WM_SER_EXPORT_TEXT_FILE, category), 1) << category;
        EXPECT_EQ(written, Written()) << category;
    }
}

// The screen button's number cell: 0 and 3001 are outside the base screens a project without its own
// limit has, 3000 is the last of them.
TEST_F(OperationTextTables270, AScreenNumberOutsideTheBaseScreensIsRefusedAtItsCell)
{
    ASSERT_EQ(Exchange(WM_SER_EXPORT_TEXT_FILE, 0), 1);
    const std::string written = Written();
    const size_t row = written.find(",ScreenButton,");
    ASSERT_NE(row, std::string::npos) << written;
    const size_t end = written.find('\n', row + 1);
    const std::string line = written.substr(row, end - row);
    // the golden screen button's number cell, after its caption
    const size_t caption = line.find(",T20008,1,");
    ASSERT_NE(caption, std::string::npos) << line;
    const size_t cell = caption + 7;
    struct Case
    {
        const char* number;
        bool refused;
    };
    for (const Case& c : {Case{"0", true}, Case{"3001", true}, Case{"3000", false}})
    {
        std::string edited = line;
        edited.replace(cell, 3, std::string(",") + c.number + ",");
        m_folder.Write("texts.csv", written.substr(0, row) + edited + written.substr(end));
        const size_t before = m_boxes.Count();
        EXPECT_EQ(Exchange(WM_SER_IMPORT_TEXT_FILE, 0), c.refused ? 0 : 1) << c.number << ": " << Shown(before);
        EXPECT_EQ(c.refused, Shown(before).find("column 7: M44") != std::string::npos) << c.number << ": " << Shown(before);
    }
}
