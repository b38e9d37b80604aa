// The stored script record: its image built from the layout, the data-type flags both ways, and
// the image read back.
#include <gtest/gtest.h>

#include "ArchiveImage.h"
#include "CArchiveException.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "ExpectedBytes.h"
#include "RecordingWindow.h"
#include "Records/CStoredScript.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"

namespace
{
class CStoredScriptTest : public ::testing::Test
{
protected:
    CStoredScriptTest()
    {
        m_devices.SetScript(
            [](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                if (message != WM_DM_GET_DEVICE_UNIT && message != WM_DM_GET_DEVICE_ADDRESS_KIND)
                    return 0;
                *reinterpret_cast<int32_t*>(lParam) = 0;
                return 1;
            });
        m_process.Table().RegisterSlot(SLOT_DEVICE_MANAGER, m_devices.Handle());
    }

    SlotTableProcess m_process;
    RecordingWindow m_devices;
};
} // namespace

TEST_F(CStoredScriptTest, ImageFollowsTheLayout)
{
    CStoredScript script;
    CByteArray code;
    for (uint8_t byte : {0xC0, 0x01, 0x02})
        code.Add(byte);
    script.SetCode(code);
    script.m_DataTypeFlags = CStoredScript::FlagsOfDataType(2);
    script.m_ScriptText = "A=1;";
    script.m_Value = 0x11223344;
    script.m_Name = "Start";
    UsedTagEntry tag;
    tag.m_DeviceNumber = 3;
    tag.m_AddressNumber = 100;
    tag.m_BitNumber = 0;
    script.UsedTags().Add(tag, 1, 1);
    ASSERT_EQ(script.UsedTags().GetCount(), 1u);

    ExpectedBytes expected;
    expected.U32(12 + 3 + 4 + 8).U32(8 + 4);
    expected.U32(3).U32(0).U8(2).U8(0).U16(0xA);
    expected.U8(0xC0).U8(0x01).U8(0x02);
    expected.U16(4).U16(0).Raw(std::string("A=1;\0\0\0\0", 8));
    expected.U8(3).U8(0).U8(0).U8(0).U32(100);
    expected.U32(0).U32(0x11223344);
    expected.Raw(std::string("Start\0\0\0", 8));
    const std::string image = ArchiveImage::Store([&](CArchive& ar) { script.Serialize(ar); });
    EXPECT_EQ(image, expected.Bytes());
    EXPECT_EQ(script.GetStoredSize(), image.size());

    CStoredScript loaded;
    ArchiveImage::Load(image, [&](CArchive& ar) { loaded.Serialize(ar); });
    EXPECT_EQ(loaded.m_CodeLength, 3u);
    ASSERT_EQ(loaded.m_Code.GetSize(), 3);
    EXPECT_EQ(loaded.m_Code[0], 0xC0);
    EXPECT_EQ(loaded.m_ScriptText, "A=1;");
    EXPECT_EQ(loaded.m_Value, 0x11223344u);
    EXPECT_EQ(loaded.m_Name, "Start");
    EXPECT_EQ(CStoredScript::DataTypeOfFlags(loaded.m_DataTypeFlags), 2);
}

TEST_F(CStoredScriptTest, DataTypeFlagsBothWays)
{
    const uint16_t flags[] = {0x2, 0x3, 0xA, 0xB, 0x1, 0x9, 0xD};
    for (int32_t type = 0; type < 7; ++type)
    {
        EXPECT_EQ(CStoredScript::FlagsOfDataType(type), flags[type]) << type;
        EXPECT_EQ(CStoredScript::DataTypeOfFlags(flags[type]), type) << type;
    }
    EXPECT_EQ(CStoredScript::FlagsOfDataType(7), 0);
    EXPECT_EQ(CStoredScript::DataTypeOfFlags(0), -1);
    EXPECT_EQ(CStoredScript::DataTypeOfFlags(0x1D), 6) << "only the low four bits count";
    EXPECT_EQ(CStoredScript::StoredTextSize("ABCD"), 8u);
    EXPECT_EQ(CStoredScript::StoredTextSize(""), 4u);
}

TEST_F(CStoredScriptTest, ShortImageThrowsTheArchiveError)
{
    CStoredScript script;
    script.m_Name = "Stop";
    const std::string image = ArchiveImage::Store([&](CArchive& ar) { script.Serialize(ar); });
    CStoredScript loaded;
    bool thrown = false;
    try
    {
        ArchiveImage::Load(image.substr(0, image.size() - 6), [&](CArchive& ar) { loaded.Serialize(ar); });
    }
    catch (CArchiveException* error)
    {
        thrown = true;
        error->Delete();
    }
    EXPECT_TRUE(thrown);
}
