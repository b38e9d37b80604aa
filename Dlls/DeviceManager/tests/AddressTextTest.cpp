// Address texts through the slot: one table of texts against the fixture's devices checks the parser
// and validator, the formatter writes each accepted address, and the parser reads the written text back
// to the same address.
#include "DeviceManagerFixture.h"

namespace
{
// The settings a text is read and written under. They reach the device manager by three routes:
// the station mode through the project manager at open, the next two through the core, and the
// notation by a message after the open.
struct TextSettings
{
    int32_t stationMode;
    // 1 writes a blank after the symbol, "DR 0100", and 0 writes "DR0100".
    uint32_t space;
    // 0 writes the bit after a point and 1 after a hyphen. It governs writing only as far as the
    // table shows: "DR 100-5" is also read under 0.
    uint32_t bitSeparator;
    // 1 reads and writes the colon form "FR 5:12". 2 answers a plain 0 for a malformed station
    // text, where 0 gives DM_BAD_STATION_SHAPE.
    int32_t notation;
};

constexpr TextSettings kPlain = {0, 1, 0, 0};
constexpr TextSettings kNoSpace = {0, 0, 1, 0};
constexpr TextSettings kStations = {1, 1, 0, 0};
constexpr TextSettings kStrictShape = {1, 1, 0, 2};
constexpr TextSettings kDisplay = {0, 1, 0, 1};

// One text with its expected outcome. Rows for refused texts stop after the answer, which leaves
// the remaining values zero and formatted null.
struct TextCase
{
    TextSettings settings;
    const char* text;
    // 0 takes an address with or without a bit, 1 refuses "DR100.5" for its bit, and 3 refuses
    // "DR100" for the lack of one.
    int32_t usage;
    LRESULT answer;
    uint8_t device;
    uint32_t number;
    // 255 marks an address without a bit. A bit device such as BX has 0 here, because its number
    // already names the bit.
    int16_t bit;
    uint8_t station;
    const char* formatted; // WM_DM_FORMAT_ADDRESS_TEXT of the parsed address
};

// Some refused texts guard against values that would look valid after a conversion. "DR100.255"
// would equal the mark for no bit, and station 4294967299 would wrap to 3 in 32 bits. "FR17" is
// refused where "FR32" is accepted, since FR addresses lie 16 apart.
const TextCase kCases[] = {
    {kPlain, "DR100", 0, 1, 0x10, 0x100, 255, 0, "DR 0100"},
    {kPlain, "dr 100", 0, 1, 0x10, 0x100, 255, 0, "DR 0100"},
    {kPlain, "DR100.5", 0, 1, 0x10, 0x100, 5, 0, "DR 0100.05"},
    {kPlain, "DR 100-5", 0, 1, 0x10, 0x100, 5, 0, "DR 0100.05"},
    {kPlain, "[DR100]", 0, 1, 0x10, 0x100, 255, 0, "DR 0100"},
    {kPlain, "BX10", 0, 1, 0x11, 0x10, 0, 0, "BX 0010"},
    {kPlain, "HX2A0.15", 0, 1, 0x12, 0x2A0, 15, 0, "HX 02A0.15"},
    {kPlain, "FR32", 0, 1, 0x13, 0x32, 255, 0, "FR 0032"},
    {kPlain, "PD8191", 0, 1, 0xF0, 0x8191, 255, 0, "PD 8191"},
    {kPlain, "DR100.5", 3, 1, 0x10, 0x100, 5, 0, "DR 0100.05"},
    {kPlain, "DR-100.5", 0, 0},
    {kPlain, "DR1A0", 0, 0},
    {kPlain, "DR", 0, 0},
    {kPlain, "", 0, 0},
    {kPlain, "DR100.", 0, 0},
    {kPlain, "BX10.3", 0, 0},
    {kPlain, "BX18", 0, 0},
    {kPlain, "HX1FF", 0, 0},
    {kPlain, "HX2A0.16", 0, 0},
    {kPlain, "FR17", 0, 0},
    {kPlain, "XX100", 0, 0},
    {kPlain, "DR100.255", 0, 0},
    {kPlain, "DR100.99999", 0, 0},
    {kPlain, "DR123456789", 0, 0},
    {kPlain, "DR100.5", 1, 0},
    {kPlain, "DR100", 3, 0},
    {kNoSpace, "DR100.5", 0, 1, 0x10, 0x100, 5, 0, "DR0100-05"},
    {kNoSpace, "DR100", 0, 1, 0x10, 0x100, 255, 0, "DR0100"},
    {kStations, "3:DR100.5", 0, 1, 0x10, 0x100, 5, 3, "3:DR 0100.05"},
    {kStations, "31:DR 100-5", 0, 1, 0x10, 0x100, 5, 31, "31:DR 0100.05"},
    {kStations, "PD100", 0, 1, 0xF0, 0x100, 255, 0, "PD 0100"},
    {kStations, "Z100", 0, 1, 0x00, 0x100, 255, 0, "0:Z 0100"},
    {kStations, "2:Z100", 0, 1, 0x00, 0x100, 255, 2, "2:Z 0100"},
    {kStations, "40:DR100", 0, DM_STATION_OUT_OF_RANGE},
    {kStations, "300:DR100", 0, DM_STATION_OUT_OF_RANGE},
    {kStations, "4294967299:DR100", 0, DM_STATION_OUT_OF_RANGE},
    {kStations, "DR100", 0, DM_BAD_STATION_SHAPE},
    {kStations, "3:4:DR100", 0, DM_BAD_STATION_SHAPE},
    {kStations, "3:PD100", 0, DM_BAD_STATION_SHAPE},
    {kStations, ":DR100", 0, DM_BAD_STATION_SHAPE},
    {kStations, "A:DR100", 0, DM_BAD_STATION_SHAPE},
    {kStrictShape, "3:DR", 0, 0},
    {kStrictShape, "3:4:DR100", 0, 0},
    {kStrictShape, "3:DR100", 0, 1, 0x10, 0x100, 255, 3, "3:DR 0100"},
    {kDisplay, "FR5:12", 0, 1, 0x13, 0x512, 255, 0, "FR 5:12"},
    {kDisplay, "FR4:0", 0, 1, 0x13, 0x400, 255, 0, "FR 4:0"},
    {kDisplay, "FR5::12", 0, 0},
    {kDisplay, "DR100", 0, 0},
};

class AddressTextTest : public DeviceManagerTest
{
protected:
    // Returns void because ASSERT_EQ can only be used in such a function. The station mode, the
    // space and the separator are set before the open, and the notation is sent after it.
    void Apply(const TextSettings& settings)
    {
        m_projectManager->m_StationMode = settings.stationMode;
        m_core->m_SpaceAfterSymbol = settings.space;
        m_core->m_BitSeparatorMode = settings.bitSeparator;
        ASSERT_EQ(Open(), 1);
        Send(WM_DM_SET_NOTATION, static_cast<WPARAM>(settings.notation));
    }
};

TEST_F(AddressTextTest, TextsParseValidateAndFormatBack)
{
    for (const TextCase& c : kCases)
    {
        Apply(c.settings);
        AddressTextRequest request;
        const LRESULT answer = Validate(c.text, request, c.usage);
        EXPECT_EQ(answer, c.answer) << "\"" << c.text << "\"";
        // The checks on c.answer have to come first: formatted is null in the rows for refused
        // texts, and reading its first character there would crash.
        if (answer != 1 || c.answer != 1 || c.formatted[0] == '\0')
            continue;
        const DeviceAddress& address = request.m_Address;
        EXPECT_EQ(address.m_DeviceNumber, c.device) << c.text;
        EXPECT_EQ(address.m_AddressNumber, c.number) << c.text;
        EXPECT_EQ(address.m_BitNumber, c.bit) << c.text;
        EXPECT_EQ(address.m_StationNumber, c.station) << c.text;
        const CString formatted = Format(address);
        EXPECT_EQ(formatted, c.formatted) << c.text;

        // The written text has to mean the same address under the same settings. "DR100.5", for
        // example, is written as "DR 0100.05" and has to give number 0x100 and bit 5 again.
        AddressTextRequest again;
        EXPECT_EQ(Validate(formatted, again, c.usage), 1) << formatted;
        EXPECT_EQ(again.m_Address.m_AddressNumber, address.m_AddressNumber) << formatted;
        EXPECT_EQ(again.m_Address.m_BitNumber, address.m_BitNumber) << formatted;
        EXPECT_EQ(again.m_Address.m_StationNumber, address.m_StationNumber) << formatted;
    }
}

TEST_F(AddressTextTest, NumbersLongerThanEightDigitsAreNoAddresses)
{
    Apply(kPlain);
    AddressTextRequest request;
    // Eight digits are still read as a number, and one past the device's end at 9999 counts as at
    // the limit. A ninth digit makes the text no address, and the message answers 0.
    request.m_AddressText = "DR12345678";
    int32_t atLimit = 9;
    EXPECT_EQ(SendWith(WM_DM_IS_AT_ADDRESS_LIMIT, reinterpret_cast<WPARAM>(&atLimit), request), 1);
    EXPECT_EQ(atLimit, 1);
    request.m_AddressText = "DR123456789";
    EXPECT_EQ(SendWith(WM_DM_IS_AT_ADDRESS_LIMIT, reinterpret_cast<WPARAM>(&atLimit), request), 0);
    // 9998 is one short of the end, so the 1 left from the first check has to be overwritten with
    // 0.
    request.m_AddressText = "DR9998";
    SendWith(WM_DM_IS_AT_ADDRESS_LIMIT, reinterpret_cast<WPARAM>(&atLimit), request);
    EXPECT_EQ(atLimit, 0);
}

// The text has no blank after its symbol. It matches device 0x10, ignoring case, while addresses
// are written without a blank, and answers -1 once the setting asks for one.
TEST_F(AddressTextTest, AreaLookupMatchesTheSymbolBySpacingSetting)
{
    Apply(kNoSpace);
    CString text = "dr100";
    uint8_t number = 0;
    EXPECT_EQ(SendWith(WM_DM_GET_AREA_INFO, reinterpret_cast<WPARAM>(&text), number), 1);
    EXPECT_EQ(number, 0x10);
    Apply(kPlain);
    EXPECT_EQ(SendWith(WM_DM_GET_AREA_INFO, reinterpret_cast<WPARAM>(&text), number), -1);
}

TEST_F(AddressTextTest, CompactFormAndNextText)
{
    Apply(kStations);
    AddressTextRequest request;
    ASSERT_EQ(Validate("3:DR100.5", request), 1);
    const AddressHandle handle = Register("3:DR100.5");
    ASSERT_NE(handle, 0u);
    CString compact;
    // The compact form drops the leading zeros and uses a hyphen for the bit even though the
    // settings ask for a point: "3:DR 100-5" instead of "3:DR 0100.05".
    EXPECT_EQ(SendWith(WM_DM_FORMAT_ADDRESS_COMPACT, handle, compact), 1);
    EXPECT_EQ(compact, "3:DR 100-5");
    // The number counts in decimal digits, from 199 to 200, and the station is kept. The text
    // comes back in the padded form, or untouched when its device is unknown, as with XX below.
    CString text = "3:DR 199";
    EXPECT_EQ(SendWith(WM_DM_NEXT_ADDRESS_TEXT, 0, text), 1);
    EXPECT_EQ(text, "3:DR 0200");
    text = "3:XX 1";
    EXPECT_EQ(SendWith(WM_DM_NEXT_ADDRESS_TEXT, 0, text), 0);
    EXPECT_EQ(text, "3:XX 1");
}

TEST_F(AddressTextTest, NullRecordsAndUnknownDevicesAnswerZero)
{
    Apply(kPlain);
    EXPECT_EQ(Send(WM_DM_VALIDATE_ADDRESS, 0, 0), 0);
    EXPECT_EQ(Send(WM_DM_FORMAT_ADDRESS, 0, 0), 0);
    EXPECT_EQ(Send(WM_DM_CHECK_ADDRESS_DEVICE, 0, 0), 0);
    EXPECT_EQ(Send(WM_DM_PARSE_ADDRESS_TEXT, 0, 0), 0);
    DeviceAddress unknown;
    unknown.m_DeviceNumber = 0x99;
    // The text starts with a content of its own, so the check shows that a failed format doesn't
    // clear it.
    CString text = "kept";
    EXPECT_EQ(
        Send(WM_DM_FORMAT_ADDRESS_TEXT, reinterpret_cast<WPARAM>(&unknown), reinterpret_cast<LPARAM>(&text)),
        0);
    EXPECT_EQ(text, "kept");
}

// An "@" may precede the number but can't stand alone, and nothing may follow the digits.
// 99999999999 exceeds 32 bits and has to be refused like any other number above 16.
TEST_F(AddressTextTest, NumberTextsFromOneToSixteen)
{
    struct Case
    {
        const char* text;
        LRESULT answer;
    } cases[] = {{"@16", 1}, {"1", 1}, {"17", 0}, {"0", 0}, {"", 0}, {"@", 0}, {"1a", 0}, {"99999999999", 0}};
    for (const Case& c : cases)
    {
        AddressTextRequest request;
        request.m_AddressText = c.text;
        EXPECT_EQ(SendWith(WM_DM_CHECK_NUMBER_TEXT, 0, request), c.answer) << c.text;
    }
}
} // namespace
