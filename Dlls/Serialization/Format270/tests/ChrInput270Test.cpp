// The format-2.70 character input against its layout: stored from the editor's record on every screen
// kind with the bytes its table gives (no level, no input order, the second design list as zeros),
// loaded back byte for byte and given back to the editor; the head's lengths; the code tables; what
// 2.70 leaves as loaded; the used tags of a switched-off second address; counts beyond their tables and
// streams cut short failing the load; the cross references and the rows.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CCrossRefRegistry.h"
#include "CUsedTagSet.h"
#include "CsvRowRoundTrip410.h"
#include "DesignDoubles.h"
#include "DeviceManagerDouble.h"
#include "DisplayGoldens270Inputs.h"
#include "Format270/Records/CChrInputFileRecord.h"
#include "PartRecordFills.h"
#include "PartRecords270.h"
#include "Records/InputsAndDisplays/NumericEditorFields.h"
#include "Records/ScreenObjects/ChrInputRecord.h"
#include "ServiceDoubles.h"

using namespace NumericEditorFields;

namespace
{
using golden270::ChrInputGolden;
using PartRecords270::Patched;
using PartRecords270::Store;
using PartRecords270::ValueAt;

constexpr int kLibrary = 2;
constexpr int32_t kChrInputKind = 508;
// the golden's T is 24: its kind data at 24, the setting at T + 40, the size block at T + 68, the
// option block after the lists of three items
constexpr size_t kKindAt = 24, kSettingAt = kKindAt + 24 + 40, kColoursAt = kKindAt + 24 + 64,
                 kSizeBlockAt = kKindAt + 24 + 68, kOptionsAt = kSizeBlockAt + 12 + 12;

void UsedTags(CFileRecord& record, CUsedTagSet& used)
{
    static_cast<CPartFileRecord&>(record).CollectUsedTagRefs(used);
}

class ChrInput270 : public ::testing::Test
{
protected:
    ChrInput270()
    {
        m_services.m_colourTexts = {{3, "003"}, {5, "005"}, {7, "007"}};
        partfills::ChrInput(m_input, m_devices);
    }

    static std::unique_ptr<CFileRecord> Loaded(const std::string& bytes, int screenKind = 0)
    {
        return PartRecords270::Loaded(kChrInputKind, screenKind, bytes);
    }

    static std::string Saved(int screenKind, const ChrInputRecord& editor)
    {
        return PartRecords270::Saved(kChrInputKind, screenKind, editor);
    }

    ServiceDoubles m_services;
    DeviceManagerDouble m_devices{m_services.m_process};
    DesignDoubles m_designs{m_services.m_process};
    ChrInputRecord m_input;
};

TEST_F(ChrInput270, StoresItsLayoutOnEveryScreenKindAndLoadsBackByteForByte)
{
    const std::string golden = ChrInputGolden();
    ASSERT_EQ(24u + 128 + 4 * 3 + 12 + 0 + 8, golden.size());
    for (int screenKind : {0, 1, kLibrary})
    {
        EXPECT_EQ(golden, Saved(screenKind, m_input)) << screenKind;
        std::unique_ptr<CFileRecord> loaded = Loaded(golden, screenKind);
        ASSERT_NE(nullptr, dynamic_cast<ser270::CChrInputFileRecord*>(loaded.get()));
        EXPECT_EQ(golden, Store(*loaded)) << screenKind;
        EXPECT_EQ(golden.size(), loaded->GetRecordSize()) << screenKind;

        ChrInputRecord back;
        ChrInputFields::InputOrder(back) = 4;
        ChrInputFields::Option4(back) = 1;
        ChrInputFields::Option5(back) = 1;
        LevelB(back) = 6;
        LevelA(back) = 2;
        loaded->ToEditorObject(back);
        EXPECT_EQ(508, back.m_TypeCode);
        EXPECT_EQ(m_input.m_EndPoint, back.m_EndPoint);
        EXPECT_STREQ(m_input.m_Comment, back.m_Comment);
        EXPECT_EQ(1u, HeadFlag(back));
        EXPECT_EQ(12, ChrInputFields::DisplayCharacters(back));
        EXPECT_EQ(1u, ChrInputFields::Mode(back));
        EXPECT_EQ(25u, ChrInputFields::PointY(back));
        EXPECT_EQ(2, MagnifyX(back));
        EXPECT_EQ(ChrInputFields::SecondColour(m_input), ChrInputFields::SecondColour(back));
        EXPECT_EQ(1, ChrInputFields::Option1(back));
        EXPECT_EQ(1u, ChrInputFields::FlagC(back));
        for (auto handle : {&ChrInputFields::InputAddressHandle, &ChrInputFields::SecondAddressHandle,
                            &ChrInputFields::ThirdAddressHandle})
            EXPECT_EQ(m_devices.m_addresses.at(handle(m_input) - 1).m_AddressNumber,
                      m_devices.m_addresses.at(handle(back) - 1).m_AddressNumber);
        // what 2.70 does not store stays as the editor's record held it
        EXPECT_EQ(4, ChrInputFields::InputOrder(back));
        EXPECT_EQ(1, ChrInputFields::Option4(back));
        EXPECT_EQ(1u, ChrInputFields::Option5(back));
        EXPECT_EQ(6, LevelB(back)) << screenKind;
        EXPECT_EQ(2, LevelA(back)) << screenKind;
    }
}

// T is 8 and the two padded texts; the size block follows at T + 68, and the record's size is what it
// stores for each name length.
TEST_F(ChrInput270, TheHeadLengthPlacesTheLaterBlocks)
{
    const struct
    {
        const char* name;
        uint8_t headLength;
    } cases[] = {{"", 16}, {"abc", 16}, {"abcd", 20}, {"abcde", 20}};
    m_input.m_Comment = "";
    for (const auto& c : cases)
    {
        m_input.NameText() = c.name;
        const std::string bytes = Saved(0, m_input);
        EXPECT_EQ(c.headLength, static_cast<uint8_t>(bytes[kKindAt])) << c.name;
        EXPECT_EQ(c.headLength + 68u, ValueAt<uint32_t>(bytes, kKindAt + c.headLength)) << c.name;
        EXPECT_EQ(c.headLength + 68u + 12 + 12, ValueAt<uint32_t>(bytes, kKindAt + c.headLength + 8))
            << c.name;
        EXPECT_EQ(24u + c.headLength + 160 - 24, bytes.size()) << c.name;
        EXPECT_EQ(CString(c.name), static_cast<CPartFileRecord&>(*Loaded(bytes)).m_ObjectName) << c.name;
    }
}

// Alignment codes by their low four bits (the fresh record's 0 is left), scale codes other than 0, 2,
// 3, 4 and 8 as 1.
TEST_F(ChrInput270, StoredCodesReadBackByTheCodeTables)
{
    const struct
    {
        uint8_t alignment;
        uint32_t readBack;
    } alignments[] = {{16, 0}, {17, 1}, {18, 2}, {0, 0}, {0x21, 1}};
    for (const auto& c : alignments)
    {
        ChrInputRecord back;
        Loaded(Patched(ChrInputGolden(), kSettingAt + 13, c.alignment))->ToEditorObject(back);
        EXPECT_EQ(c.readBack, ValueAlign(back)) << int(c.alignment);
    }
    const struct
    {
        uint8_t scale;
        int32_t readBack;
    } scales[] = {{5, 1}, {8, 8}, {0, 0}, {3, 3}, {9, 1}};
    for (const auto& c : scales)
    {
        ChrInputRecord back;
        Loaded(Patched(Patched(ChrInputGolden(), kSettingAt + 10, c.scale), kSettingAt + 11, c.scale))
            ->ToEditorObject(back);
        EXPECT_EQ(c.readBack, MagnifyY(back)) << int(c.scale);
        EXPECT_EQ(c.readBack, MagnifyX(back)) << int(c.scale);
    }
}

// The input order byte, option bits 4 and 5 and the level bytes keep what the file held through a save.
TEST_F(ChrInput270, WhatTheFormatDoesNotKnowStaysAsLoaded)
{
    std::string bytes = Patched(Patched(ChrInputGolden(), kOptionsAt, 0x39), kOptionsAt + 1, 5);
    bytes = Patched(Patched(bytes, kColoursAt + 2, 0x17), kColoursAt + 3, 2);
    std::unique_ptr<CFileRecord> loaded = Loaded(bytes);
    ChrInputFields::Option4(m_input) = 0;
    ChrInputFields::Option5(m_input) = 0;
    ChrInputFields::InputOrder(m_input) = 3;
    LevelA(m_input) = 0;
    LevelB(m_input) = 0;
    loaded->FromEditorObject(m_input);
    EXPECT_EQ(bytes, Store(*loaded));

    CCrossRefRegistry registry;
    registry.m_ScreenSummary.ScreenWidth() = 320;
    registry.m_ScreenSummary.ScreenHeight() = 240;
    ASSERT_TRUE(loaded->AddCrossReferences(0, registry));
    EXPECT_TRUE(registry.SecurityUses().empty()) << "2.70 stores no level";
}

// A second address switched off is neither registered nor written in the row, but its stored bytes are
// still a used tag.
TEST_F(ChrInput270, ASwitchedOffSecondAddressIsStillAUsedTag)
{
    const std::string golden = ChrInputGolden();
    CUsedTagSet usedOn;
    UsedTags(*Loaded(golden), usedOn);
    CUsedTagSet usedOff;
    std::unique_ptr<CFileRecord> off = Loaded(Patched(golden, kOptionsAt + 3, 0));
    UsedTags(*off, usedOff);
    EXPECT_EQ(usedOn.GetCount(), usedOff.GetCount());
    CUsedTagSet usedWithoutIt;
    UsedTags(*Loaded(Patched(Patched(golden, kOptionsAt + 3, 0), kOptionsAt + 4, 0)), usedWithoutIt);
    EXPECT_LT(usedWithoutIt.GetCount(), usedOff.GetCount());

    ChrInputRecord back;
    ChrInputFields::SecondAddressHandle(back) = 0;
    off->ToEditorObject(back);
    EXPECT_EQ(0u, ChrInputFields::UseSecondAddress(back));
    EXPECT_EQ(0u, ChrInputFields::SecondAddressHandle(back));
}

TEST_F(ChrInput270, CountsBeyondTheirTablesAndCutStreamsFailTheLoad)
{
    const std::string golden = ChrInputGolden();
    PartRecords270::ExpectLoadsRefused(kChrInputKind, golden,
                                       {{"21 design items", Patched(golden, kSizeBlockAt + 10, 21)},
                                        {"4 design items of 3", Patched(golden, kSizeBlockAt + 11, 2)}});
}

// The data address is used twice over its characters' words; with the comment flag the second and third
// addresses one word each; device 0 counts the part as one without an address; an input without an
// address reports its corner only.
TEST_F(ChrInput270, TheCrossReferencesFollowTheAddresses)
{
    const struct
    {
        const char* what;
        uint8_t optionBits;
        uint8_t device;
        uint32_t extraAddresses;
        uint32_t withoutAddress;
    } cases[] = {{"all addresses", 0x09, 1, 2, 0},
                 {"data address of device 0", 0x09, 0, 2, 1},
                 {"no address", 0x0D, 1, 0, 0}};
    for (const auto& c : cases)
    {
        std::string bytes = Patched(ChrInputGolden(), kOptionsAt, c.optionBits);
        bytes[kSettingAt + 16] = static_cast<char>(c.device);
        CCrossRefRegistry registry;
        registry.m_ScreenSummary.ScreenWidth() = 320;
        registry.m_ScreenSummary.ScreenHeight() = 240;
        ASSERT_TRUE(Loaded(bytes)->AddCrossReferences(0, registry));
        EXPECT_EQ(c.extraAddresses, registry.m_ScreenSummary.ExtraAddressCount()) << c.what;
        EXPECT_EQ(c.withoutAddress, registry.m_ScreenSummary.AddressProblemCount()) << c.what;
    }
}

// The general row holds the data address, the condition and, when switched on, the second address under
// the input's own caption and the third; the rows read back as written.
TEST_F(ChrInput270, EveryRowReadsBackUnchanged)
{
    for (int colour = 0; colour < 256; ++colour)
        m_services.m_colourTexts[colour].Format("%03d", colour);
    m_services.m_screenSizes[m_input.m_OwnerKey] = POINT{320, 240};
    std::unique_ptr<CFileRecord> record = PartRecords270::Make(kChrInputKind, 0);
    for (uint32_t second : {1u, 0u})
    {
        ChrInputFields::UseSecondAddress(m_input) = second;
        const std::vector<std::string> rows =
            CsvRowRoundTrip410::RowsReadBackAsWritten(*record, m_input, m_input);
        EXPECT_EQ(second == 1, rows[0].find("D310") != std::string::npos) << rows[0];
        EXPECT_NE(std::string::npos, rows[0].find("D400")) << rows[0];
    }
}
} // namespace
