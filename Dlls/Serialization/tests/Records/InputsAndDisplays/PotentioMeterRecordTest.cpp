// The potentiometer record: a new record's blocks, the part name's own padded form, the designs as the
// representation manager lays them out (second lists stored as zeros), the security groups of both
// screen kinds, the limits by data type, counts beyond a list refused on load, and the general row.
#include "Records/InputsAndDisplays/CPotentioMeterFileRecord.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "ArchiveImage.h"
#include "CArchiveException.h"
#include "CCrossRefRegistry.h"
#include "CCsvFile.h"
#include "CUsedTagSet.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "CsvRows.h"
#include "DesignDoubles.h"
#include "DesignLayoutDoubles.h"
#include "DeviceManagerDouble.h"
#include "ExpectedBytes.h"
#include "RecordingWindow.h"
#include "Records/ScreenObjects/DesignRectList.h"
#include "Records/ScreenObjects/PotentioMeterRecord.h"
#include "Records/Values/CByteTripleArrays.h"
#include "ServiceDoubles.h"
#include "TempFolder.h"
#include "TriggerConditionDouble.h"

namespace PotentioMeterRecordTests
{
// Storing goes through the record's own Serialize and can change the record: the design test below
// finds the second lists cleared afterwards.
std::string Store(CFileRecord& record)
{
    return ArchiveImage::Store([&](CArchive& ar) { record.Serialize(ar); });
}

// The representation manager answers the potentiometer's layout (DesignLayoutDoubles.h), keeps the
// designs applied and names the designs as the numeric parts' double does.
class PotentioMeterTest : public ::testing::Test
{
protected:
    PotentioMeterTest()
    {
        // The script only keeps this; Design runs when a message arrives, by which time the
        // members it uses are built.
        m_designs.SetScript([this](UINT message, WPARAM wParam, LPARAM lParam) { return Design(message, wParam, lParam); });
        // Registered after m_names was built on the same process, so this window holds the
        // representation slot and m_names gets just the messages that Design passes on.
        m_services.m_process.Table().RegisterSlot(SLOT_REPRESENTATION, m_designs.Handle());
        m_meter.NameText() = "Flow";
        m_meter.m_StartPoint = CPoint(200, 100);
    }

    LRESULT Design(UINT message, WPARAM wParam, LPARAM lParam)
    {
        // The layout questions are tried first; what is left falls to the switch.
        if (AnswersPotentioMeterLayout(message, lParam))
            return 1;
        switch (message)
        {
        case WM_REP_APPLY_LAYER_DESIGN:
        case WM_REP_SET_ITEM_A1_ATTRIBUTES:
        case WM_REP_SET_ITEM_A0_ATTRIBUTES:
            // The three messages are kept alike, in the order they arrive, which the design test
            // relies on: body, first knobs, second knobs. The design is copied, so it can be
            // examined after the sender's own has gone.
            m_applied.push_back(*reinterpret_cast<const CByteTripleArrays*>(wParam));
            return 1;
        // Needs no data back; the window counts the message, and the design test asks for that
        // count.
        case WM_REP_BUILD_LAYOUT_FROM_RECTS: return 1;
        default: // the design names as the numeric parts' double gives them
            return SendMessage(m_names.m_designs.Handle(), message, wParam, lParam);
        }
    }

    CPotentioMeterFileRecord Saved(int screenKind = 0)
    {
        // The screen kind comes before the conversion, because it decides where the security
        // groups are stored.
        CPotentioMeterFileRecord record;
        record.SetScreenKind(screenKind);
        record.FromEditorObject(m_meter);
        return record;
    }

    // The doubles below take the process of m_services in their constructors, so it has to be
    // declared before them.
    ServiceDoubles m_services;
    DeviceManagerDouble m_devices{m_services.m_process};
    TriggerConditionDouble m_conditions{m_services.m_process, m_devices};
    DesignDoubles m_names{m_services.m_process};
    RecordingWindow m_designs;
    std::vector<CByteTripleArrays> m_applied;
    PotentioMeterRecord m_meter;
    TempFolder m_folder;
};

TEST_F(PotentioMeterTest, ANewRecordStoresItsDefaultBlocksAndExactlyItsSize)
{
    // No editor object is converted here, so the bytes show the defaults of the record's
    // constructor.
    CPotentioMeterFileRecord record;
    const std::string bytes = Store(record);
    EXPECT_EQ(record.GetRecordSize(), bytes.size());
    // The kind block follows 12 leading bytes and the operation condition, whose length the record
    // itself reports.
    const size_t kind = 12 + record.StoredOperationConditionSize();
    ExpectedBytes expected;
    // This block has 11 bytes, an odd number that the other tests add when they work out where the
    // texts begin.
    expected.U8(0).U8(23).U16(0).U16(0).U16(10).U16(0).U8(0); // kind block
    expected.U8(0);                                             // the empty name: one zero byte
    expected.PaddedText("");
    expected.U8(0).U8(0).U8(1).U8(0).I32(0).I32(0); // option block
    // Only the start of the record is compared, from the kind block to the end of the option
    // block; the size check above covers the rest in length alone.
    EXPECT_EQ(expected.Bytes(), bytes.substr(kind, expected.Bytes().size()));
}

TEST_F(PotentioMeterTest, ThePartNameTakesItsOwnPaddedFormAndComesBack)
{
    const struct
    {
        const char* name;
        const char* comment;
        // The name is filled up to a multiple of four and gets one more zero byte: "Knob" takes 4
        // + 1, "K" also 4 + 1, "Knobs" 8 + 1 and the empty name 1. The comment has the usual
        // padded form, in which a text of four letters takes 8.
        size_t nameBytes;
    } cases[] = {{"Knob", "flow", 5}, {"K", "", 5}, {"Knobs", "f", 9}, {"", "", 1}};
    for (const auto& c : cases)
    {
        CPotentioMeterFileRecord record;
        record.m_ObjectName = c.name;
        record.m_ObjectComment = c.comment;
        EXPECT_EQ(c.nameBytes, CPotentioMeterFileRecord::StoredNameSize(record.m_ObjectName)) << c.name;
        const std::string bytes = Store(record);
        EXPECT_EQ(record.GetRecordSize(), bytes.size()) << c.name;
        ExpectedBytes texts;
        texts.Raw(c.name).Raw(std::string(c.nameBytes - strlen(c.name), '\0')).PaddedText(c.comment);
        // The name begins after the 12 leading bytes, the operation condition and the 11 bytes of
        // the kind block.
        EXPECT_EQ(texts.Bytes(), bytes.substr(12 + record.StoredOperationConditionSize() + 11, texts.Bytes().size()))
            << c.name;
        CPotentioMeterFileRecord loaded;
        ArchiveImage::Load(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
        EXPECT_EQ(c.name, std::string(loaded.m_ObjectName));
        EXPECT_EQ(c.comment, std::string(loaded.m_ObjectComment));
        // Storing the loaded record again would show bytes that were skipped on load, which the
        // two text comparisons cannot.
        EXPECT_EQ(bytes, Store(loaded)) << c.name;
    }
}

TEST_F(PotentioMeterTest, TheDesignsAreStoredRelativeToTheBodyWithTheirSecondListsAsZeros)
{
    CPotentioMeterFileRecord record = Saved();
    // The body lies 10 to the right of and 20 below the part's start, so (200, 100) becomes (210,
    // 120).
    EXPECT_EQ((std::array<int32_t, 2>{210, 120}), record.m_Anchor) << "the position moves by the body's offset";
    EXPECT_EQ(100, record.m_Body.m_Width);
    EXPECT_EQ(40, record.m_Body.m_Height);
    EXPECT_EQ(7, record.m_Body.m_DesignValue);
    // 16 fixed bytes and three entries of 4 bytes: two items in the first list and one in the
    // second.
    EXPECT_EQ(16 + 4 * 3, record.m_Body.m_Length);
    // The rectangles from here on are relative to the body's corner, not to the screen.
    EXPECT_EQ(5, record.m_Face.m_Left);
    EXPECT_EQ(34, record.m_Face.m_Bottom);
    const PotentioKnobBlock& knob2 = record.m_Knobs[1].m_Block;
    EXPECT_EQ(90, knob2.m_Rect.m_Left);
    EXPECT_EQ(10, knob2.m_Rect.m_Top);
    EXPECT_EQ(109, knob2.m_Rect.m_Right);
    EXPECT_EQ(29, knob2.m_Rect.m_Bottom);
    // The left edge is held twice in the block, and both places must agree.
    EXPECT_EQ(90, knob2.m_LeftAgain);
    EXPECT_EQ(9, knob2.m_FirstValue);
    EXPECT_EQ(10, knob2.m_SecondValue);
    EXPECT_EQ(56 + 4 * 2, knob2.m_Length);

    // Must come before the checks of the second lists, since it is the storing that clears them.
    const std::string bytes = Store(record);
    EXPECT_EQ(record.GetRecordSize(), bytes.size());
    EXPECT_EQ(0u, record.m_BodyList2.m_Entries[0]) << "the second list is cleared as it is stored";
    EXPECT_EQ(0u, record.m_Knobs[0].m_List2.m_Entries[0]);
    // Item 1, 2, 3 is stored as the bytes 01 02 00 03, which read as a little-endian number give
    // 0x03000201.
    EXPECT_EQ(0x03000201u, record.m_BodyList1.m_Entries[0]) << "item bytes at entry bytes 0, 1 and 3";

    CPotentioMeterFileRecord loaded;
    ArchiveImage::Load(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
    loaded.m_Anchor = record.m_Anchor; // the anchor travels in the object index
    PotentioMeterRecord back;
    loaded.ToEditorObject(back);
    EXPECT_EQ(CPoint(210, 120), back.m_StartPoint);
    // The second knob ends at 210 + 109 = 319. Downwards the body decides, 120 + 40 - 1 = 159, as
    // the knob ends at 149.
    EXPECT_EQ(CPoint(319, 159), back.m_EndPoint) << "the second knob reaches furthest right";
    ASSERT_EQ(3u, m_applied.size()) << "body and both knob sets go back to the representation manager";
    EXPECT_EQ(2, m_applied[0].m_FirstCount);
    // The count of the second list survives although its item comes back as zeros, so the loaded
    // design still has one second item.
    EXPECT_EQ(1, m_applied[0].m_SecondCount);
    EXPECT_EQ(0, m_applied[0].m_SecondItems[0].m_Bytes[0]);
    EXPECT_EQ(8, m_applied[1].m_FirstValue);
    EXPECT_EQ(20, m_applied[2].m_FirstItems[0].m_Bytes[0]);

    // Works on the object filled by ToEditorObject just before, and must send a single layout
    // message for the whole part.
    EXPECT_TRUE(loaded.RegisterDesignRects(back));
    ASSERT_EQ(1, m_designs.Count(WM_REP_BUILD_LAYOUT_FROM_RECTS));
}

TEST_F(PotentioMeterTest, OptionsDataTypeLimitsAndGroupsComeBackByScreenKind)
{
    // The two options share one byte. The value 2 in the second must not set its bit, so the byte
    // is 1 and the second option comes back as 0.
    m_meter.OptionFlagA() = 1;
    m_meter.OptionFlagB() = 2; // only a flag of exactly 1 is set
    m_meter.m_CommentFlag = 1;
    // In a base screen the groups share a byte, the second in the high half: 5 and 3 give 0x53. A
    // library screen leaves that byte 0 and keeps the groups elsewhere, so both kinds give 3 and 5
    // back.
    m_meter.m_FirstUserGroup = 3;
    m_meter.m_SecondUserGroup = 5;
    // As signed 32-bit numbers -1 and 4294967295 have the same bits, so the data type must decide
    // how a limit is read. The last case has fractions, which the stored whole numbers cannot
    // keep.
    const struct
    {
        int32_t dataType;
        uint8_t code;
        double upper, lower;
    } cases[] = {{0, 2, -1.0, -32768.0}, {2, 0xA, 4294967295.0, 0.0}, {6, 0xD, 99.9, -5.5}};
    for (const auto& c : cases)
        for (int screenKind : {0, 2})
        {
            m_meter.DataType() = c.dataType;
            m_meter.UpperLimit() = c.upper;
            m_meter.SetLowerLimit(c.lower);
            CPotentioMeterFileRecord record = Saved(screenKind);
            EXPECT_EQ(c.code, record.m_Options.m_DataTypeBits) << c.dataType;
            EXPECT_EQ(1, record.m_Options.m_Flags) << c.dataType;
            EXPECT_EQ(screenKind == 2 ? 0 : 0x53, record.m_Options.m_SecurityGroups) << c.dataType;
            const std::string bytes = Store(record);
            EXPECT_EQ(record.GetRecordSize(), bytes.size());
            CPotentioMeterFileRecord loaded;
            // Without the same kind as the saved record, the load would look for the groups in the
            // wrong form.
            loaded.SetScreenKind(screenKind);
            ArchiveImage::Load(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
            PotentioMeterRecord back;
            loaded.ToEditorObject(back);
            EXPECT_EQ(c.dataType, back.DataType());
            EXPECT_EQ(1, back.OptionFlagA());
            EXPECT_EQ(0u, back.OptionFlagB());
            EXPECT_EQ(1u, back.m_CommentFlag);
            EXPECT_EQ(3u, back.m_FirstUserGroup) << screenKind;
            EXPECT_EQ(5u, back.m_SecondUserGroup) << screenKind;
            // Fractions are cut towards zero: 99.9 comes back as 99 and -5.5 as -5, not -6.
            EXPECT_EQ(std::trunc(c.upper), back.UpperLimit()) << c.dataType;
            EXPECT_EQ(std::trunc(c.lower), back.LowerLimit()) << c.dataType;
        }
}

TEST_F(PotentioMeterTest, ADesignCountBeyondItsListFailsTheLoad)
{
    CPotentioMeterFileRecord record;
    std::string bytes = Store(record);
    // Holds for a record with empty texts only: 11 for the kind block, 1 and 4 for name and
    // comment, 12 for the options, and the rest up to the count byte of the first knob design.
    const size_t knobCount = 12 + record.StoredOperationConditionSize() + 11 + 1 + 4 + 12 + 8 + 8 + 16 + 4 + 30;
    // Just this byte changes and the length stays right, so the load has to fail on the count
    // itself, with badIndex, and not at the end of the data.
    bytes[knobCount] = 21;
    CPotentioMeterFileRecord loaded;
    bool refused = false;
    try
    {
        ArchiveImage::Load(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
    }
    catch (CArchiveException* error)
    {
        // Read before Delete, after which the exception is gone.
        refused = error->m_cause == CArchiveException::badIndex;
        error->Delete();
    }
    EXPECT_TRUE(refused);
}

TEST_F(PotentioMeterTest, TheAddressIsReadAndWrittenOverItsWordsAndTheGeneralRowComesBack)
{
    // Type 2 is a 32-bit value, so its address covers two words.
    m_meter.DataType() = 2;
    m_meter.AddressHandle() = m_devices.Add(1, 0, 300, 255, "D300");
    CPotentioMeterFileRecord record = Saved();
    CUsedTagSet used;
    record.CollectUsedTagRefs(used);
    EXPECT_EQ(2u, used.GetCount()) << "the value's two words";
    CCrossRefRegistry registry;
    registry.m_ScreenSummary.ScreenWidth() = 800;
    registry.m_ScreenSummary.ScreenHeight() = 600;
    EXPECT_TRUE(record.AddCrossReferences(0, registry));
    // The value is one use in the cross reference, although the summary counts both of its words.
    EXPECT_EQ(1u, registry.TagUses().size());
    EXPECT_EQ(2, registry.m_ScreenSummary.WordAddresses().GetCount()) << "two words of a 32-bit value";
    EXPECT_EQ(2, registry.m_ScreenSummary.ExactAddresses().GetCount());
    // The screen size set above has to be large enough for the part, which starts at (210, 120).
    EXPECT_EQ(0u, registry.m_ScreenSummary.OutsideCount());

    const std::string path = m_folder.File("rows.csv");
    {
        CCsvFile out;
        out.SetSeparator(",");
        ASSERT_TRUE(out.OpenForWrite(path.c_str()));
        EXPECT_TRUE(record.ExportCsvGeneral(&m_meter, 0, out, 5));
    }
    const std::string row = TempFolder::Read(path);
    // The row names the address by its text, and the import must find the same handle from it.
    EXPECT_NE(std::string::npos, row.find("D300"));
    PotentioMeterRecord back;
    back.NameText() = "Flow";
    CCsvFile in;
    // The last two characters are the line end and are cut off, so the reader is given the bare
    // row.
    CsvRows::Load(m_folder, row.substr(0, row.size() - 2), in);
    EXPECT_TRUE(record.ImportCsvGeneral(&back, 0, in, 5));
    EXPECT_EQ(m_meter.AddressHandle(), back.AddressHandle());
}

TEST_F(PotentioMeterTest, TheDesignRowComesBackUnchanged)
{
    // The size of the owner screen is looked up by the part's owner key, so it is entered under
    // that key before the row is written.
    m_services.m_screenSizes[m_meter.m_OwnerKey] = POINT{800, 600};
    // Gives the colours 3 to 9 the texts "003" to "009", which cover the numbers used below.
    for (int number = 3; number <= 9; ++number)
        m_services.m_colourTexts[number] = CString("00") + CString(static_cast<char>('0' + number));
    // The fixture sets just the start point, so the row needs an end: 200 to 299 by 100 to 159 is
    // a size of 100 by 60.
    m_meter.m_EndPoint = CPoint(299, 159);
    m_meter.FirstDesignNumber() = 12;
    // A factor of 0x010101 puts the same number into the three colour bytes, here 0x030303. Each
    // colour has its own number, so two exchanged columns would show.
    m_meter.PartColour() = 3 * 0x010101u;
    m_meter.SecondColour() = 5 * 0x010101u;
    m_meter.SecondFillForeground() = 6 * 0x010101u;
    m_meter.SecondFillBackground() = 7 * 0x010101u;
    m_meter.FirstFillForeground() = 8 * 0x010101u;
    m_meter.FirstFillBackground() = 9 * 0x010101u;
    CPotentioMeterFileRecord record;
    CCsvFile csv;
    CsvRows::Write(m_folder, [&](CCsvFile& out) { EXPECT_TRUE(record.ExportCsvDesign(&m_meter, 0, out, 3)); }, csv);
    PotentioMeterRecord back;
    back.NameText() = m_meter.NameText();
    EXPECT_TRUE(record.ImportCsvDesign(&back, 0, csv, 3));
    // A refused cell is reported with its column and message, which the failed import alone would
    // not tell.
    for (const CCsvFileError& error : csv.GetErrors())
        ADD_FAILURE() << "column " << error.m_Column << ": " << error.m_MessageId;
    EXPECT_EQ(m_meter.m_StartPoint, back.m_StartPoint);
    EXPECT_EQ(m_meter.m_EndPoint, back.m_EndPoint);
    EXPECT_EQ(12u, back.FirstDesignNumber());
    EXPECT_EQ(m_meter.PartColour(), back.PartColour());
    EXPECT_EQ(m_meter.SecondColour(), back.SecondColour());
    EXPECT_EQ(m_meter.SecondFillForeground(), back.SecondFillForeground());
    EXPECT_EQ(m_meter.FirstFillBackground(), back.FirstFillBackground());
}
} // namespace PotentioMeterRecordTests
