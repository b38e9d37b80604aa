// The used addresses and the text of a script's code-file entry through both installed 4.50 libraries:
// the Rask build stores a tag's number as the device manager gives it and the text as the script manager
// holds it, the Seva build the tag's number in the upper word and the text under the tag's current name;
// both count an address of one word, or the item count where it is above 1.
#include "Format410/tests/DataFiles410Fixture.h"

#include <string>

#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ScriptManager/ScriptManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "ExpectedBytes.h"
#include "Records/Devices/DeviceAddress.h"
#include "Records/Scripts/ScriptItemList.h"
#include "TempFolder.h"

namespace ScriptFiles450Tests
{
constexpr uint32_t kTagHandle = 21;  // a tag of device 5 (address kind 2), named "NewTag", number 40
constexpr uint32_t kWordsHandle = 22; // word 100 of device 6, used four words wide

struct Row
{
    const char* library;
    uint32_t storedTagNumber;
    const char* storedText;
};

class ScriptFiles450Test : public DataFiles410Fixture, public ::testing::WithParamInterface<Row>
{
protected:
    ScriptFiles450Test() : DataFiles410Fixture(GetParam().library)
    {
        m_database.SetScript(
            [](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                if (message != WM_PDB_GET_SCRIPT_FILE_EXTENSION)
                    return 0;
                *reinterpret_cast<CString*>(lParam) = "scp";
                return 1;
            });
        m_devices.SetScript(
            [](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                switch (message)
                {
                case WM_DM_GET_ADDRESS:
                {
                    auto* address = reinterpret_cast<DeviceAddress*>(lParam);
                    address->m_DeviceNumber = wParam == kTagHandle ? 5 : 6;
                    address->m_AddressNumber = wParam == kTagHandle ? 40 : 100;
                    address->m_AddressKind = wParam == kTagHandle ? 2 : 0;
                    return 1;
                }
                case WM_DM_FORMAT_ADDRESS_TEXT:
                    *reinterpret_cast<CString*>(lParam) = "T40";
                    return 1;
                case WM_DM_GET_ADDRESS_TEXT:
                    *reinterpret_cast<CString*>(lParam) = wParam == kTagHandle ? "NewTag" : "T40";
                    return 1;
                case WM_DM_GET_DEVICE_UNIT:
                    *reinterpret_cast<int32_t*>(lParam) = 0;
                    return 1;
                case WM_DM_GET_DEVICE_ADDRESS_KIND:
                    *reinterpret_cast<int32_t*>(lParam) = wParam == 5 ? 2 : 0;
                    return 1;
                case WM_DM_NEXT_ADDRESS:
                    ++reinterpret_cast<DeviceAddress*>(lParam)->m_AddressNumber;
                    return 1;
                default:
                    return 0;
                }
            });
        m_compiler.SetScript([](UINT message, WPARAM, LPARAM) -> LRESULT { return message == WM_SCRIPT_COMPILE ? 1 : 0; });
        m_process.Table().RegisterSlot(SLOT_SCRIPT_MANAGER, m_compiler.Handle());
    }
    ~ScriptFiles450Test() override { Unregister(SLOT_SCRIPT_MANAGER); }

    static void AddUse(ScriptItemRecord& script, uint32_t handle, const char* name, uint32_t items)
    {
        NamedArrayRecord use;
        use.m_AddressHandle = handle;
        use.m_Name = name;
        use.m_Kind = 1;
        use.m_WordCount = items;
        script.m_FirstArray.Add(use);
    }

    RecordingWindow m_compiler;
};

// Script 7 "Pump" of data type 0 (flags 2, one word an address), code 10 20 30, the text "[OldTag]=1"
// naming its tag by an old name: the entry's references stand in order of device and number.
TEST_P(ScriptFiles450Test, TheTagsNumberAndTheTextAreStoredByTheSeriesRule)
{
    const Row& row = GetParam();
    ScriptItemList list;
    auto* script = new ScriptItemRecord;
    script->m_ScriptNumber = 7;
    script->m_Name = "Pump";
    script->m_DataType = 0;
    for (uint8_t byte : {0x10, 0x20, 0x30})
        script->m_Bytes.Add(byte);
    script->m_SourceText = "[OldTag]=1";
    AddUse(*script, kTagHandle, "[OldTag]", 1);
    AddUse(*script, kWordsHandle, "D100", 4);
    list.Add(TakeOwnership(script));
    ASSERT_EQ(Ask(WM_SER_SAVE_SCRIPT_FILE, nullptr, &list), 1);

    const std::string text = row.storedText;
    const uint32_t paddedText = static_cast<uint32_t>(text.size() - text.size() % 4 + 4);
    constexpr uint32_t kReferences = 5;
    ExpectedBytes golden;
    golden.U32(12).U16(7).U16(0).U32(0);
    golden.U32(12 + 3 + 4 + paddedText).U32(8 * kReferences + 4);
    golden.I32(3).U32(0).U8(2).U8(0).U16(0x2).Raw(std::string("\x10\x20\x30", 3));
    golden.U16(static_cast<uint16_t>(text.size())).U16(0).Raw(text).Raw(std::string(paddedText - text.size(), '\0'));
    golden.U8(5).U8(0).U8(0).U8(0).U32(row.storedTagNumber);
    for (uint32_t word : {100u, 101u, 102u, 103u})
        golden.U8(6).U8(0).U8(0).U8(0).U32(word);
    golden.U32(0).U32(0).Raw("Pump").Raw(std::string(4, '\0'));
    EXPECT_EQ(TempFolder::Read(File("PRJ.scp")), golden.Bytes());
}

INSTANTIATE_TEST_SUITE_P(Series, ScriptFiles450Test,
                         ::testing::Values(Row{"Rask\\RaskSerialization_450.dll", 40, "[OldTag]=1"},
                                           Row{"Seva\\SevaSerialization_450.dll", 40u << 16, "[NewTag]=1"}),
                         [](const ::testing::TestParamInfo<Row>& info)
                         { return std::string(info.index == 0 ? "Rask" : "Seva"); });
} // namespace ScriptFiles450Tests
