// The pie chart record: its bytes against the layout table, the data types in the shared codes and
// back, the sectors with their colours, patterns and addresses, the library form, sector counts
// beyond the table refused on save and on load, and the general row's sector addresses.
#include "Records/ChartsAndGraphs/CPieChartFileRecord.h"

#include <gtest/gtest.h>

#include <memory>

#include "ArchiveImage.h"
#include "CArchiveException.h"
#include "CCsvFile.h"
#include "CUsedTagSet.h"
#include "CsvRows.h"
#include "DeviceManagerDouble.h"
#include "ExpectedBytes.h"
#include "MessageBoxAnswerer.h"
#include "RecordingWindow.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "Records/Values/CByteTripleArrays.h"
#include "Records/PartBases/RecordCodes.h"
#include "Records/ScreenObjects/PieChartRecord.h"
#include "ServiceDoubles.h"
#include "TempFolder.h"

namespace PieChartRecordTests
{
// The archive decides the direction Serialize takes, so the record comes by non-const reference
// even though this helper only stores it. The raw bytes come back as one string that tests can
// compare or cut.
std::string Store(CFileRecord& record)
{
    return ArchiveImage::Store([&](CArchive& ar) { record.Serialize(ar); });
}

// The colour double gives number n the value n * 0x010101 and a value its low byte.
PieSectorEntry Sector(uint32_t handle, uint8_t colour1, uint8_t colour2, uint32_t pattern)
{
    // The four words keep the order handle, first colour, second colour, pattern. Colour 3 becomes
    // 0x030303 here, and the colour double turns that back into the single byte 3 when the record
    // is saved.
    PieSectorEntry sector;
    sector.m_Values = {handle, colour1 * 0x010101u, colour2 * 0x010101u, pattern};
    return sector;
}

class PieChartTest : public ::testing::Test
{
protected:
    // The screen kind is set before the conversion, so the record already has its form when the
    // chart is taken over. Kind 2 gives the library form.
    CPieChartFileRecord Saved(int screenKind = 0)
    {
        CPieChartFileRecord record;
        record.SetScreenKind(screenKind);
        record.FromEditorObject(m_chart);
        return record;
    }

    // Takes a saved record through bytes and back, checking on the way that the announced size
    // equals the stored length and that the loaded record stores the same bytes again. The new
    // record gets the same screen kind before it reads, so it expects the same form.
    PieChartRecord Reloaded(CPieChartFileRecord& saved)
    {
        const std::string bytes = Store(saved);
        EXPECT_EQ(saved.GetRecordSize(), bytes.size());
        CPieChartFileRecord loaded;
        loaded.SetScreenKind(saved.GetScreenKind());
        ArchiveImage::Load(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
        EXPECT_EQ(bytes, Store(loaded));
        PieChartRecord back;
        loaded.ToEditorObject(back);
        return back;
    }

    // This has to stand before the device double, which is built from its m_process; members are
    // constructed in the order of their declaration.
    ServiceDoubles m_services;
    DeviceManagerDouble m_devices{m_services.m_process};
    PieChartRecord m_chart;
    TempFolder m_folder;
};

TEST_F(PieChartTest, AnEmptyChartStoresItsFamilyKindChartAndDesignBlocks)
{
    m_chart.NameText() = "";
    m_chart.m_StartPoint = CPoint(0, 0);
    // Both corner points belong to the chart, so 0 to 59 and 0 to 29 give the width 60 and the
    // height 30 expected in the last block.
    m_chart.m_EndPoint = CPoint(59, 29);
    m_chart.PieKind() = 1;
    CPieChartFileRecord record = Saved();
    ExpectedBytes expected;
    expected.U8(12).U8(2).U16(0).U32(0).U32(0);
    expected.U8(122).U8(0).U8(0).U8(0).U32(0).U32(0); // the reserved address and bytes
    // The length byte counts eight fixed bytes and two empty texts, each padded to four bytes.
    // With this block of 16, the blocks add up to 12 + 12 + 16 + 12 + 16 = 68 bytes.
    expected.U8(8 + 4 + 4).U8(20).U16(0).U32(0).PaddedText("").PaddedText("");
    expected.U8(0).U8(2).U8(2).U8(0).U16(0).U16(0).U16(0).U16(0);
    expected.U8(16).U8(0).U8(0).U8(0).U16(60).U16(30).U16(0).U32(0).U8(0).U8(0);
    EXPECT_EQ(expected.Bytes(), Store(record));
    EXPECT_EQ(68u, record.GetRecordSize());
}

TEST_F(PieChartTest, EveryDataTypeIsStoredInTheSharedCodeAndComesBack)
{
    // The codes do not rise with the type number, so each pair is listed. Types 2 and 3 are the
    // codes of 0 and 1 plus 8, and type 5 is the code of type 4 plus 8.
    const struct
    {
        uint32_t dataType;
        uint8_t bits;
    } cases[] = {{0, 2}, {1, 3}, {2, 10}, {3, 11}, {4, 1}, {5, 9}, {6, 13}};
    for (const auto& c : cases)
    {
        m_chart.DataKind() = c.dataType;
        CPieChartFileRecord record = Saved();
        EXPECT_EQ(c.bits, record.m_Chart.m_DataTypeBits) << c.dataType;
        PieChartRecord back = Reloaded(record);
        EXPECT_EQ(c.dataType, back.DataKind()) << c.dataType;
    }
}

TEST_F(PieChartTest, SectorsStoreTheirAddressThenColoursAndPatternAndComeBack)
{
    m_chart.m_Sectors.Add(Sector(m_devices.Add(1, 0, 100, 255, "D100"), 3, 4, 2));
    m_chart.m_Sectors.Add(Sector(m_devices.Add(1, 0, 102, 255, "D102"), 5, 6, 7));
    CPieChartFileRecord record = Saved();
    const std::string stored = Store(record);
    ExpectedBytes sectors;
    // A sector takes sixteen bytes: eight for the address, with its bit number 255 third and its
    // number last, then eight for the colours and the pattern.
    sectors.U8(1).U8(0).U8(255).U8(0).U32(100).U8(3).U8(4).U8(0).U8(PatternToRecord(2)).U32(0);
    sectors.U8(1).U8(0).U8(255).U8(0).U32(102).U8(5).U8(6).U8(0).U8(PatternToRecord(7)).U32(0);
    // Two sectors of sixteen bytes end the image, so its last 32 bytes are compared.
    EXPECT_EQ(sectors.Bytes(), stored.substr(stored.size() - 32));

    EXPECT_EQ(stored, Store(*std::make_unique<CPieChartFileRecord>(record))) << "a copy stores the same";
    PieChartRecord back = Reloaded(record);
    ASSERT_EQ(2, back.m_Sectors.GetSize());
    // The values include the address handle, so equality also shows that loading found the handle
    // the device double first gave out.
    EXPECT_EQ(m_chart.m_Sectors[1].m_Values, back.m_Sectors[1].m_Values);
    CUsedTagSet used;
    record.CollectUsedTagRefs(used);
    EXPECT_EQ(2u, used.GetCount());
}

TEST_F(PieChartTest, ALibraryScreenKeepsTheGroupsInEightMoreBytes)
{
    // The value needs two bytes. The base form keeps just its low byte 0x04, while the library
    // form brings the whole 0x0304 back.
    m_chart.m_FirstUserGroup = 0x0304;
    CPieChartFileRecord base = Saved(0);
    CPieChartFileRecord library = Saved(2);
    EXPECT_EQ(base.GetRecordSize() + 8, library.GetRecordSize());
    EXPECT_EQ(0x04, base.m_Chart.m_SecurityGroups);
    EXPECT_EQ(0x0304u, Reloaded(library).m_FirstUserGroup);
}

TEST_F(PieChartTest, MoreSectorsOrDesignItemsThanTheTablesHoldFailTheSaveAndTheLoad)
{
    // Each call has its own message box answerer, so the count of one box belongs to that save
    // alone. The ASSERT inside leaves just this lambda, not the test.
    auto expectRefusedSave = [this](const char* name)
    {
        MessageBoxAnswerer boxes;
        bool refused = false;
        try
        {
            Saved();
        }
        catch (CArchiveException* error)
        {
            refused = true;
            error->Delete();
        }
        EXPECT_TRUE(refused) << name;
        ASSERT_EQ(1u, boxes.Count()) << name;
        EXPECT_NE(std::string::npos, boxes.Last().text.find(std::string(ServiceDoubles::MessageText(25098))))
            << name;
    };
    for (int i = 0; i < 11; ++i)
        m_chart.m_Sectors.Add(Sector(0, 1, 1, 1));
    expectRefusedSave("eleven sectors");
    // One sector is within the table again, so the next refusal can come only from the design
    // items.
    m_chart.m_Sectors.SetSize(1);
    {
        RecordingWindow designs(
            [](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                if (message != WM_REP_GET_DESIGN_ATTRIBUTES)
                    return 0;
                // The message passes a pointer to the caller's arrays in lParam, and the window
                // fills them in place, setting the count and the list alike to 21.
                auto& design = *reinterpret_cast<CByteTripleArrays*>(lParam);
                design.m_FirstCount = 21;
                for (int i = 0; i < 21; ++i)
                    design.m_FirstItems.Add(ByteTriple{{1, 2, 3}});
                return 1;
            });
        m_services.m_process.Table().RegisterSlot(SLOT_REPRESENTATION, designs.Handle());
        expectRefusedSave("twenty-one design items");
        // The slot is emptied before the window goes out of scope, so the save below does not send
        // to a destroyed window.
        m_services.m_process.Table().RegisterSlot(SLOT_REPRESENTATION, nullptr);
    }
    CPieChartFileRecord record = Saved();
    // The added zeros give a count of eleven enough to read: ten more sectors need 160 bytes. The
    // load then fails on the count and not on the end of the file.
    std::string bytes = Store(record) + std::string(200, '\0');
    // The count follows two blocks of 12 bytes, the chart block's eight fixed bytes and its two
    // padded texts. The check below confirms the offset before the byte is changed.
    const size_t countAt = 24 + 8 + CPartFileRecord::PaddedSize(record.m_ObjectName) +
                           CPartFileRecord::PaddedSize(record.m_ObjectComment);
    ASSERT_EQ(1, bytes[countAt]);
    bytes[countAt] = 11; // as a damaged file would hold it
    CPieChartFileRecord loaded;
    int cause = -1;
    try
    {
        ArchiveImage::Load(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
    }
    catch (CArchiveException* error)
    {
        cause = error->m_cause;
        error->Delete();
    }
    EXPECT_EQ(CArchiveException::badIndex, cause);
}

TEST_F(PieChartTest, TheGeneralRowReplacesSectorAddressesInOrderAndTrimsOrExtendsTheList)
{
    for (int i = 0; i < 12; ++i)
        m_devices.Add(1, 0, 100 + i, 255, "D" + std::to_string(100 + i));
    const std::string head = "4,T20012,Pie,T20013,T20032,T20068";
    // A count of 3 gives ",D100,D101,D102", and a count of 0 gives nothing, so the row then ends
    // after its six head fields.
    auto addresses = [](int count)
    {
        std::string fields;
        for (int i = 0; i < count; ++i)
            fields += ",D" + std::to_string(100 + i);
        return fields;
    };
    const struct
    {
        const char* name;
        int existing, imported;
        int sectors; // -1: refused
        int column;
    } cases[] = {
        {"three into five", 5, 3, 3, 0},
        {"five into three", 3, 5, 5, 0},
        {"none", 3, 0, 0, 0},
        {"twelve", 3, 12, -1, 16},
    };
    CPieChartFileRecord record;
    for (const auto& c : cases)
    {
        PieChartRecord chart;
        chart.NameText() = "Pie";
        for (int i = 0; i < c.existing; ++i)
            chart.m_Sectors.Add(Sector(0, 7, 8, 9));
        CCsvFile in;
        CsvRows::Load(m_folder, head + addresses(c.imported), in);
        const BOOL taken = record.ImportCsvGeneral(&chart, 0, in, 4);
        EXPECT_EQ(c.sectors >= 0, taken != FALSE) << c.name;
        if (c.sectors < 0)
        {
            ASSERT_EQ(1u, in.GetErrors().size()) << c.name;
            // Counted from zero, the head fills columns 0 to 5 and the addresses start at 6, so
            // column 16 holds the eleventh address, the first beyond ten.
            EXPECT_EQ(c.column, in.GetErrors()[0].m_Column) << c.name;
            EXPECT_EQ(25018, in.GetErrors()[0].m_MessageId) << c.name;
            continue;
        }
        ASSERT_EQ(c.sectors, chart.m_Sectors.GetSize()) << c.name;
        for (int i = 0; i < c.sectors; ++i)
        {
            EXPECT_NE(0u, chart.m_Sectors[i].m_Values[0]) << c.name << " " << i;
            // A sector that was there before keeps its colours and pattern and changes just its
            // address. One added by the row starts with colour 0, colour 0xFFFFFF and pattern 3.
            const bool kept = i < c.existing;
            EXPECT_EQ(kept ? 7 * 0x010101u : 0u, chart.m_Sectors[i].m_Values[1]) << c.name << " " << i;
            EXPECT_EQ(kept ? 8 * 0x010101u : 0xFFFFFFu, chart.m_Sectors[i].m_Values[2]) << c.name << " " << i;
            EXPECT_EQ(kept ? 9u : 3u, chart.m_Sectors[i].m_Values[3]) << c.name << " " << i;
        }
    }
}
} // namespace PieChartRecordTests
