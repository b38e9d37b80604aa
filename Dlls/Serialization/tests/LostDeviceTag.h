// "Device.dat" of three tags whose middle one is lost, and what every format's reader gives for it: the
// lost tag in its place at a new tag's address (with the comment and uses its section still holds), the
// third tag in its own place. The third tag is device 3, address 300 and bit 7 in either address form.
#pragma once
#include <string>

#include <gtest/gtest.h>

#include "LostEntryFiles.h"
#include "Records/Devices/AddressUseRecord.h"
#include "Records/Devices/DeviceFileRecord.h"

namespace LostDeviceTag
{
// addressTriple: "device,address in hexadecimal,bit", else "station,device,address,bit".
inline SectionKeys ThreeTags(bool addressTriple)
{
    return {{"DEV", {{"DC", "3"}}},
            {"D1", {{"DD", addressTriple ? "1,64,5" : "1,1,100,5"}, {"OC", "0"}}},
            {"D2",
             {{"DD", addressTriple ? "2,C8,6" : "2,2,200,6"},
              {"COM", "second"},
              {"OC", "1"},
              {"1", "1,3,0,0,4,Q"}}},
            {"D3", {{"DD", addressTriple ? "3,12C,7" : "0,3,300,7"}, {"COM", "third"}, {"OC", "0"}}}};
}

inline bool Write(const std::string& path, bool addressTriple, const LostEntryFiles::Loss& loss)
{
    return LostEntryFiles::WriteSectionKeys(
        path, LostEntryFiles::Losing(ThreeTags(addressTriple), "D2", "DD", loss));
}

// The tags from `first` on are the file's.
inline void ExpectInPlace(const DeviceFileRecord& list, const LostEntryFiles::Loss& loss, int first = 0)
{
    ASSERT_EQ(list.m_Addresses.GetSize(), first + 3) << loss.what;
    const auto& lost = *static_cast<const AddressUseRecord*>(list.m_Addresses[first + 1]);
    const DeviceAddress fresh;
    EXPECT_EQ(lost.m_Address.m_StationNumber, fresh.m_StationNumber) << loss.what;
    EXPECT_EQ(lost.m_Address.m_DeviceNumber, fresh.m_DeviceNumber) << loss.what;
    EXPECT_EQ(lost.m_Address.m_AddressNumber, fresh.m_AddressNumber) << loss.what;
    EXPECT_EQ(lost.m_Address.m_BitNumber, fresh.m_BitNumber) << loss.what;
    EXPECT_STREQ(lost.m_Comment, loss.wholeSection ? "" : "second") << loss.what;
    EXPECT_EQ(lost.m_Uses.GetSize(), loss.wholeSection ? 0 : 1) << loss.what;
    const auto& third = *static_cast<const AddressUseRecord*>(list.m_Addresses[first + 2]);
    EXPECT_EQ(third.m_Address.m_DeviceNumber, 3) << loss.what;
    EXPECT_EQ(third.m_Address.m_AddressNumber, 300u) << loss.what;
    EXPECT_EQ(third.m_Address.m_BitNumber, 7) << loss.what;
    EXPECT_STREQ(third.m_Comment, "third") << loss.what;
}

// Every loss, read through `load` (a device list to fill, answering as request 1044 does).
template <class Load> void ExpectEveryLossInPlace(const std::string& path, bool addressTriple, Load load)
{
    for (const LostEntryFiles::Loss& loss : LostEntryFiles::kLosses)
    {
        ASSERT_TRUE(Write(path, addressTriple, loss));
        DeviceFileRecord list;
        ASSERT_EQ(load(list), 1) << loss.what;
        ExpectInPlace(list, loss);
    }
}
} // namespace LostDeviceTag
