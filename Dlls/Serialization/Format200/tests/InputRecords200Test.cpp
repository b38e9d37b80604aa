// The format-2.00 numeric display, numeric input and character input read from their layout tables'
// bytes and converted: every field of each golden, the data type choosing how a limit constant reads,
// the limits a flag leaves off, the reversed text positions of the inputs, the addresses an option
// turns on, their cross references, and the records the read refuses.
#include <gtest/gtest.h>

#include <cstring>

#include "CCrossRefRegistry.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "InputGoldens200.h"
#include "PartRecords200Fixture.h"
#include "Records/InputsAndDisplays/NumericEditorFields.h"
#include "Records/ScreenObjects/ChrInputRecord.h"
#include "Records/ScreenObjects/NumDisplayRecord.h"
#include "Records/ScreenObjects/NumInputRecord.h"

namespace InputRecords200Test
{
using namespace InputGoldens200;
using namespace NumericEditorFields;

// Repeats the colour number in all three colour bytes, so that colour 3 is expected as 0x030303
// and 28 as 0x1C1C1C; it holds for numbers up to 255, above which the bytes carry into each other.
constexpr uint32_t Rgb(uint32_t colourNumber) { return colourNumber * 0x010101u; }

// Copies the bits with memcpy, because reading a float through a uint32_t pointer is undefined
// behaviour; 1.5f gives 0x3FC00000.
uint32_t FloatBits(float value)
{
    uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

class InputRecords200 : public PartRecords200Fixture
{
protected:
    // Hides the fixture's method of the same name and adds the message the three kinds here
    // expect, so the base call must stay qualified. The counts are those stored for the two lists,
    // while secondItems is how many items of the second list are expected.
    void ExpectOneDesign(uint16_t number, uint8_t firstCount, uint8_t secondCount, int secondItems)
    {
        PartRecords200Fixture::ExpectOneDesign(WM_REP_APPLY_DESIGN, number, firstCount, secondCount,
                                               secondItems);
    }
};

// Each stored value differs from its neighbours where it can, so that two swapped fields show up
// as a failure. The names of the golden follow the stored order and not the record's meaning,
// which is why several cross over in the checks below.
TEST_F(InputRecords200, ANumericDisplayConvertsEveryField)
{
    const uint32_t shown = KnownAddress(5, 255, 100, "D100");
    const uint32_t always = KnownAddress(6, 255, 200, "D200");
    const uint32_t optional = KnownAddress(7, 255, 300, "D300");
    const NumDisplay stored;
    auto display = Convert<NumDisplayRecord>(515, NumDisplayBytes(stored));
    EXPECT_EQ(display.m_TypeCode, 515);
    EXPECT_EQ(display.m_Comment, "Value");
    EXPECT_EQ(display.m_StartPoint, CPoint(10, 50));
    // From the start point (10, 50) this is 10 + 40 - 1 and 50 + 20 - 1. The two inputs end at
    // (50, 70) for the same size, so the subtraction belongs to the display alone.
    EXPECT_EQ(display.m_EndPoint, CPoint(49, 69)); // one dot inside its width and height
    EXPECT_EQ(HeadFlag(display), 1u);
    EXPECT_EQ(ValueAlign(display), 1u);
    EXPECT_EQ(ValueAddressHandle(display), shown);
    // The type byte 0x12 holds two things: 0x10 is this flag and the low part, 2, is the data type
    // code checked next.
    EXPECT_EQ(TypeFlag(display), 1u);
    EXPECT_EQ(DataType(display), 0u); // code 2
    // Option byte 0x04 has bit 1 clear, which gives 1 here, and bit 2 set, which turns on the
    // second address checked further down.
    EXPECT_EQ(FormatOptionB(display), 1u);
    EXPECT_EQ(UseDecimalPoint(display), 1u);
    // The golden's digitCount of 2 arrives as the decimal places, and its secondDigitCount of 6 as
    // the digit count.
    EXPECT_EQ(DecimalPlaces(display), 2);
    EXPECT_EQ(DigitCount(display), 6);
    EXPECT_EQ(TextColour(display), Rgb(3));
    EXPECT_EQ(Font1(display), 0); // the font manager's values of font type 2
    EXPECT_EQ(Font2(display), 2);
    EXPECT_EQ(MagnifyX(display), 2);
    EXPECT_EQ(MagnifyY(display), 3);
    // The stored text style is 1. The record counts styles one higher, as the inputs confirm with
    // 2 read as 3 and 0 read as 1.
    EXPECT_EQ(StyleCode(display), 2);
    // Limit flags 0x03 are bit 0 for the lower and bit 1 for the upper limit; with bit 2 clear
    // both limits are constants. The golden's firstLimit is the lower one and its secondLimit the
    // upper.
    EXPECT_EQ(UseLowerLimit(display), 1u);
    EXPECT_EQ(UseUpperLimit(display), 1u);
    EXPECT_EQ(LimitsFromAddresses(display), 0u);
    EXPECT_EQ(LowerLimit(display), -10.0);
    EXPECT_EQ(UpperLimit(display), 500.0);
    // The addresses cross over: the golden's secondAddress, number 200, becomes the record's third
    // handle, and its thirdAddress, number 300, the second handle, the one that depends on option
    // bit 2.
    EXPECT_EQ(ThirdAddressHandle(display), always);
    EXPECT_EQ(UseSecondAddress(display), 1u);
    EXPECT_EQ(SecondAddressHandle(display), optional);
    EXPECT_EQ(display.m_SecondColour, Rgb(5));
    EXPECT_EQ(PlateColour(display), Rgb(4));
    EXPECT_EQ(DesignType(display), 0);
    ExpectOneDesign(9, 1, 2, 2);
}

// A limit constant reads as a float for code 13, unsigned for code 10, else signed; a code outside
// the map leaves the editor's data type.
TEST_F(InputRecords200, TheDataTypeChoosesHowALimitConstantReads)
{
    // The same word, 0x3FC00000, serves two rows: code 13 reads it as 1.5 and code 10 as
    // 1069547520, so only the code can account for the difference.
    const uint32_t bits = FloatBits(1.5f);
    struct Row
    {
        uint8_t code;
        uint32_t word;
        uint32_t dataType;
        double lower;
    };
    // 0xFFFFFFF6 read as signed is -10. Code 5 is the one outside the map: its data type stays at
    // the preset 3 and its word 7 is read as signed.
    for (const Row& row : {Row{13, bits, 6, 1.5}, Row{10, bits, 2, double(bits)},
                           Row{2, 0xFFFFFFF6u, 0, -10.0}, Row{1, 0xFFFFFFF6u, 4, -10.0}, Row{5, 7, 3, 7.0}})
    {
        NumDisplay stored;
        stored.typeByte = row.code;
        // Only the lower limit is switched on, as it is the one the rows check.
        stored.limitFlags = 0x01;
        stored.firstLimit.constant = row.word;
        NumDisplayRecord preset;
        // None of the mapped rows gives 3, so finding 3 after the conversion shows that the field
        // was left alone.
        DataType(preset) = 3;
        auto display = Convert<NumDisplayRecord>(515, NumDisplayBytes(stored), preset);
        EXPECT_EQ(DataType(display), row.dataType) << int(row.code);
        EXPECT_EQ(LowerLimit(display), row.lower) << int(row.code);
        // The rows store the bare code without 0x10, so the type flag must be off even for code
        // 13, whose byte 0x0D has other high bits set.
        EXPECT_EQ(TypeFlag(display), 0u);
    }
}

TEST_F(InputRecords200, ALimitThatIsOffIsNotReadAndAddressLimitsRegister)
{
    NumDisplay off;
    // Only bit 1, the upper limit, is set. The 77 stored for the lower limit must not reach the
    // record, while the upper 500 must still be read correctly beside it.
    off.limitFlags = 0x02;
    off.firstLimit.constant = 77;
    // An untouched record supplies the expected lower limit, so the check holds whatever default
    // the record's constructor gives.
    const NumDisplayRecord fresh;
    auto display = Convert<NumDisplayRecord>(515, NumDisplayBytes(off));
    EXPECT_EQ(UseLowerLimit(display), 0u);
    EXPECT_EQ(LowerLimit(display), LowerLimit(fresh));
    EXPECT_EQ(UpperLimit(display), 500.0);

    const uint32_t lower = KnownAddress(8, 255, 400, "D400");
    const uint32_t upper = KnownAddress(9, 255, 500, "D500");
    NumDisplay fromAddresses;
    // 0x07 is both limits on plus bit 2, which makes the limit fields hold addresses. The lower
    // limit then takes number 400 from firstLimit and the upper 500 from secondLimit.
    fromAddresses.limitFlags = 0x07;
    fromAddresses.firstLimit.address = {8, 255, 400};
    fromAddresses.secondLimit.address = {9, 255, 500};
    display = Convert<NumDisplayRecord>(515, NumDisplayBytes(fromAddresses));
    EXPECT_EQ(LimitsFromAddresses(display), 1u);
    EXPECT_EQ(LowerLimitHandle(display), lower);
    EXPECT_EQ(UpperLimitHandle(display), upper);
}

// Without option bit 2 the last address stays unregistered; bit 1 set turns the first option off.
TEST_F(InputRecords200, TheDisplaysOptionBitsChooseItsLastAddress)
{
    NumDisplay stored;
    // Bit 1 is set and bit 2 clear, the reverse of the golden's default 0x04, so both options
    // change at once.
    stored.optionFlags = 0x02;
    stored.limitFlags = 0;
    auto display = Convert<NumDisplayRecord>(515, NumDisplayBytes(stored));
    EXPECT_EQ(UseSecondAddress(display), 0u);
    EXPECT_EQ(FormatOptionB(display), 0u);
    // The conversion and the cross references find their addresses separately, so both are checked
    // and must skip number 300 alike. The vectors compare in order: the value address comes before
    // the one that is always present.
    EXPECT_EQ(RegisteredNumbers(), (std::vector<uint32_t>{100, 200}));
    EXPECT_EQ(CrossReferenceNumbers(515, NumDisplayBytes(stored)), (std::vector<uint32_t>{100, 200}));
}

// The display keeps 1 and 2 (else 0); both inputs reverse 0, 1, 2, and the character input leaves its
// default for any other code where the numeric input takes 2.
TEST_F(InputRecords200, TextPositionCodesFollowEachKindsMap)
{
    NumInputRecord numericDefault;
    ChrInputRecord characterDefault;
    // No mapped code gives 7, so a 7 after the conversion can only be the preset left in place.
    ValueAlign(characterDefault) = 7;
    // The columns are the stored code and the value expected of the display, the numeric input and
    // the character input. Code 0, for example, stays 0 for the display and becomes 2 for both
    // inputs. Only the first row names the tuple type, from which the braces of the others take
    // theirs.
    for (const auto& [code, display, numeric, character] :
         {std::tuple<uint8_t, uint32_t, uint32_t, uint32_t>{0, 0, 2, 2}, {1, 1, 1, 1}, {2, 2, 0, 0}, {3, 0, 2, 7},
          {5, 0, 2, 7}})
    {
        NumDisplay storedDisplay;
        storedDisplay.textPosition = code;
        auto shown = Convert<NumDisplayRecord>(515, NumDisplayBytes(storedDisplay));
        EXPECT_EQ(ValueAlign(shown), display) << int(code);
        NumInput storedInput;
        storedInput.textPosition = code;
        auto input = Convert<NumInputRecord>(507, NumInputBytes(storedInput), numericDefault);
        EXPECT_EQ(ValueAlign(input), numeric) << int(code);
        ChrInput storedCharacters;
        storedCharacters.textPosition = code;
        auto characters = Convert<ChrInputRecord>(508, ChrInputBytes(storedCharacters), characterDefault);
        EXPECT_EQ(ValueAlign(characters), character) << int(code);
    }
}

TEST_F(InputRecords200, ANumericInputConvertsEveryField)
{
    const uint32_t input = KnownAddress(5, 255, 110, "D110");
    const uint32_t second = KnownAddress(6, 255, 210, "D210");
    const NumInput stored;
    auto record = Convert<NumInputRecord>(507, NumInputBytes(stored));
    EXPECT_EQ(record.m_TypeCode, 507);
    EXPECT_EQ(record.m_Comment, "Input");
    EXPECT_EQ(record.m_EndPoint, CPoint(50, 70)); // its width and height from the anchor
    EXPECT_EQ(HeadFlag(record), 1u);
    EXPECT_EQ(NumInputFields::UseDecimalPoint(record), 1u);
    // As in the display, the golden's digitCount of 1 is the decimal places and secondDigitCount
    // of 5 the digit count.
    EXPECT_EQ(NumInputFields::DecimalPlaces(record), 1);
    EXPECT_EQ(NumInputFields::DigitCount(record), 5);
    EXPECT_EQ(DataType(record), 2u); // code 10
    EXPECT_EQ(NumInputFields::FormatOptionB(record), 1u);
    EXPECT_EQ(NumInputFields::ValueTextColour(record), Rgb(3));
    EXPECT_EQ(PlateColour(record), Rgb(4));
    EXPECT_EQ(NumInputFields::SecondColour(record), Rgb(28));
    EXPECT_EQ(NumInputFields::ModeA(record), 1u);
    EXPECT_EQ(NumInputFields::KeypadMode(record), 1u);
    // The three settings words arrive in stored order: 1000, then 12 and 34.
    EXPECT_EQ(NumInputFields::KeypadScreen(record), 1000);
    EXPECT_EQ(NumInputFields::KeypadPositionX(record), 12);
    EXPECT_EQ(NumInputFields::KeypadPositionY(record), 34);
    EXPECT_EQ(Font2(record), 2);
    EXPECT_EQ(MagnifyX(record), 4);
    EXPECT_EQ(MagnifyY(record), 2);
    EXPECT_EQ(StyleCode(record), 3);
    EXPECT_EQ(NumInputFields::InputAddressHandle(record), input);
    EXPECT_EQ(NumInputFields::UseSecondAddress(record), 1u);
    EXPECT_EQ(NumInputFields::SecondAddressHandle(record), second);
    EXPECT_EQ(NumInputFields::OptionA(record), 1);
    EXPECT_EQ(NumInputFields::OptionB(record), 0); // a code byte of 2
    // The golden stores 90 as secondLimit and 10 as firstLimit; the first is again the lower one.
    // Code 10 makes both read as unsigned constants.
    EXPECT_EQ(NumInputFields::LowerLimit(record), 10.0);
    EXPECT_EQ(NumInputFields::UpperLimit(record), 90.0);
    EXPECT_EQ(DesignType(record), 0);
    ExpectOneDesign(8, 1, 0, 0);
    // Constant limits name no address, so only the input address and the second address are
    // referenced.
    EXPECT_EQ(CrossReferenceNumbers(507, NumInputBytes(stored)), (std::vector<uint32_t>{110, 210}));
}

// Switch bytes other than 0 and 1 leave the editor's values; without option bit 2 the second address
// is neither registered nor referenced.
TEST_F(InputRecords200, TheNumericInputsSwitchesAndSecondAddress)
{
    NumInput stored;
    // The two switches take opposite cases: 2 must keep the preset 7, while 0 is a valid value and
    // must overwrite the other 7.
    stored.firstSwitch = 2;
    stored.secondSwitch = 0;
    stored.optionFlags = 0;
    NumInputRecord preset;
    NumInputFields::ModeA(preset) = 7;
    NumInputFields::KeypadMode(preset) = 7;
    auto record = Convert<NumInputRecord>(507, NumInputBytes(stored), preset);
    EXPECT_EQ(NumInputFields::ModeA(record), 7u);
    EXPECT_EQ(NumInputFields::KeypadMode(record), 0u);
    EXPECT_EQ(NumInputFields::UseSecondAddress(record), 0u);
    EXPECT_EQ(RegisteredNumbers(), std::vector<uint32_t>{110});
    EXPECT_EQ(CrossReferenceNumbers(507, NumInputBytes(stored)), std::vector<uint32_t>{110});
}

TEST_F(InputRecords200, ACharacterInputConvertsEveryField)
{
    const uint32_t input = KnownAddress(5, 255, 120, "D120");
    const uint32_t second = KnownAddress(6, 255, 220, "D220");
    const ChrInput stored;
    auto record = Convert<ChrInputRecord>(508, ChrInputBytes(stored));
    EXPECT_EQ(record.m_TypeCode, 508);
    EXPECT_EQ(record.m_Comment, "Text");
    EXPECT_EQ(record.m_EndPoint, CPoint(50, 70));
    EXPECT_EQ(HeadFlag(record), 1u);
    EXPECT_EQ(ChrInputFields::DataCharacters(record), 16);
    EXPECT_EQ(ChrInputFields::DisplayCharacters(record), 8);
    EXPECT_EQ(ChrInputFields::TextColour(record), Rgb(3));
    EXPECT_EQ(PlateColour(record), Rgb(4));
    EXPECT_EQ(ChrInputFields::SecondColour(record), Rgb(28));
    // The stored code 0 is reversed to 2, whereas the display would keep 0.
    EXPECT_EQ(ValueAlign(record), 2u);
    EXPECT_EQ(ChrInputFields::Mode(record), 1u);
    EXPECT_EQ(ChrInputFields::ValueWord1(record), 1000);
    EXPECT_EQ(ChrInputFields::PointX(record), 12);
    EXPECT_EQ(ChrInputFields::PointY(record), 34);
    EXPECT_EQ(Font2(record), 2);
    EXPECT_EQ(StyleCode(record), 1);
    EXPECT_EQ(ChrInputFields::InputAddressHandle(record), input);
    // The golden's option byte is 7, so the value in the record is not a plain copy of that byte.
    EXPECT_EQ(ChrInputFields::Option1(record), 1);
    EXPECT_EQ(ChrInputFields::FlagA(record), 1u);
    EXPECT_EQ(ChrInputFields::FlagB(record), 1u); // any byte but 0
    EXPECT_EQ(ChrInputFields::UseSecondAddress(record), 1u);
    EXPECT_EQ(ChrInputFields::SecondAddressHandle(record), second);
    EXPECT_EQ(DesignType(record), 0);
    ExpectOneDesign(6, 1, 2, 0); // both counts, the first list's items only
    EXPECT_EQ(CrossReferenceNumbers(508, ChrInputBytes(stored)), (std::vector<uint32_t>{120, 220}));
}

// Only a second-address byte of exactly 1 uses the second address.
TEST_F(InputRecords200, ACharacterInputsSecondAddressByteOfTwoLeavesItUnused)
{
    ChrInput stored;
    stored.secondAddressUsed = 2;
    // A first switch of 2 must leave FlagA at 0, unlike the second switch, where 3 counts as set.
    stored.firstSwitch = 2;
    auto record = Convert<ChrInputRecord>(508, ChrInputBytes(stored));
    EXPECT_EQ(ChrInputFields::UseSecondAddress(record), 0u);
    EXPECT_EQ(ChrInputFields::FlagA(record), 0u);
    EXPECT_EQ(RegisteredNumbers(), std::vector<uint32_t>{120});
    EXPECT_EQ(CrossReferenceNumbers(508, ChrInputBytes(stored)), std::vector<uint32_t>{120});
}

// Each kind's size is its fixed bytes, the padded comment and four bytes a design item.
TEST_F(InputRecords200, RecordSizesFollowTheCommentAndTheDesignCounts)
{
    for (const std::string& comment : {std::string(), std::string("abcd"), std::string("abcdefg")})
    {
        // Only whole groups of four characters add to the size: the lengths 0, 4 and 7 give 0, 4
        // and 4. The room for the rest is already within the fixed bytes.
        const uint32_t padded = static_cast<uint32_t>(comment.size() - comment.size() % 4);
        NumDisplay display;
        display.comment = comment;
        NumInput input;
        input.comment = comment;
        ChrInput characters;
        characters.comment = comment;
        // The 24 is the part header and the final 12 the three default design items, one in the
        // first list and two in the second. With "abcd" that makes 24 + 112 + 4 + 12 = 152. The
        // numeric input ends in 4, as it has a single item.
        EXPECT_EQ(Load(515, NumDisplayBytes(display))->GetRecordSize(), 24u + 112 + padded + 12) << comment;
        EXPECT_EQ(Load(507, NumInputBytes(input))->GetRecordSize(), 24u + 120 + padded + 4) << comment;
        EXPECT_EQ(Load(508, ChrInputBytes(characters))->GetRecordSize(), 24u + 104 + padded + 12) << comment;
    }
}

// A design list above its 20 items, or bytes cut short, fail the read.
TEST_F(InputRecords200, OverlongDesignListsAndShortRecordsAreRefused)
{
    NumDisplay display;
    // 21 is the smallest count that must fail. The numeric input overflows its second list instead
    // of its first, so that the bound on either list is covered.
    display.designs.firstList.assign(21, 0);
    NumInput input;
    input.designs.secondList.assign(21, 0);
    ChrInput characters;
    characters.designs.firstList.assign(21, 0);
    EXPECT_TRUE(LoadFails(515, NumDisplayBytes(display)));
    EXPECT_TRUE(LoadFails(507, NumInputBytes(input)));
    EXPECT_TRUE(LoadFails(508, ChrInputBytes(characters)));
    // The cuts end one byte short of the 24-byte header, in the middle of the record and just
    // before its last byte, so a failure is needed at each stage of the read, not only at the
    // start.
    for (const auto& [typeCode, bytes] : {std::pair<int32_t, std::string>{515, NumDisplayBytes(NumDisplay())},
                                          {507, NumInputBytes(NumInput())}, {508, ChrInputBytes(ChrInput())}})
        for (const size_t cut : {size_t(23), bytes.size() / 2, bytes.size() - 1})
            EXPECT_TRUE(LoadFails(typeCode, bytes.substr(0, cut))) << typeCode << " " << cut;
}
// Two records naming one address give the registry one entry with a use from each.
TEST_F(InputRecords200, TwoRecordsNamingOneAddressShareItsEntry)
{
    auto display = Load(515, NumDisplayBytes(NumDisplay()));
    NumInput stored;
    // Replaces the golden's address 110 by the one the display names by default; the input's
    // second address, 210, stays its own.
    stored.address = {5, 255, 100};
    auto input = Load(507, NumInputBytes(stored));
    ASSERT_TRUE(display && input);
    CCrossRefRegistry registry;
    // The display must go in first: the checks below expect its use, with the text "Value", ahead
    // of the input's.
    ASSERT_TRUE(display->AddCrossReferences(0, registry));
    ASSERT_TRUE(input->AddCrossReferences(0, registry));
    ASSERT_EQ(registry.TagUses().size(), 3u); // D100, the display's D200 and the input's D210
    EXPECT_EQ(registry.TagUses()[0]->m_Address.m_AddressNumber, 100u);
    ASSERT_EQ(registry.TagUses()[0]->m_Uses.size(), 2u);
    EXPECT_EQ(registry.TagUses()[0]->m_Uses[0]->m_Text, "Value");
    EXPECT_EQ(registry.TagUses()[0]->m_Uses[1]->m_Text, "Input");
}
} // namespace InputRecords200Test
