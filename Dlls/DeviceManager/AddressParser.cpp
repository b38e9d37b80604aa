/*
 * Reads a typed address text into a station, device number, address number and bit. Parse removes
 * brackets, sees that a space parts symbol from number and passes the text to ParsePlain or
 * ParseStation; ParseSubHost is a separate entry with stricter shape rules. These three cut the
 * text with Split and share ReadDeviceAndNumber and ReadBit. They fill the caller's address as
 * they go, so its fields may have changed even when the answer is not 1. Devices and settings are
 * held by reference and must outlive the parser.
 */
#include "AddressParser.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

#include "Contracts/DeviceManager/DeviceManagerMessages.h"

namespace
{
// Eight hexadecimal digits fill 32 bits exactly, so a number within this limit cannot overflow
// m_AddressNumber.
constexpr int kMaxNumberDigits = 8;
// A typed bit above this is kept as an invalid bit, never as the whole-word value 255.
constexpr int kHighestTypedBit = 254;
constexpr int16_t kInvalidBit = 999;

bool AllOf(const CString& text, int (*test)(int))
{
    for (int i = 0; i < text.GetLength(); ++i)
    {
        // The character tests of the C library are undefined for negative values, which a plain
        // char above 0x7F can be, hence the cast.
        if (!test(static_cast<unsigned char>(text[i])))
            return false;
    }
    // Empty text fails, so a missing piece never passes as a number.
    return !text.IsEmpty();
}
int IsOctal(int c)
{
    return c >= '0' && c <= '7';
}
} // namespace

AddressParser::AddressParser(const DeviceTable& devices, const AddressSettings& settings,
                             DisplayConversion fromDisplay)
    : m_devices(devices), m_settings(settings), m_fromDisplay(std::move(fromDisplay))
{
}

void AddressParser::Split(const CString& text, LPCSTR delimiters, CStringArray& pieces)
{
    pieces.RemoveAll();
    CString piece;
    // The loop runs one step past the last character so that the terminator closes the final
    // piece. With the delimiters " \t.:" the text "3:DR 100.5" gives "3", "DR", "100" and "5".
    for (int i = 0; i <= text.GetLength(); ++i)
    {
        const char c = text[i];
        if (c == '\0' || strchr(delimiters, c) != nullptr)
        {
            piece.Trim(" \t");
            if (!piece.IsEmpty())
                pieces.Add(piece);
            piece.Empty();
        }
        else
            piece += c;
    }
}

int AddressParser::FindArea(const CString& text) const
{
    CString wanted = text;
    // When symbols are written without a space, the text may still carry its number, so only the
    // part before the first digit or separator is compared: "DR100" looks for "DR". Otherwise the
    // whole text must equal a symbol, ignoring case.
    if (m_settings.m_SpaceAfterSymbol == 0)
    {
        const int end = text.FindOneOf("0123456789.-:");
        if (end >= 0)
            wanted = text.Left(end);
    }
    int found = -1;
    m_devices.ForEach(
        [&](CDevice& device)
        {
            if (device.m_Symbol.CompareNoCase(wanted) != 0)
                return true;
            found = device.m_DeviceNumber;
            return false;
        });
    return found;
}

int AddressParser::MisshapenAnswer() const
{
    return m_settings.m_Notation == 2 ? 0 : DM_BAD_STATION_SHAPE;
}

int AddressParser::Parse(AddressTextRequest& request) const
{
    if (request.m_AddressText.Find('[') >= 0)
    {
        request.m_AddressText.Remove('[');
        request.m_AddressText.Remove(']');
    }
    CString text = request.m_AddressText;
    if (text.Find(' ') < 0)
    {
        // In station mode the search for the first digit starts after the colon, since the station
        // has digits of its own: "3:DR100" becomes "3:DR 100". Without a colon Find gives -1, so
        // the search starts at 0.
        const int from = m_settings.m_StationMode != 0 ? text.Find(':') + 1 : 0;
        const CString tail = text.Mid(from);
        const int digit = tail.FindOneOf("0123456789");
        if (digit >= 0)
            text.Insert(from + digit, ' ');
    }
    text.Trim(" ");
    DeviceAddress& address = request.m_Address;
    int answer = 0;
    if (m_settings.m_StationMode == 0)
        answer = ParsePlain(text, address);
    else if (text.Find(':') < 0)
    {
        answer = ParsePlain(text, address);
        // Only a parsed address is tested against its device, so an earlier error answer is kept.
        // The station branch below makes the opposite test and refuses a station typed before a
        // stationless device.
        if (answer == 1 && IsStationDevice(address.m_DeviceNumber))
            answer = DM_BAD_STATION_SHAPE;
    }
    else
    {
        answer = ParseStation(text, address);
        if (answer == 1 && IsStationlessDevice(address.m_DeviceNumber))
            answer = DM_BAD_STATION_SHAPE;
    }
    return answer;
}

bool AddressParser::IsNumberOfFormat(const CString& piece, int32_t formatNumber)
{
    if (piece.GetLength() > kMaxNumberDigits)
        return false;
    // This checks the digit set only, not the device's range. A format number without a case here
    // accepts decimal digits alone.
    switch (formatNumber)
    {
    case 4:
    case 10:
    case 11:
    case 12:
    case 15:
        return AllOf(piece, isxdigit);
    case 17:
        return AllOf(piece, IsOctal);
    default:
        return AllOf(piece, isdigit);
    }
}

void AddressParser::ReadBit(const CString& piece, DeviceAddress& address)
{
    if (!AllOf(piece, isxdigit))
        return;
    int value = 0;
    bool any = false;
    for (int i = 0; i < piece.GetLength() && isdigit(static_cast<unsigned char>(piece[i])); ++i)
    {
        value = value * 10 + (piece[i] - '0');
        any = true;
        // Testing after each digit turns 255 into the invalid bit and also keeps a long run of
        // digits from overflowing the int.
        if (value > kHighestTypedBit)
        {
            address.m_BitNumber = kInvalidBit;
            return;
        }
    }
    if (any)
        address.m_BitNumber = static_cast<int16_t>(value);
}

int AddressParser::ReadDeviceAndNumber(const CString& symbol, const CString& number, DeviceAddress& address,
                                       bool exactSymbol) const
{
    int area = -1;
    // The exact search respects case, whereas FindArea ignores it and may also shorten the text.
    if (exactSymbol)
        m_devices.ForEach(
            [&](CDevice& device)
            {
                if (device.m_Symbol.Compare(symbol) != 0)
                    return true;
                area = device.m_DeviceNumber;
                return false;
            });
    else
        area = FindArea(symbol);
    // For an unknown symbol the address keeps the device number it came with, which is why callers
    // test the answer before they use the device they look up.
    if (area < 0)
        return 0;
    address.m_DeviceNumber = static_cast<uint8_t>(area);
    const CDevice* device = m_devices.Find(area);
    if (device == nullptr || !IsNumberOfFormat(number, device->m_FormatNumber))
        return 0;
    // The digits are read as hexadecimal for every format, decimal and octal ones too. "100" is
    // stored as 0x100, and the formatter's %X writes it back as "100".
    address.m_AddressNumber = static_cast<uint32_t>(strtoul(number, nullptr, 16));
    return 1;
}

int AddressParser::ParsePlain(const CString& typed, DeviceAddress& address) const
{
    CString text = typed;
    if (m_settings.m_Notation == 1 && !m_fromDisplay(text))
        return 0;
    text.MakeUpper();
    CStringArray pieces;
    // Once a "-" occurs, "." no longer separates: "DR 100.5-1" leaves the piece "100.5", which
    // fails the digit test and gives 0.
    Split(text, text.Find('-') >= 0 ? " \t-" : " \t.", pieces);
    address.m_BitNumber = DeviceAddress::kWholeWord;
    const int count = pieces.GetSize();
    // A lone piece is judged by the device number the request already held: outside notation 2, a
    // nonzero one gives DM_BAD_STATION_SHAPE and zero gives 0.
    if (count == 1)
        return m_settings.m_Notation == 2 ? 0 : (address.m_DeviceNumber != 0 ? DM_BAD_STATION_SHAPE : 0);
    if (count != 2 && count != 3)
        return 0;
    if (count == 3)
        ReadBit(pieces[2], address);
    int answer = ReadDeviceAndNumber(pieces[0], pieces[1], address);
    const CDevice* device = m_devices.Find(address.m_DeviceNumber);
    // The number of a bit device names the bit by itself, so a third piece is refused and the bit
    // is set to 0 in place of kWholeWord.
    if (answer != 0 && device != nullptr && device->IsBitDevice())
    {
        if (count == 3)
            answer = 0;
        else
            address.m_BitNumber = 0;
    }
    address.m_StationNumber = 0;
    return answer;
}

// On false the answer holds the error for the caller to return; on true it is left alone. A radix
// setting other than 8, 10 or 16 matches no case and ends as DM_BAD_STATION_SHAPE.
bool AddressParser::ReadStation(const CString& piece, DeviceAddress& address, int& answer) const
{
    bool digitsFit = false;
    switch (m_settings.m_StationRadix)
    {
    case 8:
        digitsFit = AllOf(piece, IsOctal);
        break;
    case 10:
        digitsFit = AllOf(piece, isdigit);
        break;
    case 16:
        digitsFit = AllOf(piece, isxdigit);
        break;
    }
    if (!digitsFit)
    {
        answer = DM_BAD_STATION_SHAPE;
        return false;
    }
    // A long number stays large instead of wrapping into an accepted station.
    uint64_t value = 0;
    for (int i = 0; i < piece.GetLength() && value <= 0xFFFF; ++i)
    {
        // Upper case lets one subtraction serve all hexadecimal letters: "1f" gives 1 * 16 + 15 =
        // 31.
        const char c = static_cast<char>(toupper(static_cast<unsigned char>(piece[i])));
        value = value * m_settings.m_StationRadix +
                (isdigit(static_cast<unsigned char>(c)) ? c - '0' : c - 'A' + 10);
    }
    // The 0xFF limit holds whatever the settings allow, because the station is stored in one byte,
    // where 300 would turn into 44.
    if (value < m_settings.m_StationMin || value > m_settings.m_StationMax || value > 0xFF)
    {
        answer = DM_STATION_OUT_OF_RANGE;
        return false;
    }
    address.m_StationNumber = static_cast<uint8_t>(value);
    return true;
}

int AddressParser::ParseStation(const CString& typed, DeviceAddress& address) const
{
    CString text = typed;
    if (m_settings.m_Notation == 1 && !m_fromDisplay(text))
        return 0;
    text.MakeUpper();
    CStringArray pieces;
    Split(text, text.Find('-') >= 0 ? " \t-:" : " \t.:", pieces);
    address.m_BitNumber = DeviceAddress::kWholeWord;
    const int count = pieces.GetSize();
    const int colon = text.Find(':');
    // Parse sends only texts with a colon, but the display conversion may have rewritten the text
    // since. Station, symbol and number make three pieces, and a bit makes the fourth.
    if (colon < 0 || count < 3 || count > 4)
        return MisshapenAnswer();
    // Split treats every colon as a separator, so "3:DR:100" would otherwise pass as three good
    // pieces.
    if (m_settings.m_Notation == 0 && text.Find(':', colon + 1) >= 0)
        return DM_BAD_STATION_SHAPE;
    // Without a station before the ":" the text has no shape the station form reads.
    if (colon == 0)
        return DM_BAD_STATION_SHAPE;
    int answer = 0;
    // The station is read first, so a bad station is reported even when the device is unknown as
    // well.
    if (!ReadStation(pieces[0], address, answer))
        return answer;
    if (count == 4)
        ReadBit(pieces[3], address);
    answer = ReadDeviceAndNumber(pieces[1], pieces[2], address);
    const CDevice* device = m_devices.Find(address.m_DeviceNumber);
    if (answer != 0 && device != nullptr && device->IsBitDevice())
    {
        if (count == 4)
            answer = 0;
        else
            address.m_BitNumber = 0;
    }
    return answer;
}

// Parse's preparation does not happen here: no brackets are removed, no notation is converted and
// no space is inserted. "3:DR100" therefore has two pieces and is misshapen, while "3:DR 100.5"
// keeps "100.5" as its number and gives 0.
int AddressParser::ParseSubHost(const CString& typed, DeviceAddress& address) const
{
    if (typed.Find(':') < 0)
        return 0;
    CString text = typed;
    text.MakeUpper();
    CStringArray pieces;
    Split(text, " \t-:", pieces);
    address.m_BitNumber = DeviceAddress::kWholeWord;
    const int count = pieces.GetSize();
    if (count < 3 || count > 4)
        return DM_BAD_STATION_SHAPE;
    int answer = 0;
    if (!ReadStation(pieces[0], address, answer))
        return answer;
    if (count == 4)
        ReadBit(pieces[3], address);
    answer = ReadDeviceAndNumber(pieces[1], pieces[2], address, true);
    const CDevice* device = m_devices.Find(address.m_DeviceNumber);
    if (answer != 0 && device != nullptr && device->IsBitDevice())
    {
        if (count == 4)
            answer = 0;
        else
            address.m_BitNumber = 0;
    }
    // Parse makes this test for the station form; this entry bypasses Parse and has to make it
    // itself.
    if (answer == 1 && IsStationlessDevice(address.m_DeviceNumber))
        answer = DM_BAD_STATION_SHAPE;
    return answer;
}
