// The multi lamp: its lamp block against the layout table (head, state count, address, display block,
// the library level on library screens only, the states' offsets and data), the two colour entries
// of a plain state, texts stored without carriage returns, the label-font mode a load switches to by
// the display block, a state count beyond the table refused, and the states back in the editor.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ArchiveImage.h"
#include "CArchive.h"
#include "CArchiveException.h"
#include "CCsvFile.h"
#include "Contracts/Serializer/SerializerTexts.h"
#include "Contracts/StringResources/StringResourceMessages.h"
#include "DeviceManagerDouble.h"
#include "ExpectedBytes.h"
#include "Records/CMultiLampFileRecord.h"
#include "Records/ScreenObjects/MultiLampRecord.h"
#include "ServiceDoubles.h"
#include "TempFolder.h"

namespace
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
} // namespace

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
    editor.m_ObjectName = "ML";
    editor.m_StartPoint = CPoint(10, 20);
    editor.m_EndPoint = CPoint(110, 60);
    editor.m_field3 = 2;
    editor.m_field1 = 1;
    editor.m_StateTexts.RemoveAll();
    for (const char* text : {"Run", "Stop"})
    {
        LampStateRecord state;
        state.m_StateText = text;
        state.m_Value9 = 4;
        state.Flag3127() = 1;
        editor.m_StateTexts.Add(state);
    }
    CMultiLampFileRecord record;
    record.FromEditorObject(editor);
    EXPECT_EQ(record.StateCount(), 2u);
    EXPECT_EQ(record.m_Display[8] | record.m_Display[9] << 8, 101) << "the width plus 1";
    EXPECT_EQ(record.m_Display[10] | record.m_Display[11] << 8, 41);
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
    EXPECT_EQ(back.m_field1, 1u);
    EXPECT_EQ(back.m_EndPoint, CPoint(110, 60));
    ASSERT_EQ(back.m_StateTexts.GetSize(), 2);
    EXPECT_EQ(back.m_StateTexts[1].m_StateText, "Stop");
    EXPECT_EQ(back.m_StateTexts[1].m_Value9, 4u);
    EXPECT_EQ(back.m_StateTexts[1].m_Value6, 1u);
}

namespace
{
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
    lamp.m_ObjectName = "ML";
    lamp.m_AppearanceMode = 0;
    lamp.m_field3 = 3;
    lamp.m_StateTexts.RemoveAll();
    for (const char* text : {"Off", "Run\r\nFast", "Stop"})
    {
        LampStateRecord state;
        state.m_StateText = text;
        state.Colour3130() = 0;
        lamp.m_StateTexts.Add(state);
    }
    return lamp;
}
} // namespace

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
    read.m_StateTexts[1].m_StateText = "changed";
    {
        CCsvFile in;
        OpenRow(path, in);
        EXPECT_TRUE(record.ImportCsvTexts(&read, 0, in, 2))
            << (in.HasErrors() ? in.GetErrors()[0].m_MessageId : 0) << " at "
            << (in.HasErrors() ? in.GetErrors()[0].m_Column : 0);
        EXPECT_EQ(read.m_StateTexts[1].m_StateText, "Run\r\nFast");
    }

    MultiLampRecord two = ThreeStates();
    two.m_field3 = 2;
    two.m_StateTexts.RemoveAt(2);
    two.PanelFontNumber() = 5;
    two.m_StateTexts[0].m_StateText = "kept";
    CCsvFile in;
    OpenRow(path, in);
    EXPECT_FALSE(record.ImportCsvTexts(&two, 0, in, 2));
    ASSERT_EQ(in.GetErrors().size(), 1u);
    EXPECT_EQ(in.GetErrors()[0].m_MessageId, static_cast<int>(TXT_MSG_SER_STATE_COUNT));
    EXPECT_EQ(two.StateCount(), 2);
    EXPECT_EQ(two.m_StateTexts[0].m_StateText, "kept");
}

// The general row names the monitored address and reads it back; another part's row is refused and
// leaves the address as it was.
TEST_F(MultiLampRecordTest, TheGeneralRowCarriesTheMonitoredAddress)
{
    TempFolder folder;
    CMultiLampFileRecord record;
    MultiLampRecord lamp = ThreeStates();
    lamp.m_field2 = m_devices.Add(1, 0, 40, 255, "D40");
    const std::string path =
        WriteRow(folder, [&](CCsvFile& out) { return record.ExportCsvGeneral(&lamp, 0, out, 1); });
    const std::string row = TempFolder::Read(path);
    EXPECT_EQ(row, "1,T20012,ML,T20013,T20273,T20063,D40\r\n");

    for (const char* name : {"ML", "Other"})
    {
        MultiLampRecord read = ThreeStates();
        read.m_ObjectName = name;
        CCsvFile in;
        OpenRow(path, in);
        const bool own = std::string(name) == "ML";
        EXPECT_EQ(record.ImportCsvGeneral(&read, 0, in, 1), own ? TRUE : FALSE) << name;
        EXPECT_EQ(read.m_field2 != 0, own) << name;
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
    four.m_field3 = 4;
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
