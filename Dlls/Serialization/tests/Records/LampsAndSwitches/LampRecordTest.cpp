// The lamp record: its bytes against the layout table on a base and a library screen, the editor
// conversions of modes, designs, codes and security, the label's place for a variable-height font,
// a name too long for the kind block, a design count beyond its list, its cross references and used
// tags, and its general, text and design rows.
#include "Records/LampsAndSwitches/CLampFileRecord.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "ArchiveImage.h"
#include "CArchiveException.h"
#include "CCrossRefRegistry.h"
#include "CCsvFile.h"
#include "CUsedTagSet.h"
#include "CsvRows.h"
#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "DesignDoubles.h"
#include "DeviceManagerDouble.h"
#include "ExpectedBytes.h"
#include "LoadedEditorRecord.h"
#include "MessageBoxAnswerer.h"
#include "PictureNumberAnswers.h"
#include "RecordingWindow.h"
#include "Records/ScreenObjects/LampRecord.h"
#include "ServiceDoubles.h"
#include "TempFolder.h"
#include "TriggerConditionDouble.h"

namespace LampRecordTests
{
// Every test here takes one of two ways into the lamp's file record: filled field by field and
// compared with bytes written out by hand, or converted from the fixture's editor lamp by Saved
// and back by Loaded. Store turns a record into its archive bytes, which are loaded again,
// measured against GetRecordSize or damaged on purpose. The fixture's doubles answer what the
// conversions ask about fonts, devices, conditions and pictures, so a test sets their tables
// before it saves. The row tests write a CSV file to the temporary folder and import it into a
// second lamp, where the compared fields were reset or never set.
std::string Store(CFileRecord& record)
{
    return ArchiveImage::Store([&](CArchive& ar) { record.Serialize(ar); });
}

// The members are declared in the order they depend on each other: the device double needs the
// process of m_services, and the condition double needs both. Moving m_services down would hand
// the others an object not yet constructed.
class LampTest : public ::testing::Test
{
protected:
    LampTest()
    {
        // The picture window answers for the picture manager through this slot. Without it the
        // conversion of a picture design would have nobody to ask for a picture's reference.
        m_services.m_process.Table().RegisterSlot(SLOT_PICTURE_MANAGER, m_pictures.Handle());
        m_lamp.NameText() = "Pilot";
        m_lamp.m_StartPoint = CPoint(10, 20);
        // The end point belongs to the lamp: 49 - 10 + 1 gives a width of 40 and 39 - 20 + 1 a
        // height of 20.
        m_lamp.m_EndPoint = CPoint(49, 39);
    }

    // The screen kind is set before the conversion because the conversion depends on it: a library
    // screen takes the whole user group value into its own block.
    CLampFileRecord Saved(int screenKind = 0)
    {
        CLampFileRecord record;
        record.SetScreenKind(screenKind);
        record.FromEditorObject(m_lamp);
        return record;
    }

    LampRecord Loaded(CLampFileRecord& saved) { return LoadedEditorRecord<LampRecord>(saved); }

    ServiceDoubles m_services;
    DeviceManagerDouble m_devices{m_services.m_process};
    TriggerConditionDouble m_conditions{m_services.m_process, m_devices};
    RecordingWindow m_pictures{AnswerPictureNumbers};
    LampRecord m_lamp;
    TempFolder m_folder;
};

// A lamp filled field by field; conditions without text (file code 3).
CLampFileRecord FilledLamp(int screenKind)
{
    CLampFileRecord lamp;
    lamp.SetScreenKind(screenKind);
    lamp.m_PartHeader.m_Head.m_Number = 4;
    lamp.m_ObjectName = "Pilot";
    lamp.m_ObjectComment = "red";
    lamp.m_Kind.m_Head.m_Number = 2;
    lamp.m_Kind.m_CommentFlag = 1;
    // The inner braces are an address in the order device, 0, bit, 0, number, so this is device 1,
    // number 100, bit 3. The 3 after them is the file code.
    lamp.m_OperationCondition = {{1, 0, 3, 0, 100}, 3, 0, 0};
    lamp.m_DisplayCondition = {{0, 0, 255, 0, 0}, 3, 0, 0};
    // The area holds the width and height less one, 39 and 19 for a lamp of 40 by 20.
    lamp.m_State.m_AreaWidth = 39;
    lamp.m_State.m_AreaHeight = 19;
    lamp.m_State.m_LampFlags = 0x07;
    lamp.m_State.m_StateRef = {1, 0, 5, 0, 200};
    lamp.m_State.m_Width = 40;
    lamp.m_State.m_Height = 20;
    lamp.m_State.m_DesignValue2 = 7;
    lamp.m_State.m_DesignValue1 = 7;
    // The counts and lists pair crosswise: m_CountA is the length of m_DesignListB and m_CountB
    // that of m_DesignListA. Here that is one entry and two, and list B comes first in the bytes.
    lamp.m_State.m_CountA = 1;
    lamp.m_State.m_CountB = 2;
    lamp.m_DesignListB[0] = 0x04030201;
    lamp.m_DesignListA = {0x08070605, 0x0C0B0A09};
    lamp.m_Colours = {4, 5, 0};
    lamp.m_Label.m_LabelX = 3;
    lamp.m_Label.m_LabelY = 4;
    lamp.m_Label.m_Security = 6;
    lamp.m_Label.m_Label1Size = 8;
    lamp.m_Library.m_Groups = 0x30;
    lamp.m_Label1Text = "On";
    lamp.m_Label2Text = "Off\r\nnow";
    return lamp;
}

// An address takes eight bytes: four single bytes and a 32-bit number. A bit of 255 means an
// address without a bit. The stream is returned so that a caller can go on with the fields that
// follow.
ExpectedBytes& Address(ExpectedBytes& bytes, uint8_t device, uint8_t bit, uint32_t number)
{
    return bytes.U8(device).U8(0).U8(bit).U8(0).U32(number);
}

// The bytes of FilledLamp, the library block only on a library screen.
std::string FilledLampBytes(bool library)
{
    ExpectedBytes bytes;
    bytes.U8(12).U8(2).U16(4).U32(0).U32(0);
    Address(bytes, 1, 3, 100).U8(3).U8(0).U16(0); // lamp condition
    // The first byte is the length of the whole kind block: 8 bytes of its own, "Pilot" with its
    // terminator padded to 8, and "red" padded to 4, which makes 20.
    bytes.U8(8 + 8 + 4).U8(12).U16(2).U32(1).PaddedText("Pilot").PaddedText("red");
    bytes.U16(0).U16(0).U16(39).U16(19).U8(0x07).U8(0).U16(0);
    // The last four bytes are the design source, the third option, then count A and count B. The
    // load test further down relies on count A standing 30 bytes into this block.
    Address(bytes, 1, 5, 200).U16(40).U16(20).U16(7).U16(7).U8(1).U8(1).U8(1).U8(2);
    bytes.U32(0x04030201).U32(0x08070605).U32(0x0C0B0A09);
    bytes.U8(4).U8(5).U16(0);
    // The size counts the condition that follows it, 8 bytes of address and 4 of code and padding,
    // and not these four bytes themselves.
    bytes.U16(12).U16(0); // the common condition's size
    Address(bytes, 0, 255, 0).U8(3).U8(0).U16(0);
    // FilledLamp leaves the font fields alone, so the two 1 bytes after the three zeros are what a
    // new record holds.
    bytes.U16(3).U16(4).U8(0).U8(0).U8(0).U8(1).U8(1).U8(0).U8(0).U8(0).U8(0).U8(0).U16(0);
    bytes.U8(0).U8(6).U16(0).U16(0).U16(0).U16(0).U16(8);
    if (library)
        bytes.U32(0x30).U32(0);
    bytes.PaddedText("On").PaddedText("Off\r\nnow");
    return bytes.Bytes();
}

// The expected bytes are built without the record's own code, so an error made alike in storing
// and loading still shows.
TEST_F(LampTest, StoredBytesFollowTheLayoutAndComeBackOnBaseAndLibraryScreens)
{
    for (const int screenKind : {0, 2})
    {
        CLampFileRecord lamp = FilledLamp(screenKind);
        const std::string expected = FilledLampBytes(screenKind == 2);
        EXPECT_EQ(expected, Store(lamp)) << screenKind;
        EXPECT_EQ(expected.size(), lamp.GetRecordSize()) << screenKind;

        CLampFileRecord loaded;
        // The bytes do not say whether the library block is present. The loading record must be
        // told the screen kind first, or it would take the block's 8 bytes for the start of the
        // label texts.
        loaded.SetScreenKind(screenKind);
        ArchiveImage::Load(expected, [&](CArchive& ar) { loaded.Serialize(ar); });
        EXPECT_EQ(expected, Store(loaded)) << screenKind;
        EXPECT_EQ("Off\r\nnow", std::string(loaded.m_Label2Text));
        EXPECT_EQ(0, loaded.m_LabelFontValid) << "font number 1 is no rendered font";
    }
}

TEST_F(LampTest, TheEditorFieldsConvertBothWays)
{
    m_lamp.LampKind() = 2;
    m_lamp.m_ReferenceHandle = m_devices.Add(1, 0, 100, 3, "X100.3");
    m_lamp.m_PartsOption1 = 1;
    m_lamp.LabelOptionFlag() = 1;
    m_lamp.DesignKind() = 0;
    // Only the first number is set. Both stored design values must still become 9.
    m_lamp.FirstDesignNumber() = 9;
    m_lamp.TextAttribute() = 3;
    // The whole 32-bit value is compared after the round trip, so a negative message number must
    // come back with its sign extended.
    m_lamp.FirstStateMessageNumber() = static_cast<uint32_t>(-2);
    m_lamp.m_OffStateText = "On";
    m_lamp.m_OnStateText = "Off";
    CLampFileRecord record = Saved();
    EXPECT_EQ(0x07, record.m_State.m_LampFlags) << "mode 2 and the first option";
    EXPECT_EQ(1, record.m_State.m_ThirdOption);
    EXPECT_EQ(9, record.m_State.m_DesignValue1);
    EXPECT_EQ(9, record.m_State.m_DesignValue2) << "a design stores its number twice";
    // The attribute is stored one lower than the editor holds it: 3 becomes 2 in the file and 3
    // again on the way back.
    EXPECT_EQ(2, record.m_Label.m_TextCode);
    EXPECT_EQ(40, record.m_State.m_Width);
    EXPECT_EQ(record.m_State.m_Width - 1, record.m_State.m_AreaWidth);

    const LampRecord back = Loaded(record);
    // The accessors return references that can be written through and are not const, hence the
    // casts on a const lamp.
    EXPECT_EQ(2u, const_cast<LampRecord&>(back).LampKind());
    EXPECT_EQ(m_lamp.m_ReferenceHandle, back.m_ReferenceHandle);
    EXPECT_EQ(CPoint(49, 39), back.m_EndPoint);
    EXPECT_EQ(3u, const_cast<LampRecord&>(back).TextAttribute());
    EXPECT_EQ(static_cast<uint32_t>(-2), const_cast<LampRecord&>(back).FirstStateMessageNumber());
    EXPECT_EQ("Off", std::string(back.m_OnStateText));
    EXPECT_EQ(1u, const_cast<LampRecord&>(back).LabelOptionFlag());
}

TEST_F(LampTest, CodesSecurityAndTheSecondDesignFollowTheirRules)
{
    // 5 is outside the attributes that can be stored. It falls back to code 0, which the editor
    // reads as attribute 1.
    m_lamp.TextAttribute() = 5;
    m_lamp.m_FirstUserGroup = static_cast<uint32_t>(-3);
    m_lamp.m_PartsOption2 = 1;
    m_lamp.DesignKind() = 0;
    m_lamp.FirstDesignNumber() = 4;
    CLampFileRecord record = Saved();
    EXPECT_EQ(0, record.m_Label.m_TextCode);
    EXPECT_EQ(0, record.m_Label.m_Security) << "a negative security value is stored as 0";
    LampRecord back = Loaded(record);
    EXPECT_EQ(1u, back.TextAttribute());
    EXPECT_EQ(4u, back.FirstDesignNumber());
    EXPECT_EQ(0u, back.SecondDesignNumber()) << "with the second option the second design is none";

    // 0x120 does not fit the single security byte of the label block. The library block has 32
    // bits for it, so nothing is cut off there.
    m_lamp.m_FirstUserGroup = 0x120;
    EXPECT_EQ(0x120u, Saved(2).m_Library.m_Groups) << "a library screen keeps the whole value";
}

TEST_F(LampTest, TwoPicturesAreStoredByTheirReferencesAndCountedAsUses)
{
    // Design kind 1 takes its numbers as pictures. The picture double answers 103 for picture 3
    // and 105 for picture 5, so the stored values can be told from the editor's numbers, and
    // loading has to turn them back.
    m_lamp.DesignKind() = 1;
    m_lamp.FirstDesignNumber() = 3;
    m_lamp.SecondDesignNumber() = 5;
    CLampFileRecord record = Saved();
    EXPECT_EQ(3, record.m_State.m_DesignSource);
    EXPECT_EQ(103, record.m_State.m_DesignValue1);
    EXPECT_EQ(105, record.m_State.m_DesignValue2);
    LampRecord back = Loaded(record);
    EXPECT_EQ(1, back.DesignKind());
    EXPECT_EQ(3u, back.FirstDesignNumber());
    EXPECT_EQ(5u, back.SecondDesignNumber());
}

TEST_F(LampTest, AVariableHeightLabelIsPlacedByItsPointSize)
{
    // Font 7 gets type 34, and it is this type that lands in m_FontNumber, not the 7. The 34
    // expected for the label's x below is a separate result that happens to be equal.
    m_services.m_typeOfFont[7] = 34;
    m_lamp.PanelFontNumber() = 7;
    m_lamp.PartsRecord::m_TextSize = 16;
    m_lamp.m_StartPoint = CPoint(0, 0);
    m_lamp.m_EndPoint = CPoint(100, 80);
    // The longest line has two characters and there are two lines. At size 16 the text is taken as
    // 2 x 16 = 32 wide and 2 x 2 x 16 = 64 high, which leaves 68 and 16 dots to be halved.
    m_lamp.m_OffStateText = "AB\r\nC";
    m_lamp.m_HorizontalAlignment = 5;
    m_lamp.m_VerticalAlignment = 8;
    CLampFileRecord record = Saved();
    EXPECT_EQ(34, record.m_Label.m_FontNumber);
    EXPECT_EQ(16, record.m_Label.m_HorizontalScale);
    EXPECT_EQ(0, record.m_Label.m_VerticalScale);
    EXPECT_EQ(34, record.m_Label.m_LabelX) << "(100 - 2 x 16) / 2";
    EXPECT_EQ(8, record.m_Label.m_LabelY) << "(80 - 2 lines x 2 x 16) / 2";
    // Five characters, counting the carriage return and line feed, and the terminator make 6
    // bytes, padded to 8.
    EXPECT_EQ(8u, record.m_Label.m_Label1Size) << "the padded first text, no bitmap part";
    EXPECT_EQ(Store(record).size(), record.GetRecordSize());
}

TEST_F(LampTest, ANameTooLongForTheKindBlockIsRefusedAndACountBeyondItsListFailsTheLoad)
{
    // The kind block's length is a single byte. 250 characters and a terminator pad to 252, and
    // with the block's own 8 bytes that is already 260, past 255.
    m_lamp.NameText() = CString(std::string(250, 'n').c_str());
    {
        // The answerer must exist before the save, since the refusal shows a message box that
        // would otherwise wait for a user.
        MessageBoxAnswerer boxes;
        EXPECT_TRUE(ArchiveImage::RaisesArchiveError([&] { Saved(); }, -1));
        ASSERT_EQ(1u, boxes.Count()) << "the part is named to the user";
    }
    CLampFileRecord lamp = FilledLamp(0);
    std::string bytes = Store(lamp);
    // Part header, lamp condition, kind block, name and comment come to 44 bytes, and count A is
    // 30 bytes into the state block, so it is byte 74. The assertion on the old value below
    // catches a layout change that moves it.
    const size_t countA = 12 + 12 + 8 + 8 + 4 + 30;
    ASSERT_EQ(1, bytes[countA]);
    // Only the count changes and the list does not grow. The load has to stop at the count itself,
    // before it fills entries past the end of the list.
    bytes[countA] = 21;
    CLampFileRecord loaded;
    EXPECT_TRUE(ArchiveImage::RaisesArchiveError([&] { ArchiveImage::Load(bytes, [&](CArchive& ar) { loaded.Serialize(ar); }); },
                                   CArchiveException::badIndex));
}

TEST_F(LampTest, TheGeneralRowNamesTheStateAddressInModeTwoOnlyAndReadsBackUnchanged)
{
    m_lamp.m_ReferenceHandle = m_devices.Add(1, 0, 100, 255, "D100");
    CLampFileRecord record;
    const auto generalRow = [&]
    {
        // Each call writes the same file anew. The inner scope ends the writer before the file is
        // read, as nothing else here closes it.
        const std::string path = m_folder.File("row.csv");
        {
            CCsvFile out;
            out.SetSeparator(",");
            EXPECT_TRUE(out.OpenForWrite(path.c_str()));
            EXPECT_TRUE(record.ExportCsvGeneral(&m_lamp, 0, out, 3));
        }
        return TempFolder::Read(path);
    };
    EXPECT_EQ(std::string::npos, generalRow().find("T20062"));
    m_lamp.LampKind() = 2;
    const std::string general = generalRow();
    // The row opens with the 3 passed as the last argument of the export, and the import is given
    // the same number.
    EXPECT_EQ(0u, general.find("3,T20012,Pilot,T20013,T20023,T20062,D100,")) << general;

    LampRecord read(m_lamp);
    // The copy starts with the right handle, so it is cleared. Only the address text in the row
    // can bring it back.
    read.m_ReferenceHandle = 0;
    CCsvFile in;
    // The last two characters are the line end and are cut off before the row is loaded as a
    // single line.
    CsvRows::Load(m_folder, general.substr(0, general.size() - 2), in);
    EXPECT_TRUE(record.ImportCsvGeneral(&read, 0, in, 3)) << general;
    for (const CCsvFileError& error : in.GetErrors())
        ADD_FAILURE() << general << ": column " << error.m_Column << ", error " << error.m_MessageId;
    EXPECT_EQ(m_lamp.m_ReferenceHandle, read.m_ReferenceHandle);
}

// The font manager names font 7 the one the panel cannot draw: both labels are rendered at the save.
TEST_F(LampTest, LabelsInAWindowsFontAreRenderedWithConsistentLengthsAndLoadAsSuch)
{
    m_services.m_typeOfFont[7] = RecordLabelSteps::kDefaultSystemFontKind;
    m_lamp.PanelFontNumber() = 7;
    m_lamp.SystemFontFlag() = 1;
    m_lamp.m_OffStateText = "Run\r\nnow";
    m_lamp.m_OnStateText = "Stop";
    // Each label is drawn with a font of its own, so both need a face name and a height.
    for (FontRecord* font : {&m_lamp.m_Font, &m_lamp.m_SecondFont})
    {
        lstrcpyA(font->m_LogFont.lfFaceName, "Arial");
        font->m_LogFont.lfHeight = 20;
    }
    CLampFileRecord record = Saved();
    // In this case the two scale bytes carry 255 and no size.
    EXPECT_EQ(255, record.m_Label.m_HorizontalScale);
    EXPECT_EQ(255, record.m_Label.m_VerticalScale);
    ASSERT_GT(record.m_Label1DataLength, 48) << "a header, a palette and rows";
    // "Run\r\nnow" is 8 characters and with its terminator pads to 12; "Arial" with its terminator
    // pads to 8. The 32 bytes between are the header and font blocks.
    EXPECT_EQ(12u + 32u + static_cast<uint32_t>(record.m_Label1DataLength) + 8u, record.m_Label.m_Label1Size)
        << "the padded text, the header and font blocks, the bitmap and the padded face name";

    const std::string bytes = Store(record);
    EXPECT_EQ(record.GetRecordSize(), bytes.size());
    CLampFileRecord loaded;
    ArchiveImage::Load(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
    EXPECT_EQ(1, loaded.m_LabelFontValid) << "the reserved font number marks rendered labels";
    EXPECT_EQ(record.m_Label1DataLength, loaded.m_Label1DataLength);
    EXPECT_STREQ("Run\r\nnow", loaded.m_Label1Text);
    EXPECT_STREQ("Arial", loaded.m_Label2FaceName);
    EXPECT_EQ(bytes, Store(loaded)) << "rendered again when saved, the same bytes on the same machine";
}

// File code 4 is a condition on one bit address.
TEST_F(LampTest, CrossReferencesAndUsedTagsNameEveryAddressPicturesAndSecurity)
{
    CLampFileRecord lamp = FilledLamp(0);
    lamp.m_OperationCondition = {{1, 0, 3, 0, 100}, 4, 0, 0};
    lamp.m_DisplayCondition = {{1, 0, 255, 0, 300}, 4, 0, 0};
    // Source 3 marks the two design values as picture references, so 107 and 108 each count as a
    // picture use.
    lamp.m_State.m_DesignSource = 3;
    lamp.m_State.m_DesignValue1 = 107;
    lamp.m_State.m_DesignValue2 = 108;
    CCrossRefRegistry registry;
    // Only the width is made too small. The height leaves ample room, so the one outside count
    // comes from the width.
    registry.m_ScreenSummary.ScreenWidth() = 30;
    registry.m_ScreenSummary.ScreenHeight() = 240;
    EXPECT_TRUE(lamp.AddCrossReferences(0, registry));
    EXPECT_EQ(1u, registry.m_ScreenSummary.OutsideCount()) << "40 wide at x 0 is past a 30-dot screen";
    EXPECT_EQ(1, registry.m_ScreenSummary.m_FirstAddresses.GetCount()) << "the common condition's address is read";
    EXPECT_EQ(0u, registry.m_ScreenSummary.AddressProblemCount());
    ASSERT_EQ(3u, registry.TagUses().size()) << "state, lamp condition and common condition";
    std::vector<uint32_t> numbers;
    for (const auto& use : registry.TagUses())
        numbers.push_back(use->m_Address.m_AddressNumber);
    // The order in which the uses are registered is not part of what is tested, so the numbers are
    // sorted before they are compared.
    std::sort(numbers.begin(), numbers.end());
    EXPECT_EQ((std::vector<uint32_t>{100, 200, 300}), numbers);
    EXPECT_EQ(2u, registry.PictureUses().size());
    ASSERT_EQ(1u, registry.SecurityUses().size());
    EXPECT_EQ(6, registry.SecurityUses()[0]->m_GroupNumber);

    CUsedTagSet used;
    lamp.CollectUsedTagRefs(used);
    EXPECT_EQ(1u, used.GetCount()) << "the state address; the conditions name theirs through their settings";

    lamp.m_DisplayCondition = {{0, 0, 255, 0, 0}, 3, 0, 0};
    // With source 1 the same two values are design numbers, and the list of picture uses has to
    // stay empty.
    lamp.m_State.m_DesignSource = 1;
    CCrossRefRegistry without;
    lamp.AddCrossReferences(0, without);
    EXPECT_EQ(1u, without.m_ScreenSummary.AddressProblemCount()) << "a common condition without address counts";
    EXPECT_STREQ("Pilot", without.m_ScreenSummary.FirstProblemName());
    EXPECT_TRUE(without.PictureUses().empty()) << "a design is no picture use";
}

TEST_F(LampTest, TheTextAndDesignRowsReadBackUnchanged)
{
    DesignDoubles designs(m_services.m_process);
    m_services.m_colourTexts = {{0, "Black"}, {7, "White"}};
    // Both directions are needed: the export turns font 5 into type 3, and the import finds font 5
    // again from type 3.
    m_services.m_typeOfFont = {{5, 3}};
    m_services.m_fontOfType = {{3, 5}};
    m_lamp.m_StartPoint = CPoint(40, 60);
    m_lamp.m_EndPoint = CPoint(100, 90);
    m_lamp.DesignKind() = 0;
    m_lamp.PartAppearanceRecord::m_DesignNumbers = {0, 14};
    // The editor holds colour number n as n in each of the three colour bytes, so 7 becomes
    // 0x070707.
    m_lamp.m_Colour1 = 7 * 0x010101u;
    m_lamp.PartAppearanceRecord::m_OnColour2 = 0;
    m_lamp.PartAppearanceRecord::m_OnFillPattern = 2;
    m_lamp.m_Colour2 = 0;
    m_lamp.PartAppearanceRecord::m_OffColour2 = 7 * 0x010101u;
    m_lamp.PartAppearanceRecord::m_OffFillPattern = 5;
    m_lamp.PanelFontNumber() = 5;
    m_lamp.m_OffStateText = "On\r\nduty";
    m_lamp.m_ButtonColour = 7 * 0x010101u;
    m_lamp.m_OnStateText = "Off";
    m_lamp.m_OnStateColour = 0;
    m_lamp.LabelOptionFlag() = 1; // two labels
    CLampFileRecord record;
    // Each entry pairs an export with its import, so one loop can run both rows through the same
    // steps.
    const struct
    {
        const char* name;
        std::function<BOOL(CCsvFile&)> write;
        std::function<BOOL(LampRecord&, CCsvFile&)> read;
    } rows[] = {
        {"design", [&](CCsvFile& out) { return record.ExportCsvDesign(&m_lamp, 0, out, 2); },
         [&](LampRecord& read, CCsvFile& in) { return record.ImportCsvDesign(&read, 0, in, 2); }},
        {"texts", [&](CCsvFile& out) { return record.ExportCsvTexts(&m_lamp, 0, out, 2); },
         [&](LampRecord& read, CCsvFile& in) { return record.ImportCsvTexts(&read, 0, in, 2); }},
    };
    for (const auto& row : rows)
    {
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
        // The import gets a new lamp with just the name, design kind and label option set. A
        // compared value other than a default must therefore have come from the row.
        LampRecord read;
        read.NameText() = "Pilot";
        read.DesignKind() = 0;
        read.LabelOptionFlag() = 1;
        EXPECT_TRUE(row.read(read, in)) << row.name << ": " << written;
        // Column errors are collected in the file object, so they are listed as well as the return
        // value checked; a failure then shows its column.
        for (const CCsvFileError& error : in.GetErrors())
            ADD_FAILURE() << row.name << ": error " << error.m_MessageId << " at " << error.m_Column;
        if (std::string(row.name) == "design")
        {
            EXPECT_EQ(m_lamp.m_StartPoint, read.m_StartPoint);
            EXPECT_EQ(m_lamp.m_EndPoint, read.m_EndPoint);
            EXPECT_EQ(14u, read.PartAppearanceRecord::m_DesignNumbers[1]);
            EXPECT_EQ(m_lamp.m_Colour1, read.m_Colour1);
            EXPECT_EQ(m_lamp.PartAppearanceRecord::m_OffColour2, read.PartAppearanceRecord::m_OffColour2);
            EXPECT_EQ(m_lamp.PartAppearanceRecord::m_OffFillPattern, read.PartAppearanceRecord::m_OffFillPattern);
            EXPECT_EQ(0u, read.MessageTextFlag()) << "the label source is left alone";
        }
        else
        {
            EXPECT_EQ(5u, read.PanelFontNumber());
            EXPECT_EQ("On\r\nduty", std::string(read.m_OffStateText));
            EXPECT_EQ("Off", std::string(read.m_OnStateText));
            EXPECT_EQ(m_lamp.m_ButtonColour, read.m_ButtonColour);
            EXPECT_EQ(0u, read.m_OnStateColour);
        }
    }
}
} // namespace LampRecordTests
