// The sub-command records of a user-communication command: each class's stored image against its
// layout table, built from the editor record and read back to the same bytes; the conversions back
// to the editor with their descriptions; the key-table refusal of byte keys of different lengths.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "ArchiveImage.h"
#include "CArchive.h"
#include "Contracts/StringResources/StringResourceMessages.h"
#include "Contracts/Serializer/SerializerTexts.h"
#include "DeviceManagerDouble.h"
#include "ExpectedBytes.h"
#include "MessageBoxAnswerer.h"
#include "Records/Settings/CCountSubCommandRecord.h"
#include "Records/Settings/CDeviceDataSubCommandRecord.h"
#include "Records/Settings/CHexKeySubCommandRecord.h"
#include "Records/Settings/CKeyTableSubCommandRecord.h"
#include "Records/Settings/CUserProtocolCommandRecord.h"
#include "Records/Settings/CValueSubCommandRecord.h"
#include "ServiceDoubles.h"

namespace SubCommandRecordsTests
{
std::string Address(uint8_t device, uint8_t station, uint8_t bit, uint32_t number)
{
    return ExpectedBytes().U8(device).U8(station).U8(bit).U8(0).U32(number).Bytes();
}

std::string Stored(CSubCommandRecord& record)
{
    const std::string bytes = ArchiveImage::Store([&](CArchive& ar) { record.Serialize(ar); });
    EXPECT_EQ(static_cast<size_t>(record.GetRecordSize()), bytes.size()) << "type " << int(record.GetTypeCode());
    return bytes;
}

// Reads an image as a command's list reader does: the type code (and the sub-kind of types 0 and 1)
// first, then the record's own bytes.
std::unique_ptr<CSubCommandRecord> Loaded(const std::string& image)
{
    const auto type = static_cast<uint8_t>(image[0]);
    const uint8_t subKind = type <= 1 ? static_cast<uint8_t>(image[1]) : 0;
    auto record = CUserProtocolCommandRecord::CreateSubCommandByFileType(type, subKind);
    record->SetTypeCode(type);
    ArchiveImage::Load(image.substr(type <= 1 ? 2 : 1), [&](CArchive& ar) { record->Serialize(ar); });
    return record;
}

class SubCommandRecordsTest : public ::testing::Test
{
protected:
    SubCommandRecordsTest() : m_devices(m_doubles.m_process)
    {
        m_address = m_devices.Add(3, 1, 0x1234, 255, "D100");
        m_second = m_devices.Add(4, 2, 0x20, 5, "D200");
        m_third = m_devices.Add(5, 0, 7, 255, "D300");
    }

    ServiceDoubles m_doubles;
    DeviceManagerDouble m_devices;
    uint32_t m_address = 0;
    uint32_t m_second = 0;
    uint32_t m_third = 0;
};

template <class Editor> std::unique_ptr<SubCommand> Editor_(const std::function<void(Editor&)>& fill)
{
    auto editor = std::make_unique<Editor>();
    fill(*editor);
    return editor;
}

TEST_F(SubCommandRecordsTest, EveryClassStoresItsLayoutAndReadsItBackToTheSameBytes)
{
    const struct
    {
        const char* name;
        int32_t commandKind;
        std::unique_ptr<SubCommand> editor;
        std::string expected;
        int dataLength;
    } cases[] = {
        {"char key of two characters", 0,
         Editor_<TextSubCommand>([](auto& e) { e.m_Text = "AB"; }),
         ExpectedBytes().U8(0).U8(0).U16(12).U16(2).U16(0).Raw(std::string("AB\0\0", 4)).Bytes(), 2},
        {"char key of four characters", 0,
         Editor_<TextSubCommand>([](auto& e) { e.m_Text = "ABCD"; }),
         ExpectedBytes().U8(0).U8(0).U16(16).U16(4).U16(0).Raw(std::string("ABCD\0\0\0\0", 8)).Bytes(), 4},
        {"hex key of an odd text", 0,
         Editor_<HexSubCommand>([](auto& e) { e.m_HexText = "A1B"; }),
         ExpectedBytes().U8(0).U8(1).U16(12).U16(2).U16(0).U8(0x0A).U8(0x1B).U16(0).Bytes(), 2},
        {"char-key table of two keys", 0,
         Editor_<CharKeyTableSubCommand>(
             [this](auto& e)
             {
                 e.m_RowCount = 2;
                 e.m_TargetAddress = m_address;
                 e.m_KeyTable.RemoveAll();
                 e.m_KeyTable.Add({"AB", 1});
                 e.m_KeyTable.Add({"CDE", 2});
             }),
         ExpectedBytes()
             .U8(1).U8(0).U16(40).U16(2).U8(2).U8(0).Raw(Address(3, 1, 255, 0x1234)).U32(0).U32(8)
             .I16(1).U16(0).PaddedText("AB").I16(2).U16(0).PaddedText("CDE").Bytes(), 2},
        {"hex-key table of one key", 0,
         Editor_<HexKeyTableSubCommand>(
             [this](auto& e)
             {
                 e.m_TargetAddress = m_second;
                 e.m_KeyTable[0] = {"0102", -3};
             }),
         ExpectedBytes().U8(1).U8(1).U16(28).U16(2).U8(1).U8(0).Raw(Address(4, 2, 5, 0x20)).U32(0)
             .I16(-3).U16(0).U8(1).U8(2).U16(0).Bytes(), 2},
        {"empty table", 0,
         Editor_<CharKeyTableSubCommand>(
             [](auto& e)
             {
                 e.m_RowCount = 0;
                 e.m_KeyTable.RemoveAll();
             }),
         ExpectedBytes().U8(1).U8(0).U16(16).U16(0).U8(0).U8(0).Raw(Address(0, 0, 255, 0)).Bytes(), 0},
        {"value of format 1", 0,
         Editor_<CheckCodeSubCommand>(
             [](auto& e)
             {
                 e.m_StartPosition = 3;
                 e.m_CheckMethod = 1;
                 e.m_CheckSize = 4;
                 e.m_EndPosition = 9;
             }),
         ExpectedBytes().U8(2).U8(3).U8(1).U8(2).U8(4).U8(9).U16(0).Bytes(), 4},
        {"value of format 3 fixes option and size", 0,
         Editor_<CheckCodeSubCommand>(
             [](auto& e)
             {
                 e.m_CheckMethod = 3;
                 e.m_CheckSize = 7;
             }),
         ExpectedBytes().U8(2).U8(1).U8(3).U8(0).U8(2).U8(0).U16(0).Bytes(), 2},
        {"value of format 4 fixes option and size", 0,
         Editor_<CheckCodeSubCommand>(
             [](auto& e)
             {
                 e.m_CheckMethod = 4;
                 e.m_CheckOption = 1;
                 e.m_CheckSize = 7;
             }),
         ExpectedBytes().U8(2).U8(1).U8(4).U8(2).U8(2).U8(0).U16(0).Bytes(), 2},
        {"device data of a command of kind 0", 0,
         Editor_<DeviceDataSubCommand>(
             [this](auto& e)
             {
                 e.m_DataFormat = 1;
                 e.m_ItemWidth = 2;
                 e.m_VariableLength = 1;
                 e.m_ItemCount = 3;
                 e.m_DataAddress = m_address;
                 e.m_UseSecondAddress = 1;
                 e.m_SecondAddress = m_second;
                 e.m_FormatOption = 1;
                 e.m_LengthSource = 1;
                 e.m_LengthAddress = m_third;
             }),
         ExpectedBytes().U8(3).U8(0).U8(2).U8(0x0F).U8(3).U8(0).U16(0).Raw(Address(3, 1, 255, 0x1234))
             .Raw(Address(4, 2, 5, 0x20)).Raw(Address(5, 0, 255, 7)).Bytes(), 6},
        {"device data of a command of kind 1", 1,
         Editor_<DeviceDataSubCommand>(
             [this](auto& e)
             {
                 e.m_DataFormat = 3;
                 e.m_DataAddress = m_address;
                 e.m_UseSecondAddress = 0;
                 e.m_SecondAddress = 0;
                 e.m_FormatOption = 2;
                 e.m_LengthSource = 0;
                 e.m_LengthAddress = m_third;
             }),
         ExpectedBytes().U8(4).U8(0).U8(1).U8(0).U8(1).U8(0).U16(0).Raw(Address(3, 1, 255, 0x1234))
             .Raw(Address(0, 0, 255, 0)).Bytes(), 1},
        {"count keeps the low byte", 0, Editor_<ByteCountSubCommand>([](auto& e) { e.m_ByteCount = 300; }),
         ExpectedBytes().U8(5).U8(44).U16(0).Bytes(), 44},
    };
    for (const auto& c : cases)
    {
        auto record = CUserProtocolCommandRecord::CreateSubCommandByEditorType(c.editor->m_Kind);
        ASSERT_NE(record, nullptr) << c.name;
        ASSERT_EQ(record->FromEditorObject(c.commandKind, *c.editor), 1) << c.name;
        EXPECT_EQ(record->GetDataLength(), c.dataLength) << c.name;
        const std::string image = Stored(*record);
        EXPECT_EQ(image, c.expected) << c.name;
        auto loaded = Loaded(image);
        EXPECT_EQ(Stored(*loaded), image) << c.name << ": read back";
        EXPECT_EQ(Stored(*loaded->Clone()), image) << c.name << ": copied";
    }
}

TEST_F(SubCommandRecordsTest, ReadRecordsGiveTheEditorRecordsBackWithTheirDescriptions)
{
    // Descriptions as the format texts build them: each text lists its arguments in order.
    m_doubles.m_strings.SetScript(
        [](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
        {
            CString& text = *reinterpret_cast<CString*>(lParam);
            if (message == WM_STR_GET_UI_TEXT)
                text.Format("F%u", static_cast<unsigned>(wParam));
            else if (wParam == 358)
                text = "table %s at %s";
            else if (wParam == 354)
                text = "value %d-%d %s %s %d";
            else if (wParam == 357)
                text = "count %d";
            else if (wParam == 442)
                text = "%s %s %s %d %s %s %d %s";
            else
                text.Format("M%u", static_cast<unsigned>(wParam));
            return 1;
        });

    const std::string hex = ExpectedBytes().U8(0).U8(1).U16(12).U16(2).U16(0).U8(0x00).U8(0x7F).U16(0).Bytes();
    HexSubCommand hexEditor;
    Loaded(hex)->ToEditorObject(0, hexEditor);
    EXPECT_EQ(hexEditor.m_Kind, 1);
    EXPECT_STREQ(hexEditor.m_HexText, "007F");
    EXPECT_STREQ(hexEditor.m_DescriptionText, "'00' '7F' ");

    const std::string table = ExpectedBytes()
                                  .U8(1).U8(0).U16(40).U16(2).U8(2).U8(0).Raw(Address(3, 1, 255, 0x1234))
                                  .U32(0).U32(8).I16(1).U16(0).PaddedText("AB").I16(-2).U16(0)
                                  .PaddedText("CD").Bytes();
    CharKeyTableSubCommand tableEditor;
    Loaded(table)->ToEditorObject(0, tableEditor);
    EXPECT_EQ(tableEditor.m_Kind, 3);
    EXPECT_EQ(tableEditor.m_RowCount, 2);
    EXPECT_EQ(tableEditor.m_TargetAddress, m_address);
    ASSERT_EQ(tableEditor.m_KeyTable.GetSize(), 2);
    EXPECT_EQ(tableEditor.m_KeyTable[1].m_KeyValue, -2) << "the number widens with its sign";
    EXPECT_STREQ(tableEditor.m_DescriptionText, "table 1:\"AB\" -2:\"CD\"  at D100");

    CheckCodeSubCommand valueEditor;
    Loaded(ExpectedBytes().U8(2).U8(3).U8(1).U8(0).U8(4).U8(9).U16(0).Bytes())->ToEditorObject(0, valueEditor);
    EXPECT_EQ(valueEditor.m_CheckOption, 1u) << "option code 0 is option 1";
    EXPECT_STREQ(valueEditor.m_DescriptionText, "value 3-9 F374 M355 4");

    ByteCountSubCommand countEditor;
    Loaded(ExpectedBytes().U8(5).U8(44).U16(0).Bytes())->ToEditorObject(0, countEditor);
    EXPECT_STREQ(countEditor.m_DescriptionText, "count 44");

    // Kind 1's device data holds two addresses; its flag 3 reads -1 unless bit 3 is set.
    const std::string write = ExpectedBytes().U8(4).U8(1).U8(2).U8(0x03).U8(3).U8(0).U16(0)
                                  .Raw(Address(3, 1, 255, 0x1234)).Raw(Address(4, 2, 5, 0x20)).Bytes();
    DeviceDataSubCommand writeEditor;
    writeEditor.m_CommandMode = 1;
    Loaded(write)->ToEditorObject(0, writeEditor);
    EXPECT_EQ(writeEditor.m_DataFormat, 4u) << "mode code 1 of type 4";
    EXPECT_EQ(writeEditor.m_DataAddress, m_address);
    EXPECT_EQ(writeEditor.m_SecondAddress, m_second);
    EXPECT_EQ(static_cast<int32_t>(writeEditor.m_LengthSource), -1);
    EXPECT_EQ(writeEditor.m_LengthAddress, 0u) << "no third address";

    const std::string read = ExpectedBytes().U8(3).U8(2).U8(2).U8(0x0B).U8(3).U8(0).U16(0)
                                 .Raw(Address(3, 1, 255, 0x1234)).Raw(Address(4, 2, 5, 0x20))
                                 .Raw(Address(5, 0, 255, 7)).Bytes();
    DeviceDataSubCommand readEditor;
    Loaded(read)->ToEditorObject(0, readEditor);
    EXPECT_EQ(readEditor.m_DataFormat, 0u) << "mode code 2 is mode 0";
    EXPECT_EQ(readEditor.m_LengthSource, 1u);
    EXPECT_EQ(readEditor.m_LengthAddress, m_third);
    EXPECT_STREQ(readEditor.m_DescriptionText, "D100 D200 M356 2 M363 [D300] 3 M382");
}

TEST_F(SubCommandRecordsTest, ModeCodesOfBothTypeCodes)
{
    const struct
    {
        uint8_t typeCode;
        int32_t editorMode;
        uint8_t code;
    } cases[] = {{3, 0, 2}, {3, 1, 0}, {3, 2, 1}, {4, 0, 2}, {4, 3, 0}, {4, 4, 1}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(CDeviceDataSubCommandRecord::ModeCodeOf(c.typeCode, c.editorMode), c.code)
            << int(c.typeCode) << " mode " << c.editorMode;
        EXPECT_EQ(CDeviceDataSubCommandRecord::EditorModeOf(c.typeCode, c.code), c.editorMode);
    }
    EXPECT_EQ(CDeviceDataSubCommandRecord::EditorModeOf(3, 7), 0) << "a code above 2";
}

TEST_F(SubCommandRecordsTest, HexTextBytesPadAndRepeatThePreviousByteForAPairThatIsNoNumber)
{
    EXPECT_EQ(std::string(CSubCommandRecord::HexTextToBytes("A1B"), 4), std::string("\x0A\x1B\0\0", 4));
    EXPECT_EQ(std::string(CSubCommandRecord::HexTextToBytes("1234ZZ"), 4), std::string("\x12\x34\x34\0", 4));
    EXPECT_EQ(CSubCommandRecord::HexTextToBytes("").GetLength(), 4);
}

TEST_F(SubCommandRecordsTest, AHexKeyTableWhoseKeysDifferInLengthIsRefusedWithAMessage)
{
    MessageBoxAnswerer boxes;
    HexKeyTableSubCommand editor;
    editor.m_RowCount = 2;
    editor.m_KeyTable[0] = {"0102", 1};
    editor.m_KeyTable.Add({"010203", 2});
    CHexKeyTableSubCommandRecord record;
    EXPECT_EQ(record.FromEditorObject(0, editor), 0);
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes.Last().text, std::string(ServiceDoubles::MessageText(TXT_MSG_SER_HEX_KEYS_DIFFER)));
    EXPECT_NE(boxes.Last().type & MB_ICONERROR, 0u);

    editor.m_KeyTable[1].m_KeyText = "0A0B";
    EXPECT_EQ(record.FromEditorObject(0, editor), 1) << "keys of one length";
    EXPECT_EQ(boxes.Count(), 1u);
}
} // namespace SubCommandRecordsTests
