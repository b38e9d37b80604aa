// The message text sets and "Message.dat" of format 2.60 through the installed Lobi 2.60 library (1037,
// 1036): the later formats' layout, but a text in its own font keeps a 16-byte font descriptor (height,
// width, weight, italic, pitch and family, character set) and no spacing, and is drawn without any; a
// message number is read sign-extended.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "CIniFile.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "ExpectedBytes.h"
#include "LostMessageSection.h"
#include "MessageFiles410Fixture.h"
#include "Records/Messages/LabelTable.h"
#include "Records/Messages/MessageFont.h"
#include "Records/Messages/TextFontRecord.h"
#include "SideFiles/MessageFile.h"
#include "SideFiles/MessageFilesLayout.h"

namespace
{
// An index entry of a text-set file: the message number, its colour number and its font number.
struct IndexEntry
{
    int16_t number;
    uint8_t colour;
    uint8_t font;
};
IndexEntry Entry(int16_t number, uint8_t colour, uint8_t font)
{
    return {number, colour, font};
}

// A text-set file as its table lays it out: the set index + 1, the name in 20 bytes, the data start
// D = 8N + 36, the zero entry 0, the entries 1 to N (each its record's offset from D), the word 0 at D and
// the records from D + 4 on.
std::string TextSetFile(int32_t setNumber, const std::string& name,
                        const std::vector<std::pair<IndexEntry, std::string>>& records)
{
    ExpectedBytes head, data;
    head.I32(setNumber).Field(name, 20).I32(static_cast<int32_t>(8 * records.size() + 36)).U32(0).U32(0);
    data.I32(0);
    for (const auto& [entry, record] : records)
    {
        head.I16(entry.number).U8(entry.colour).U8(entry.font).I32(static_cast<int32_t>(data.Bytes().size()));
        data.Raw(record);
    }
    return head.Bytes() + data.Bytes();
}

constexpr uint8_t kOwnFont = 16; // the own-font byte when the font manager names none

class MessageFiles260Test : public MessageFiles410Fixture
{
protected:
    explicit MessageFiles260Test(const char* library = "Lobi\\LobiSerialization_260.dll")
        : MessageFiles410Fixture(library)
    {
    }

    // A message of set 0 in its own font, with the spacings the editor gives it.
    void AddOwnFontText(int32_t number, const char* text)
    {
        auto* message = new LabelTable;
        message->m_Number = number;
        TextFontRecord item;
        item.m_Text = text;
        item.m_TextColour = RGB(5, 0, 0);
        item.m_OwnFontFlag = 1;
        item.m_OwnFont = new MessageFont;
        LOGFONTA& font = item.m_OwnFont->m_LogFont;
        font.lfHeight = -12;
        font.lfWeight = 400;
        font.lfCharSet = ANSI_CHARSET;
        font.lfPitchAndFamily = 1;
        strcpy(font.lfFaceName, "Arial");
        item.m_OwnFont->m_CharacterSpacing = 3;
        item.m_OwnFont->m_LineSpacing = 5;
        message->SetItem(0, item);
        m_held.m_Elements.Add(TakeOwnership(message));
    }

    const TextFontRecord* Loaded(ConditionListRecord& read, int index)
    {
        EXPECT_EQ(LoadSets(read), 1);
        if (read.m_Elements.GetSize() <= index)
            return nullptr;
        return static_cast<const LabelTable*>(read.m_Elements[index])->Item(0);
    }
};

uint32_t WordAt(const std::string& bytes, size_t at)
{
    uint32_t value = 0;
    std::memcpy(&value, bytes.data() + at, sizeof value);
    return value;
}

uint16_t HalfAt(const std::string& bytes, size_t at)
{
    uint16_t value = 0;
    std::memcpy(&value, bytes.data() + at, sizeof value);
    return value;
}

TEST_F(MessageFiles260Test, APlainTextIsLaidOutAsTheTableSaysAndReadsBackWithItsUses)
{
    ASSERT_NE(m_serializer, nullptr);
    AddText(7, 0, "A\r\nB", 2);
    ASSERT_EQ(SendToSlot(SLOT_SERIALIZER, WM_SER_SAVE_MESSAGE_FILE, 0, 0), 1);
    EXPECT_EQ(Set(0), TextSetFile(1, "ABCDEFGHIJKLMNOPQRST",
                                  {{Entry(7, 3, 102), ExpectedBytes().Raw(std::string("A\nB\0", 4)).Bytes()}}));
    {
        CIniFile uses(m_folder.File("Message.dat").c_str(), 1);
        uses.SetWholeFileMode(TRUE);
        ASSERT_TRUE(uses.Open(FALSE));
        EXPECT_STREQ(uses.GetString("MID", "", "M1"), "7");
        EXPECT_STREQ(uses.GetString("1", "", "M1"), "1,12,4,0,0,Lamp");
    }
    ConditionListRecord read;
    const TextFontRecord* text = Loaded(read, 0);
    ASSERT_NE(text, nullptr);
    EXPECT_STREQ(text->m_Text, "A\r\nB");
}

// The record of an own font: the 12-byte header (size, width, height, 0, 2), the bits in rows of
// (width + 7) / 8 bytes rounded up to 4 in all, the 16-byte descriptor, the padded text and face name.
// The editor's spacings are neither stored nor drawn: two lines are twice one line's height and as wide;
// lines of one, two and one characters are three line heights high and as wide as the two-character
// line.
TEST_F(MessageFiles260Test, AnOwnFontTextKeepsTheSixteenByteDescriptorAndNoSpacing)
{
    ASSERT_NE(m_serializer, nullptr);
    AddOwnFontText(9, "A");
    AddOwnFontText(10, "A\nA");
    AddOwnFontText(11, "AB");
    AddOwnFontText(12, "A\nAB\nA");
    ASSERT_EQ(SendToSlot(SLOT_SERIALIZER, WM_SER_SAVE_MESSAGE_FILE, 0, 0), 1);
    const std::string file = Set(0);
    ASSERT_GE(file.size(), 52u);
    const uint32_t dataStart = WordAt(file, 24);
    const char* texts[] = {"A", "A\nA", "AB", "A\nAB\nA"};
    constexpr size_t kTexts = std::size(texts);
    ASSERT_EQ(dataStart, 8u * kTexts + 36);
    const std::string descriptor = ExpectedBytes().I32(-12).I32(0).I32(400).U8(0).U8(1).U8(ANSI_CHARSET).U8(0).Bytes();
    struct Measured
    {
        uint32_t width, height;
    } measured[kTexts] = {};
    size_t end = 0;
    for (size_t k = 0; k < kTexts; ++k)
    {
        const size_t entry = 36 + 8 * k;
        EXPECT_EQ(HalfAt(file, entry), 9 + k);
        EXPECT_EQ(static_cast<uint8_t>(file[entry + 3]), kOwnFont);
        size_t at = dataStart + WordAt(file, entry + 4);
        ASSERT_LE(at + 12, file.size());
        const uint32_t size = WordAt(file, at);
        measured[k] = {HalfAt(file, at + 4), HalfAt(file, at + 6)};
        EXPECT_EQ(file.substr(at + 8, 4), std::string("\0\x02\0\0", 4));
        EXPECT_EQ(size, ((measured[k].width + 7) / 8 * measured[k].height + 3) / 4 * 4) << k;
        at += 12 + size;
        ASSERT_LE(at + 16, file.size());
        EXPECT_EQ(file.substr(at, 16), descriptor) << k;
        at += 16;
        const std::string text = texts[k];
        const std::string tail = ExpectedBytes().PaddedText(text).PaddedText("Arial").Bytes();
        EXPECT_EQ(file.substr(at, tail.size()), tail) << k;
        end = at + tail.size();
    }
    EXPECT_EQ(end, file.size()) << "nothing after the last record";
    EXPECT_GT(measured[0].height, 0u);
    EXPECT_EQ(measured[1].height, 2 * measured[0].height) << "no line spacing";
    EXPECT_EQ(measured[1].width, measured[0].width) << "no character spacing";
    EXPECT_EQ(measured[3].height, 3 * measured[0].height);
    EXPECT_EQ(measured[3].width, measured[2].width) << "as wide as the widest line";

    ConditionListRecord read;
    const TextFontRecord* own = Loaded(read, 1);
    ASSERT_NE(own, nullptr);
    ASSERT_EQ(own->m_OwnFontFlag, 1);
    ASSERT_NE(own->m_OwnFont, nullptr);
    EXPECT_STREQ(own->m_Text, "A\r\nA");
    EXPECT_EQ(own->m_OwnFont->m_LogFont.lfHeight, -12);
    EXPECT_EQ(own->m_OwnFont->m_LogFont.lfWeight, 400);
    EXPECT_STREQ(own->m_OwnFont->m_LogFont.lfFaceName, "Arial");
    EXPECT_EQ(own->m_OwnFont->m_LineSpacing, 0);
    EXPECT_EQ(own->m_OwnFont->m_BitmapHeight, static_cast<int32_t>(measured[1].height));
}

// A record whose offset runs past the file refuses the set: the caller's table stays empty.
TEST_F(MessageFiles260Test, ARecordPastTheFileIsRefused)
{
    ASSERT_NE(m_serializer, nullptr);
    std::string damaged = TextSetFile(1, "Main", {{Entry(7, 3, 102), ExpectedBytes().PaddedText("x").Bytes()}});
    damaged[40] = static_cast<char>(0x70);
    m_folder.Write("Set0.msg", damaged);
    ConditionListRecord read;
    EXPECT_EQ(LoadSets(read), 0);
    EXPECT_EQ(read.m_Elements.GetSize(), 0);
    EXPECT_EQ(TempFolder::Read(m_folder.File("Set0.msg")), damaged);
}
// An index entry's message number is a signed 16-bit word: 0xFFFF is message -1, 0x7FFF message 32767.
TEST_F(MessageFiles260Test, AStoredNumberIsReadSignExtended)
{
    ASSERT_NE(m_serializer, nullptr);
    m_folder.Write("Set0.msg", TextSetFile(1, "Main", {{Entry(-1, 3, 102), ExpectedBytes().PaddedText("neg").Bytes()},
                                                      {Entry(0x7FFF, 3, 102), ExpectedBytes().PaddedText("top").Bytes()}}));
    ConditionListRecord read;
    ASSERT_EQ(LoadSets(read), 1);
    std::vector<std::pair<int32_t, CString>> numbers;
    for (int i = 0; i < read.m_Elements.GetSize(); ++i)
    {
        const auto* message = static_cast<const LabelTable*>(read.m_Elements[i]);
        ASSERT_NE(message->Item(0), nullptr);
        numbers.emplace_back(message->m_Number, message->Item(0)->m_Text);
    }
    std::sort(numbers.begin(), numbers.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    ASSERT_EQ(numbers.size(), 2u);
    EXPECT_EQ(numbers[0].first, -1);
    EXPECT_STREQ(numbers[0].second, "neg");
    EXPECT_EQ(numbers[1].first, 32767);
    EXPECT_STREQ(numbers[1].second, "top");
}

// A text takes its length and 1 to 4 zero bytes up to the next multiple of 4; a text above 3750 bytes
// keeps its first 3750 and no zero byte, and reads back so.
TEST_F(MessageFiles260Test, TextsFillTheirFieldsAndALongTextIsCutTo3750Bytes)
{
    ASSERT_NE(m_serializer, nullptr);
    const struct
    {
        size_t length, field;
    } cases[] = {{0, 4}, {3, 4}, {4, 8}, {3748, 3752}, {3750, 3752}, {3751, 3750}, {4000, 3750}};
    int32_t number = 1;
    for (const auto& c : cases)
        AddText(number++, 0, std::string(c.length, 'x').c_str(), 2);
    ASSERT_EQ(SendToSlot(SLOT_SERIALIZER, WM_SER_SAVE_MESSAGE_FILE, 0, 0), 1);
    const std::string file = Set(0);
    const size_t dataStart = WordAt(file, 24);
    ASSERT_EQ(dataStart, 8 * std::size(cases) + 36);
    for (size_t k = 0; k < std::size(cases); ++k)
    {
        const size_t at = WordAt(file, 36 + 8 * k + 4);
        const size_t next = k + 1 < std::size(cases) ? WordAt(file, 36 + 8 * (k + 1) + 4) : file.size() - dataStart;
        EXPECT_EQ(next - at, cases[k].field) << cases[k].length;
        const size_t kept = std::min<size_t>(cases[k].length, 3750);
        EXPECT_EQ(file.substr(dataStart + at, kept), std::string(kept, 'x')) << cases[k].length;
        EXPECT_EQ(file.substr(dataStart + at + kept, cases[k].field - kept), std::string(cases[k].field - kept, '\0'))
            << cases[k].length;
    }
    ConditionListRecord read;
    ASSERT_EQ(LoadSets(read), 1);
    ASSERT_EQ(read.m_Elements.GetSize(), static_cast<int>(std::size(cases)));
    EXPECT_EQ(static_cast<const LabelTable*>(read.m_Elements[5])->Item(0)->m_Text.GetLength(), 3750);
    EXPECT_EQ(static_cast<const LabelTable*>(read.m_Elements[2])->Item(0)->m_Text.GetLength(), 4);
}

// A file names its own set by its first word, wherever the database puts it; an entry whose record
// starts before the one before it runs backwards and refuses the set.
TEST_F(MessageFiles260Test, AFileNamesItsOwnSetAndABackwardSpanIsRefused)
{
    ASSERT_NE(m_serializer, nullptr);
    const std::string third = TextSetFile(3, "Third", {{Entry(7, 3, 102), ExpectedBytes().PaddedText("x").Bytes()}});
    m_folder.Write("Set0.msg", third);
    ConditionListRecord read;
    ASSERT_EQ(LoadSets(read), 1);
    ASSERT_EQ(read.m_Elements.GetSize(), 1);
    const auto* message = static_cast<const LabelTable*>(read.m_Elements[0]);
    EXPECT_EQ(message->Item(0), nullptr);
    ASSERT_NE(message->Item(2), nullptr) << "the set of the stored 3";
    EXPECT_STREQ(message->Item(2)->m_Text, "x");

    std::string backward = TextSetFile(1, "Main", {{Entry(7, 3, 102), ExpectedBytes().PaddedText("abcdefg").Bytes()},
                                                   {Entry(8, 3, 102), ExpectedBytes().PaddedText("x").Bytes()}});
    backward[36 + 8 + 4] = 2; // the second record's offset, before the first one's 4
    m_folder.Write("Set0.msg", backward);
    ConditionListRecord refused;
    EXPECT_EQ(LoadSets(refused), 0);
    EXPECT_EQ(refused.m_Elements.GetSize(), 0);
}

// "Message.dat" of 250 messages is written out after the "MID" and "OC" of messages 101 and 201, so
// their sections stand twice in the file, the second time with their uses, and read back whole.
TEST_F(MessageFiles260Test, MessageDatIsWrittenOutEveryHundredMessages)
{
    ASSERT_NE(m_serializer, nullptr);
    for (int32_t number = 1; number <= 250; ++number)
        AddText(number, 0, "t", 2);
    ASSERT_EQ(SendToSlot(SLOT_SERIALIZER, WM_SER_SAVE_MESSAGE_FILE, 0, 0), 1);
    const std::string uses = TempFolder::Read(m_folder.File("Message.dat"));
    const CIniFile scrambler(1);
    const auto headers = [&](const char* section)
    {
        const std::string header = "[" + std::string(static_cast<LPCSTR>(scrambler.ScrambleValue(section))) + "]";
        size_t count = 0;
        for (size_t at = uses.find(header); at != std::string::npos; at = uses.find(header, at + 1))
            ++count;
        return count;
    };
    EXPECT_EQ(headers("M101"), 2u);
    EXPECT_EQ(headers("M201"), 2u);
    EXPECT_EQ(headers("M100"), 1u);
    EXPECT_EQ(headers("M250"), 1u);
    ConditionListRecord read;
    ASSERT_EQ(LoadSets(read), 1);
    ASSERT_EQ(read.m_Elements.GetSize(), 250);
    for (int i : {100, 200})
        EXPECT_EQ(static_cast<const LabelTable*>(read.m_Elements[i])->m_Usage.GetSize(), 1) << i + 1;
}

// A message's section lost whole, or its number: the section's place keeps its message (no uses, or
// the section's own), and the message after it keeps its own uses.
TEST_F(MessageFiles260Test, ALostMiddleSectionKeepsItsMessagesPlace)
{
    ASSERT_NE(m_serializer, nullptr);
    for (int number : {5, 6, 7})
        AddText(number, 0, "Text", 2);
    ASSERT_EQ(SendToSlot(SLOT_SERIALIZER, WM_SER_SAVE_MESSAGE_FILE, 0, 0), 1);
    for (const LostEntryFiles::Loss& loss : LostEntryFiles::kLosses)
    {
        ASSERT_TRUE(LostEntryFiles::WriteSectionKeys(
            m_folder.File("Message.dat"),
            LostEntryFiles::Losing(LostMessageSection::ThreeMessages(), "M2", "MID", loss)));
        ConditionListRecord read;
        ASSERT_EQ(LoadSets(read), 1) << loss.what;
        LostMessageSection::ExpectInPlace(read, loss);
    }
}

// Sections written for messages 1, 5, 6 and 9 beside a first set of messages 2, 1 and 3 and a second set
// of messages 1 and 4: each section's uses go to the message at its place among the messages as the
// sets first give them (2, 1, 3, 4), whatever its "MID" names; in the 2.70 library too.
struct ByPlaceFormat
{
    const char* library;
    const MessageFilesLayout* layout;
};

class MessageDatByPlace260Test : public MessageFiles260Test, public ::testing::WithParamInterface<ByPlaceFormat>
{
protected:
    MessageDatByPlace260Test() : MessageFiles260Test(GetParam().library) {}

    void WriteFiles()
    {
        const char* numbers[] = {"1", "5", "6", "9"};
        SectionKeys sections = {{"MSG", {{"MC", "4"}}}};
        for (int n = 1; n <= 4; ++n)
        {
            const std::string number = numbers[n - 1];
            sections["M" + std::to_string(n)] = {{"MID", number}, {"OC", "1"}, {"1", "1,4,0,0,0,U" + number}};
        }
        ASSERT_TRUE(LostEntryFiles::WriteSectionKeys(m_folder.File("Message.dat"), sections));
        const auto text = [](const char* letter) { return ExpectedBytes().PaddedText(letter).Bytes(); };
        m_folder.Write("Set0.msg", TextSetFile(1, "Main", {{Entry(2, 3, 102), text("B")},
                                                          {Entry(1, 3, 102), text("A")},
                                                          {Entry(3, 3, 102), text("C")}}));
        m_folder.Write("Set1.msg",
                       TextSetFile(2, "Second", {{Entry(1, 3, 102), text("a")}, {Entry(4, 3, 102), text("d")}}));
    }

    // Messages 1 to 4, in ascending number, each with the one use of the section at its place.
    static void ExpectByPlace(const ConditionListRecord& read)
    {
        ASSERT_EQ(read.m_Elements.GetSize(), 4);
        const char* expected[] = {"U5", "U1", "U6", "U9"};
        for (int i = 0; i < 4; ++i)
        {
            const LabelTable& message = LostMessageSection::At(read, i);
            EXPECT_EQ(message.m_Number, i + 1);
            ASSERT_EQ(message.m_Usage.GetSize(), 1) << "message " << i + 1;
            EXPECT_STREQ(static_cast<const LabelUsageEntry*>(message.m_Usage[0])->m_Name, expected[i])
                << "message " << i + 1;
        }
    }
};

TEST_P(MessageDatByPlace260Test, TheNthSectionGoesToTheNthMessageTheSetsGive)
{
    ASSERT_NE(m_serializer, nullptr);
    WriteFiles();
    ConditionListRecord read;
    ASSERT_EQ(LoadSets(read), 1);
    ExpectByPlace(read);
}

// The project rebuild reads the folder's messages and writes "Message.dat" alone back, the sets left as
// they are: its sections follow the sets' order, so that every message keeps its uses at the next load.
TEST_P(MessageDatByPlace260Test, ARewrittenMessageDatKeepsEachMessagesUses)
{
    ASSERT_NE(m_serializer, nullptr);
    WriteFiles();
    MessageFile rebuild(*GetParam().layout);
    ConditionListRecord loaded;
    ASSERT_EQ(rebuild.Load(m_folder.Path().c_str(), loaded), 1);
    ASSERT_EQ(rebuild.RewriteUsesAsLoaded(m_folder.Path().c_str(), loaded), 1);
    ConditionListRecord read;
    ASSERT_EQ(LoadSets(read), 1);
    ExpectByPlace(read);
}

INSTANTIATE_TEST_SUITE_P(Formats, MessageDatByPlace260Test,
                         ::testing::Values(ByPlaceFormat{"Lobi\\LobiSerialization_260.dll", &kMessageFiles260},
                                           ByPlaceFormat{"Cimo\\CimoSerialization_270.dll", &kMessageFiles270}));
} // namespace
