// The message display record: its bytes against the layout table on a base and a library screen,
// counts beyond its tables, the editor conversions, the text laid out in the design's text area, a
// text from the message file, picture and plain designs, cross references and used tags, and its
// general, text and design rows.
#include "Records/InputsAndDisplays/CMessageDisplayFileRecord.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "ArchiveImage.h"
#include "CArchiveException.h"
#include "CCrossRefRegistry.h"
#include "CCsvFile.h"
#include "CUsedTagSet.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/FontManager/PanelFontRequest.h"
#include "Contracts/MessageManager/MessageManagerMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "CsvRows.h"
#include "DesignDoubles.h"
#include "DeviceManagerDouble.h"
#include "ExpectedBytes.h"
#include "LoadedEditorRecord.h"
#include "MessageBoxAnswerer.h"
#include "RecordKindRows470.h"
#include "RecordingWindow.h"
#include "Records/Messages/TextFontRecord.h"
#include "Records/InputsAndDisplays/NumericEditorFields.h"
#include "Records/ScreenObjects/MessageDisplayRecord.h"
#include "ServiceDoubles.h"
#include "TempFolder.h"
#include "TriggerConditionDouble.h"

using namespace NumericEditorFields;

namespace MessageDisplayRecordTests
{
std::string Store(CFileRecord& record)
{
    return ArchiveImage::Store([&](CArchive& ar) { record.Serialize(ar); });
}

// Fonts 5 and 6 are stored as type 3 with the code 8 (a cell of 16 dots, 8 x 16 characters); font 6
// writes code page 932.
LRESULT AnswerFonts(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_FONT_DESCRIBE_FONT_TYPE)
    {
        // The request is a record passed by its address: the font number is read out of it and the
        // answer is written back into the same object.
        ScreenRecord& request = *reinterpret_cast<ScreenRecord*>(lParam);
        const int32_t font = PanelFontRequest::FontNumber(request);
        // For any other font number the answer is 0 and the request stays untouched.
        if (font != 5 && font != 6)
            return 0;
        PanelFontDescription description;
        // The tests rely on these numbers: code 8 is stored as size code 2, and the width of 8 and
        // height of 16 are the units of every text extent checked below.
        description.code = 8;
        description.cell = 16;
        description.width = 8;
        description.height = 16;
        PanelFontRequest::WriteDescription(request, description);
        PanelFontRequest::WriteFontType(request, 3);
        return 1;
    }
    // Fonts are found by their type byte alone; the code above it names one of several of a type.
    if (message == WM_FONT_FIND_NUMBER_OF_TYPE && (wParam & 0xFF) == 3)
    {
        *reinterpret_cast<int32_t*>(lParam) = 5;
        return 1;
    }
    if (message == WM_FONT_GET_FONT_CODE_PAGE)
    {
        *reinterpret_cast<int32_t*>(lParam) = wParam == 6 ? 932 : 0;
        return 1;
    }
    return 0;
}

// Message n reads "Message <n>\@".
LRESULT AnswerMessages(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_MSGM_GET_MESSAGE)
        return 0;
    // The doubled backslash is one character in the text, so message 7 reads "Message 7" followed
    // by a backslash and an at sign, the placeholder for a value.
    reinterpret_cast<TextFontRecord*>(lParam)->m_Text.Format("Message %u\\@", static_cast<unsigned>(wParam));
    return 1;
}

// Holds an editor display with a two-letter text in font 5 and a frame from (0, 0) to (100, 60),
// together with doubles that answer for fonts and messages. Tests change the display, convert it
// with Saved and read it back with Loaded; AddValue appends the values that the placeholders in
// the text show.
class MessageDisplayTest : public ::testing::Test
{
protected:
    MessageDisplayTest()
    {
        // The slot is pointed at this fixture's own font window, whose answers give the cell sizes
        // that the layout tests need. One test further down points the slot at the service
        // double's window instead.
        m_services.m_process.Table().RegisterSlot(SLOT_FONT_MANAGER, m_fonts.Handle());
        m_services.m_process.Table().RegisterSlot(SLOT_MESSAGE_MANAGER, m_messages.Handle());
        m_display.NameText() = "Msg";
        m_display.m_StartPoint = CPoint(0, 0);
        m_display.m_EndPoint = CPoint(100, 60);
        Font1(m_display) = 5;
        m_display.DisplayText() = "ab";
    }

    CMessageDisplayFileRecord Saved(int screenKind = 0)
    {
        CMessageDisplayFileRecord record;
        record.SetScreenKind(screenKind);
        record.FromEditorObject(m_display);
        return record;
    }

    MessageDisplayRecord Loaded(CMessageDisplayFileRecord& saved) { return LoadedEditorRecord<MessageDisplayRecord>(saved); }

    void AddValue(uint32_t number, uint8_t words)
    {
        // The address gets a name made from its number, such as D100, by which it can be written
        // to a row. The word count decides how many characters the value adds to the text, two for
        // each word.
        MessageItem item;
        item.AddressHandle() = m_devices.Add(1, 0, number, 255, "D" + std::to_string(number));
        item.Number() = words;
        m_display.m_Variables.Add(item);
    }

    // The doubles below take m_process from this member, and the trigger condition double takes
    // the device double as well, so the order of the declarations has to stay.
    ServiceDoubles m_services;
    DesignDoubles m_designs{m_services.m_process};
    DeviceManagerDouble m_devices{m_services.m_process};
    TriggerConditionDouble m_conditions{m_services.m_process, m_devices};
    RecordingWindow m_fonts{AnswerFonts};
    RecordingWindow m_messages{AnswerMessages};
    MessageDisplayRecord m_display;
    TempFolder m_folder;
};

// A display filled field by field; the display condition without text (file code 3).
CMessageDisplayFileRecord FilledDisplay(int screenKind)
{
    CMessageDisplayFileRecord display;
    display.SetScreenKind(screenKind);
    // The filled fields and the bytes from rows470::MessageDisplayBytes describe the same display,
    // so a change to one needs the same change to the other.
    rows470::FillMessageDisplay(display, screenKind == 2);
    return display;
}

std::string FilledDisplayBytes(bool library)
{
    return rows470::MessageDisplayBytes(library);
}

TEST_F(MessageDisplayTest, StoredBytesFollowTheLayoutAndComeBackOnBaseAndLibraryScreens)
{
    for (const int screenKind : {0, 2})
    {
        CMessageDisplayFileRecord display = FilledDisplay(screenKind);
        const std::string expected = FilledDisplayBytes(screenKind == 2);
        EXPECT_EQ(expected, Store(display)) << screenKind;
        EXPECT_EQ(expected.size(), display.GetRecordSize()) << screenKind;

        CMessageDisplayFileRecord loaded;
        // The kind must be set before the load, because the stored form of a library screen
        // differs and the bytes do not name it.
        loaded.SetScreenKind(screenKind);
        ArchiveImage::Load(expected, [&](CArchive& ar) { loaded.Serialize(ar); });
        EXPECT_EQ(expected, Store(loaded)) << screenKind;
        EXPECT_EQ(expected, Store(*std::make_unique<CMessageDisplayFileRecord>(loaded))) << "a copy stores the same";
        MessageDisplayRecord back;
        // The level pair is read from the loaded record on its own, without a full conversion. A
        // library screen keeps the level's second byte and gives 0x105, while a base screen has
        // only the low byte, 5.
        loaded.GetLevelPair(back);
        EXPECT_EQ(screenKind == 2 ? 0x105 : 5, LevelB(back)) << screenKind;
    }
}

TEST_F(MessageDisplayTest, CountsBeyondTheTablesFailTheLoadAndTheSave)
{
    // The offsets are 46 for the number of values and 86 for a design count. They fit this filled
    // display only, so a change to the blocks in front of them or to the name moves them.
    const size_t valueCount = 12 + 12 + 20 + 2;
    const size_t countB = 12 + 12 + 20 + 42;
    for (const auto& [offset, value] : {std::pair{valueCount, 17}, std::pair{countB, 21}})
    {
        CMessageDisplayFileRecord display = FilledDisplay(0);
        std::string bytes = Store(display);
        // Checked with an assertion that ends the test, because the next line writes at this
        // offset and must not do so past the end.
        ASSERT_GT(bytes.size(), offset);
        bytes[offset] = static_cast<char>(value);
        CMessageDisplayFileRecord loaded;
        EXPECT_TRUE(ArchiveImage::RaisesArchiveError(
            [&] { ArchiveImage::Load(bytes, [&](CArchive& ar) { loaded.Serialize(ar); }); },
            CArchiveException::badIndex))
            << offset;
    }
    // Seventeen values are one more than the record's sixteen slots.
    for (uint32_t i = 0; i < 17; ++i)
        AddValue(100 + i, 1);
    {
        // The failing save shows a message box, which the answerer closes so that the test does
        // not wait for a user. The count proves that it appears exactly once.
        MessageBoxAnswerer boxes;
        EXPECT_TRUE(ArchiveImage::RaisesArchiveError([&] { Saved(); }, -1)) << "seventeen values do not fit the slots";
        EXPECT_EQ(1u, boxes.Count());
    }
    // The values are cut back to the sixteen that fit, so the long name is now the only reason for
    // the save to fail.
    m_display.m_Variables.SetSize(16);
    m_display.NameText() = CString(std::string(250, 'n').c_str());
    // A new answerer starts its count at zero, so the box of the first failure is not counted
    // again.
    MessageBoxAnswerer boxes;
    EXPECT_TRUE(ArchiveImage::RaisesArchiveError([&] { Saved(); }, -1)) << "a name too long for the head";
    EXPECT_EQ(1u, boxes.Count());
}

TEST_F(MessageDisplayTest, TheEditorFieldsConvertBothWays)
{
    m_display.m_Comment = "note";
    HeadFlag(m_display) = 1;
    m_display.PartsRecord::m_HorizontalAlignment = 5; // horizontal alignment
    VerticalAlign(m_display) = 8;
    m_display.MessageNumber() = static_cast<uint32_t>(-3);
    // The level needs more than one byte, which a base screen does not keep: 0x107 is stored as 7.
    LevelB(m_display) = 0x107;
    StyleCode(m_display) = 3;
    MagnifyX(m_display) = 0;
    MagnifyY(m_display) = 9;
    m_display.m_MessageOption = 1; // the second text flag
    m_display.DataPartsRecord::m_field11 = {2, 0, 0}; // body mode 2
    m_display.m_PlacementOption = 1;                  // the display page's fixed placement
    m_display.DataPartsRecord::m_field10[1] = 6;     // tail byte
    TextColour(m_display) = 9 * 0x010101u;
    PlateColour(m_display) = 10 * 0x010101u;
    m_display.FirstColour() = 11 * 0x010101u;
    m_display.SecondColour() = 12 * 0x010101u;
    m_display.FirstAddressFlag() = 1;
    m_display.SecondAddressFlag() = 1;
    m_display.FirstAddressHandle() = m_devices.Add(1, 0, 200, 255);
    m_display.SecondAddressHandle() = m_devices.Add(1, 0, 201, 3);
    AddValue(100, 2);
    // The text holds one placeholder and one value was added, so both the piece count and the
    // value count must come out as 1.
    m_display.DisplayText() = "T=\\@";
    CMessageDisplayFileRecord record = Saved();
    EXPECT_EQ(0x99, record.m_Body.m_AlignmentBits);
    EXPECT_EQ(2, record.m_Body.m_StyleCode);
    EXPECT_EQ(0, record.m_Body.m_HorizontalScale) << "a half stays a half without a model conversion";
    EXPECT_EQ(1, record.m_Body.m_VerticalScale) << "codes above 8 are stored as 1";
    EXPECT_EQ(7, record.m_Body.m_Level) << "a base screen keeps the level's low byte";
    // Three switches share this byte: the message option and the use flags of the two control
    // addresses. All three are on, which gives 0x07.
    EXPECT_EQ(0x07, record.m_Tail.m_ControlFlags);
    EXPECT_EQ(0x01, record.m_Body.m_Flags & 0x01) << "the fixed placement is the body flag";
    EXPECT_EQ(2, record.m_Body.m_SizeCode) << "the font manager's code 8 is stored as 2";
    EXPECT_EQ(1, record.m_Body.m_PieceCount);
    EXPECT_EQ(1, record.m_Body.m_ValueCount);
    // The size counts both edge dots: 100 - 0 + 1 = 101 and 60 - 0 + 1 = 61.
    EXPECT_EQ(101, record.m_Body.m_Width);
    EXPECT_EQ(61, record.m_Body.m_Height);

    MessageDisplayRecord back = Loaded(record);
    EXPECT_EQ("note", std::string(back.m_Comment));
    EXPECT_EQ(1u, HeadFlag(back));
    EXPECT_EQ(5u, back.PartsRecord::m_HorizontalAlignment);
    EXPECT_EQ(8u, VerticalAlign(back));
    EXPECT_EQ(static_cast<uint32_t>(-3), back.MessageNumber());
    EXPECT_EQ(3, StyleCode(back));
    EXPECT_EQ(1u, back.m_MessageOption);
    // The message option and the flag for vertical text are separate. Only the option was set, so
    // this one must come back as 0.
    EXPECT_EQ(0u, back.Row3254Flag());
    EXPECT_EQ(2u, back.DataPartsRecord::m_field11[0]);
    EXPECT_EQ(1u, back.m_PlacementOption);
    EXPECT_EQ(6, back.DataPartsRecord::m_field10[1]);
    EXPECT_EQ(TextColour(m_display), TextColour(back));
    EXPECT_EQ(PlateColour(m_display), PlateColour(back));
    EXPECT_EQ(m_display.FirstColour(), back.FirstColour());
    EXPECT_EQ(m_display.SecondColour(), back.SecondColour());
    EXPECT_EQ(m_display.FirstAddressHandle(), back.FirstAddressHandle());
    EXPECT_EQ(m_display.SecondAddressHandle(), back.SecondAddressHandle());
    EXPECT_EQ(1u, back.FirstAddressFlag());
    EXPECT_EQ(1u, back.SecondAddressFlag());
    ASSERT_EQ(1, back.m_Variables.GetSize());
    EXPECT_EQ(m_display.m_Variables[0].AddressHandle(), back.m_Variables[0].AddressHandle());
    EXPECT_EQ(2, back.m_Variables[0].Number());
    EXPECT_EQ("T=\\@", std::string(back.DisplayText()));
    EXPECT_EQ(CPoint(100, 60), back.m_EndPoint);
    EXPECT_EQ(5, Font1(back));
}

// The design double's text area is the part less 4 on every side: (4, 4, 96, 56) for a part of
// 100 x 60; the font's cell is 8 x 16.
TEST_F(MessageDisplayTest, TheTextIsLaidOutInTheDesignsTextAreaByItsLinesFontAndAlignment)
{
    // Text at an edge starts one dot inside the area: three characters from 5 end at 5 + 24 - 1 =
    // 28. Centred text takes half its size to each side of the middle: (4 + 96) / 2 = 50 with a
    // width of 32 gives 34 to 66, and (4 + 56) / 2 = 30 gives 14 to 46. In the last row two lines
    // of 8 dots end at 95 and so start at 80.
    const struct
    {
        const char* text;
        int32_t font;
        uint32_t horizontal, vertical, verticalText;
        std::vector<uint8_t> words;
        int16_t startX, endX, anchorX, startY, endY, anchorY;
    } cases[] = {
        {"abc", 5, 0, 3, 0, {}, 5, 28, 5, 5, 20, 5},                 // 3 x 8 wide, 16 high
        {"ab\r\ncdef", 5, 1, 1, 0, {}, 34, 66, 50, 14, 46, 30},      // 32 x 32 centred
        {"v=\\@", 5, 2, 4, 0, {3}, 33, 95, 95, 40, 55, 55},          // the value adds 6 characters
        {"ab\r\ncd", 6, 5, 8, 1, {}, 34, 66, 34, 14, 46, 14},        // vertical, two columns a line
        {"ab\r\ncd", 5, 7, 3, 1, {}, 80, 95, 80, 5, 36, 5},          // vertical, one column a line
    };
    for (const auto& c : cases)
    {
        m_display.DisplayText() = c.text;
        // The font matters for vertical text: font 6, with code page 932, takes 16 dots across for
        // a line, and font 5 takes 8. Two lines are therefore 32 dots wide in the fourth row and
        // 16 in the fifth.
        Font1(m_display) = c.font;
        m_display.PartsRecord::m_HorizontalAlignment = c.horizontal;
        VerticalAlign(m_display) = c.vertical;
        m_display.Row3254Flag() = c.verticalText;
        // A magnification of 1 in both directions keeps the character at 8 x 16 dots, on which the
        // expected numbers are based.
        MagnifyX(m_display) = MagnifyY(m_display) = 1;
        // The display is shared by all rows, so the value added for the third row has to go before
        // the next one is measured.
        m_display.m_Variables.RemoveAll();
        for (uint8_t words : c.words)
            AddValue(300, words);
        const CMessageDisplayFileRecord record = Saved();
        const MessageDisplayBody& body = record.m_Body;
        EXPECT_EQ(c.startX, body.m_StartX) << c.text;
        EXPECT_EQ(c.endX, body.m_EndX) << c.text;
        EXPECT_EQ(c.anchorX, body.m_AnchorX) << c.text;
        EXPECT_EQ(c.startY, body.m_StartY) << c.text;
        EXPECT_EQ(c.endY, body.m_EndY) << c.text;
        EXPECT_EQ(c.anchorY, body.m_AnchorY) << c.text;
        // The text area depends on the part and the design alone and must be the same in every
        // row, whatever the text, font or alignment.
        EXPECT_EQ((std::array<int16_t, 4>{4, 4, 96, 56}), record.m_Tail.m_TextArea) << c.text;
    }
}

TEST_F(MessageDisplayTest, AMessageFromTheMessageFileIsCutAndMeasuredButNotStored)
{
    m_display.MessageTextFlag() = 1;
    m_display.MessageNumber() = 7;
    // One word adds two characters to the nine of "Message 7", which makes the eleven that the
    // width below is measured by.
    AddValue(100, 1);
    CMessageDisplayFileRecord record = Saved();
    EXPECT_EQ(1, record.m_Body.m_FromMessages);
    EXPECT_EQ(7, record.m_Body.m_MessageNumber);
    EXPECT_EQ(1, record.m_Body.m_PieceCount) << "\"Message 7\" before its placeholder";
    EXPECT_TRUE(record.m_MessageText.IsEmpty()) << "the panel takes the text from the message file";
    EXPECT_EQ(4 + 8 * 11, record.m_Body.m_EndX) << "eleven characters of 8 dots after the area's left";
    // The text is left out of the bytes, and the reported size has to leave it out as well.
    EXPECT_EQ(Store(record).size(), record.GetRecordSize());
}

TEST_F(MessageDisplayTest, APictureOrNoDesignStoresNoColourNorItems)
{
    PlateColour(m_display) = 10 * 0x010101u;
    m_display.SecondColour() = 12 * 0x010101u;
    DesignType(m_display) = 1;
    DesignPicture1(m_display) = 3;
    DesignPicture2(m_display) = 4;
    CMessageDisplayFileRecord record = Saved();
    // Both colours are replaced by 248 in the record only. The editor display keeps 10 and 12, so
    // the plate colour is back when the design type returns to 0 further down.
    EXPECT_EQ(248, record.m_Body.m_PlateColour);
    EXPECT_EQ(248, record.m_Tail.m_Colour2);
    EXPECT_EQ(0, record.m_Body.m_CountA + record.m_Body.m_CountB);
    EXPECT_EQ(3, record.m_Body.m_DesignKind1);
    EXPECT_EQ(3, record.m_Body.m_DesignKind2);
    // The design double gives a picture's file the number 100 plus the picture, so 103 is picture
    // 3. This record keeps the first picture, where the calendar and the character input keep the
    // second.
    EXPECT_EQ(103, record.m_Body.m_DesignWord) << "the first picture's file number stays";
    MessageDisplayRecord back = Loaded(record);
    EXPECT_EQ(1, DesignType(back));
    EXPECT_EQ(3u, DesignPicture1(back));

    // Type 2 is the case without a design. The pictures are still set in the editor display, so
    // the zeros below show that the type decides and not the leftover picture numbers.
    DesignType(m_display) = 2;
    record = Saved();
    EXPECT_EQ(0, record.m_Body.m_DesignKind1);
    EXPECT_EQ(0, record.m_Body.m_DesignWord);
    MessageDisplayRecord plain = Loaded(record);
    EXPECT_EQ(2, DesignType(plain));

    // Back to a drawn design: the design number, the item counts and the plate colour must all be
    // stored again after the two types that leave them out.
    DesignType(m_display) = 0;
    record = Saved();
    EXPECT_EQ(DesignDoubles::kDesignNumber, record.m_Body.m_DesignWord);
    EXPECT_EQ(2, record.m_Body.m_CountB);
    EXPECT_EQ(1, record.m_Body.m_CountA);
    EXPECT_EQ(10, record.m_Body.m_PlateColour);
    // The returned record is not needed. The call is made for its side effect, since loading hands
    // the stored design to the design double, which is checked next.
    Loaded(record);
    EXPECT_EQ(2, m_designs.m_applied.m_FirstCount) << "the design goes back to the representation manager";
}

TEST_F(MessageDisplayTest, CrossReferencesAndUsedTagsNameTheValuesAndTheControlAddressesInUse)
{
    CMessageDisplayFileRecord display = FilledDisplay(0);
    CCrossRefRegistry registry;
    // Only the width is too small for the display; the height of 240 is ample. The display still
    // counts once as outside, so one exceeded direction is enough.
    registry.m_ScreenSummary.ScreenWidth() = 30;
    registry.m_ScreenSummary.ScreenHeight() = 240;
    EXPECT_TRUE(display.AddCrossReferences(0, registry));
    EXPECT_EQ(4u, registry.TagUses().size()) << "two values and both control addresses";
    EXPECT_EQ(1u, registry.m_ScreenSummary.OutsideCount()) << "40 wide is past a 30-dot screen";
    EXPECT_EQ(2 + 1 + 2 + 1, registry.m_ScreenSummary.m_FirstAddresses.GetCount())
        << "the values' words, two words of the first control address, one of the second";
    ASSERT_EQ(1u, registry.SecurityUses().size());
    EXPECT_EQ(5, registry.SecurityUses()[0]->m_GroupNumber) << "the level";
    CUsedTagSet used;
    display.CollectUsedTagRefs(used);
    EXPECT_EQ(6u, used.GetCount());

    // With bit 0x01 clear the second control address is out of use, although its address is still
    // in the record. The first one stays in use but is emptied on the next line, which has to be
    // reported as a problem.
    display.m_Tail.m_ControlFlags = 0x06;
    display.m_ControlAddress1 = {};
    CCrossRefRegistry missing;
    display.AddCrossReferences(0, missing);
    EXPECT_EQ(1u, missing.m_ScreenSummary.AddressProblemCount()) << "a first control address in use but empty";
    EXPECT_STREQ("Msg", missing.m_ScreenSummary.FirstProblemName());
    // A new set is used, because the six entries of the first one would hide which tags are still
    // collected.
    CUsedTagSet fewer;
    display.CollectUsedTagRefs(fewer);
    EXPECT_EQ(3u, fewer.GetCount()) << "the second control address is not in use";
}

TEST_F(MessageDisplayTest, TheGeneralRowTakesBackEveryAddressItWrites)
{
    // The word counts alternate between 1 for the even places and 2 for the odd ones, so value 1
    // and value 9 both start with two words.
    for (uint32_t i = 0; i < 10; ++i)
        AddValue(100 + i, static_cast<uint8_t>(1 + i % 2));
    m_display.FirstAddressFlag() = 1;
    m_display.FirstAddressHandle() = m_devices.Add(1, 0, 200, 255, "D200");
    CMessageDisplayFileRecord record;
    const std::string path = m_folder.File("general.csv");
    {
        CCsvFile out;
        out.SetSeparator(",");
        ASSERT_TRUE(out.OpenForWrite(path.c_str()));
        EXPECT_TRUE(record.ExportCsvGeneral(&m_display, 0, out, 1));
    }
    const std::string written = TempFolder::Read(path);
    // The copy is cut to its first three values and loses its first control address, so the import
    // has to restore seven values and that address. The row carries no word counts: value 1 is
    // still in the list and keeps its two words, while value 9 is created anew and gets one.
    MessageDisplayRecord read(m_display);
    read.m_Variables.SetSize(3);
    read.FirstAddressHandle() = 0;
    {
        CCsvFile in;
        CsvRows::Load(m_folder, written.substr(0, written.size() - 2), in);
        EXPECT_TRUE(record.ImportCsvGeneral(&read, 0, in, 1)) << written;
        for (const CCsvFileError& error : in.GetErrors())
            ADD_FAILURE() << written << ": column " << error.m_Column << ", error " << error.m_MessageId;
    }
    ASSERT_EQ(10, read.m_Variables.GetSize()) << "all ten, not eight";
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(m_display.m_Variables[i].AddressHandle(), read.m_Variables[i].AddressHandle()) << i;
    EXPECT_EQ(1, read.m_Variables[9].Number()) << "a new value takes one word";
    EXPECT_EQ(2, read.m_Variables[1].Number()) << "a value read again keeps its words";
    EXPECT_EQ(m_display.FirstAddressHandle(), read.FirstAddressHandle());

    // Builds the same row without addresses: the text up to and including the six characters of
    // the label T20065, followed directly by the part that starts with the comma before T20084.
    const size_t list = written.find("T20065");
    ASSERT_NE(std::string::npos, list);
    const size_t control = written.find(",T20084");
    std::string none = written.substr(0, list + 6) + written.substr(control);
    none = none.substr(0, none.size() - 2);
    CCsvFile in;
    CsvRows::Load(m_folder, none, in);
    // The record still has the ten values from the first import, so an empty list afterwards shows
    // that the row removes them and does not merely add none.
    EXPECT_TRUE(record.ImportCsvGeneral(&read, 0, in, 1)) << none;
    EXPECT_EQ(0, read.m_Variables.GetSize()) << "no address empties the list";
}

TEST_F(MessageDisplayTest, TheTextAndDesignRowsReadBackUnchanged)
{
    // The rows need a font window that answers from the two tables filled below, so the slot is
    // moved from the fixture's own window to the one of the service doubles.
    m_services.m_process.Table().RegisterSlot(SLOT_FONT_MANAGER, m_services.m_fonts.Handle());
    m_services.m_colourTexts = {{0, "Black"}, {7, "White"}, {9, "Grey"}};
    // The two tables must mirror each other: the export turns font 5 into type 3, and the import
    // has to find font 5 again for type 3.
    m_services.m_typeOfFont = {{5, 3}};
    m_services.m_fontOfType = {{3, 5}};
    m_display.m_StartPoint = CPoint(40, 60);
    m_display.m_EndPoint = CPoint(100, 90);
    DesignType(m_display) = 0;
    m_display.PartAppearanceRecord::m_DesignNumbers = {0, 14};
    m_display.m_Colour1 = 7 * 0x010101u;
    m_display.PartAppearanceRecord::m_OnColour2 = 0;
    m_display.PartAppearanceRecord::m_OnFillPattern = 2;
    m_display.m_Colour2 = 0;
    m_display.PartAppearanceRecord::m_OffColour2 = 7 * 0x010101u;
    m_display.PartAppearanceRecord::m_OffFillPattern = 5;
    PlateColour(m_display) = 7 * 0x010101u;
    TextColour(m_display) = 9 * 0x010101u;
    m_display.DisplayText() = "Line 1\r\nLine \\@";
    CMessageDisplayFileRecord record;
    // Each entry pairs an export with the import that reads its row. The text row appears twice,
    // because the fromMessages flag decides whether it carries the text itself or a message
    // number.
    const struct
    {
        const char* name;
        uint32_t fromMessages;
        std::function<BOOL(CCsvFile&)> write;
        std::function<BOOL(MessageDisplayRecord&, CCsvFile&)> read;
    } rows[] = {
        {"text", 0, [&](CCsvFile& out) { return record.ExportCsvTexts(&m_display, 0, out, 2); },
         [&](MessageDisplayRecord& read, CCsvFile& in) { return record.ImportCsvTexts(&read, 0, in, 2); }},
        {"message number", 1, [&](CCsvFile& out) { return record.ExportCsvTexts(&m_display, 0, out, 2); },
         [&](MessageDisplayRecord& read, CCsvFile& in) { return record.ImportCsvTexts(&read, 0, in, 2); }},
        {"design", 0, [&](CCsvFile& out) { return record.ExportCsvDesign(&m_display, 0, out, 2); },
         [&](MessageDisplayRecord& read, CCsvFile& in) { return record.ImportCsvDesign(&read, 0, in, 2); }},
    };
    for (const auto& row : rows)
    {
        m_display.MessageTextFlag() = row.fromMessages;
        // The number is set for every entry, also where the display has its own text, in which
        // case it is not compared.
        m_display.MessageNumber() = 42;
        const std::string path = m_folder.File("rows.csv");
        {
            CCsvFile out;
            out.SetSeparator(",");
            ASSERT_TRUE(out.OpenForWrite(path.c_str()));
            EXPECT_TRUE(row.write(out)) << row.name;
        }
        const std::string written = TempFolder::Read(path);
        CCsvFile in;
        CsvRows::Load(m_folder, written.substr(0, written.size() - 2), in);
        // The import starts from a new record that has only the name and the design type, so the
        // text, number, colours and frame compared below must come from the row.
        MessageDisplayRecord read;
        read.NameText() = "Msg";
        DesignType(read) = 0;
        EXPECT_TRUE(row.read(read, in)) << row.name << ": " << written;
        for (const CCsvFileError& error : in.GetErrors())
            ADD_FAILURE() << row.name << ": error " << error.m_MessageId << " at " << error.m_Column;
        if (std::string(row.name) == "design")
        {
            EXPECT_EQ(m_display.m_StartPoint, read.m_StartPoint);
            EXPECT_EQ(m_display.m_EndPoint, read.m_EndPoint);
            EXPECT_EQ(PlateColour(m_display), PlateColour(read));
            // The design row is checked by its frame and plate colour alone, so the text checks
            // that follow are skipped for it.
            continue;
        }
        EXPECT_EQ(row.fromMessages, read.MessageTextFlag()) << row.name;
        EXPECT_EQ(TextColour(m_display), TextColour(read)) << row.name;
        // Only one of the two is compared: the message number for a display that takes its text
        // from the messages, and otherwise the text, with its line break and placeholder intact.
        if (row.fromMessages == 1)
            EXPECT_EQ(42u, read.MessageNumber());
        else
            EXPECT_EQ("Line 1\r\nLine \\@", std::string(read.DisplayText()));
    }
}
} // namespace MessageDisplayRecordTests
