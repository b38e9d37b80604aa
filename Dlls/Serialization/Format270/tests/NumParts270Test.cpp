// The format-2.70 numeric input and numeric display against their layouts: stored from the editor's
// record on every screen kind with the bytes their tables give, loaded back byte for byte and given back
// to the editor with what 2.70 does not store left as the editor held it; the head lengths; the numeric
// limits both kinds store alike; the display's alignment and part option; an input without an address;
// counts beyond their tables and streams cut short failing the load; the cross references, used tags
// and rows.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "CCrossRefRegistry.h"
#include "CUsedTagSet.h"
#include "CsvRowRoundTrip410.h"
#include "DesignDoubles.h"
#include "DeviceManagerDouble.h"
#include "DisplayGoldens270Inputs.h"
#include "Format270/Records/CNumDisplayFileRecord.h"
#include "Format270/Records/CNumInputFileRecord.h"
#include "PartRecordFills.h"
#include "PartRecords270.h"
#include "Records/InputsAndDisplays/NumericEditorFields.h"
#include "ServiceDoubles.h"

using namespace NumericEditorFields;

namespace
{
using golden270::NumDisplayGolden;
using golden270::NumInputGolden;
using PartRecords270::Patched;
using PartRecords270::Store;
using PartRecords270::ValueAt;

constexpr int kLibrary = 2;
constexpr int32_t kNumInputKind = 507, kNumDisplayKind = 515;
// The input's kind data at 24 (T = 24): its flags at T + 31, the setting at T + 44, the design block at
// T + 76 and the option block after the lists of three items, then the limits.
constexpr size_t kInputAt = 24, kInputFlagsAt = kInputAt + 24 + 31, kInputSettingAt = kInputAt + 24 + 44,
                 kInputDesignAt = kInputAt + 24 + 76, kInputOptionsAt = kInputDesignAt + 12 + 12,
                 kInputUpperAt = kInputOptionsAt + 4, kInputLowerAt = kInputUpperAt + 8;
// The display's kind data at 24 (12 + the trigger block): the head of 28, the data address, the reserved
// blocks, then the display block, the limits, the third address and the design block.
constexpr size_t kDisplayAt = 24, kDisplayBlockAt = kDisplayAt + 28 + 8 + 16, kDisplayUpperAt = kDisplayBlockAt + 24,
                 kDisplayLowerAt = kDisplayUpperAt + 8, kDisplayDesignAt = kDisplayLowerAt + 16;

ObjectListsRecord CrossReferences(CFileRecord& record)
{
    CCrossRefRegistry registry;
    registry.m_ScreenSummary.ScreenWidth() = 320;
    registry.m_ScreenSummary.ScreenHeight() = 240;
    EXPECT_TRUE(record.AddCrossReferences(0, registry));
    EXPECT_TRUE(registry.SecurityUses().empty()) << "2.70 stores no level";
    return registry.m_ScreenSummary;
}

size_t UsedTagCount(CFileRecord& record)
{
    CUsedTagSet used;
    static_cast<CPartFileRecord&>(record).CollectUsedTagRefs(used);
    return static_cast<size_t>(used.GetCount());
}

class NumParts270 : public ::testing::Test
{
protected:
    NumParts270()
    {
        m_services.m_colourTexts = {{3, "003"}, {5, "005"}, {7, "007"}};
        partfills::NumInput(m_input, m_devices);
        partfills::NumDisplay(m_display, m_devices);
    }

    static std::unique_ptr<CFileRecord> Loaded(int32_t kind, const std::string& bytes, int screenKind = 0)
    {
        return PartRecords270::Loaded(kind, screenKind, bytes);
    }

    ServiceDoubles m_services;
    DeviceManagerDouble m_devices{m_services.m_process};
    DesignDoubles m_designs{m_services.m_process};
    NumInputRecord m_input;
    NumDisplayRecord m_display;
};

TEST_F(NumParts270, TheInputStoresItsLayoutOnEveryScreenKindAndLoadsBackByteForByte)
{
    const std::string golden = NumInputGolden();
    ASSERT_EQ(24u + 128 + 4 * 3 + 12 + 0 + 8, golden.size());
    for (int screenKind : {0, 1, kLibrary})
    {
        EXPECT_EQ(golden, PartRecords270::Saved(kNumInputKind, screenKind, m_input)) << screenKind;
        std::unique_ptr<CFileRecord> loaded = Loaded(kNumInputKind, golden, screenKind);
        ASSERT_NE(nullptr, dynamic_cast<ser270::CNumInputFileRecord*>(loaded.get()));
        EXPECT_EQ(golden, Store(*loaded)) << screenKind;
        EXPECT_EQ(golden.size(), loaded->GetRecordSize()) << screenKind;

        NumInputRecord back;
        NumInputFields::InputOrder(back) = 4;
        NumInputFields::OptionD(back) = 1;
        NumInputFields::OptionE(back) = 1;
        NumInputFields::UseThirdAddress(back) = 1;
        NumInputFields::ThirdAddressHandle(back) = 77;
        NumInputFields::ExtraNumber(back) = 9;
        UseExpression(back, 1) = 1;
        LevelB(back) = 6;
        loaded->ToEditorObject(back);
        EXPECT_EQ(507, back.m_TypeCode);
        EXPECT_EQ(m_input.m_EndPoint, back.m_EndPoint);
        EXPECT_STREQ(m_input.m_Comment, back.m_Comment);
        EXPECT_EQ(1u, HeadFlag(back));
        EXPECT_EQ(1u, DataType(back));
        EXPECT_EQ(1u, TypeFlag(back));
        EXPECT_EQ(2, NumInputFields::DecimalPlaces(back));
        EXPECT_EQ(6, NumInputFields::DigitCount(back));
        EXPECT_EQ(1u, NumInputFields::KeypadMode(back));
        EXPECT_EQ(40u, NumInputFields::KeypadPositionY(back));
        EXPECT_EQ(3, MagnifyX(back));
        EXPECT_EQ(NumInputFields::SecondColour(m_input), NumInputFields::SecondColour(back));
        EXPECT_EQ(1, NumInputFields::OptionA(back));
        EXPECT_EQ(1u, NumInputFields::OptionF(back));
        EXPECT_DOUBLE_EQ(300.0, NumInputFields::UpperLimit(back));
        EXPECT_DOUBLE_EQ(-20.0, NumInputFields::LowerLimit(back));
        for (auto handle : {&NumInputFields::InputAddressHandle, &NumInputFields::SecondAddressHandle})
            EXPECT_EQ(m_devices.m_addresses.at(handle(m_input) - 1).m_AddressNumber,
                      m_devices.m_addresses.at(handle(back) - 1).m_AddressNumber);
        // what 2.70 does not store stays as the editor's record held it
        EXPECT_EQ(4, NumInputFields::InputOrder(back));
        EXPECT_EQ(1, NumInputFields::OptionD(back));
        EXPECT_EQ(1u, NumInputFields::OptionE(back));
        EXPECT_EQ(1u, NumInputFields::UseThirdAddress(back));
        EXPECT_EQ(77u, NumInputFields::ThirdAddressHandle(back));
        EXPECT_EQ(9, NumInputFields::ExtraNumber(back));
        EXPECT_EQ(1u, UseExpression(back, 1));
        EXPECT_EQ(6, LevelB(back)) << screenKind;
    }
}

TEST_F(NumParts270, TheDisplayStoresItsLayoutOnEveryScreenKindAndLoadsBackByteForByte)
{
    const std::string golden = NumDisplayGolden();
    ASSERT_EQ(12u + 12 + 116 + 8 + 4 * 3, golden.size());
    for (int screenKind : {0, 1, kLibrary})
    {
        EXPECT_EQ(golden, PartRecords270::Saved(kNumDisplayKind, screenKind, m_display)) << screenKind;
        std::unique_ptr<CFileRecord> loaded = Loaded(kNumDisplayKind, golden, screenKind);
        ASSERT_NE(nullptr, dynamic_cast<ser270::CNumDisplayFileRecord*>(loaded.get()));
        EXPECT_EQ(golden, Store(*loaded)) << screenKind;
        EXPECT_EQ(golden.size(), loaded->GetRecordSize()) << screenKind;

        NumDisplayRecord back;
        DisplayMode(back) = 2;
        DecimalPointChar(back) = 4;
        ExtraNumber(back) = 9;
        UseExpression(back, 2) = 1;
        LevelB(back) = 3;
        loaded->ToEditorObject(back);
        EXPECT_EQ(515, back.m_TypeCode);
        EXPECT_EQ(m_display.m_EndPoint, back.m_EndPoint);
        EXPECT_STREQ(m_display.m_Comment, back.m_Comment);
        EXPECT_EQ(1u, HeadFlag(back));
        EXPECT_EQ(4u, DataType(back));
        EXPECT_EQ(0u, FormatOptionB(back));
        EXPECT_EQ(1u, FormatOptionC(back));
        EXPECT_EQ(2, DecimalPlaces(back));
        EXPECT_EQ(1u, ValueAlign(back));
        EXPECT_EQ(1u, UseThirdAddress(back));
        EXPECT_EQ(1u, LimitOption4(back));
        EXPECT_DOUBLE_EQ(-2.0, LowerLimit(back));
        EXPECT_EQ(TextColour(m_display), TextColour(back));
        EXPECT_EQ(PlateColour(m_display), PlateColour(back));
        for (auto handle : {&ValueAddressHandle, &SecondAddressHandle})
            EXPECT_EQ(m_devices.m_addresses.at(handle(m_display) - 1).m_AddressNumber,
                      m_devices.m_addresses.at(handle(back) - 1).m_AddressNumber);
        EXPECT_EQ(m_devices.m_addresses.at(ThirdAddressHandle(m_display) - 1).m_AddressNumber,
                  m_devices.m_addresses.at(ThirdAddressHandle(back) - 1).m_AddressNumber);
        // what 2.70 does not store stays as the editor's record held it
        EXPECT_EQ(2u, DisplayMode(back));
        EXPECT_EQ(4u, DecimalPointChar(back));
        EXPECT_EQ(9, ExtraNumber(back));
        EXPECT_EQ(1u, UseExpression(back, 2));
        EXPECT_EQ(3, LevelB(back)) << screenKind;
    }
}

// An empty name and comment: the input's T is 16 with the design block at 92 and, without design items,
// the option block at 104; the display's head offset is 20 and its kind data 116 bytes. The sizes are what
// the records store for each name length.
TEST_F(NumParts270, TheHeadLengthPlacesTheLaterBlocks)
{
    const struct
    {
        const char* name;
        uint8_t inputT;
    } cases[] = {{"", 16}, {"abc", 16}, {"abcd", 20}, {"abcde", 20}};
    m_input.m_Comment = "";
    m_display.m_Comment = "";
    for (const auto& c : cases)
    {
        m_input.NameText() = c.name;
        const std::string input = PartRecords270::Saved(kNumInputKind, 0, m_input);
        EXPECT_EQ(c.inputT, static_cast<uint8_t>(input[kInputAt])) << c.name;
        EXPECT_EQ(c.inputT + 76u, ValueAt<uint32_t>(input, kInputAt + c.inputT)) << c.name;
        EXPECT_EQ(c.inputT + 76u + 12 + 12, ValueAt<uint32_t>(input, kInputAt + c.inputT + 8)) << c.name;
        EXPECT_EQ(0u, ValueAt<uint32_t>(input, kInputAt + c.inputT + 12)) << c.name;
        EXPECT_EQ(24u + 128 - 16 + c.inputT + 12 + 12, input.size()) << c.name;

        m_display.NameText() = c.name;
        const std::string display = PartRecords270::Saved(kNumDisplayKind, 0, m_display);
        EXPECT_EQ(c.inputT + 4u, static_cast<uint8_t>(display[kDisplayAt])) << c.name;
        EXPECT_EQ(24u + 116 - 20 + c.inputT + 4 + 12, display.size()) << c.name;
    }
    for (int32_t kind : {kNumInputKind, kNumDisplayKind})
    {
        std::unique_ptr<CFileRecord> fresh = PartRecords270::Make(kind, 0);
        EXPECT_EQ(fresh->GetRecordSize(), Store(*fresh).size()) << kind;
    }
}

// A new input stores the data type code 2 and the first input value 3001.
TEST_F(NumParts270, ANewInputStoresItsDefaults)
{
    const std::string fresh = Store(*PartRecords270::Make(kNumInputKind, 0));
    const size_t t = 24 + 16;
    EXPECT_EQ(2, fresh[t + 30]);
    EXPECT_EQ(3001u, ValueAt<uint16_t>(fresh, t + 38));
    EXPECT_EQ(2, fresh[t + 37]);
    EXPECT_EQ(1u, ValueAt<uint16_t>(fresh, 24 + 6)) << "the head's constant";
}

// The numeric limit both kinds store: a constant truncated toward zero and a zero word, a float in its
// first four bytes for the float type, eight zeros when off whatever the value, an address when taken
// from addresses; read back by the data type.
TEST_F(NumParts270, BothKindsStoreTheirLimitsByTheSameRules)
{
    const uint32_t d500 = m_devices.Add(1, 0, 500, 255, "D500");
    const struct
    {
        const char* what;
        uint32_t dataType;
        uint32_t used;
        uint32_t fromAddresses;
        double value;
        std::vector<uint8_t> stored;
        double readBack;
    } cases[] = {
        {"signed 16 bits", 1, 1, 0, -5.7, {0xFB, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0}, -5.0},
        {"float", 6, 1, 0, 2.5, {0x00, 0x00, 0x20, 0x40, 0, 0, 0, 0}, 2.5},
        {"unsigned 32 bits", 2, 1, 0, 4000000000.0, {0x00, 0x28, 0x6B, 0xEE, 0, 0, 0, 0}, 4000000000.0},
        {"off", 1, 0, 0, 77.0, {0, 0, 0, 0, 0, 0, 0, 0}, 0.0},
        {"from an address", 1, 1, 1, 0.0, {1, 0, 255, 0, 0xF4, 0x01, 0, 0}, 0.0},
    };
    for (const auto& c : cases)
    {
        DataType(m_input) = c.dataType;
        UseLowerLimit(m_input) = c.used;
        NumInputFields::LimitsFromAddresses(m_input) = c.fromAddresses;
        NumInputFields::SetLowerLimit(m_input, c.value);
        NumInputFields::LowerLimitHandle(m_input) = d500;
        DataType(m_display) = c.dataType;
        UseLowerLimit(m_display) = c.used;
        LimitsFromAddresses(m_display) = c.fromAddresses;
        SetLowerLimit(m_display, c.value);
        LowerLimitHandle(m_display) = d500;
        const std::string input = PartRecords270::Saved(kNumInputKind, 0, m_input);
        const std::string display = PartRecords270::Saved(kNumDisplayKind, 0, m_display);
        EXPECT_EQ(std::string(c.stored.begin(), c.stored.end()), input.substr(kInputLowerAt, 8)) << c.what;
        EXPECT_EQ(std::string(c.stored.begin(), c.stored.end()), display.substr(kDisplayLowerAt, 8)) << c.what;

        NumInputRecord inputBack;
        Loaded(kNumInputKind, input)->ToEditorObject(inputBack);
        NumDisplayRecord displayBack;
        Loaded(kNumDisplayKind, display)->ToEditorObject(displayBack);
        EXPECT_EQ(c.used, UseLowerLimit(inputBack)) << c.what;
        EXPECT_EQ(c.used, UseLowerLimit(displayBack)) << c.what;
        if (c.used == 1 && c.fromAddresses == 0)
        {
            EXPECT_DOUBLE_EQ(c.readBack, NumInputFields::LowerLimit(inputBack)) << c.what;
            EXPECT_DOUBLE_EQ(c.readBack, LowerLimit(displayBack)) << c.what;
        }
        if (c.fromAddresses == 1)
        {
            EXPECT_EQ(500u, m_devices.m_addresses.at(NumInputFields::LowerLimitHandle(inputBack) - 1).m_AddressNumber);
            EXPECT_EQ(500u, m_devices.m_addresses.at(LowerLimitHandle(displayBack) - 1).m_AddressNumber);
        }
    }
}

// Alignment codes of the display by their low four bits (25 gives 5, an unknown code leaves the field);
// bit 4 of its flags byte is the part's option flag both ways, whatever the display mode.
TEST_F(NumParts270, TheDisplaysAlignmentAndPartOptionReadBack)
{
    const struct
    {
        uint8_t code;
        uint32_t readBack;
    } alignments[] = {{16, 0}, {17, 1}, {18, 2}, {25, 5}, {0x13, 7}};
    for (const auto& c : alignments)
    {
        NumDisplayRecord back;
        ValueAlign(back) = 7;
        Loaded(kNumDisplayKind, Patched(NumDisplayGolden(), kDisplayBlockAt + 17, c.code))->ToEditorObject(back);
        EXPECT_EQ(c.readBack, ValueAlign(back)) << int(c.code);
    }
    ValueAlign(m_display) = 5;
    EXPECT_EQ(25, PartRecords270::Saved(kNumDisplayKind, 0, m_display)[kDisplayBlockAt + 17]);

    for (uint32_t option : {1u, 0u})
    {
        PartOption(m_display) = option;
        DisplayMode(m_display) = 0;
        const std::string bytes = PartRecords270::Saved(kNumDisplayKind, 0, m_display);
        EXPECT_EQ(option == 1, (bytes[kDisplayBlockAt + 1] & 0x10) != 0) << option;
        NumDisplayRecord back;
        PartOption(back) = 7;
        Loaded(kNumDisplayKind, bytes)->ToEditorObject(back);
        EXPECT_EQ(option, PartOption(back));
    }
}

// The input order byte, option bits 4 and 5 and the limit bits of the later formats keep what the file
// held through a save from the editor's record.
TEST_F(NumParts270, WhatTheInputFormatDoesNotKnowStaysAsLoaded)
{
    std::string bytes = Patched(Patched(NumInputGolden(), kInputOptionsAt, 0x31), kInputOptionsAt + 1, 5);
    bytes = Patched(bytes, kInputOptionsAt + 3, 0x03 | 0x40);
    std::unique_ptr<CFileRecord> loaded = Loaded(kNumInputKind, bytes);
    NumInputFields::OptionD(m_input) = 0;
    NumInputFields::OptionE(m_input) = 0;
    NumInputFields::InputOrder(m_input) = 3;
    loaded->FromEditorObject(m_input);
    EXPECT_EQ(bytes, Store(*loaded));
    EXPECT_EQ(bytes.size(), loaded->GetRecordSize());
}

// With no device address the input's row holds only its name and kind, and its cross references only the
// corner; otherwise the data address is used twice, the second address (with the comment flag) and each
// limit address once, and a device 0 counts the part as one without an address.
TEST_F(NumParts270, TheInputsCrossReferencesAndRowFollowItsAddresses)
{
    const struct
    {
        const char* what;
        uint8_t options;
        uint8_t device;
        uint32_t secondAddresses;
        uint32_t counted;
        uint32_t withoutAddress;
    } cases[] = {{"all addresses", 0x01, 1, 1, 1, 0},
                 {"data address of device 0", 0x01, 0, 1, 1, 1},
                 {"no device address", 0x05, 1, 0, 0, 0}};
    for (const auto& c : cases)
    {
        std::string bytes = Patched(NumInputGolden(), kInputOptionsAt, c.options);
        bytes[kInputSettingAt + 16] = static_cast<char>(c.device);
        ObjectListsRecord summary = CrossReferences(*Loaded(kNumInputKind, bytes));
        EXPECT_EQ(c.secondAddresses, summary.InputCommonAddressCount()) << c.what;
        EXPECT_EQ(c.counted, summary.CountedInputCount()) << c.what;
        EXPECT_EQ(c.withoutAddress, summary.AddressProblemCount()) << c.what;
    }

    for (int colour = 0; colour < 256; ++colour)
        m_services.m_colourTexts[colour].Format("%03d", colour);
    m_services.m_screenSizes[m_input.m_OwnerKey] = POINT{320, 240};
    std::unique_ptr<CFileRecord> record = PartRecords270::Make(kNumInputKind, 0);
    for (uint32_t noAddress : {0u, 1u})
    {
        NumInputFields::NoAddress(m_input) = noAddress;
        const std::vector<std::string> rows = CsvRowRoundTrip410::RowsReadBackAsWritten(*record, m_input, m_input);
        EXPECT_EQ(noAddress == 0, rows[0].find("D300") != std::string::npos) << rows[0];
        EXPECT_EQ(noAddress == 0, rows[0].find("D310") != std::string::npos) << rows[0];
        EXPECT_EQ(std::string::npos, rows[0].find("D400")) << "2.70 stores no third address: " << rows[0];
    }
}

// The display counts itself, its last address when switched on and its third address, one word of the
// shown address whatever its type; a device 0 counts it as one without an address.
TEST_F(NumParts270, TheDisplaysCrossReferencesAndRowFollowItsAddresses)
{
    const struct
    {
        const char* what;
        uint8_t flags;
        uint8_t device;
        uint32_t secondAddresses;
        uint32_t withoutAddress;
    } cases[] = {{"all addresses", 0x0E, 1, 1, 0}, {"last address off", 0x0A, 1, 0, 0}, {"device 0", 0x0E, 0, 1, 1}};
    for (const auto& c : cases)
    {
        std::string bytes = Patched(NumDisplayGolden(), kDisplayBlockAt + 1, c.flags);
        bytes[kDisplayAt + 28] = static_cast<char>(c.device);
        ObjectListsRecord summary = CrossReferences(*Loaded(kNumDisplayKind, bytes));
        EXPECT_EQ(1u, summary.NumDisplayCount()) << c.what;
        EXPECT_EQ(c.secondAddresses, summary.DisplaySecondAddressCount()) << c.what;
        EXPECT_EQ(c.withoutAddress, summary.AddressProblemCount()) << c.what;
    }

    for (int colour = 0; colour < 256; ++colour)
        m_services.m_colourTexts[colour].Format("%03d", colour);
    m_services.m_screenSizes[m_display.m_OwnerKey] = POINT{320, 240};
    std::unique_ptr<CFileRecord> record = PartRecords270::Make(kNumDisplayKind, 0);
    const std::vector<std::string> rows = CsvRowRoundTrip410::RowsReadBackAsWritten(*record, m_display, m_display);
    for (const char* address : {"D300", "D310", "D400"})
        EXPECT_NE(std::string::npos, rows[0].find(address)) << address << ": " << rows[0];
}

// A switched-off second address of an input is neither registered nor in its row, but its stored bytes
// are still a used tag.
TEST_F(NumParts270, ASwitchedOffSecondAddressIsStillAUsedTag)
{
    const std::string golden = NumInputGolden();
    const std::string off = Patched(golden, kInputFlagsAt, 0x1A);
    EXPECT_EQ(UsedTagCount(*Loaded(kNumInputKind, golden)), UsedTagCount(*Loaded(kNumInputKind, off)));
    NumInputRecord back;
    Loaded(kNumInputKind, off)->ToEditorObject(back);
    EXPECT_EQ(0u, NumInputFields::UseSecondAddress(back));
    EXPECT_EQ(0u, NumInputFields::SecondAddressHandle(back));
}

TEST_F(NumParts270, CountsBeyondTheirTablesAndCutStreamsFailTheLoad)
{
    const std::string input = NumInputGolden();
    PartRecords270::ExpectLoadsRefused(kNumInputKind, input,
                                       {{"21 design items", Patched(input, kInputDesignAt + 10, 21)},
                                        {"4 design items of 3", Patched(input, kInputDesignAt + 11, 2)}});
    const std::string display = NumDisplayGolden();
    PartRecords270::ExpectLoadsRefused(kNumDisplayKind, display,
                                       {{"21 design items", Patched(display, kDisplayDesignAt + 10, 21)},
                                        {"4 design items of 3", Patched(display, kDisplayDesignAt + 11, 2)}});
}
} // namespace
