// The word command record: each layout's bytes against its layout table and what it gives back, the
// look-ahead that must find each stored layout a word class, one counter per layout tag, texts that
// would wrap the kind block's length refused, a damaged copy layout refused on load, and the copy.
#include "Records/ButtonsAndCommands/CWordCommandFileRecord.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "ArchiveImage.h"
#include "CArchiveException.h"
#include "CCrossRefRegistry.h"
#include "CUsedTagSet.h"
#include "DeviceManagerDouble.h"
#include "ExpectedBytes.h"
#include "MessageBoxAnswerer.h"
#include "Records/ButtonsAndCommands/OperationClassLookAhead.h"
#include "Records/ScreenObjects/WordCommandRecord.h"
#include "ServiceDoubles.h"

namespace WordCommandRecordTests
{
std::string Store(CFileRecord& record)
{
    return ArchiveImage::Store([&](CArchive& ar) { record.Serialize(ar); });
}

ExpectedBytes& Address(ExpectedBytes& bytes, uint8_t device = 0, uint8_t bit = 255, uint32_t number = 0)
{
    return bytes.U8(device).U8(0).U8(bit).U8(0).U32(number);
}

// The part header and the trigger as the editor's "no condition" is saved.
ExpectedBytes HeaderAndNoCondition()
{
    ExpectedBytes bytes;
    bytes.U8(12).U8(2).U16(0).U32(0).U32(0);
    return bytes.U32(0).U32(0).U8(3).U8(0).U16(0);
}

constexpr size_t kOwnFieldsStart = 24;

class WordCommandTest : public ::testing::Test
{
protected:
    WordCommandTest()
    {
        m_command.NameText() = "";
        m_command.m_StartPoint = CPoint(40, 50);
        m_d100 = m_devices.Add(1, 0, 100, 255, "D100");
        m_d200 = m_devices.Add(1, 0, 200, 255, "D200");
        m_d300 = m_devices.Add(1, 0, 300, 255, "D300");
        m_d400 = m_devices.Add(1, 0, 400, 255, "D400");
        m_command.DestinationAddress() = m_d100;
    }

    CWordCommandFileRecord Saved()
    {
        CWordCommandFileRecord record;
        record.ResetObjectNumbers();
        record.FromEditorObject(m_command);
        return record;
    }

    WordCommandRecord Reloaded(CWordCommandFileRecord& saved)
    {
        const std::string bytes = Store(saved);
        EXPECT_EQ(saved.GetRecordSize(), bytes.size());
        CWordCommandFileRecord loaded;
        ArchiveImage::Load(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
        EXPECT_EQ(bytes, Store(loaded));
        loaded.m_Anchor = saved.m_Anchor; // the anchor travels in the object index
        WordCommandRecord back;
        loaded.ToEditorObject(back);
        return back;
    }

    ServiceDoubles m_services;
    DeviceManagerDouble m_devices{m_services.m_process};
    WordCommandRecord m_command;
    uint32_t m_d100 = 0, m_d200 = 0, m_d300 = 0, m_d400 = 0;
};

uint32_t Bits(float value)
{
    uint32_t bits = 0;
    memcpy(&bits, &value, sizeof bits);
    return bits;
}

TEST_F(WordCommandTest, EachLayoutStoresItsFieldsAfterTheTriggerAndGivesTheOperationBack)
{
    struct Case
    {
        const char* name;
        std::function<void(WordCommandRecord&)> fill;
        std::function<void(ExpectedBytes&)> layout; // the own fields after the kind block head
        uint8_t tag;
        std::function<void(WordCommandRecord&)> check;
    };
    const uint32_t d200 = m_d200, d300 = m_d300, d400 = m_d400;
    const Case cases[] = {
        {"one constant, three items", [](WordCommandRecord& c) { c.SetFirstValue(7); c.ItemCount() = 3; },
         [](ExpectedBytes& b) {
             b.I32(0).PaddedText("").PaddedText("").U8(0xC2).U8(0).U8(0).U8(0).U32(7).U32(0);
             Address(b, 1, 255, 100).U8(3).U8(0).U8(0).U8(0);
         },
         51, [](WordCommandRecord& c) { EXPECT_EQ(0, c.OperationCode()); EXPECT_EQ(3u, c.ItemCount()); }},
        {"two signed constants",
         [](WordCommandRecord& c) { c.OperationCode() = 2; c.DataType() = 1; c.SetFirstValue(-5); c.SetSecondValue(9); },
         [](ExpectedBytes& b) {
             b.I32(0).PaddedText("").PaddedText("").U8(0xE3).U8(0).U8(0).U8(0).I32(-5).U32(9);
             Address(b, 1, 255, 100).U8(1).U8(0).U8(0).U8(0);
         },
         51,
         [](WordCommandRecord& c) {
             EXPECT_EQ(2, c.OperationCode());
             EXPECT_EQ(-5.0, c.FirstValue());
             EXPECT_EQ(9.0, c.SecondValue());
         }},
        {"two real constants, hexadecimal, comment flag",
         [](WordCommandRecord& c) {
             c.OperationCode() = 2; c.DataType() = 6; c.SetFirstValue(1.5); c.SetSecondValue(-2.25);
             c.HexadecimalFlag() = 1; c.CommentFlag() = 1;
         },
         [](ExpectedBytes& b) {
             b.I32(1).PaddedText("").PaddedText("").U8(0xED).U8(1).U8(0).U8(0).U32(Bits(1.5f)).U32(Bits(-2.25f));
             Address(b, 1, 255, 100).U8(2).U8(0).U8(0).U8(0);
         },
         51,
         [](WordCommandRecord& c) {
             EXPECT_EQ(6, c.DataType());
             EXPECT_EQ(-2.25, c.SecondValue());
             EXPECT_EQ(1u, c.CommentFlag());
             EXPECT_EQ(1, c.HexadecimalFlag());
         }},
        {"copy of a double word without range",
         [d200](WordCommandRecord& c) { c.OperationCode() = 5; c.DataType() = 2; c.SourceAddress() = d200; },
         [](ExpectedBytes& b) {
             b.I16(0).U16(10).PaddedText("").PaddedText("").U8(0x80).U8(2).U8(2).U8(0);
             Address(Address(b, 1, 255, 200), 1, 255, 100);
             Address(Address(b));
         },
         52,
         [d200](WordCommandRecord& c) {
             EXPECT_EQ(5, c.OperationCode());
             EXPECT_EQ(2, c.DataType());
             EXPECT_EQ(d200, c.SourceAddress());
         }},
        {"copy of a range with both extra addresses",
         [d200, d300, d400](WordCommandRecord& c) {
             c.OperationCode() = 5; c.CommentFlag() = 1; c.WordsPerItem() = 3; c.ItemCount() = 4;
             c.SourceAddress() = d200; c.FirstExtraFlag() = 1; c.FirstExtraAddress() = d300;
             c.SecondExtraFlag() = 1; c.SecondExtraAddress() = d400;
         },
         [](ExpectedBytes& b) {
             b.I16(1).U16(10).PaddedText("").PaddedText("").U8(0x83).U8(3).U8(12).U8(0);
             Address(Address(b, 1, 255, 200), 1, 255, 100);
             Address(Address(b, 1, 255, 300), 1, 255, 400);
         },
         52,
         [d400](WordCommandRecord& c) {
             EXPECT_EQ(3u, c.WordsPerItem());
             EXPECT_EQ(4u, c.ItemCount());
             EXPECT_EQ(1, c.SecondExtraFlag());
             EXPECT_EQ(d400, c.SecondExtraAddress());
         }},
        {"arithmetic with a constant",
         [d300](WordCommandRecord& c) {
             c.OperationCode() = 7; c.DataType() = 3; c.OperandAddress() = d300; c.SetFirstValue(1000);
         },
         [](ExpectedBytes& b) {
             b.I32(0).PaddedText("").PaddedText("").U8(0x8B).U8(0).U8(2).U8(0);
             Address(b, 1, 255, 300).U32(1000).U32(0);
             Address(b, 1, 255, 100);
         },
         56,
         [d300](WordCommandRecord& c) {
             EXPECT_EQ(7, c.OperationCode());
             EXPECT_EQ(0, c.OperandIsAddress());
             EXPECT_EQ(1000.0, c.FirstValue());
             EXPECT_EQ(d300, c.OperandAddress());
         }},
        {"arithmetic with a second address",
         [d200, d300](WordCommandRecord& c) {
             c.OperationCode() = 6; c.OperandAddress() = d300; c.OperandIsAddress() = 1; c.SourceAddress() = d200;
         },
         [](ExpectedBytes& b) {
             b.I32(0).PaddedText("").PaddedText("").U8(0xC2).U8(0).U8(1).U8(0);
             Address(Address(Address(b, 1, 255, 300), 1, 255, 200), 1, 255, 100);
         },
         56,
         [d200](WordCommandRecord& c) {
             EXPECT_EQ(6, c.OperationCode());
             EXPECT_EQ(1, c.OperandIsAddress());
             EXPECT_EQ(d200, c.SourceAddress());
         }},
        {"logical of a real, which has no logical type",
         [](WordCommandRecord& c) { c.OperationCode() = 11; c.DataType() = 6; },
         [](ExpectedBytes& b) {
             b.I32(0).PaddedText("").PaddedText("").U8(0x80).U8(0).U8(2).U8(0);
             Address(b).U32(0).U32(0);
             Address(b, 1, 255, 100);
         },
         57, [](WordCommandRecord& c) { EXPECT_EQ(11, c.OperationCode()); EXPECT_EQ(0, c.DataType()); }},
        {"the third logical operation",
         [](WordCommandRecord& c) { c.OperationCode() = 13; c.DataType() = 4; },
         [](ExpectedBytes& b) {
             b.I32(0).PaddedText("").PaddedText("").U8(0x81).U8(0).U8(3).U8(0);
             Address(b).U32(0).U32(0);
             Address(b, 1, 255, 100);
         },
         57, [](WordCommandRecord& c) { EXPECT_EQ(13, c.OperationCode()); EXPECT_EQ(4, c.DataType()); }},
    };
    for (const Case& c : cases)
    {
        m_command = WordCommandRecord();
        m_command.NameText() = "";
        m_command.m_StartPoint = CPoint(40, 50);
        m_command.DestinationAddress() = m_d100;
        c.fill(m_command);
        CWordCommandFileRecord record = Saved();
        ExpectedBytes expected = HeaderAndNoCondition();
        expected.U8(16).U8(c.tag).U16(1);
        c.layout(expected);
        EXPECT_EQ(expected.Bytes(), Store(record)) << c.name;
        EXPECT_EQ(expected.Bytes().size(), record.GetRecordSize()) << c.name;
        WordCommandRecord back = Reloaded(record);
        EXPECT_EQ(m_d100, back.DestinationAddress()) << c.name;
        EXPECT_EQ(CPoint(60, 70), back.m_EndPoint) << c.name;
        SCOPED_TRACE(c.name);
        c.check(back);
    }
}

TEST_F(WordCommandTest, TheKindBlockLengthLeadsTheLookAheadToAWordClassInEveryLayout)
{
    m_command.NameText() = "WordCommand";
    m_command.m_Comment = "a comment of some length";
    for (int32_t operation : {0, 2, 5, 6, 10, 11, 13})
    {
        m_command.OperationCode() = operation;
        CWordCommandFileRecord record = Saved();
        const std::string bytes = Store(record);
        const auto head = reinterpret_cast<const uint8_t*>(bytes.data()) + kOwnFieldsStart;
        EXPECT_EQ(4u + 4 + 12 + 28, head[0]) << operation;
        EXPECT_EQ(OperationClassLookAhead::kWordClass,
                  OperationClassLookAhead::Decide(head[1], head[head[0]], head[head[0] + 2]))
            << operation;
    }
}

TEST_F(WordCommandTest, EachLayoutTagCountsItsOwnKindNumbers)
{
    CWordCommandFileRecord first;
    first.ResetObjectNumbers();
    const struct
    {
        int32_t operation;
        uint16_t number;
    } cases[] = {{0, 1}, {6, 1}, {2, 2}, {5, 1}, {12, 1}, {9, 2}, {99, 3}};
    for (const auto& c : cases)
    {
        m_command.OperationCode() = c.operation;
        CWordCommandFileRecord record;
        record.FromEditorObject(m_command);
        EXPECT_EQ(c.number, record.GetKindNumber()) << c.operation;
    }
    first.ResetObjectNumbers();
    CWordCommandFileRecord again;
    again.FromEditorObject(m_command);
    EXPECT_EQ(1, again.GetKindNumber());
}

TEST_F(WordCommandTest, TextsThatWouldWrapTheKindBlockLengthRefuseTheSave)
{
    m_command.NameText() = CString(std::string(300, 'n').c_str());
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
    EXPECT_TRUE(refused);
    ASSERT_EQ(1u, boxes.Count());
    EXPECT_NE(std::string::npos, boxes.Last().text.find(std::string(ServiceDoubles::MessageText(25099))));
}

TEST_F(WordCommandTest, ACopyLayoutOfRangedItemsWithoutWordsFailsItsLoad)
{
    m_command.OperationCode() = 5;
    m_command.CommentFlag() = 1;
    m_command.WordsPerItem() = 0;
    CWordCommandFileRecord record = Saved();
    const std::string bytes = Store(record);
    CWordCommandFileRecord loaded;
    bool damaged = false;
    try
    {
        ArchiveImage::Load(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
    }
    catch (CArchiveException* error)
    {
        damaged = error->m_cause == CArchiveException::badIndex;
        error->Delete();
    }
    EXPECT_TRUE(damaged);
}

// The copy, as the bases copy, leaves the trigger out.
TEST_F(WordCommandTest, ACopyKeepsTheCurrentLayoutWithBothExtraAddresses)
{
    m_command.OperationCode() = 5;
    m_command.NameText() = "Copy";
    m_command.FirstExtraFlag() = 1;
    m_command.FirstExtraAddress() = m_d300;
    m_command.SecondExtraFlag() = 1;
    m_command.SecondExtraAddress() = m_d400;
    CWordCommandFileRecord record = Saved();
    auto copy = std::make_unique<CWordCommandFileRecord>(record);
    EXPECT_EQ(Store(record).substr(kOwnFieldsStart), Store(*copy).substr(kOwnFieldsStart));
    EXPECT_EQ(record.GetRecordSize(), copy->GetRecordSize());
}

TEST_F(WordCommandTest, UsedTagsCountTheLayoutsWords)
{
    m_devices.Add(1, 0, 101, 255, "D101");
    m_command.OperationCode() = 6;
    m_command.DataType() = 2; // two words
    m_command.OperandAddress() = m_d300;
    m_command.OperandIsAddress() = 1;
    m_command.SourceAddress() = m_d200;
    CWordCommandFileRecord record = Saved();
    CUsedTagSet used;
    record.CollectUsedTagRefs(used);
    EXPECT_EQ(4u, used.GetCount()) << "the operand and the second operand read, two words each";
}

TEST_F(WordCommandTest, CrossReferencesForwardTheLayoutsAddressesAndCollectTheirWords)
{
    m_command.NameText() = "Calc";
    m_command.OperationCode() = 6;
    m_command.DataType() = 2; // two words
    m_command.OperandAddress() = m_d300;
    m_command.OperandIsAddress() = 1;
    m_command.SourceAddress() = m_d200;
    CWordCommandFileRecord record = Saved();
    CCrossRefRegistry registry;
    registry.m_ScreenSummary.ScreenWidth() = 640;
    registry.m_ScreenSummary.ScreenHeight() = 480;
    EXPECT_TRUE(record.AddCrossReferences(0, registry));
    EXPECT_EQ(3u, registry.TagUses().size()) << "operand, second operand and destination";
    EXPECT_EQ(4, registry.m_ScreenSummary.m_FirstAddresses.GetCount()) << "both read operands, two words each";
    EXPECT_EQ(2, registry.m_ScreenSummary.m_SecondAddresses.GetCount()) << "the destination's two words";
    EXPECT_EQ(0u, registry.m_ScreenSummary.OutsideCount());

    m_command.OperationCode() = 0;
    m_command.DestinationAddress() = 0;
    CWordCommandFileRecord unset = Saved();
    CCrossRefRegistry other;
    unset.AddCrossReferences(0, other);
    EXPECT_EQ(0, other.m_ScreenSummary.m_SecondAddresses.GetCount());
    EXPECT_EQ(0u, other.m_ScreenSummary.AddressProblemCount()) << "a command does not count an unset address";
}
} // namespace WordCommandRecordTests
