// The message switch record (its bytes on a base and a library screen are a row of the record-kind
// harness, RecordKindRows470): a negative message count, the editor conversions with texts from the
// file or from the message file, a picture design, the anchor over all messages, cross references and
// used tags, and its general and text rows.
#include "Records/LampsAndSwitches/CMessageSwitchFileRecord.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ArchiveImage.h"
#include "CArchiveException.h"
#include "CCrossRefRegistry.h"
#include "CCsvFile.h"
#include "CUsedTagSet.h"
#include "CsvRows.h"
#include "DesignDoubles.h"
#include "DeviceManagerDouble.h"
#include "ExpectedBytes.h"
#include "LoadedEditorRecord.h"
#include "MessageBoxAnswerer.h"
#include "RecordKindRows470.h"
#include "Records/InputsAndDisplays/NumericEditorFields.h"
#include "Records/ScreenObjects/MessageSwitchRecord.h"
#include "ServiceDoubles.h"
#include "TempFolder.h"
#include "TriggerConditionDouble.h"

using namespace NumericEditorFields;

namespace MessageSwitchRecordTests
{
// The tests follow a switch with two messages between its editor form, its file record and its CSV
// rows. The fixture builds the editor switch, Saved and Loaded convert it, and Row exports one
// line of text for the import tests. Tests of damaged bytes and of cross references start from
// FilledSwitch instead, which takes its fields from the shared harness. The messages are kept
// different on purpose, in text length, line count and own colours, so a mix-up of entries or
// offsets shows.
std::string Store(CFileRecord& record)
{
    return ArchiveImage::Store([&](CArchive& ar) { record.Serialize(ar); });
}

// The two colours are given as colour numbers and spread over the three colour bytes, as the
// editor holds them. Text and message number are both filled, whichever of the two the switch
// later uses as its source.
TextBlockRecord Message(const char* text, uint32_t own, uint32_t first, uint32_t second, uint32_t number)
{
    TextBlockRecord item;
    item.EntryText() = text;
    item.EntryFlag() = own;
    item.FirstColour() = first * 0x010101u;
    item.SecondColour() = second * 0x010101u;
    item.MessageNumber() = number;
    return item;
}

class MessageSwitchTest : public ::testing::Test
{
protected:
    MessageSwitchTest()
    {
        // The two maps are each other's inverse: an export asks for the type of font 5, an import
        // for the font of type 3.
        m_services.m_typeOfFont = {{5, 3}};
        m_services.m_fontOfType = {{3, 5}};
        m_services.m_colourTexts = {{0, "000"}, {255, "255"}, {7, "007"}, {9, "009"}, {12, "012"}};
        m_switch.NameText() = "Sw";
        m_switch.m_StartPoint = CPoint(0, 0);
        // Both end points count, so the width that is saved is 101 and not 100.
        m_switch.m_EndPoint = CPoint(100, 60);
        Font1(m_switch) = 5;
        m_switch.SwitchKind() = 1;
        m_switch.SwitchAddressHandle() = m_devices.Add(1, 0, 300, 255, "D300");
        // The first message has its own colours and the second has not. The second is also the
        // longer and taller one, with six characters in its longest line and two lines.
        m_switch.m_Entries.Add(Message("ab", 1, 7, 9, 11));
        m_switch.m_Entries.Add(Message("longer\r\ntext", 0, 12, 0, 12));
    }

    CMessageSwitchFileRecord Saved(int screenKind = 0)
    {
        CMessageSwitchFileRecord record;
        record.SetScreenKind(screenKind);
        record.FromEditorObject(m_switch);
        return record;
    }

    MessageSwitchRecord Loaded(CMessageSwitchFileRecord& saved) { return LoadedEditorRecord<MessageSwitchRecord>(saved); }

    // The writer lives in an inner scope so that it is finished before the file is read. The two
    // characters of the line end are cut, and callers get a bare row that they can change or load
    // again.
    std::string Row(const std::function<BOOL(CCsvFile&)>& write)
    {
        const std::string path = m_folder.File("row.csv");
        {
            CCsvFile out;
            out.SetSeparator(",");
            EXPECT_TRUE(out.OpenForWrite(path.c_str()));
            EXPECT_TRUE(write(out));
        }
        const std::string written = TempFolder::Read(path);
        return written.substr(0, written.size() - 2);
    }

    // The doubles below are built on the process of m_services, and the condition double also on
    // m_devices, so this order of declaration has to stay.
    ServiceDoubles m_services;
    DesignDoubles m_designs{m_services.m_process};
    DeviceManagerDouble m_devices{m_services.m_process};
    TriggerConditionDouble m_conditions{m_services.m_process, m_devices};
    MessageSwitchRecord m_switch;
    TempFolder m_folder;
};

CMessageSwitchFileRecord FilledSwitch(int screenKind)
{
    CMessageSwitchFileRecord record;
    record.SetScreenKind(screenKind);
    rows470::FillMessageSwitch(record);
    return record;
}

TEST_F(MessageSwitchTest, ANegativeMessageCountFailsTheLoadBeforeAnyEntryIsRead)
{
    CMessageSwitchFileRecord record = FilledSwitch(0);
    std::string bytes = Store(record);
    // The message count follows 44 bytes of header, condition, head, name and comment. The
    // assertion on the value 2 guards this sum against a changed layout.
    const size_t count = 12 + 12 + 12 + 4 + 4;
    ASSERT_EQ(2, bytes[count]);
    // Both bytes become 0xFF, which a signed 16-bit count reads as -1. Taken as unsigned it would
    // be 65535 entries, so the sign has to be checked before the list is sized.
    bytes[count] = '\xFF';
    bytes[count + 1] = '\xFF';
    CMessageSwitchFileRecord loaded;
    EXPECT_TRUE(ArchiveImage::RaisesArchiveError(
        [&] { ArchiveImage::Load(bytes, [&](CArchive& ar) { loaded.Serialize(ar); }); }, CArchiveException::badIndex));
    EXPECT_TRUE(loaded.m_Entries.empty());
}

TEST_F(MessageSwitchTest, TheMessagesConvertBothWaysWithOffsetsOverTheEditorsTexts)
{
    CMessageSwitchFileRecord record = Saved();
    ASSERT_EQ(2u, record.m_Entries.size());
    EXPECT_EQ(0, record.m_Entries[0].m_TextOffset);
    // "ab" and its terminator take 3 bytes, padded to 4, so the second text starts at 4.
    EXPECT_EQ(4, record.m_Entries[1].m_TextOffset) << "after the padded \"ab\"";
    EXPECT_EQ(1, record.m_Entries[0].m_OwnColours);
    EXPECT_EQ(7, record.m_Entries[0].m_Colour1);
    EXPECT_EQ(9, record.m_Entries[0].m_Colour2);
    EXPECT_EQ(12, record.m_Entries[1].m_MessageNumber);
    EXPECT_EQ(1, record.m_Count.m_Source);
    EXPECT_EQ(101, record.m_Body.m_Width);
    EXPECT_EQ(Store(record).size(), record.GetRecordSize());

    MessageSwitchRecord back = Loaded(record);
    EXPECT_EQ(1u, back.SwitchKind());
    EXPECT_EQ(m_switch.SwitchAddressHandle(), back.SwitchAddressHandle());
    EXPECT_EQ(CPoint(100, 60), back.m_EndPoint);
    ASSERT_EQ(2, back.m_Entries.GetSize());
    for (int i = 0; i < 2; ++i)
    {
        EXPECT_EQ(std::string(m_switch.m_Entries[i].EntryText()), std::string(back.m_Entries[i].EntryText())) << i;
        EXPECT_EQ(m_switch.m_Entries[i].EntryFlag(), back.m_Entries[i].EntryFlag()) << i;
        EXPECT_EQ(m_switch.m_Entries[i].FirstColour(), back.m_Entries[i].FirstColour()) << i;
        EXPECT_EQ(m_switch.m_Entries[i].SecondColour(), back.m_Entries[i].SecondColour()) << i;
        EXPECT_EQ(m_switch.m_Entries[i].MessageNumber(), back.m_Entries[i].MessageNumber()) << i;
    }
    // Saving the editor switch again must give the same width. One that grew with each save would
    // show 102 here.
    EXPECT_EQ(100 + 1, Saved().m_Body.m_Width) << "width survives another save";

    // Now the texts come from the message file. The record stores empty texts, yet the offsets are
    // still worked out from the texts the editor holds, so they no longer match the stored ones.
    m_switch.MessageTextFlag() = 1;
    record = Saved();
    EXPECT_EQ(4, record.m_Entries[1].m_TextOffset) << "offsets grow with the editor's texts";
    EXPECT_TRUE(record.m_Texts[0].IsEmpty());
    // The parts add up to 132 bytes. The last two are the entries at 8 bytes each and the texts,
    // where an empty one still takes 4 bytes.
    EXPECT_EQ(12 + 12 + 12 + 4 + 4 + 4 + 8 + 40 + 4 * 3 + 2 * 8 + 2 * 4, static_cast<int>(Store(record).size()))
        << "an empty text per message";
}

TEST_F(MessageSwitchTest, APictureDesignStoresNoColourForThePlateAndEverySecondColour)
{
    DesignType(m_switch) = 1;
    DesignPicture1(m_switch) = 3;
    CMessageSwitchFileRecord record = Saved();
    // 248 stands for no colour. It replaces the second colour of both messages, including the 9
    // that the first had as its own.
    EXPECT_EQ(248, record.m_Body.m_PlateColour);
    for (const MessageSwitchEntry& entry : record.m_Entries)
        EXPECT_EQ(248, entry.m_Colour2);
    MessageSwitchRecord back = Loaded(record);
    // The value comes back as plain 248 and is not spread over three bytes as a real colour number
    // is.
    EXPECT_EQ(248u, PlateColour(back));
    EXPECT_EQ(248u, back.m_Entries[0].SecondColour());
    EXPECT_EQ(1, DesignType(back));
}

// The design double's text area is (4, 4, 96, 56) for this part; no font cell is answered, so the
// text is sized by the dot font or not at all.
TEST_F(MessageSwitchTest, TheAnchorIsPlacedByTheWidestAndTallestMessage)
{
    const struct
    {
        uint32_t horizontal, vertical;
        int16_t anchorX, anchorY;
    } cases[] = {{1, 1, 50, 30}, {0, 3, 5, 5}, {2, 4, 95, 55}, {3, 0, 0, 0}};
    for (const auto& c : cases)
    {
        m_switch.PartsRecord::m_HorizontalAlignment = c.horizontal;
        VerticalAlign(m_switch) = c.vertical;
        const CMessageSwitchFileRecord record = Saved();
        EXPECT_EQ(c.anchorX, record.m_Body.m_AnchorX) << c.horizontal;
        EXPECT_EQ(c.anchorY, record.m_Body.m_AnchorY) << c.vertical;
        EXPECT_EQ((std::array<int16_t, 4>{4, 4, 96, 56}), record.m_Body.m_TextArea);
    }
    // Type 34 makes the font one sized in dots, so the text itself can be measured. The expected
    // anchors, 20 and 10, come from the part's 100 by 60 and not from the smaller text area.
    m_services.m_typeOfFont = {{5, 34}};
    OutlineFontSize(m_switch) = 10;
    m_switch.PartsRecord::m_HorizontalAlignment = 5;
    VerticalAlign(m_switch) = 8;
    const CMessageSwitchFileRecord dots = Saved();
    EXPECT_EQ((100 - 10 * 6) / 2, dots.m_Body.m_AnchorX) << "six characters of the longest line, ten dots each";
    EXPECT_EQ((60 - 2 * 2 * 10) / 2, dots.m_Body.m_AnchorY) << "two lines twice ten dots high";
}

TEST_F(MessageSwitchTest, CrossReferencesAndUsedTagsNameTheSwitchAddress)
{
    CMessageSwitchFileRecord record = FilledSwitch(0);
    CCrossRefRegistry registry;
    // The screen is large enough for the switch, so the outside count must stay 0 and the address
    // is the only thing that differs between the two halves of the test.
    registry.m_ScreenSummary.ScreenWidth() = 320;
    registry.m_ScreenSummary.ScreenHeight() = 240;
    EXPECT_TRUE(record.AddCrossReferences(0, registry));
    ASSERT_EQ(1u, registry.TagUses().size());
    EXPECT_EQ(300u, registry.TagUses()[0]->m_Address.m_AddressNumber);
    EXPECT_EQ(1, registry.m_ScreenSummary.m_FirstAddresses.GetCount());
    EXPECT_EQ(0u, registry.m_ScreenSummary.OutsideCount());
    EXPECT_EQ(1u, registry.SecurityUses().size()) << "the level";
    CUsedTagSet used;
    record.CollectUsedTagRefs(used);
    EXPECT_EQ(1u, used.GetCount());

    // An emptied address is no tag use but a problem, counted once and reported under the part's
    // name.
    record.m_SwitchAddress = {};
    CCrossRefRegistry missing;
    record.AddCrossReferences(0, missing);
    EXPECT_EQ(1u, missing.m_ScreenSummary.AddressProblemCount());
    EXPECT_STREQ("Sw", missing.m_ScreenSummary.FirstProblemName());
}

TEST_F(MessageSwitchTest, TheGeneralAndTextRowsReadBackUnchanged)
{
    CMessageSwitchFileRecord record;
    // The general row is exported once, before the loop, and imported on each pass. It does not
    // depend on where the texts come from.
    const std::string general = Row([&](CCsvFile& out) { return record.ExportCsvGeneral(&m_switch, 0, out, 3); });
    EXPECT_NE(std::string::npos, general.find("T20063,D300")) << general;
    DesignType(m_switch) = 0;
    TextColour(m_switch) = 9 * 0x010101u;
    for (const uint32_t fromMessages : {0u, 1u})
    {
        m_switch.MessageTextFlag() = fromMessages;
        const std::string texts = Row([&](CCsvFile& out) { return record.ExportCsvTexts(&m_switch, 0, out, 3); });
        MessageSwitchRecord read(m_switch);
        read.SwitchAddressHandle() = 0;
        // The entries are emptied but not removed, because the import refuses a row whose number
        // of messages differs from the switch's.
        for (int i = 0; i < read.m_Entries.GetSize(); ++i)
            read.m_Entries[i] = TextBlockRecord();
        CCsvFile in;
        CsvRows::Load(m_folder, texts, in);
        EXPECT_TRUE(record.ImportCsvTexts(&read, 0, in, 3)) << texts;
        for (const CCsvFileError& error : in.GetErrors())
            ADD_FAILURE() << texts << ": column " << error.m_Column << ", error " << error.m_MessageId;
        for (int i = 0; i < 2; ++i)
        {
            TextBlockRecord& sent = m_switch.m_Entries[i];
            TextBlockRecord& got = read.m_Entries[i];
            EXPECT_EQ(sent.EntryFlag(), got.EntryFlag()) << texts;
            // Colours are compared for a message with its own colours only. For the other one the
            // flag is what has to survive.
            if (sent.EntryFlag() == 1)
            {
                EXPECT_EQ(sent.FirstColour(), got.FirstColour()) << texts;
                EXPECT_EQ(sent.SecondColour(), got.SecondColour()) << texts;
            }
            // The row carries one source at a time: message numbers when the texts come from the
            // message file, the texts themselves otherwise.
            if (fromMessages == 1)
                EXPECT_EQ(sent.MessageNumber(), got.MessageNumber()) << texts;
            else
                EXPECT_EQ(std::string(sent.EntryText()), std::string(got.EntryText())) << texts;
        }
        EXPECT_EQ(9 * 0x010101u, TextColour(read));
        CCsvFile addresses;
        CsvRows::Load(m_folder, general, addresses);
        EXPECT_TRUE(record.ImportCsvGeneral(&read, 0, addresses, 3)) << general;
        // The handle was set to 0 in the copy and the texts row does not restore it, so this shows
        // that the general row's D300 was turned back into a handle.
        EXPECT_EQ(m_switch.SwitchAddressHandle(), read.SwitchAddressHandle());
    }
}

TEST_F(MessageSwitchTest, ARowOfAnotherNumberOfMessagesIsRefusedAndEmptyColoursStandForTheirNames)
{
    m_switch.MessageTextFlag() = 0;
    DesignType(m_switch) = 0;
    CMessageSwitchFileRecord record;
    const std::string texts = Row([&](CCsvFile& out) { return record.ExportCsvTexts(&m_switch, 0, out, 3); });
    MessageSwitchRecord three(m_switch);
    // The row still describes two messages, so the switch now has one more than the row gives. The
    // import has to refuse it and leave the third message as it was.
    three.m_Entries.Add(Message("c", 0, 0, 0, 1));
    CCsvFile in;
    CsvRows::Load(m_folder, texts, in);
    EXPECT_FALSE(record.ImportCsvTexts(&three, 0, in, 3));
    ASSERT_EQ(1u, in.GetErrors().size());
    EXPECT_EQ(25034, in.GetErrors()[0].m_MessageId);
    EXPECT_EQ(3, three.m_Entries.GetSize()) << "the number of messages never changes";
    EXPECT_EQ("c", std::string(three.m_Entries[2].EntryText()));

    // The second message: no first colour, a second one named.
    const size_t second = texts.find("\"longer");
    ASSERT_NE(std::string::npos, second) << texts;
    // The search goes to the closing quote first and then to the comma after it, where the
    // message's colour columns begin.
    const size_t colours = texts.find(',', texts.find('"', second + 1));
    // The columns up to the next title are replaced by an empty first colour and 012 as the
    // second.
    const std::string named = texts.substr(0, colours) + ",,012" + texts.substr(texts.find(",T20136"));
    CCsvFile again;
    CsvRows::Load(m_folder, named, again);
    MessageSwitchRecord read(m_switch);
    EXPECT_TRUE(record.ImportCsvTexts(&read, 0, again, 3)) << named;
    // The message had no colours of its own. One named colour is enough to set the flag, and the
    // former first colour 12 gives way to 0.
    EXPECT_EQ(1u, read.m_Entries[1].EntryFlag()) << named;
    EXPECT_EQ(0u, read.m_Entries[1].FirstColour()) << "an empty first colour is colour 000";
    EXPECT_EQ(12 * 0x010101u, read.m_Entries[1].SecondColour());
}

TEST_F(MessageSwitchTest, ANameTooLongForTheHeadIsRefused)
{
    m_switch.NameText() = CString(std::string(240, 'n').c_str());
    // The answerer has to be in place before Saved runs, as the refusal opens a message box before
    // the archive error is raised.
    MessageBoxAnswerer boxes;
    EXPECT_TRUE(ArchiveImage::RaisesArchiveError([&] { Saved(); }, -1));
    EXPECT_EQ(1u, boxes.Count()) << "the part is named to the user";
}
} // namespace MessageSwitchRecordTests
