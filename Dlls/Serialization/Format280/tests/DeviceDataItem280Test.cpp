// The device data item of format 2.80's communication settings file: the 24 bytes of format 2.70 (two
// addresses, no length address), but that flag bit 2 keeps the item's third option (the format option):
// 1 sets it, 0 clears it, another value keeps the bit of the record it was read into; read back, the
// option is the bit, and the description names it by text 382 (0) or 383 (1), no text for another.
// Byte 2 holds the editor's item width and byte 4 its item count, as the current format's record of the
// same bytes does; the description names byte 2's value before byte 4's.
#include <gtest/gtest.h>

#include <string>

#include "ArchiveImage.h"
#include "CArchive.h"
#include "Contracts/StringResources/StringResourceMessages.h"
#include "DeviceManagerDouble.h"
#include "ExpectedBytes.h"
#include "Records/Settings/CCommSettingsFile.h"
#include "Records/Settings/CDeviceDataSubCommandRecord.h"
#include "Records/Settings/CommSettingsLayout.h"
#include "ServiceDoubles.h"

namespace DeviceDataItem280Test
{
constexpr uint8_t kThirdOptionBit = 0x04;

// The item's layout: the stored type (4, a command of kind 1), the data type code of the editor's
// format 1 (3), byte 2 (the width 2), the flags, byte 4 (the count 3), three zero bytes, the first
// address (D100: device 3, station 1, a word, 0x1234) and the second of none, stored all the same.
std::string ItemBytes(uint8_t flags)
{
    ExpectedBytes bytes;
    bytes.U8(4).U8(3).U8(2).U8(flags).U8(3).U8(0).U8(0).U8(0);
    bytes.U8(3).U8(1).U8(255).U8(0).U32(0x1234);
    return bytes.U8(0).U8(0).U8(255).U8(0).U32(0).Bytes();
}

class DeviceDataItem280 : public ::testing::Test
{
protected:
    DeviceDataItem280()
    {
        m_address = m_devices.Add(3, 1, 0x1234, 255, "D100");
        // The description of one address without a length address: address, mode, width, count, option.
        m_doubles.m_strings.SetScript(
            [](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                CString& text = *reinterpret_cast<CString*>(lParam);
                if (message == WM_STR_GET_UI_TEXT)
                    text.Format("F%u", static_cast<unsigned>(wParam));
                else if (wParam == 365)
                    text = "%s %s %d %d [%s]";
                else
                    text.Format("M%u", static_cast<unsigned>(wParam));
                return 1;
            });
    }

    // The item of the option stored into a record already holding the flag bits, its bytes, and the
    // editor item it reads back as.
    std::string Stored(const DeviceDataCodes& codes, uint32_t option, uint8_t heldBits, DeviceDataSubCommand& back)
    {
        DeviceDataSubCommand item;
        item.m_DataAddress = m_address;
        item.m_ItemWidth = 2;
        item.m_ItemCount = 3;
        item.m_FormatOption = option;
        CDeviceDataSubCommandRecord record(codes);
        record.m_FlagBits = heldBits;
        record.FromEditorObject(1, item);
        const std::string bytes = ArchiveImage::Store([&](CArchive& ar) { record.Serialize(ar); });
        EXPECT_EQ(bytes.size(), static_cast<size_t>(record.GetRecordSize()));
        // A command's list reader takes the type code, the record the rest.
        CDeviceDataSubCommandRecord loaded(codes);
        loaded.SetTypeCode(static_cast<uint8_t>(bytes[0]));
        ArchiveImage::Load(bytes.substr(1), [&](CArchive& ar) { loaded.Serialize(ar); });
        back.m_CommandMode = 1;
        loaded.ToEditorObject(0, back);
        return bytes;
    }

    ServiceDoubles m_doubles;
    DeviceManagerDouble m_devices{m_doubles.m_process};
    uint32_t m_address = 0;
};

TEST_F(DeviceDataItem280, TheThirdOptionIsFlagBit2AndNamedInTheDescription)
{
    EXPECT_EQ(CCommSettingsFile::kLayout280.deviceDataCodes, &CDeviceDataSubCommandRecord::k280Codes);
    struct Case
    {
        uint32_t option;
        uint8_t held;
        bool bit;
        uint32_t loaded;
        const char* text;
    } cases[] = {{1, 0, true, 1, "M383"}, {0, kThirdOptionBit, false, 0, "M382"}, {2, kThirdOptionBit, true, 1, "M383"},
                 {2, 0, false, 0, "M382"}};
    for (const Case& c : cases)
    {
        DeviceDataSubCommand back;
        const std::string bytes = Stored(CDeviceDataSubCommandRecord::k280Codes, c.option, c.held, back);
        EXPECT_EQ(bytes, ItemBytes(c.bit ? kThirdOptionBit : 0)) << c.option << " " << int(c.held);
        EXPECT_EQ(back.m_FormatOption, c.loaded) << c.option;
        const std::string description = static_cast<LPCSTR>(back.m_DescriptionText);
        EXPECT_EQ(description, std::string("D100 M355 2 3 [") + c.text + "]") << c.option;
        EXPECT_EQ(back.m_ItemWidth, 2) << c.option;
        EXPECT_EQ(back.m_ItemCount, 3) << c.option;
    }
    // 2.70 stores no third option.
    DeviceDataSubCommand back;
    EXPECT_EQ(Stored(CDeviceDataSubCommandRecord::k270Codes, 1, 0, back), ItemBytes(0));
    EXPECT_EQ(back.m_FormatOption, 0u);
}
} // namespace DeviceDataItem280Test
