// The project check and usage of the format-2.60 parts: 2.60 stores no name, so every use and the
// first part without an address are named by the button's comment; the key button forwards its
// operation's address whatever its flag and checks it only with the own-address flag; the bit button
// with that flag checks its own address as the key button does; the numeric display counts the words of
// its shown address by its data type.
#include <gtest/gtest.h>

#include <string>

#include "ArchiveImage.h"
#include "CArchive.h"
#include "CCrossRefRegistry.h"
#include "DeviceManagerDouble.h"
#include "ExpectedBytes.h"
#include "Format260/Records/CBitButtonFileRecord.h"
#include "Format260/Records/CKeyButtonFileRecord.h"
#include "Format260/Records/CNumDisplayFileRecord.h"
#include "Format260/Records/CScreenButtonFileRecord.h"
#include "Goldens260.h"
#include "ServiceDoubles.h"

namespace
{
constexpr uint8_t kDevice = 1;

// The action head (notify on) and the comment of the kind code.
ExpectedBytes Action(uint8_t kindCode, const std::string& comment)
{
    const std::string text = ExpectedBytes().PaddedText(comment).Bytes();
    return ExpectedBytes().U8(static_cast<uint8_t>(8 + text.size())).U8(kindCode).U16(4).U32(1).Raw(text);
}

std::string KeyBody()
{
    return Action(51, "Key").U8(0).U8(0).U8(1).U8(0).I32(130).I32(0).TagRef(0, 0, 255, 0).U32(0).Bytes();
}

std::string BitBody()
{
    return Action(51, "Bit").U8(0x10).U8(0).U8(0).U8(0).U32(0).U32(0).TagRef(kDevice, 0, 3, 5).U32(0).Bytes();
}

std::string ScreenBody()
{
    return Action(70, "Go").I16(0).I16(0).I16(7).U8(1).U8(0).TagRef(kDevice, 0, 255, 300).Bytes();
}

template <class Record> void Check(const std::string& bytes, CCrossRefRegistry& registry)
{
    Record record;
    ArchiveImage::Load(bytes, [&](CArchive& ar) { record.Serialize(ar); });
    registry.m_ScreenSummary.ScreenWidth() = 320;
    registry.m_ScreenSummary.ScreenHeight() = 240;
    EXPECT_EQ(TRUE, record.AddCrossReferences(0, registry));
}

// The part names of the uses of the address.
std::vector<std::string> NamesOf(const CCrossRefRegistry& registry, uint8_t device, uint32_t address)
{
    std::vector<std::string> names;
    for (const auto& entry : registry.TagUses())
        if (entry->m_Address.m_DeviceNumber == device && entry->m_Address.m_AddressNumber == address)
            for (const auto& use : entry->m_Uses)
                names.push_back(static_cast<LPCSTR>(use->m_Text));
    return names;
}
} // namespace

TEST(PartChecks260, AKeyButtonOfTheOwnAddressFlagCountsItsMissingAddressUnderItsComment)
{
    ServiceDoubles services;
    const struct
    {
        uint8_t flags, device;
        uint32_t problems;
    } cases[] = {{0x10, 0, 1}, {0x10, kDevice, 0}, {0x00, 0, 0}};
    for (const auto& c : cases)
    {
        golden260::ButtonHeadBytes head;
        head.flags = c.flags;
        head.device = c.device;
        head.address = 100;
        CCrossRefRegistry registry;
        Check<ser260::CKeyButtonFileRecord>(golden260::ButtonHead(head) + KeyBody(), registry);
        EXPECT_EQ(c.problems, registry.m_ScreenSummary.AddressProblemCount()) << int(c.flags) << " " << int(c.device);
        EXPECT_EQ(CString(c.problems != 0 ? "Key" : ""), registry.m_ScreenSummary.FirstProblemName());
        EXPECT_EQ(std::vector<std::string>{"Key"}, NamesOf(registry, c.device, 100))
            << "the operation's address is forwarded whatever the flag";
        EXPECT_EQ(1u, registry.m_ScreenSummary.ButtonCount());
    }
}

TEST(PartChecks260, ABitButtonChecksItsOwnAddressOnlyWithTheFlag)
{
    ServiceDoubles services;
    for (const auto& [flags, problems] : {std::pair<uint8_t, uint32_t>{0x10, 1}, {0x00, 0}})
    {
        golden260::ButtonHeadBytes head;
        head.flags = flags;
        CCrossRefRegistry registry;
        Check<ser260::CBitButtonFileRecord>(golden260::ButtonHead(head) + BitBody(), registry);
        EXPECT_EQ(problems, registry.m_ScreenSummary.AddressProblemCount()) << int(flags);
        EXPECT_EQ(std::vector<std::string>{"Bit"}, NamesOf(registry, kDevice, 5)) << "the operated bit";
    }
}

TEST(PartChecks260, AScreenButtonNamesItsUsesAndPicturesByItsComment)
{
    ServiceDoubles services;
    golden260::ButtonHeadBytes head;
    head.device = kDevice;
    head.address = 100;
    head.designKind = 3;
    head.v1 = 105;
    head.v2 = 106;
    head.value = 42;
    CCrossRefRegistry registry;
    Check<ser260::CScreenButtonFileRecord>(golden260::ButtonHead(head) + ScreenBody(), registry);
    EXPECT_EQ(std::vector<std::string>{"Go"}, NamesOf(registry, kDevice, 100)) << "the operation's address";
    EXPECT_EQ(std::vector<std::string>{"Go"}, NamesOf(registry, kDevice, 300)) << "the screen number's address";
    ASSERT_EQ(2u, registry.PictureUses().size());
    EXPECT_EQ(105, registry.PictureUses()[0]->m_Number);
    EXPECT_EQ(CString("Go"), registry.PictureUses()[0]->m_Uses[0]->m_Text);
    EXPECT_EQ(42, registry.GetHighestAob()) << "block A's value raises the highest";
    EXPECT_EQ(1u, registry.m_ScreenSummary.ButtonCount());
}

// The shown address (at 40, after the head, the object block and the comment "Num"), named by the
// comment, is read for two words by the 32-bit types (stored codes 10, 11, 9 and 13), for one by the
// 16-bit ones and codes outside the table (format block byte 0 at 64).
TEST(PartChecks260, ANumericDisplayCountsTheWordsOfItsDataType)
{
    ServiceDoubles services;
    DeviceManagerDouble devices(services.m_process); // steps an address to the next word
    constexpr size_t kAddressAt = 40, kDataTypeAt = 64;
    const std::string address = ExpectedBytes().TagRef(kDevice, 0, 255, 100).Bytes();
    for (const auto& [code, words] : {std::pair<uint8_t, size_t>{0x0A, 2}, {0x0B, 2}, {0x09, 2}, {0x0D, 2},
                                      {0x01, 1}, {0x02, 1}, {0x03, 1}, {0x0F, 1}})
    {
        std::string bytes = golden260::NumDisplay("Num");
        bytes.replace(kAddressAt, address.size(), address);
        bytes[kDataTypeAt] = static_cast<char>(code);
        CCrossRefRegistry registry;
        Check<ser260::CNumDisplayFileRecord>(bytes, registry);
        EXPECT_EQ(std::vector<std::string>{"Num"}, NamesOf(registry, kDevice, 100)) << int(code);
        EXPECT_EQ(words, static_cast<size_t>(registry.m_ScreenSummary.m_FirstAddresses.GetCount())) << int(code);
    }
}
