#include "LoggingSettings420Golden.h"

#include <iterator>

#include "ExpectedBytes.h"

namespace golden420
{
namespace
{
constexpr uint32_t kSuffixText = 40414;
// the operation log's seven column texts (40043 to 40048 and 40058) and the alarm log's ten labels
constexpr uint32_t kOperationTexts[] = {40043, 40044, 40045, 40046, 40047, 40048, 40058};
constexpr uint32_t kFirstAlarmLabel = 40059;
constexpr int kAlarmLabels = 10;

// The bytes of the layout's blocks, from its tables.
ExpectedBytes& DefaultAddress(ExpectedBytes& bytes)
{
    return bytes.U8(0).U8(0).U8(255).U8(0).U32(0);
}
ExpectedBytes& Placed(ExpectedBytes& bytes, const LoggingShape::Place& place)
{
    return bytes.U8(place.device).U8(0).U8(place.bit).U8(0).U32(place.number);
}
// A word address of device 1, or where the shape places it.
ExpectedBytes& Address(ExpectedBytes& bytes, const LoggingShape& shape, uint32_t number)
{
    const auto other = shape.otherDevices.find(number);
    return Placed(bytes, other != shape.otherDevices.end() ? other->second : LoggingShape::Place{1, 255, number});
}
ExpectedBytes& Value16(ExpectedBytes& bytes, uint16_t value)
{
    return bytes.U16(value).U16(0).U32(0);
}
uint32_t StoredSize(const std::string& text)
{
    return static_cast<uint32_t>(text.size() - text.size() % 4 + 4);
}
uint32_t ItemSize(const std::string& text)
{
    return 4 + StoredSize(text);
}
// A text item: the text's stored size, the code, the value, the padded text.
ExpectedBytes& Item(ExpectedBytes& bytes, const std::string& text, uint8_t code = 0)
{
    return bytes.U8(static_cast<uint8_t>(StoredSize(text))).U8(code).U16(0).PaddedText(text);
}
// A text pair: both stored sizes, then each text whose size is not 0.
ExpectedBytes& Pair(ExpectedBytes& bytes, const std::string& first, const std::string& second)
{
    bytes.U16(first.empty() ? 0 : static_cast<uint16_t>(StoredSize(first)));
    bytes.U16(second.empty() ? 0 : static_cast<uint16_t>(StoredSize(second)));
    if (!first.empty())
        bytes.PaddedText(first);
    if (!second.empty())
        bytes.PaddedText(second);
    return bytes;
}
uint32_t PairNames(const std::string& first, const std::string& second)
{
    return (first.empty() ? 0 : StoredSize(first)) + (second.empty() ? 0 : StoredSize(second));
}
std::string Quoted(std::initializer_list<std::string> fields)
{
    std::string line;
    for (const std::string& field : fields)
        line += std::string(line.empty() ? "" : ",") + "\"" + field + "\"";
    return line;
}

// The texts of a shape: its names with the suffix, its headers and column texts.
class Texts
{
public:
    explicit Texts(const LoggingShape& shape) : m_shape(shape) {}
    const LoggingShape& Shape() const { return m_shape; }
    std::string Ui(uint32_t number) const
    {
        return m_shape.uiText ? m_shape.uiText(number) : "text " + std::to_string(number);
    }
    std::string Name(const std::string& name) const { return name.empty() ? name : name + Ui(kSuffixText); }
    // The two-line header of the operation log and the alarm files.
    std::string ShortHeader() const
    {
        return Quoted({"", m_shape.project, m_shape.version}) + "\r\n" + Quoted({"", ""});
    }
    // The first entry's header: seven lines, the third empty, the number 0, the source, the fixed period.
    std::string EntryHeader() const
    {
        return ShortHeader() + "\r\n\r\n" + Quoted({"", "0"}) + "\r\n" + Quoted({"", "D100"}) + "\r\n" +
               Quoted({"", ""}) + "\r\n" + Quoted({"", "60"});
    }

private:
    const LoggingShape& m_shape;
};

// The first entry: kind 1 and one column; the lengths; the settings bits (the period option in bit 8,
// the fifth and sixth address switches in bits 10 and 11), 0, the two values, 127, the fixed period;
// seven addresses; the output, both names on; three addresses; the names; the options; six addresses;
// the title, the column and the header.
uint32_t EntrySize(const Texts& texts)
{
    return 172 + PairNames(texts.Name("LOGA"), texts.Name("B")) + ItemSize("Log") + ItemSize("A") +
           ItemSize(texts.EntryHeader());
}
void EntryBytes(ExpectedBytes& bytes, const Texts& texts)
{
    const std::string name1 = texts.Name("LOGA");
    const std::string name2 = texts.Name("B");
    const uint32_t length = 168 + PairNames(name1, name2);
    bytes.U8(1).U8(0).U16(2).U32(length).U32(length + ItemSize("Log") + ItemSize("A"));
    bytes.U16(0x0D00).U16(0).U16(0).U16(1).U32(127).U32(1);
    DefaultAddress(bytes);
    Address(bytes, texts.Shape(), 100);
    Value16(bytes, 60);
    for (int i = 0; i < 4; ++i)
        DefaultAddress(bytes);
    bytes.U32(36 + PairNames(name1, name2)).U8(0x03).U8(0).U16(0);
    Address(bytes, texts.Shape(), 101);
    Address(bytes, texts.Shape(), 102);
    DefaultAddress(bytes);
    Pair(bytes, name1, name2);
    bytes.U8(0).U8(0x01).U8(1).U8(0x03);
    DefaultAddress(bytes);
    Value16(bytes, 5);
    DefaultAddress(bytes);
    Value16(bytes, 1);
    Value16(bytes, 1);
    DefaultAddress(bytes);
    Item(bytes, "Log");
    Item(bytes, "A", 2);
    Item(bytes, texts.EntryHeader());
}

uint32_t OperationLogItems(const Texts& texts)
{
    uint32_t items = ItemSize(texts.ShortHeader());
    for (uint32_t number : kOperationTexts)
        items += ItemSize(texts.Ui(number));
    return items;
}

// The operation log on: kind 1 (mode 0) and seven items; the lengths, the second counting all eight
// items; the settings bits, the two counters (0), 127; seven addresses; the output, its first name on;
// three addresses; the names; the options; six addresses; the seven texts and the header.
void OperationLogBytes(ExpectedBytes& bytes, const Texts& texts)
{
    const std::string name = texts.Name("OP");
    const uint32_t body = 168 + PairNames(name, "");
    bytes.U8(1).U8(0).U16(7).U32(body).U32(body + OperationLogItems(texts));
    bytes.U16(0x0001).U16(0).U16(0).U16(0).U32(127).U32(0);
    for (int i = 0; i < 7; ++i)
        DefaultAddress(bytes);
    bytes.U32(36 + PairNames(name, "")).U8(0x01).U8(0).U16(0);
    for (int i = 0; i < 3; ++i)
        DefaultAddress(bytes);
    Pair(bytes, name, "");
    bytes.U32(0);
    for (int i = 0; i < 6; ++i)
        DefaultAddress(bytes);
    for (uint32_t number : kOperationTexts)
        Item(bytes, texts.Ui(number));
    Item(bytes, texts.ShortHeader());
}

// The alarm section from its header on: the channel count and the settings' flags and values, four
// addresses, the three state flags; output 1 of no names; output 2 with its option bit 2 set and the
// alarm log's file names; each channel's unit and one address; sixteen bit values a channel; the ten
// labels and the two headers.
void AlarmBytes(ExpectedBytes& bytes, const Texts& texts, const LoggingShape& shape)
{
    const std::string alarmName = shape.logged ? texts.Name("AL") : "";
    bytes.U8(shape.channels).U8(0x01).U16(1).U16(0).U16(0).U8(0).U8(0).U16(20);
    for (int i = 0; i < 4; ++i)
        DefaultAddress(bytes);
    bytes.U8(0x07).U8(0).U8(0).U8(0);
    bytes.U32(36).U8(0).U8(0).U8(59).U8(0);
    for (int i = 0; i < 3; ++i)
        DefaultAddress(bytes);
    Pair(bytes, "", "");
    bytes.U32(36 + PairNames(alarmName, "")).U8(shape.logged ? 0x01 : 0).U8(0).U8(59 | 0x04).U8(0);
    for (int i = 0; i < 3; ++i)
        DefaultAddress(bytes);
    Pair(bytes, alarmName, "");
    for (uint32_t c = 0; c < shape.channels; ++c)
    {
        bytes.U16(0xFFFF).U16(0).U8(0).U8(0).U16(0);
        if (c < shape.channelAddresses.size())
            Placed(bytes, shape.channelAddresses[c]);
        else
            DefaultAddress(bytes);
    }
    for (uint32_t bit = 0; bit < 16u * shape.channels; ++bit)
        bytes.U32(0);
    for (int i = 0; i < kAlarmLabels; ++i)
        Item(bytes, texts.Ui(kFirstAlarmLabel + i));
    Item(bytes, texts.ShortHeader());
    Item(bytes, texts.ShortHeader());
}
} // namespace

std::string LoggingSettingsFile(const LoggingShape& shape)
{
    const Texts texts(shape);
    constexpr uint32_t kEntries = 52 + 6 * 8; // fields 1 to 10 with six empty items
    const uint32_t entry0 = shape.entry ? EntrySize(texts) : 4;
    const uint32_t operationLog = kEntries + entry0 + 19 * 4;
    const uint32_t operationBytes =
        shape.logged ? 4 + 168 + PairNames(texts.Name("OP"), "") + OperationLogItems(texts) : 4;
    const uint32_t alarm = operationLog + operationBytes;
    const uint32_t alarmLength =
        128 + PairNames(shape.logged ? texts.Name("AL") : "", "") + shape.channels * (8 + 8 + 64);
    uint32_t labels = 0;
    for (int i = 0; i < kAlarmLabels; ++i)
        labels += ItemSize(texts.Ui(kFirstAlarmLabel + i));
    const uint32_t alarmTexts = labels + 2 * ItemSize(texts.ShortHeader());

    ExpectedBytes bytes;
    bytes.U32(32).U32(kEntries).U32(kEntries).U32(alarm).U32(alarm + alarmLength + alarmTexts);
    // the settings' values, no general addresses, the switch off, bit 0 of the flag bits
    bytes.U16(1024).U16(1024).U16(1024).U16(shape.sampleCount).U16(1024).U16(0);
    DefaultAddress(bytes);
    DefaultAddress(bytes);
    bytes.U8(0).U8(0x01).U16(0);
    for (int i = 0; i < 6; ++i)
        Item(bytes, "");
    if (shape.entry)
        EntryBytes(bytes, texts);
    else
        bytes.U32(0);
    for (int i = 1; i < 20; ++i)
        bytes.U32(0);
    if (shape.logged)
        OperationLogBytes(bytes, texts);
    else
        bytes.U32(0); // the operation log, off
    bytes.U32(alarmLength).U32(alarmLength + labels);
    AlarmBytes(bytes, texts, shape);
    bytes.U16(0).U8(0).U8(0); // no address entries
    return bytes.Bytes();
}

std::vector<uint32_t> LoggingUiTextNumbers()
{
    std::vector<uint32_t> numbers(std::begin(kOperationTexts), std::end(kOperationTexts));
    numbers.push_back(kSuffixText);
    for (int i = 0; i < kAlarmLabels; ++i)
        numbers.push_back(kFirstAlarmLabel + i);
    return numbers;
}
} // namespace golden420
