// The text tables of a format-2.90 screen of every part kind, through requests 1068 and 1069 of the Mivo
// 2.90 window: each table reads back into the same records (written again, it is the same text), and a
// table cut inside a row is refused and changes no part.
#include "Screens290Fixture.h"

#include <string>
#include <vector>

#include "Contracts/ProjectManager/TextCsvExchange.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "DeviceManagerDouble.h"
#include "LayerDesignDouble.h"
#include "OperationParts270Goldens.h"
#include "Parts290Goldens.h"
#include "SlotTable.h"
#include "TextTableServices.h"

namespace
{
constexpr int kTables = 3; // the general rows, the texts and the designs
constexpr int kTextTable = 1;
} // namespace

class TextTables290 : public Screens290
{
protected:
    TextTables290()
    {
        m_boxes.SetDefaultAnswer(IDYES);
        m_entities.m_keepPartsWhole = true;
        TextTableServices::NameColoursAndScript(m_services, m_scripts);
        m_services.m_process.Table().RegisterSlot(SLOT_SCRIPT_MANAGER, m_scripts.Handle());
        m_folder.Write("golden.scr", golden270::BaseScreenOfParts(std::string(), golden290::PartGoldens290(2)));
        Prepare(m_request, 0, "golden.scr");
        EXPECT_EQ(Load(&m_request), 1) << (m_boxes.Count() ? m_boxes.Last().text : "");
        m_request.m_Objects.RemoveAll();
        m_entities.ListObjects(m_request.m_Objects);
        TextTableServices::NameLoadedAddressesAndFonts(m_devices, m_entities, m_request.m_Objects, m_services);
        FillBase(m_request);
    }
    ~TextTables290() override { m_services.m_process.Table().RegisterSlot(SLOT_SCRIPT_MANAGER, nullptr); }

    LRESULT Exchange(UINT request, int category)
    {
        TextCsvExchange table;
        table.m_Path = m_folder.File("texts.csv").c_str();
        table.m_Category = category;
        table.m_Separator = ",";
        return SendToSlot(SLOT_SERIALIZER, request, reinterpret_cast<WPARAM>(&table),
                          reinterpret_cast<LPARAM>(&m_request));
    }
    std::string Written() const { return TempFolder::Read(m_folder.File("texts.csv")); }
    std::string Shown(size_t from) const
    {
        std::string shown;
        const std::vector<MessageBoxAnswerer::Box> boxes = m_boxes.Boxes();
        for (size_t i = from; i < boxes.size(); ++i)
            shown += boxes[i].text + "\n";
        return shown;
    }

    DeviceManagerDouble m_devices{m_services.m_process};
    RecordingWindow m_scripts;
    LayerDesignDouble m_designs{m_services.m_process}; // names design n "Design<n>"
    ScreenFileRequest m_request;
};

// The lamp of the goldens ("Pilot") stores a second text "On" while its separate-text option is off: the
// import gives its second label the first one's text, as the editor shows the lamp, and every other
// cell of every table comes back as written.
TEST_F(TextTables290, EachTableOfEveryKindReadsBackIntoTheSameRecords)
{
    const std::string lampSecondText = ",T20141,On,", lampMirrored = ",T20141,Off,";
    for (int category = 0; category < kTables; ++category)
    {
        ASSERT_EQ(Exchange(WM_SER_EXPORT_TEXT_FILE, category), 1) << category;
        const std::string written = Written();
        const size_t before = m_boxes.Count();
        ASSERT_EQ(Exchange(WM_SER_IMPORT_TEXT_FILE, category), 1) << category << ": " << Shown(before) << written;
        ASSERT_EQ(Exchange(WM_SER_EXPORT_TEXT_FILE, category), 1) << category;
        std::string expected = written;
        if (category == kTextTable)
        {
            const size_t lamp = expected.find(lampSecondText);
            ASSERT_NE(lamp, std::string::npos) << expected;
            expected.replace(lamp, lampSecondText.size(), lampMirrored);
        }
        EXPECT_EQ(expected, Written()) << category;
    }
}

// The general table cut in the middle of its last row: the import answers 0 and hands no record to the
// screen objects.
TEST_F(TextTables290, ATableCutInsideARowIsRefusedAndChangesNoPart)
{
    ASSERT_EQ(Exchange(WM_SER_EXPORT_TEXT_FILE, 0), 1);
    const std::string written = Written();
    const size_t lastRow = written.rfind('\n', written.size() - 2);
    ASSERT_NE(lastRow, std::string::npos) << written;
    const size_t cut = written.find(',', written.find(',', lastRow + 1) + 1);
    ASSERT_NE(cut, std::string::npos) << written;
    m_folder.Write("texts.csv", written.substr(0, cut) + "\r\n");
    m_entities.m_window.Clear();
    const size_t before = m_boxes.Count();
    EXPECT_EQ(Exchange(WM_SER_IMPORT_TEXT_FILE, 0), 0) << written.substr(lastRow);
    EXPECT_GT(m_boxes.Count(), before);
    EXPECT_EQ(m_entities.m_window.Count(WM_SE_SET_RECORDS), 0) << Shown(before);
}
