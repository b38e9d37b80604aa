// The multi lamp: its lamp block against the layout table (head, state count, address, display block,
// the library level on library screens only, the states' offsets and data), the two colour entries
// of a plain state, texts stored without carriage returns, the label-font mode a load switches to by
// the display block, a state count beyond the table refused, the states back in the editor, and the
// editor conversion's text place, scales, text settings, designs, lead font and label-font texts.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ArchiveImage.h"
#include "CArchive.h"
#include "CArchiveException.h"
#include "CCsvFile.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "Contracts/Serializer/SerializerTexts.h"
#include "Contracts/StringResources/StringResourceMessages.h"
#include "DesignDoubles.h"
#include "DeviceManagerDouble.h"
#include "ExpectedBytes.h"
#include "Records/LampsAndSwitches/CMultiLampFileRecord.h"
#include "Records/LampsAndSwitches/MultiLampEditorFields.h"
#include "Records/ScreenObjects/MultiLampRecord.h"
#include "Records/ScreenObjects/WindowsFontEntry.h"
#include "ServiceDoubles.h"
#include "TempFolder.h"

using namespace MultiLampEditorFields;

namespace MultiLampRecordTests
{
std::string Store(CFileRecord& record)
{
    return ArchiveImage::Store([&](CArchive& ar) { record.Serialize(ar); });
}

// The family block and the default display condition every multi lamp starts with.
ExpectedBytes FamilyAndCondition()
{
    ExpectedBytes bytes;
    bytes.U8(12).U8(2).U16(0).U32(0).U32(0);
    bytes.U8(0).U8(0).U8(255).U8(0).U32(0).U8(255).U8(0).U16(0);
    return bytes;
}

// The lamp block up to the offsets: head with the name "ML" and no comment, the count, the address,
// the display block and, on a library screen, the level.
ExpectedBytes& LampHead(ExpectedBytes& bytes, uint8_t count, bool library, uint8_t fontType = 0)
{
    bytes.U8(16).U8(32).U16(0).U16(0).U16(10).PaddedText("ML").PaddedText("");
    bytes.U8(count).U8(0).U16(0);
    bytes.U8(0).U8(0).U8(255).U8(0).U32(0);
    std::string display(64, '\0');
    display[52] = static_cast<char>(fontType);
    bytes.Raw(display);
    if (library)
        bytes.I32(7).I32(0);
    return bytes;
}

void PlainState(CLampStateFileRecord& state, const char* text, uint8_t colour)
{
    state.m_Head.m_StateFlags = CLampStateFileRecord::kPlainStateFlags;
    state.m_ColourEntries = {{colour, 2, 0, 3}, {}};
    state.m_Tail.m_TextNumber = 9;
    state.m_StateText = text;
}

class MultiLampRecordTest : public ::testing::Test
{
protected:
    ServiceDoubles m_services;
    DeviceManagerDouble m_devices{m_services.m_process};
};

// Without states only the lead state's data follows its offset 4; on a library screen the level comes
// before the offsets, which do not count it.
TEST_F(MultiLampRecordTest, ALampWithoutStatesStoresTheLeadStateOnly)
{
    for (bool library : {false, true})
    {
        CMultiLampFileRecord record;
        record.SetScreenKind(library ? 2 : 0);
        record.m_ObjectName = "ML";
        record.m_LibraryLevel = {7, 0};
        ExpectedBytes expected = FamilyAndCondition();
        LampHead(expected, 0, library).U32(4);
        expected.U8(0).U8(0).I16(0).U16(0).U8(0).U8(0).PaddedText("");
        const std::string bytes = Store(record);
        EXPECT_EQ(bytes, expected.Bytes()) << library;
        EXPECT_EQ(record.GetRecordSize(), bytes.size()) << library;
    }
}

// Two plain states: each carries two colour entries; the offsets count from the lead state's offset,
// past the offset table; a text's carriage returns are not stored and come back on a load.
TEST_F(MultiLampRecordTest, PlainStatesStoreTwoColourEntriesAtTheirOffsets)
{
    CMultiLampFileRecord record;
    record.m_ObjectName = "ML";
    record.m_StateCount.m_Count = 2;
    PlainState(record.m_LeadState, "Off", 1);
    PlainState(record.m_States[0], "Run\r\nFast", 4);
    PlainState(record.m_States[1], "Stop", 5);
    auto state = [](ExpectedBytes& bytes, uint8_t colour, const char* text)
    { bytes.U8(1).U8(0).I16(0).U8(colour).U8(2).U8(0).U8(3).U32(0).U16(9).U8(0).U8(0).PaddedText(text); };
    ExpectedBytes data;
    state(data, 1, "Off");
    const uint32_t lead = 12, first = lead + 16 + 4, second = first + 16 + 12;
    state(data, 4, "Run\nFast");
    state(data, 5, "Stop");
    ExpectedBytes expected = FamilyAndCondition();
    LampHead(expected, 2, false).U32(lead).U32(first).U32(second).Raw(data.Bytes());
    const std::string bytes = Store(record);
    EXPECT_EQ(bytes, expected.Bytes());
    EXPECT_EQ(record.GetRecordSize(), bytes.size());

    CMultiLampFileRecord loaded;
    ArchiveImage::Load(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
    EXPECT_EQ(loaded.StateCount(), 2u);
    EXPECT_EQ(loaded.m_States[0].m_StateText, "Run\r\nFast");
    EXPECT_EQ(loaded.m_States[1].m_ColourEntries.size(), 2u);
    EXPECT_EQ(Store(loaded), bytes);
}

// A display block naming the label font switches the load into label-font mode before the texts:
// each text then comes with its metrics, rendered bytes, style and face name.
TEST_F(MultiLampRecordTest, TheDisplayBlocksLabelFontDecidesHowTheTextsAreRead)
{
    ExpectedBytes bytes = FamilyAndCondition();
    LampHead(bytes, 0, false, CMultiLampFileRecord::kLabelFontType).U32(4);
    bytes.U8(0).U8(0).I16(0).U16(0).U8(0).U8(0);
    bytes.U32(3).I16(40).I16(12).U32(0).Raw("abc").Raw(std::string(20, '\0'));
    bytes.PaddedText("Lamp").PaddedText("Arial");
    CMultiLampFileRecord loaded;
    ArchiveImage::Load(bytes.Bytes(), [&](CArchive& ar) { loaded.Serialize(ar); });
    EXPECT_EQ(loaded.m_LabelFontValid, 1);
    EXPECT_EQ(loaded.m_LeadState.m_StateText, "Lamp");
    EXPECT_EQ(loaded.m_LeadFaceName, "Arial");
    EXPECT_EQ(loaded.m_LeadImageByteCount, 3);
    EXPECT_EQ(loaded.m_LeadImageSize, (std::array<int32_t, 2>{40, 12}));
}

// More states than the record's table, or an offset that does not lead to its state's data, fail
// the record instead of reading past it.
TEST_F(MultiLampRecordTest, ACountPastTheTableOrAWrongOffsetFailsTheRecord)
{
    const struct
    {
        const char* fault;
        uint8_t count;
        uint32_t leadOffset;
    } cases[] = {{"17 states", 17, 4 + 4 * 17}, {"a wrong offset", 0, 8}};
    for (const auto& c : cases)
    {
        ExpectedBytes bytes = FamilyAndCondition();
        LampHead(bytes, c.count, false).U32(c.leadOffset);
        for (int i = 0; i < c.count; ++i)
            bytes.U32(0);
        bytes.Raw(std::string(400, '\0'));
        CMultiLampFileRecord loaded;
        bool refused = false;
        try
        {
            ArchiveImage::Load(bytes.Bytes(), [&](CArchive& ar) { loaded.Serialize(ar); });
        }
        catch (CArchiveException* error)
        {
            refused = error->m_cause == CArchiveException::badIndex;
            error->Delete();
        }
        EXPECT_TRUE(refused) << c.fault;
    }
}

// The editor's states come back: count, option, texts, text numbers, the states' options, picture
// states as pictures and plain states with their colour entries.
TEST_F(MultiLampRecordTest, TheStatesConvertToTheRecordAndBack)
{
    MultiLampRecord editor;
    editor.NameText() = "ML";
    editor.m_StartPoint = CPoint(10, 20);
    editor.m_EndPoint = CPoint(110, 60);
    editor.m_StateCount = 2;
    editor.m_Selector = 1;
    editor.m_ApplyToFollowing = 1;
    editor.m_DefaultStateEdited = 1;
    editor.m_StateTexts.RemoveAll();
    for (const char* text : {"Run", "Stop"})
    {
        LampStateRecord state;
        StateText(state) = text;
        StateTextColour(state) = 0x040404;
        StateOption(state) = 1;
        editor.m_StateTexts.Add(state);
    }
    CMultiLampFileRecord record;
    record.m_MonitorAddress.m_Reserved = 6;
    record.FromEditorObject(editor);
    EXPECT_EQ(record.m_MonitorAddress.m_Reserved, 6) << "the address's fourth byte is the record's own";
    EXPECT_EQ(record.StateCount(), 2u);
    EXPECT_EQ(record.m_Display[8] | record.m_Display[9] << 8, 101) << "the width plus 1";
    EXPECT_EQ(record.m_Display[10] | record.m_Display[11] << 8, 41);
    EXPECT_EQ(std::vector<int>({record.m_Display[0] & 1, record.m_Display[1] & 1, record.m_Display[2] & 1}),
              std::vector<int>({1, 0, 1}))
        << "the three page flags are the display option bits";
    EXPECT_EQ(record.m_States[1].m_Head.m_StateFlags, 0x81);
    EXPECT_EQ(record.m_States[1].m_ColourEntries.size(), 2u) << "a plain state with its option set";
    // What is stored for such a state reads back whole.
    const std::string bytes = Store(record);
    CMultiLampFileRecord loaded;
    ArchiveImage::Load(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
    EXPECT_EQ(Store(loaded), bytes);

    MultiLampRecord back;
    record.ToEditorObject(back);
    EXPECT_EQ(back.StateCount(), 2);
    EXPECT_EQ(std::vector<uint32_t>({back.m_ApplyToFollowing, back.m_FontTaken, back.m_DefaultStateEdited}),
              std::vector<uint32_t>({1, 0, 1}));
    EXPECT_EQ(back.m_Selector, 1u);
    EXPECT_EQ(back.m_EndPoint, CPoint(110, 60));
    ASSERT_EQ(back.m_StateTexts.GetSize(), 2);
    EXPECT_EQ(StateText(back.m_StateTexts[1]), "Stop");
    EXPECT_EQ(StateTextColour(back.m_StateTexts[1]), 0x040404u);
    EXPECT_EQ(StateOption(back.m_StateTexts[1]), 1u);
}

// The file of the row a record's export writes.
std::string WriteRow(TempFolder& folder, const std::function<BOOL(CCsvFile&)>& write)
{
    const std::string path = folder.File("rows.csv");
    CCsvFile out;
    out.SetSeparator(",");
    EXPECT_TRUE(out.OpenForWrite(path.c_str()));
    EXPECT_TRUE(write(out));
    return path;
}

void OpenRow(const std::string& path, CCsvFile& in)
{
    in.SetSeparator(",");
    ASSERT_TRUE(in.OpenForRead(path.c_str()));
}

// The editor's lamp of three states, as the text rows see it.
MultiLampRecord ThreeStates()
{
    MultiLampRecord lamp;
    lamp.NameText() = "ML";
    lamp.m_AppearanceMode = 0;
    lamp.m_StateCount = 3;
    lamp.m_StateTexts.RemoveAll();
    for (const char* text : {"Off", "Run\r\nFast", "Stop"})
    {
        LampStateRecord state;
        StateText(state) = text;
        StateTextColour(state) = 0;
        lamp.m_StateTexts.Add(state);
    }
    return lamp;
}

// The text row carries each state's text and colour and reads back into the same states; a row for
// another number of states is refused and changes no state.
TEST_F(MultiLampRecordTest, TheTextRowReadsBackOnlyForThePartsNumberOfStates)
{
    for (int colour = 0; colour < 256; ++colour)
        m_services.m_colourTexts[colour].Format("%03d", colour);
    m_services.m_typeOfFont[5] = 3;
    m_services.m_fontOfType[3] = 5;
    TempFolder folder;
    CMultiLampFileRecord record;
    MultiLampRecord lamp = ThreeStates();
    lamp.PanelFontNumber() = 5;
    const std::string path =
        WriteRow(folder, [&](CCsvFile& out) { return record.ExportCsvTexts(&lamp, 0, out, 2); });
    const std::string row = TempFolder::Read(path);
    EXPECT_NE(row.find("T20285,3,T20286,Off,000,,,\"Run\nFast\",000,,,Stop,000,,"), std::string::npos) << row;

    // The row read back where the written label of the font list reads under its other number.
    m_services.m_strings.SetScript(
        [](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
        {
            if (message != WM_STR_GET_UI_TEXT && message != WM_STR_GET_MESSAGE_TEXT)
                return 0;
            const UINT id = wParam == TXT_UI_SER_LABEL_FONT_LIST_READ
                                ? TXT_UI_SER_LABEL_FONT_LIST
                                : ServiceDoubles::ReadBackAs(static_cast<UINT>(wParam));
            *reinterpret_cast<CString*>(lParam) =
                message == WM_STR_GET_UI_TEXT ? ServiceDoubles::UiText(id) : ServiceDoubles::MessageText(id);
            return 1;
        });
    MultiLampRecord read = ThreeStates();
    read.PanelFontNumber() = 5;
    StateText(read.m_StateTexts[1]) = "changed";
    {
        CCsvFile in;
        OpenRow(path, in);
        EXPECT_TRUE(record.ImportCsvTexts(&read, 0, in, 2))
            << (in.HasErrors() ? in.GetErrors()[0].m_MessageId : 0) << " at "
            << (in.HasErrors() ? in.GetErrors()[0].m_Column : 0);
        EXPECT_EQ(StateText(read.m_StateTexts[1]), "Run\r\nFast");
    }

    MultiLampRecord two = ThreeStates();
    two.m_StateCount = 2;
    two.m_StateTexts.RemoveAt(2);
    two.PanelFontNumber() = 5;
    StateText(two.m_StateTexts[0]) = "kept";
    CCsvFile in;
    OpenRow(path, in);
    EXPECT_FALSE(record.ImportCsvTexts(&two, 0, in, 2));
    ASSERT_EQ(in.GetErrors().size(), 1u);
    EXPECT_EQ(in.GetErrors()[0].m_MessageId, static_cast<int>(TXT_MSG_SER_STATE_COUNT));
    EXPECT_EQ(two.StateCount(), 2);
    EXPECT_EQ(StateText(two.m_StateTexts[0]), "kept");
}

// The general row names the monitored address and reads it back; another part's row is refused and
// leaves the address as it was.
TEST_F(MultiLampRecordTest, TheGeneralRowCarriesTheMonitoredAddress)
{
    TempFolder folder;
    CMultiLampFileRecord record;
    MultiLampRecord lamp = ThreeStates();
    lamp.m_MonitoredAddress = m_devices.Add(1, 0, 40, 255, "D40");
    const std::string path =
        WriteRow(folder, [&](CCsvFile& out) { return record.ExportCsvGeneral(&lamp, 0, out, 1); });
    const std::string row = TempFolder::Read(path);
    EXPECT_EQ(row, "1,T20012,ML,T20013,T20273,T20063,D40\r\n");

    for (const char* name : {"ML", "Other"})
    {
        MultiLampRecord read = ThreeStates();
        read.NameText() = name;
        CCsvFile in;
        OpenRow(path, in);
        const bool own = std::string(name) == "ML";
        EXPECT_EQ(record.ImportCsvGeneral(&read, 0, in, 1), own ? TRUE : FALSE) << name;
        EXPECT_EQ(read.m_MonitoredAddress != 0, own) << name;
    }
}

// The design row carries each state's colours and pattern and reads back into the same states; a row
// for another number of states is refused and changes no state.
TEST_F(MultiLampRecordTest, TheDesignRowReadsBackOnlyForThePartsNumberOfStates)
{
    for (int colour = 0; colour < 256; ++colour)
        m_services.m_colourTexts[colour].Format("%03d", colour);
    TempFolder folder;
    CMultiLampFileRecord record;
    MultiLampRecord lamp = ThreeStates();
    lamp.m_EndPoint = CPoint(60, 30);
    lamp.m_StateTexts[2].Pattern() = 5;
    const std::string path =
        WriteRow(folder, [&](CCsvFile& out) { return record.ExportCsvDesign(&lamp, 0, out, 3); });
    const std::string row = TempFolder::Read(path);
    EXPECT_NE(row.find("T20106,T20202,T20285,3,T20287,,"), std::string::npos) << row;

    MultiLampRecord read = ThreeStates();
    read.m_EndPoint = CPoint(60, 30);
    {
        CCsvFile in;
        OpenRow(path, in);
        EXPECT_TRUE(record.ImportCsvDesign(&read, 0, in, 3))
            << (in.HasErrors() ? in.GetErrors()[0].m_MessageId : 0) << " at "
            << (in.HasErrors() ? in.GetErrors()[0].m_Column : 0);
        EXPECT_EQ(read.m_StateTexts[2].Pattern(), 5u);
    }

    MultiLampRecord four = ThreeStates();
    four.m_StateCount = 4;
    four.m_StateTexts.Add(LampStateRecord());
    four.m_StateTexts[2].Pattern() = 1;
    CCsvFile in;
    OpenRow(path, in);
    EXPECT_FALSE(record.ImportCsvDesign(&four, 0, in, 3));
    ASSERT_EQ(in.GetErrors().size(), 1u);
    EXPECT_EQ(in.GetErrors()[0].m_MessageId, static_cast<int>(TXT_MSG_SER_STATE_COUNT));
    EXPECT_EQ(four.StateCount(), 4);
    EXPECT_EQ(four.m_StateTexts[2].Pattern(), 1u);
}

int16_t DisplayWord(const CMultiLampFileRecord& record, size_t at)
{
    return static_cast<int16_t>(record.m_Display[at] | record.m_Display[at + 1] << 8);
}

// A 100 x 40 lamp of two states in font number 5, whose longest text has four characters on two lines.
MultiLampRecord TwoTextStates()
{
    MultiLampRecord lamp;
    lamp.NameText() = "ML";
    lamp.m_StartPoint = CPoint(10, 20);
    lamp.m_EndPoint = CPoint(110, 60);
    lamp.m_StateCount = 2;
    TextFontNumber(lamp) = 5;
    lamp.m_StateTexts.RemoveAll();
    for (const char* text : {"Run", "Stop\r\nNow"})
    {
        LampStateRecord state;
        StateText(state) = text;
        lamp.m_StateTexts.Add(state);
    }
    return lamp;
}

// The text's place inside the part (width and height stored plus 1) by the alignment codes, for a sized
// font of size 10 whose texts take 40 x 40: the fixed places of the horizontal codes 0, 1 and 2 with the
// vertical codes 1, 3 and 4, the centred pair 5 and 8 by the text's size, and any other pair keeping the
// place the record had.
TEST_F(MultiLampRecordTest, TheTextIsPlacedByItsAlignmentCodes)
{
    m_services.m_typeOfFont[5] = 34;
    const struct
    {
        uint32_t horizontal, vertical;
        int16_t x, y;
    } cases[] = {{0, 1, 2, 20},  {1, 1, 50, 20}, {2, 3, 98, 2},  {1, 4, 50, 38},
                 {0, 4, 2, 38},  {5, 8, 30, 0},  {5, 1, -3, 7},  {7, 3, -3, 7}};
    for (const auto& c : cases)
    {
        MultiLampRecord lamp = TwoTextStates();
        TextSize(lamp) = 10;
        HorizontalAlignment(lamp) = c.horizontal;
        VerticalAlignment(lamp) = c.vertical;
        CMultiLampFileRecord record;
        record.m_Display[44] = static_cast<uint8_t>(-3);
        record.m_Display[45] = 0xFF;
        record.m_Display[46] = 7;
        record.FromEditorObject(lamp);
        EXPECT_EQ(DisplayWord(record, 8), 101);
        EXPECT_EQ(DisplayWord(record, 44), c.x) << c.horizontal << "/" << c.vertical;
        EXPECT_EQ(DisplayWord(record, 46), c.y) << c.horizontal << "/" << c.vertical;
    }
}

// The stored scales: a sized font (34, 50) its size, scaled while a model conversion runs and kept within
// 8 to 128; a part drawn in the label font 255 twice; any other font its two codes, a code 0 counting as a
// half while scaled, kept at most 8.
TEST_F(MultiLampRecordTest, TheScalesFollowTheFontAndAModelConversion)
{
    const struct
    {
        const char* name;
        int fontType;
        uint8_t size;
        uint32_t firstCode, secondCode, labelFlag;
        bool converting;
        uint8_t vertical, horizontal;
    } cases[] = {{"sized", 34, 100, 1, 1, 0, false, 0, 100},
                 {"sized, converted past 128", 34, 100, 1, 1, 0, true, 0, 128},
                 {"sized, converted below 8", 50, 3, 1, 1, 0, true, 0, 8},
                 {"sized with the label flag", 34, 20, 1, 1, 1, false, 0, 20},
                 {"codes", 3, 0, 2, 3, 0, false, 2, 3},
                 {"codes, converted", 3, 0, 6, 0, 0, true, 8, 1},
                 {"label font", 3, 0, 2, 3, 1, false, 255, 255}};
    for (const auto& c : cases)
    {
        m_services.m_typeOfFont[5] = c.fontType;
        m_services.m_conversionScaleMode = c.converting ? 3 : 1;
        MultiLampRecord lamp = TwoTextStates();
        TextSize(lamp) = c.size;
        FirstScaleCode(lamp) = c.firstCode;
        SecondScaleCode(lamp) = c.secondCode;
        LabelFontFlag(lamp) = c.labelFlag;
        CMultiLampFileRecord record;
        record.FromEditorObject(lamp);
        EXPECT_EQ(record.m_Display[52], c.fontType) << c.name;
        EXPECT_EQ(record.m_Display[54], c.vertical) << c.name;
        EXPECT_EQ(record.m_Display[55], c.horizontal) << c.name;
    }
}

// The text's colour, alignment, font and scale codes are stored and come back to the editor as they were.
TEST_F(MultiLampRecordTest, TheTextSettingsComeBackToTheEditor)
{
    m_services.m_typeOfFont[5] = 3;
    m_services.m_fontOfType[3] = 5;
    const struct
    {
        uint32_t horizontal, vertical;
        uint8_t bits;
    } cases[] = {{0, 3, 0x00}, {1, 1, 0x11}, {5, 8, 0x99}, {2, 4, 0x22}};
    for (const auto& c : cases)
    {
        MultiLampRecord lamp = TwoTextStates();
        HorizontalAlignment(lamp) = c.horizontal;
        VerticalAlignment(lamp) = c.vertical;
        TextColour(lamp) = 0x070707;
        FirstScaleCode(lamp) = 4;
        SecondScaleCode(lamp) = 2;
        CMultiLampFileRecord record;
        record.FromEditorObject(lamp);
        EXPECT_EQ(record.m_Display[57], c.bits) << c.horizontal << "/" << c.vertical;
        EXPECT_EQ(record.m_Display[53], 7);

        MultiLampRecord back;
        record.ToEditorObject(back);
        EXPECT_EQ(HorizontalAlignment(back), c.horizontal);
        EXPECT_EQ(VerticalAlignment(back), c.vertical);
        EXPECT_EQ(TextColour(back), 0x070707u);
        EXPECT_EQ(TextFontNumber(back), 5u);
        EXPECT_EQ(FirstScaleCode(back), 4u);
        EXPECT_EQ(SecondScaleCode(back), 2u);
    }
}

// Message texts take the font the project database names for them and store no character-set code, and
// a part in the label font whose texts then come from messages is no longer rendered.
TEST_F(MultiLampRecordTest, MessageTextsTakeTheDatabasesFontAndAreNotRendered)
{
    m_services.m_typeOfFont[5] = CMultiLampFileRecord::kLabelFontType;
    for (int32_t kind : {0, 1})
    {
        m_services.m_database.SetScript(
            [kind](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                if (message != WM_PDB_GET_TEXT_KIND)
                    return 0;
                *reinterpret_cast<int32_t*>(lParam) = kind;
                return 1;
            });
        MultiLampRecord lamp = TwoTextStates();
        TextSource(lamp) = 1;
        CMultiLampFileRecord record;
        record.m_Display[51] = 4;
        record.m_LabelFontValid = 1;
        record.FromEditorObject(lamp);
        EXPECT_EQ(record.m_Display[52], kind == 0 ? 2 : 1);
        EXPECT_EQ(record.m_Display[51], 0);
        EXPECT_EQ(record.m_Display[60], 1);
        EXPECT_EQ(record.m_LabelFontValid, 0);
        const std::string bytes = Store(record);
        EXPECT_EQ(record.GetRecordSize(), bytes.size());
    }
}

// A state with a design stores the design's colour entries the representation manager gives for it and
// hands them back to it on the way to the editor; a plain state stores its two entries; the lamp's own
// design is its first state's. A picture state stores its picture's file number and no colours.
TEST_F(MultiLampRecordTest, DesignedAndPictureStatesExchangeTheirDesignsWithTheManagers)
{
    DesignDoubles designs(m_services.m_process);
    MultiLampRecord lamp = TwoTextStates();
    StateDesign(lamp.m_StateTexts[0]) = DesignDoubles::kDesignNumber;
    CMultiLampFileRecord record;
    record.FromEditorObject(lamp);
    const CLampStateFileRecord& designed = record.m_States[0];
    EXPECT_EQ(designed.m_Head.m_StateFlags, 1);
    EXPECT_EQ(designed.m_Head.m_ColourCount, 2);
    EXPECT_EQ(designed.m_Head.m_DesignNumber, DesignDoubles::kDesignNumber);
    ASSERT_EQ(designed.m_ColourEntries.size(), 2u);
    EXPECT_EQ(designed.m_ColourEntries[1].m_FirstColour, 2);
    EXPECT_EQ(designed.m_ColourEntries[1].m_SecondColour, 12);
    EXPECT_EQ(designed.m_ColourEntries[1].m_PatternIndex, 22);
    EXPECT_EQ(record.m_States[1].m_Head.m_ColourCount, 0);
    EXPECT_EQ(record.m_States[1].m_ColourEntries.size(), 2u);
    const std::string bytes = Store(record);
    CMultiLampFileRecord loaded;
    ArchiveImage::Load(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
    EXPECT_EQ(Store(loaded), bytes);

    MultiLampRecord back;
    loaded.ToEditorObject(back);
    EXPECT_EQ(designs.m_applied.m_FirstValue, DesignDoubles::kDesignNumber);
    ASSERT_EQ(designs.m_applied.m_FirstItems.GetSize(), 2);
    EXPECT_EQ(designs.m_applied.m_FirstItems[1].m_Bytes[2], 22);
    EXPECT_EQ(StateDesign(back.m_StateTexts[0]), DesignDoubles::kDesignNumber);
    EXPECT_EQ(back.FirstDesignNumber(), DesignDoubles::kDesignNumber);

    lamp.m_AppearanceMode = 1;
    StateDesign(lamp.m_StateTexts[0]) = 5;
    record.FromEditorObject(lamp);
    EXPECT_EQ(record.m_States[0].m_Head.m_StateFlags, 3);
    EXPECT_EQ(record.m_States[0].m_Head.m_ColourCount, 0);
    EXPECT_EQ(record.m_States[0].m_Head.m_DesignNumber, 105);
    EXPECT_TRUE(record.m_States[0].m_ColourEntries.empty());
    MultiLampRecord pictures;
    record.ToEditorObject(pictures);
    EXPECT_EQ(pictures.m_AppearanceMode, 1);
    EXPECT_EQ(StateDesign(pictures.m_StateTexts[0]), 5u);
}

// A single state without a design draws in the kind's default design, which the lamp takes without its
// size; the state keeps its stored colours, and the lamp shows them.
TEST_F(MultiLampRecordTest, ASinglePlainStateKeepsItsColoursUnderTheDefaultDesign)
{
    RecordingWindow designs(
        [](UINT message, WPARAM, LPARAM lParam) -> LRESULT
        {
            if (message != WM_REP_APPLY_DEFAULT_DESIGN)
                return 0;
            auto& part = *reinterpret_cast<PartsRecord*>(lParam);
            part.FirstDesignNumber() = part.SecondDesignNumber() = 9;
            part.m_AppearanceMode = 0;
            part.SecondFillForeground() = 0x101010;
            part.m_EndPoint = CPoint(part.m_StartPoint.x + 30, part.m_StartPoint.y + 30);
            return 1;
        });
    m_services.m_process.Table().RegisterSlot(SLOT_REPRESENTATION, designs.Handle());
    MultiLampRecord lamp = TwoTextStates();
    lamp.m_StateCount = 1;
    lamp.m_StateTexts.RemoveAt(1);
    lamp.m_StateTexts[0].Foreground() = 0x050505;
    CMultiLampFileRecord record;
    record.FromEditorObject(lamp);

    MultiLampRecord back;
    record.ToEditorObject(back);
    EXPECT_EQ(designs.Count(WM_REP_APPLY_DEFAULT_DESIGN), 1);
    EXPECT_EQ(back.FirstDesignNumber(), 9u);
    EXPECT_EQ(back.m_EndPoint, CPoint(110, 60));
    EXPECT_EQ(back.m_StateTexts[0].Foreground(), 0x050505u);
    EXPECT_EQ(DesignFirstColour(back), 0x050505u);
    CMultiLampFileRecord again;
    again.FromEditorObject(back);
    EXPECT_EQ(Store(again), Store(record));
    m_services.m_process.Table().UnregisterSlot(designs.Handle());
}

// The lead text takes the font manager's current font (its face, character set, spacings and the
// weight and italic of its style's name) for an older panel model or with the project's option, and the
// editor's text font otherwise.
TEST_F(MultiLampRecordTest, TheLeadTextsFontFollowsTheProjectsModel)
{
    RecordingWindow fonts(
        [](UINT message, WPARAM, LPARAM lParam) -> LRESULT
        {
            if (message != WM_FONT_GET_WINDOWS_FONT)
                return 0;
            auto& entry = *reinterpret_cast<WindowsFontEntry*>(lParam);
            entry.m_FaceName = "Mincho";
            entry.m_CharacterSet = 128;
            entry.m_StyleName = ServiceDoubles::UiText(TXT_UI_FONT_STYLE_BOLD_ITALIC);
            entry.m_CharacterSpacing = 3;
            entry.m_LineSpacing = 4;
            return 1;
        });
    m_services.m_process.Table().RegisterSlot(SLOT_FONT_MANAGER, fonts.Handle());
    const struct
    {
        uint32_t kind;
        int32_t model, option;
        bool current;
    } cases[] = {{47, 10, 0, true},  {24, 10, 0, false}, {47, 36, 0, false},
                 {24, -1, 1, true},  {47, -1, 0, false}, {24, 54, 1, false}};
    for (const auto& c : cases)
    {
        m_services.m_operationCode = c.kind;
        m_services.m_modelCode = c.model;
        m_services.m_lampFontOption = c.option;
        MultiLampRecord lamp = TwoTextStates();
        lstrcpyA(TextFont(lamp).m_LogFont.lfFaceName, "Arial");
        TextFont(lamp).m_LogFont.lfWeight = 400;
        CMultiLampFileRecord record;
        record.FromEditorObject(lamp);
        const LOGFONTA& font = record.m_LeadFont.m_LogFont;
        const std::string label = std::to_string(c.kind) + "/" + std::to_string(c.model) + "/" + std::to_string(c.option);
        EXPECT_STREQ(font.lfFaceName, c.current ? "Mincho" : "Arial") << label;
        EXPECT_EQ(font.lfWeight, c.current ? 700 : 400) << label;
        EXPECT_EQ(font.lfItalic, c.current ? 1 : 0) << label;
        EXPECT_EQ(record.m_LeadFont.m_LineSpacing, c.current ? 4 : 0) << label;
    }
    m_services.m_process.Table().UnregisterSlot(fonts.Handle());
}

// In the label font every text is rendered when the record is filled: its length and extent are known,
// the record stores and loads back to the same bytes, and the editor gets the fonts, the label flag and
// the largest extent of the states' texts.
TEST_F(MultiLampRecordTest, LabelFontTextsAreRenderedAndComeBackWithTheirFonts)
{
    m_services.m_typeOfFont[5] = CMultiLampFileRecord::kLabelFontType;
    MultiLampRecord lamp = TwoTextStates();
    LabelFontFlag(lamp) = 1;
    for (int i = 0; i < 2; ++i)
    {
        LOGFONTA font = {};
        font.lfHeight = -12 - 4 * i;
        lstrcpyA(font.lfFaceName, "Arial");
        lamp.m_StateTexts[i].SetTextFont(font);
    }
    CMultiLampFileRecord record;
    record.FromEditorObject(lamp);
    ASSERT_EQ(record.m_LabelFontValid, 1);
    EXPECT_EQ(record.m_Display[54], 255);
    EXPECT_GT(record.m_StateImageByteCounts[1], 0);
    EXPECT_GT(record.m_StateImageSizes[1][1], record.m_StateImageSizes[0][1]) << "two lines in the larger font";
    EXPECT_EQ(record.m_States[1].m_StateText, "Stop\nNow");
    const std::string bytes = Store(record);
    EXPECT_EQ(record.GetRecordSize(), bytes.size());
    CMultiLampFileRecord loaded;
    ArchiveImage::Load(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
    EXPECT_EQ(Store(loaded), bytes);

    MultiLampRecord back;
    loaded.ToEditorObject(back);
    EXPECT_EQ(LabelFontFlag(back), 1u);
    EXPECT_EQ(RenderedExtent(back).cy, record.m_StateImageSizes[1][1]);
    ASSERT_EQ(back.m_StateTexts.GetSize(), 2);
    EXPECT_EQ(back.m_StateTexts[1].TextFont().lfHeight, -16);
    EXPECT_EQ(StateFaceName(back.m_StateTexts[1]), "Arial");
}

// A record whose font type byte no longer names the label font stores its texts plainly, as a load
// reads them, even when it was in the label font before.
TEST_F(MultiLampRecordTest, TheTextsAreStoredAsTheFontTypeByteSays)
{
    CMultiLampFileRecord record;
    record.m_ObjectName = "ML";
    record.m_LabelFontValid = 1;
    record.m_Display[52] = 2;
    record.m_LeadState.m_StateText = "Lamp";
    const std::string bytes = Store(record);
    EXPECT_EQ(record.GetRecordSize(), bytes.size());
    CMultiLampFileRecord loaded;
    ArchiveImage::Load(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
    EXPECT_EQ(loaded.m_LeadState.m_StateText, "Lamp");
    EXPECT_EQ(Store(loaded), bytes);
}
} // namespace MultiLampRecordTests
