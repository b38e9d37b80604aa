// The port records of the communication settings file: the serial code tables, each kind's stored
// block against its layout table, the short Ethernet layout of older models, the copies and the
// conversions to and from the editor's port entry.
#include <gtest/gtest.h>

#include <tuple>

#include "ArchiveImage.h"
#include "CArchive.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "DeviceManagerDouble.h"
#include "ExpectedBytes.h"
#include "Records/Settings/CCommPortKind4Record.h"
#include "Records/Settings/CCommPortLinkRecord.h"
#include "Records/Settings/CPlainPortRecord.h"
#include "Records/Settings/CSerialPortRecord.h"
#include "Records/Settings/PortDirectoryEntry.h"
#include "ServiceDoubles.h"

namespace CCommPortRecordTests
{
// Serialize takes its direction from the archive, so this helper covers the saving half and Load
// the reading half. The size that GetRecordSize reports must equal the number of bytes really
// written. Both checks are EXPECTs, so the bytes come back even after a mismatch and the caller's
// own comparison still runs.
std::string Stored(CCommPortRecord& record)
{
    const std::string bytes = ArchiveImage::Store([&](CArchive& ar) { EXPECT_EQ(record.Serialize(ar), 1); });
    EXPECT_EQ(static_cast<size_t>(record.GetRecordSize()), bytes.size()) << "kind " << record.PortKind;
    return bytes;
}

void Load(CCommPortRecord& record, const std::string& bytes)
{
    ArchiveImage::Load(bytes, [&](CArchive& ar) { EXPECT_EQ(record.Serialize(ar), 1); });
}

// The Ethernet block as its layout table gives it, with the fields the tests vary.
std::string NetBlockImage(uint8_t option, uint8_t choice, int32_t portNumber, int16_t count,
                          const int32_t (&addresses)[3])
{
    // Offsets in the 148-byte result: the option is at 52, the choice at 54, the port number at
    // 56, the count at 82, the four name bytes at 120 and the three addresses from 128. The names
    // m_Byte53, m_Byte55, m_Values60 and m_Word80 used further down are offsets into this same
    // layout.
    ExpectedBytes b;
    b.I32(1).Raw(std::string(32, '\0')).I32(0).I32(0).I32(0).U8(0).U8(0).U16(0);
    b.U8(option).U8(0).U8(choice).U8(0).I32(portNumber).Raw(std::string(20, '\0'));
    b.U16(0).I16(count).Raw(std::string(34, '\0')).U16(0).Raw("eth0").I32(0);
    b.I32(addresses[0]).I32(addresses[1]).I32(addresses[2]).U8(0).Raw(std::string(3, '\0')).I32(0);
    return b.Bytes();
}

TEST(CCommPortRecordTest, SerialCodesConvertBothWaysAndUnknownsBecomeMinusOneOrZero)
{
    // Each row holds two independent checks, one per direction, and need not be a round trip. In
    // the "data bits" row, code 1 reads as 8 while the value 7 stores as code 0. An unknown value
    // also stores as 0, so 9 data bits end up with the same code as 7.
    const struct
    {
        const char* name;
        int32_t (*fromCode)(uint8_t);
        uint8_t (*toCode)(int32_t);
        uint8_t code;
        int32_t value; // what the code reads as
        int32_t storedValue;
        uint8_t storedCode; // what the value is stored as
    } cases[] = {
        {"baud 1", &CCommPortRecord::BaudRateFromCode, &CCommPortRecord::BaudRateToCode, 1, 1200, 1200, 1},
        {"baud 9", &CCommPortRecord::BaudRateFromCode, &CCommPortRecord::BaudRateToCode, 9, 187500, 187500,
         9},
        {"baud unknown", &CCommPortRecord::BaudRateFromCode, &CCommPortRecord::BaudRateToCode, 0, -1, 230400,
         0},
        {"data bits", &CCommPortRecord::DataBitsFromCode, &CCommPortRecord::DataBitsToCode, 1, 8, 7, 0},
        {"data bits unknown", &CCommPortRecord::DataBitsFromCode, &CCommPortRecord::DataBitsToCode, 2, -1, 9,
         0},
        {"stop bits", &CCommPortRecord::StopBitsFromCode, &CCommPortRecord::StopBitsToCode, 1, 2, 2, 1},
        {"stop bits unknown", &CCommPortRecord::StopBitsFromCode, &CCommPortRecord::StopBitsToCode, 2, -1, 1,
         0},
        {"parity", &CCommPortRecord::ParityFromCode, &CCommPortRecord::ParityToCode, 2, 2, 1, 1},
        {"parity unknown", &CCommPortRecord::ParityFromCode, &CCommPortRecord::ParityToCode, 3, -1, 3, 0},
        {"flag", &CCommPortRecord::FlagFromCode, &CCommPortRecord::FlagToCode, 1, 1, 2, 0},
        {"sixth code", &CCommPortRecord::Mode3FromCode, &CCommPortRecord::Mode3ToCode, 2, 2, 2, 2},
        {"sixth unknown", &CCommPortRecord::Mode3FromCode, &CCommPortRecord::Mode3ToCode, 7, -1, -1, 0},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(c.fromCode(c.code), c.value) << c.name;
        EXPECT_EQ(c.toCode(c.storedValue), c.storedCode) << c.name;
    }
}

TEST(CCommPortRecordTest, DirectoryCodesFollowTheFilesTables)
{
    // The three arrays run in parallel. The file's code differs from the kind for 0 to 5: kind 3
    // has code 5, and kinds 4 and 5 have codes 3 and 4. The out-of-range kinds 10 and -1 give code
    // 0, which is also the code of kind 1, so a code of 0 alone does not prove a valid kind.
    const int32_t kinds[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, -1};
    const uint16_t codes[] = {2, 0, 1, 5, 3, 4, 6, 7, 8, 9, 0, 0};
    const uint8_t enabled[] = {1, 1, 0, 0, 0, 1, 0, 1, 1, 1, 0, 0};
    for (int i = 0; i < 12; ++i)
    {
        EXPECT_EQ(PortDirectoryEntry::PortCodeOfKind(kinds[i]), codes[i]) << "kind " << kinds[i];
        EXPECT_EQ(PortDirectoryEntry::EnabledFlagOf(kinds[i], 0), enabled[i]) << "kind " << kinds[i];
    }
    // For kind 4 the second argument decides: 1 enables the port, while 0 (in the table above) and
    // 2 do not.
    EXPECT_EQ(PortDirectoryEntry::EnabledFlagOf(4, 1), 1);
    EXPECT_EQ(PortDirectoryEntry::EnabledFlagOf(4, 2), 0);
    for (int32_t use : {1, 2, 4, 8, 16, 32, 64, 256})
        EXPECT_EQ(PortDirectoryEntry::KnownUse(use), use);
    // A use must match one known value exactly. The combination 3 is rejected although 1 and 2 are
    // each known, and 128 is a gap in the otherwise doubling series.
    for (int32_t use : {0, 3, 128, 512, -1})
        EXPECT_EQ(PortDirectoryEntry::KnownUse(use), 0) << "use " << use;

    PortDirectoryEntry entry;
    // The entry is compared as raw memory, so its size must be exactly 16 bytes and the three
    // bytes after the flag byte must be zero as well. A new member or a changed alignment shows up
    // here.
    const std::string image(reinterpret_cast<const char*>(&entry), sizeof entry);
    EXPECT_EQ(image,
              ExpectedBytes().U16(0xFFFF).U16(0).U8(0).Raw(std::string(3, '\0')).U32(0).U32(0).Bytes());
}

TEST(CCommPortRecordTest, EveryKindHasItsRecordAndDefaultBlock)
{
    // Block sizes by kind: 8 bytes for 0 to 2, 4 bytes for 3, 5 and 6, 148 for 4, and 64 for 7 and
    // 9. In the 64-byte blocks the 255 at offset 26 is the bit number of a cleared linked address,
    // so a fresh link record is not all zeros.
    const struct
    {
        int32_t kind;
        std::string image;
    } cases[] = {
        {0, ExpectedBytes().U8(0).U8(1).U8(0).U8(0).U8(0).U8(1).U16(0).Bytes()},
        {1, std::string(8, '\0')},
        {2, ExpectedBytes().U8(0).U8(0).U8(1).U8(0).U8(0).U8(0).U16(0).Bytes()},
        {3, std::string(4, '\0')},
        {4, NetBlockImage(0, 0, 80, 5, {0, 0, 0})},
        {5, std::string(4, '\0')},
        {6, std::string(4, '\0')},
        {7, ExpectedBytes()
                .Raw(std::string(24, '\0'))
                .U8(0)
                .U8(0)
                .U8(255)
                .U8(0)
                .U32(0)
                .Raw(std::string(32, '\0'))
                .Bytes()},
        {9, ExpectedBytes().Raw(std::string(26, '\0')).U8(255).Raw(std::string(37, '\0')).Bytes()},
    };
    for (const auto& c : cases)
    {
        auto record = CCommPortRecord::Create(c.kind);
        // This has to be an ASSERT, because the lines below dereference the record.
        ASSERT_NE(record, nullptr) << "kind " << c.kind;
        EXPECT_EQ(record->PortKind, c.kind);
        EXPECT_EQ(record->ResetFlag, 0);
        EXPECT_EQ(Stored(*record), c.image) << "kind " << c.kind;
    }
    // A kind outside the table yields a null pointer and not a default record, so callers must
    // test the result.
    EXPECT_EQ(CCommPortRecord::Create(10), nullptr);
    EXPECT_EQ(CCommPortRecord::Create(-1), nullptr);
}

TEST(CCommPortRecordTest, SerialPortsStoreTheLineAndTheOiLinkLeavesTheSixthCode)
{
    PortEntry line;
    // m_PortValues counts from 0 but PortValue counts from 1, so the 19200 here is PortValue(1)
    // and the last 2 is PortValue(6). The stored block holds codes, one byte each: 19200 becomes
    // 5, 8 data bits become 1 and 2 stop bits become 1.
    line.m_PortValues = {19200, 8, 2, 1, 1, 2, 0, 0, 0, 0};

    CSerial2PortEntry serial;
    serial.FromEditorObject(&line);
    const std::string image = ExpectedBytes().U8(5).U8(1).U8(1).U8(1).U8(1).U8(2).U16(0).Bytes();
    EXPECT_EQ(Stored(serial), image);

    // The other serial type reads the block that the first one stored, so the two must keep the
    // same layout.
    CSerial1PortEntry reloaded;
    Load(reloaded, image);
    PortEntry back;
    reloaded.ToEditorObject(&back);
    EXPECT_EQ(back.m_PortValues, line.m_PortValues);

    CCommPortKind0Record oiLink;
    oiLink.FromEditorObject(&line);
    // The sixth byte stays at 1, the default of kind 0, although the editor entry holds 2 there.
    EXPECT_EQ(Stored(oiLink), ExpectedBytes().U8(5).U8(1).U8(1).U8(1).U8(1).U8(1).U16(0).Bytes());
    PortEntry oiBack;
    // The marker 42 shows that the conversion back leaves the sixth value as it was and does not
    // overwrite it with the stored 1.
    oiBack.PortValue(6) = 42;
    oiLink.ToEditorObject(&oiBack);
    EXPECT_EQ(oiBack.PortValue(1), 19200);
    EXPECT_EQ(oiBack.PortValue(6), 42);

    serial.ToEditorObject(nullptr); // a port without settings in the project changes nothing
    serial.FromEditorObject(nullptr);
    EXPECT_EQ(Stored(serial), image);
}

TEST(CCommPortRecordTest, PlainPortsKeepTheirBytesButTheParallelPortStoresZeros)
{
    const std::string read = ExpectedBytes().U8(1).U8(2).U8(3).U8(4).Bytes();
    CUsbPortEntry usb;
    Load(usb, read);
    PortEntry entry;
    usb.ToEditorObject(&entry);
    // A plain port has nothing for the editor, so the entry keeps its defaults, while the four
    // loaded bytes must survive to the next save.
    EXPECT_EQ(entry.m_PortValues, PortEntry().m_PortValues);
    EXPECT_EQ(Stored(usb), read);
    CExtraPort6Entry copy;
    // The copy takes over the bytes but still reports its own kind, 3.
    copy.AssignAll(usb);
    EXPECT_EQ(copy.PortKind, 3);
    EXPECT_EQ(Stored(copy), read);

    CCommPortKind5Record parallel;
    Load(parallel, read);
    EXPECT_EQ(Stored(parallel), std::string(4, '\0'));
}

TEST(CCommPortRecordTest, EthernetConvertsItsChoiceAddressesPortAndCount)
{
    const struct
    {
        int32_t value6, value7, value8;
        uint8_t choice;
    } choices[] = {{1, 1, 1, 2}, {0, 1, 1, 1}, {0, 0, 1, 0}};
    for (const auto& c : choices)
    {
        PortEntry entry;
        // Value 5 is the option, 9 the count and 10 the port number. Values 6 to 8 collapse into
        // one choice, with the earliest set value winning: 1,1,1 gives 2, then 0,1,1 gives 1, and
        // 0,0,1 gives 0.
        entry.m_PortValues = {10, 20, 30, 0, 1, c.value6, c.value7, c.value8, 7, 502};
        CCommPortKind4Record record;
        record.FromEditorObject(&entry);
        EXPECT_EQ(Stored(record), NetBlockImage(1, c.choice, 502, 7, {10, 20, 30}))
            << "choice " << int(c.choice);

        PortEntry back;
        record.ToEditorObject(&back);
        EXPECT_EQ(back.PortValue(1), 10);
        EXPECT_EQ(back.PortValue(3), 30);
        EXPECT_EQ(back.PortValue(5), 1);
        EXPECT_EQ(back.PortValue(9), 7);
        EXPECT_EQ(back.PortValue(10), 502);
        // The way back is normalised. An entry that went in with value 8 set next to value 6 or 7
        // returns with value 8 at 0, since only choice 0 sets it.
        EXPECT_EQ(back.PortValue(8), c.choice == 0 ? 1 : 0) << "choice " << int(c.choice);
    }

    CCommPortKind4Record reset;
    reset.m_block.m_PortNumber = 1000;
    reset.m_block.m_Count = -2;
    PortEntry entry;
    reset.ToEditorObject(&entry);
    EXPECT_EQ(entry.PortValue(10), 1000);
    EXPECT_EQ(entry.PortValue(9), -2); // the count widens with its sign
    // The entry still holds 1000 and -2 from the conversion above, so the reset flag must actively
    // write the defaults 80 and 5. The block's own values are ignored.
    reset.ResetFlag = 1;
    reset.ToEditorObject(&entry);
    EXPECT_EQ(entry.PortValue(10), 80);
    EXPECT_EQ(entry.PortValue(9), 5);
}

TEST(CCommPortRecordTest, EthernetOfAnOlderModelLoadsTheShortLayoutAndSavesTheLongOne)
{
    ExpectedBytes shortImage;
    // The filler numbers from 60 on equal their own offsets in the short layout, such as 76 for
    // the byte at offset 76, so a misplaced field can be recognised by its value.
    shortImage.I32(1).Raw(std::string(32, 'x')).I32(3).I32(4).I32(5).U8(6).U8(7).U16(0).U8(1);
    shortImage.U8(0xA).U8(0xB).U8(0).Raw("lan1").I32(60).I32(64).I32(68).I32(72).U8(76).U8(1).U8(2).U8(3).I32(
        80);
    ASSERT_EQ(shortImage.Bytes().size(), 84u);

    CCommPortKind4Record record;
    // The layout must be chosen before loading. It affects reading only: the save below writes the
    // 148-byte form, and GetRecordSize has to report that size too.
    record.SetShortLayout(true);
    Load(record, shortImage.Bytes());

    ExpectedBytes longImage;
    longImage.I32(1).Raw(std::string(32, 'x')).I32(3).I32(4).I32(5).U8(6).U8(7).U16(0).U8(1);
    // The short layout has no port number or count, so these come out as the defaults 80 and 5.
    // The bytes 0xA and 0xB must not stay at offsets 53 and 54, where the long layout has other
    // fields.
    longImage.U8(0).U8(0).U8(0).I32(80).Raw(std::string(20, '\0')).U16(0).I16(5).Raw(std::string(34, '\0'));
    // The tail of the short block moves as a whole: 0xA and 0xB go from offsets 53 and 54 to 118
    // and 119, and everything from the name on shifts by 64, so "lan1" goes from 56 to 120.
    longImage.U8(0xA).U8(0xB).Raw("lan1").I32(60).I32(64).I32(68).I32(72).U8(76).U8(1).U8(2).U8(3).I32(80);
    EXPECT_EQ(Stored(record), longImage.Bytes());

    CCommPortKind4Record shortFileCutOff; // a file that ends inside the short block
    shortFileCutOff.SetShortLayout(true);
    // The cut falls after the first 40 of 84 bytes. Serialize must report this by returning 0,
    // which is why the Load helper, which expects 1, is not used.
    ArchiveImage::Load(shortImage.Bytes().substr(0, 40),
                       [&](CArchive& ar) { EXPECT_EQ(shortFileCutOff.Serialize(ar), 0); });
}

TEST(CCommPortRecordTest, EthernetCopyClearsTheBytesItMustNotCarry)
{
    CCommPortKind4Record source;
    // The fields that must be cleared get non-zero values first, since a copy that carried them
    // over would otherwise look the same as a cleared one. The option and the reset flag are set
    // as well, to prove that those two do travel.
    source.m_block.m_Byte53 = 1;
    source.m_block.m_Byte55 = 2;
    source.m_block.m_Values60[4] = 3;
    source.m_block.m_Word80 = 4;
    source.m_block.m_Option = 1;
    source.m_shortBlock.m_Option = 9;
    source.ResetFlag = 1;
    CCommPortKind4Record copy;
    copy.AssignAll(source);
    EXPECT_EQ(copy.ResetFlag, 1);
    EXPECT_EQ(Stored(copy), NetBlockImage(1, 0, 80, 5, {0, 0, 0}));
    EXPECT_EQ(copy.m_shortBlock.m_Option, 0);
}

class LinkPortRecord : public ::testing::Test
{
protected:
    // m_devices is built from a member of m_services, so m_services must be declared first.
    // Members are constructed in declaration order and destroyed in reverse.
    ServiceDoubles m_services;
    DeviceManagerDouble m_devices{m_services.m_process};
};

TEST_F(LinkPortRecord, TheLinkedAddressTurnsIntoAHandleAndBack)
{
    const uint32_t handle = m_devices.Add(1, 2, 300, 4, "D300");
    PortEntry entry;
    // Value 1 goes to offset 4, value 2 is the link mode at offset 0, and values 5 and 6 go to
    // offsets 20 and 32. Value 4 is a handle of the device manager and is not stored itself: the
    // block holds the address behind it, with 1, 2 and 4 at offsets 24 to 26 and the number 300 at
    // 28.
    entry.m_PortValues = {77, 3, 1, static_cast<int32_t>(handle), 900, 12, 0, 0, 0, 0};
    CCommPortLinkRecord record(8);
    record.FromEditorObject(&entry);
    const std::string image = ExpectedBytes()
                                  .U8(3)
                                  .Raw(std::string(3, '\0'))
                                  .I32(77)
                                  .Raw(std::string(12, '\0'))
                                  .U16(900)
                                  .U16(0)
                                  .U8(1)
                                  .U8(2)
                                  .U8(4)
                                  .U8(0)
                                  .U32(300)
                                  .U16(12)
                                  .Raw(std::string(30, '\0'))
                                  .Bytes();
    EXPECT_EQ(Stored(record), image);

    CCommPortLinkRecord reloaded(8);
    Load(reloaded, image);
    PortEntry back;
    reloaded.ToEditorObject(&back);
    EXPECT_EQ(back.m_PortValues, entry.m_PortValues);
    // A link that resolves cleanly must not mark the project as modified.
    EXPECT_EQ(m_services.m_projects.Count(WM_PM_SET_MODIFIED), 0);

    CCommPortLinkRecord unknown(7); // an address the device manager does not know stores as cleared
    PortEntry noAddress;
    noAddress.PortValue(4) = 999;
    // A stale number is planted so that the conversion has to clear it. Cleared means number 0 and
    // bit number 255, not all zeros.
    unknown.m_block.m_LinkedAddress.m_AddressNumber = 5;
    unknown.FromEditorObject(&noAddress);
    EXPECT_EQ(unknown.m_block.m_LinkedAddress.m_AddressNumber, 0u);
    EXPECT_EQ(unknown.m_block.m_LinkedAddress.m_BitNumber, 255);
}

TEST_F(LinkPortRecord, AnUnknownLinkModeOrTheResetFlagClearsTheValues)
{
    // Both cases end in zeros but differ in their side effect. The unknown mode 5 also marks the
    // project as modified, while the reset flag with mode 2 does not.
    for (const auto& [mode, reset, modified] : {std::tuple{5, 0, 1}, std::tuple{2, 1, 0}})
    {
        CCommPortLinkRecord record(7);
        record.m_block.m_LinkMode = static_cast<uint8_t>(mode);
        record.m_block.m_Value4 = 8;
        record.m_block.m_Value20 = 9;
        record.m_block.m_Value32 = 10;
        record.ResetFlag = static_cast<uint8_t>(reset);
        // The message count keeps growing across the loop, because the fixture lives for the whole
        // test, so each case compares against its own starting count.
        const int before = m_services.m_projects.Count(WM_PM_SET_MODIFIED);
        PortEntry entry;
        // The fill value -7 separates a zero that the conversion wrote from a value it never
        // touched.
        entry.m_PortValues.fill(-7);
        record.ToEditorObject(&entry);
        for (int value : {1, 2, 5, 6})
            EXPECT_EQ(entry.PortValue(value), 0) << "mode " << mode << " value " << value;
        EXPECT_EQ(m_services.m_projects.Count(WM_PM_SET_MODIFIED) - before, modified) << "mode " << mode;
    }
}
} // namespace CCommPortRecordTests
