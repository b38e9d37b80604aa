// The address-number formats: stepping by each format code's digit table, the range placing and the
// range check, on devices made from definition lines.
#include <gtest/gtest.h>

#include "CDevice.h"
#include "SevaDeviceManagerSeries.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"

namespace
{
// A device line with one range 0 to end (more ranges follow when given) and the step.
std::unique_ptr<CDevice> Device(const char* format, int digits, const char* ranges, const char* step = "1")
{
    CString line;
    line.Format("Test, T, 10, WORD, RW, RW, RW, %d, %s, %s, %s", digits, ranges, format, step);
    auto device = CDevice::FromLine(line, 0, 1, *SevaDeviceManagerSeries().formatCodes);
    EXPECT_NE(device, nullptr) << line;
    return device;
}

uint32_t Next(CDevice& device, uint32_t number)
{
    DeviceAddress address;
    address.m_AddressNumber = number;
    device.NextAddress(address);
    return address.m_AddressNumber;
}

uint32_t Previous(CDevice& device, uint32_t number)
{
    DeviceAddress address;
    address.m_AddressNumber = number;
    device.PreviousAddress(address);
    return address.m_AddressNumber;
}

int Check(const CDevice& device, uint32_t number, int16_t bit = 255, int32_t kind = 0)
{
    DeviceAddress address;
    address.m_AddressNumber = number;
    address.m_BitNumber = bit;
    address.m_AddressKind = kind;
    return device.CheckRange(address);
}

struct StepCase
{
    const char* format;
    int digits;
    const char* ranges;
    uint32_t from;
    uint32_t next;
};

// One case per format code, and the carries that its digit table and groups make.
const StepCase kStepCases[] = {
    {"2", 4, "0, 1111, 0, 0, 0, 0, 0, 0", 0x0001, 0x0010},
    {"2", 4, "0, 1111, 0, 0, 0, 0, 0, 0", 0x1011, 0x1100},
    {"8", 3, "0, 777, 0, 0, 0, 0, 0, 0", 0x017, 0x020},
    {"8", 3, "0, 777, 0, 0, 0, 0, 0, 0", 0x777, 0x777},
    {"10", 4, "0, 9999, 0, 0, 0, 0, 0, 0", 0x0099, 0x0100},
    {"16", 4, "0, FFFF, 0, 0, 0, 0, 0, 0", 0x00FF, 0x0100},
    {"32", 4, "0, 3131, 0, 0, 0, 0, 0, 0", 0x0031, 0x0100},
    {"32", 4, "0, 3131, 0, 0, 0, 0, 0, 0", 0x0029, 0x0030},
    {"i8", 3, "0, 997, 0, 0, 0, 0, 0, 0", 0x097, 0x100},
    {"O16", 3, "0, 915, 0, 0, 0, 0, 0, 0", 0x015, 0x100},
    {"O16", 3, "0, 915, 0, 0, 0, 0, 0, 0", 0x009, 0x010},
    {"w2", 8, "0, F9999991, 0, 0, 0, 0, 0, 0", 0x1, 0x10},
    {"E8192", 8, "0, 81918191, 0, 0, 0, 0, 0, 0", 0x8191, 0x10000},
    {"hB96", 3, "0, F95, 0, 0, 0, 0, 0, 0", 0x095, 0x100},
    {"hW8", 3, "0, FF7, 0, 0, 0, 0, 0, 0", 0x0F7, 0x100},
    {"fB16", 3, "0, 99F, 0, 0, 0, 0, 0, 0", 0x09F, 0x100},
    {"yB64", 4, "101, 1664, 0, 0, 0, 0, 0, 0", 0x0264, 0x0301},
    {"yB64", 4, "101, 1664, 0, 0, 0, 0, 0, 0", 0x1664, 0x1664},
    {"y1024", 5, "1, 71024, 0, 0, 0, 0, 0, 0", 0x01024, 0x10001},
    {"sR9", 8, "0, 777E1777, 0, 0, 0, 0, 0, 0", 0x777, 0x9000},
    {"sFR8", 8, "0, F7177777, 0, 0, 0, 0, 0, 0", 0x7, 0x10},
    {"a8", 4, "0, 7717, 0, 0, 0, 0, 0, 0", 0x17, 0x100},
    {"aB", 8, "0, 25525515, 0, 0, 0, 0, 0, 0", 0x25515, 0x100000},
    {"aW", 6, "0, 255255, 0, 0, 0, 0, 0, 0", 0x255, 0x1000},
    {"aDW", 7, "0, 2552551, 0, 0, 0, 0, 0, 0", 0x1, 0x10},
    {"y4096", 5, "1, 74096, 0, 0, 0, 0, 0, 0", 0x04096, 0x10001},
    {"y8192", 5, "1, 78192, 0, 0, 0, 0, 0, 0", 0x08192, 0x10001},
    {"sDBW", 6, "0, 255511, 0, 0, 0, 0, 0, 0", 0x511, 0x1000},
    {"sDBWE", 8, "0, 99999998, 0, 0, 0, 0, 0, 0", 0x12, 0x13},
    {"aS", 8, "0, 25525540, 0, 0, 0, 0, 0, 0", 0x40, 0x100},
    {"a41", 8, "0, 99999940, 0, 0, 0, 0, 0, 0", 0x99940, 0x100000},
};

TEST(AddressFormat, EachFormatCodeStepsByItsDigitTable)
{
    for (const StepCase& c : kStepCases)
    {
        auto device = Device(c.format, c.digits, c.ranges);
        ASSERT_NE(device->m_Format, nullptr) << c.format;
        EXPECT_EQ(Next(*device, c.from), c.next) << c.format << " from " << std::hex << c.from;
        if (c.next != c.from && std::string(c.format) != "sR9" && std::string(c.format) != "sDBWE")
        {
            EXPECT_EQ(Previous(*device, c.next), c.from) << c.format << " back from " << std::hex << c.next;
        }
    }
}

TEST(AddressFormat, CodesGiveNumberAndRadixIgnoringCase)
{
    struct Case
    {
        const char* code;
        int32_t number, radix;
    } cases[] = {{"2", 1, 10},     {"8", 2, 8},     {"16", 4, 16},
                 {"hb96", 10, 16}, {"SR9", 15, 16}, {"a41", 26, 10}};
    for (const Case& c : cases)
    {
        auto device = Device(c.code, 4, "0, 99, 0, 0, 0, 0, 0, 0");
        EXPECT_EQ(device->m_FormatNumber, c.number) << c.code;
        EXPECT_EQ(device->m_Radix, c.radix) << c.code;
    }
    auto unknown = Device("11", 4, "0, 99, 0, 0, 0, 0, 0, 0");
    EXPECT_EQ(unknown->m_Format, nullptr);
    EXPECT_EQ(unknown->m_FormatNumber, -1);
}

TEST(AddressFormat, DevicesTakeTheirFormatsFromTheSeriesTable)
{
    const AddressFormatCodes& every = *SevaDeviceManagerSeries().formatCodes;
    ASSERT_EQ(every.count, 26);
    for (int32_t number = 1; number <= every.count; ++number)
        EXPECT_EQ(every.Of(number)->number, number);
    EXPECT_EQ(every.Of(0), nullptr);
    EXPECT_EQ(every.Of(27), nullptr);
    // A series whose files name only the decimal format knows no other.
    const AddressFormatCodes decimalOnly = {every.Of(3), 1};
    const char* line = "Test, T, 10, WORD, RW, RW, RW, 4, 0, 99, 0, 0, 0, 0, 0, 0, %s, 1";
    CString decimal, hexadecimal;
    decimal.Format(line, "10");
    hexadecimal.Format(line, "16");
    EXPECT_EQ(CDevice::FromLine(decimal, 0, 1, decimalOnly)->m_FormatNumber, 3);
    EXPECT_EQ(CDevice::FromLine(hexadecimal, 0, 1, decimalOnly)->m_Format, nullptr);
}

TEST(AddressFormat, TheFifthGroupOfFormat32FindsTheSlotsTaken)
{
    auto device = Device("32", 8, "0, 31313131, 0, 0, 0, 0, 0, 0");
    for (int slot = 0; slot < DigitTable::kGroupSlots; ++slot)
        EXPECT_EQ(device->m_Format->Digits().Group(slot).start, 2 * slot);
    // The top group wraps with a carry out of the eight positions: the device's last address.
    EXPECT_EQ(Next(*device, 0x31313131), 0x31313131u);
}

TEST(AddressFormat, RangesAreJoinedAndTheirEndsClamp)
{
    auto device = Device("16", 4, "0, FF, 200, 2FF, 0, 0, 0, 0");
    EXPECT_EQ(Next(*device, 0xFF), 0x200u);
    EXPECT_EQ(Previous(*device, 0x200), 0xFFu);
    EXPECT_EQ(Next(*device, 0x2FF), 0x2FFu);
    EXPECT_EQ(Previous(*device, 0), 0u);
    // One range repeated: the normalised ranges are four copies.
    auto single = Device("10", 4, "0, 270F, 0, 0, 0, 0, 0, 0");
    for (const DeviceRange& range : single->m_Ranges)
        EXPECT_EQ(range.m_End, 0x270Fu);
}

TEST(AddressFormat, StepsAboveOneKeepToTheGrid)
{
    auto device = Device("10", 4, "0, 9984, 0, 0, 0, 0, 0, 0", "16");
    EXPECT_EQ(Next(*device, 0x16), 0x32u);
    EXPECT_EQ(Check(*device, 0x16), 1);
    EXPECT_EQ(Check(*device, 0x17), DM_OUTSIDE_RANGE);
    EXPECT_EQ(Check(*device, 0x9985), DM_OUTSIDE_RANGE);

    auto still = Device("10", 4, "5, 9984, 0, 0, 0, 0, 0, 0", "0");
    EXPECT_EQ(Next(*still, 0x10), 0x9984u) << "step 0: always the last address";
    EXPECT_EQ(Previous(*still, 0x10), 0x5u) << "and the first going back";
}

struct GridCase
{
    const char* format;
    int digits;
    const char* ranges;
    const char* step;
    uint32_t from;
    uint32_t next;
    uint32_t previous;
};

// The step grid of a range starts at its start, whether or not its end lies on it: a step back from a
// grid address lands on the grid address before it, and the last address a step reaches is the last one
// on the grid. Every address a step gives is one the range check takes.
const GridCase kGridCases[] = {
    {"10", 4, "0, 9999, 0, 0, 0, 0, 0, 0", "1", 0x0099, 0x0100, 0x0098},
    {"10", 4, "0, 9999, 0, 0, 0, 0, 0, 0", "1", 0x9999, 0x9999, 0x9998},
    {"10", 4, "0, 9999, 0, 0, 0, 0, 0, 0", "1", 0x0000, 0x0001, 0x0000},
    {"10", 4, "0, 9999, 0, 0, 0, 0, 0, 0", "8", 0x0096, 0x0104, 0x0088},
    {"10", 4, "0, 9999, 0, 0, 0, 0, 0, 0", "8", 0x9992, 0x9992, 0x9984}, // 9999 is off the grid
    {"8", 3, "0, 777, 0, 0, 0, 0, 0, 0", "8", 0x020, 0x030, 0x010},
    {"8", 3, "0, 777, 0, 0, 0, 0, 0, 0", "8", 0x770, 0x770, 0x760},
    {"10", 5, "0, 99999, 0, 0, 0, 0, 0, 0", "16", 0x00528, 0x00544, 0x00512},
    {"10", 5, "0, 99999, 0, 0, 0, 0, 0, 0", "16", 0x00016, 0x00032, 0x00000},
    {"10", 5, "0, 99999, 0, 0, 0, 0, 0, 0", "16", 0x99984, 0x99984, 0x99968},
    // 00 to 95 count in the low group: 80 + 16 carries into the hexadecimal digit above.
    {"hB96", 3, "0, F95, 0, 0, 0, 0, 0, 0", "16", 0x080, 0x100, 0x064},
    {"hB96", 3, "0, F95, 0, 0, 0, 0, 0, 0", "16", 0x100, 0x116, 0x080},
    {"hB96", 3, "0, F95, 0, 0, 0, 0, 0, 0", "16", 0xF80, 0xF80, 0xF64},
    // The top of a wide device, its end off the grid.
    {"10", 7, "0, 9999999, 0, 0, 0, 0, 0, 0", "16", 0x9999984, 0x9999984, 0x9999968},
    // Over the gap between two ranges, each with its own grid.
    {"16", 4, "0, FF, 205, 2FF, 0, 0, 0, 0", "16", 0x0F0, 0x205, 0x0E0},
    {"16", 4, "0, FF, 205, 2FF, 0, 0, 0, 0", "16", 0x205, 0x215, 0x0F0},
    {"16", 4, "0, FF, 205, 2FF, 0, 0, 0, 0", "16", 0x2F5, 0x2F5, 0x2E5},
};

TEST(AddressFormat, StepsKeepToTheGridOfTheRangeStart)
{
    for (const GridCase& c : kGridCases)
    {
        SCOPED_TRACE(::testing::Message() << c.format << " step " << c.step << " from " << std::hex << c.from);
        auto device = Device(c.format, c.digits, c.ranges, c.step);
        ASSERT_NE(device->m_Format, nullptr);
        const uint32_t next = Next(*device, c.from);
        const uint32_t previous = Previous(*device, c.from);
        EXPECT_EQ(next, c.next);
        EXPECT_EQ(previous, c.previous);
        EXPECT_EQ(Check(*device, next), 1);
        EXPECT_EQ(Check(*device, previous), 1);
        EXPECT_EQ(Previous(*device, c.next), c.next == c.from ? c.previous : c.from) << "and back";
    }
}

// Along a run of grid addresses, through the carries of digits and groups: a step forward is the
// digit table's own count of steps, a step back undoes it, and the range check takes every one. Ends off
// the grid, a start above 0 and a wide device are among them.
TEST(AddressFormat, GridStepsAgreeWithTheDigitCountAndUndoEachOther)
{
    struct Run
    {
        const char* format;
        int digits;
        const char* ranges;
        const char* step;
        uint32_t from;
    } runs[] = {
        {"10", 7, "0, 9999999, 0, 0, 0, 0, 0, 0", "16", 0x9995008},
        {"10", 5, "3, 99999, 0, 0, 0, 0, 0, 0", "16", 0x00003},
        {"8", 4, "0, 7777, 0, 0, 0, 0, 0, 0", "8", 0x0000},
        {"hB96", 4, "0, FF95, 0, 0, 0, 0, 0, 0", "16", 0x0000},
        {"32", 6, "0, 313131, 0, 0, 0, 0, 0, 0", "10", 0x0000},
        {"E8192", 8, "0, 81918191, 0, 0, 0, 0, 0, 0", "16", 0x8000},
        {"yB64", 4, "201, 1664, 0, 0, 0, 0, 0, 0", "8", 0x0201},
    };
    for (const Run& run : runs)
    {
        SCOPED_TRACE(::testing::Message() << run.format << " step " << run.step);
        auto device = Device(run.format, run.digits, run.ranges, run.step);
        ASSERT_NE(device->m_Format, nullptr);
        uint32_t at = run.from;
        for (int i = 0; i < 300; ++i)
        {
            uint32_t counted = at;
            const bool wrapped = device->m_Format->Digits().StepBy(counted, device->m_Step);
            const uint32_t next = Next(*device, at);
            if (wrapped || counted > device->LastAddress())
                break;
            ASSERT_EQ(next, counted) << std::hex << at;
            ASSERT_EQ(Previous(*device, next), at) << std::hex << next;
            ASSERT_EQ(Check(*device, next), 1) << std::hex << next;
            at = next;
        }
    }
}

// The place of a number in the counting order, and back: digits and groups the table does not allow
// have no place (their steps are walked), nor has a place past the highest number.
TEST(AddressFormat, NumbersHaveTheirPlaceInTheCountingOrder)
{
    auto octal = Device("8", 3, "0, 777, 0, 0, 0, 0, 0, 0");
    auto grouped = Device("hB96", 3, "0, F95, 0, 0, 0, 0, 0, 0");
    const DigitTable& eight = octal->m_Format->Digits();
    const DigitTable& hundreds = grouped->m_Format->Digits();
    uint64_t place = 0;
    uint32_t number = 0;
    EXPECT_TRUE(eight.Ordinal(0x777, place));
    EXPECT_EQ(place, 511u);
    EXPECT_TRUE(hundreds.Ordinal(0x195, place));
    EXPECT_EQ(place, 96u + 95u);
    EXPECT_TRUE(hundreds.FromOrdinal(96 * 16 - 1, number));
    EXPECT_EQ(number, 0xF95u);
    EXPECT_FALSE(eight.Ordinal(0x018, place)) << "8 is no octal digit";
    EXPECT_FALSE(eight.Ordinal(0x1000, place)) << "a digit above the digit count";
    EXPECT_FALSE(hundreds.Ordinal(0x096, place)) << "above the group's maximum";
    EXPECT_FALSE(eight.FromOrdinal(512, number));
    EXPECT_FALSE(hundreds.FromOrdinal(96 * 16, number));
}

TEST(AddressFormat, RangesOffTheStepGridEndTheirAlignment)
{
    auto device = Device("10", 4, "3, 9998, 0, 0, 0, 0, 0, 0", "4");
    EXPECT_EQ(Next(*device, 0x9997), 0x9995u) << "the last address on the grid";
    for (uint32_t number : {0x3u, 0x7u, 0x8u, 0x1234u, 0x9998u})
    {
        const int answer = Check(*device, number);
        EXPECT_TRUE(answer == 1 || answer == DM_OUTSIDE_RANGE) << std::hex << number;
    }
    EXPECT_EQ(Check(*device, 0x3), 1) << "the first range's start is always on the grid";
}

TEST(AddressFormat, StepsAreParsedInTheirRadix)
{
    EXPECT_EQ(CDevice::ParseStep("10H"), 16u);
    EXPECT_EQ(CDevice::ParseStep("10o"), 8u);
    EXPECT_EQ(CDevice::ParseStep("10"), 10u);
    EXPECT_EQ(CDevice::ParseStep("x"), 0u);
}

TEST(AddressFormat, BitChecksAndBitSteps)
{
    auto device = Device("10", 4, "0, 9999, 0, 0, 0, 0, 0, 0");
    EXPECT_EQ(Check(*device, 0x10, 15), 1);
    EXPECT_EQ(Check(*device, 0x10, 16), DM_BAD_BIT_NUMBER);
    EXPECT_EQ(Check(*device, 0x10, 16, 2), 1);
    EXPECT_EQ(Check(*device, 0x10, -1), DM_BAD_BIT_NUMBER);
    DeviceAddress address;
    CAddressFormat::NextBit(address);
    EXPECT_EQ(address.m_BitNumber, 15);
    address.m_BitNumber = 255;
    CAddressFormat::PreviousBit(address);
    EXPECT_EQ(address.m_BitNumber, 15);
    address.m_BitNumber = 0;
    CAddressFormat::PreviousBit(address);
    EXPECT_EQ(address.m_BitNumber, 0);
}

TEST(AddressFormat, EvenDecimalFormatChecksEvenNumbersOnly)
{
    auto device = Device("sDBWE", 8, "0, 99999998, 0, 0, 0, 0, 0, 0", "2");
    EXPECT_EQ(Check(*device, 0x12), 1);
    EXPECT_EQ(Check(*device, 0x13), DM_OUTSIDE_RANGE);
    EXPECT_EQ(Previous(*device, 0x13), 0x12u);
    EXPECT_EQ(Next(*device, 0x99999998), 0x99999998u);
    // The device's ranges hold for it too: an even number above them is refused.
    auto narrow = Device("sDBWE", 8, "0, 100, 0, 0, 0, 0, 0, 0", "2");
    EXPECT_EQ(Check(*narrow, 0x100), 1);
    EXPECT_EQ(Check(*narrow, 0x200), DM_OUTSIDE_RANGE);
}
} // namespace

// A device address's number holds only the digits its positions allow: a digit above the ones a step
// back and forth carries through is refused as well as the lowest one. Tags' numbers are no digit
// strings and keep the round trip alone.
TEST(AddressFormat, TheRangeCheckRefusesDigitsTheFormatDoesNotAllow)
{
    const struct
    {
        const char* format;
        int digits;
        const char* ranges;
        uint32_t number;
        int32_t kind;
        int answer;
    } cases[] = {
        {"10", 5, "0, 9999, 0, 0, 0, 0, 0, 0", 0x500, 0, 1},
        {"10", 5, "0, 9999, 0, 0, 0, 0, 0, 0", 0x9999, 0, 1},
        {"10", 5, "0, 9999, 0, 0, 0, 0, 0, 0", 0x0, 0, 1},
        {"10", 5, "0, 9999, 0, 0, 0, 0, 0, 0", 0x1F4, 0, DM_OUTSIDE_RANGE}, // 500 as a plain number
        {"10", 5, "0, 9999, 0, 0, 0, 0, 0, 0", 0xC8, 0, DM_OUTSIDE_RANGE},  // 200
        {"10", 5, "0, 9999, 0, 0, 0, 0, 0, 0", 0xC8, -1, DM_OUTSIDE_RANGE}, // a kind not set
        {"10", 5, "0, 9999, 0, 0, 0, 0, 0, 0", 0x12C, 0, DM_OUTSIDE_RANGE}, // 300: the lowest digit
        {"10", 5, "0, 9999, 0, 0, 0, 0, 0, 0", 0xA01, 0, DM_OUTSIDE_RANGE},
        {"10", 10, "0, FFFFFFFF, 0, 0, 0, 0, 0, 0", 0xA0000001, 0, DM_OUTSIDE_RANGE},
        {"10", 10, "0, FFFFFFFF, 0, 0, 0, 0, 0, 0", 0x0F010000, 3, 1}, // a composed tag number
        {"10", 10, "0, FFFFFFFF, 0, 0, 0, 0, 0, 0", 0x0F010000, 2, 1},
        {"10", 2, "0, 9999, 0, 0, 0, 0, 0, 0", 0x99, 0, 1},
        {"10", 2, "0, 9999, 0, 0, 0, 0, 0, 0", 0x199, 0, DM_OUTSIDE_RANGE}, // above the digit count
        {"8", 3, "0, 777, 0, 0, 0, 0, 0, 0", 0x777, 0, 1},
        {"8", 3, "0, 777, 0, 0, 0, 0, 0, 0", 0x181, 0, DM_OUTSIDE_RANGE},
        {"16", 4, "0, FFFF, 0, 0, 0, 0, 0, 0", 0x1F4, 0, 1},
        {"16", 4, "0, FFFF, 0, 0, 0, 0, 0, 0", 0xFFFF, 0, 1},
        {"32", 4, "0, 3131, 0, 0, 0, 0, 0, 0", 0x2031, 0, 1},
        {"32", 4, "0, 3131, 0, 0, 0, 0, 0, 0", 0x2A01, 0, DM_OUTSIDE_RANGE},
        {"hB96", 3, "0, F95, 0, 0, 0, 0, 0, 0", 0xF95, 0, 1},
        {"hB96", 3, "0, F95, 0, 0, 0, 0, 0, 0", 0x1A0, 0, DM_OUTSIDE_RANGE},
        {"sDBWE", 8, "0, 99999998, 0, 0, 0, 0, 0, 0", 0x1A, 0, DM_OUTSIDE_RANGE}, // read as 20, even
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << c.format << " 0x" << std::hex << c.number << " kind " << c.kind);
        auto device = Device(c.format, c.digits, c.ranges);
        DeviceAddress address;
        address.m_AddressNumber = c.number;
        address.m_AddressKind = c.kind;
        EXPECT_EQ(device->CheckRange(address), c.answer);
    }
}
