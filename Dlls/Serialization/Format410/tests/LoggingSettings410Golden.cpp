#include "LoggingSettings410Golden.h"

namespace golden410
{
namespace
{
const char kEmptyRef[] = "\x00\x00\xFF\x00\x00\x00\x00\x00";
} // namespace

ExpectedBytes& Empty(ExpectedBytes& bytes)
{
    return bytes.Raw(std::string(kEmptyRef, 8));
}
ExpectedBytes& Ref(ExpectedBytes& bytes, uint32_t number)
{
    return bytes.U8(1).U8(0).U8(255).U8(0).U32(number);
}
ExpectedBytes& Value16(ExpectedBytes& bytes, uint16_t value)
{
    return bytes.U16(value).U16(0).U32(0);
}
namespace
{
// A text item: its padded size, its data type and number, the padded text.
ExpectedBytes& Item(ExpectedBytes& bytes, const std::string& text, uint8_t type = 0, uint16_t number = 0)
{
    return bytes.U8(static_cast<uint8_t>(text.size() - text.size() % 4 + 4))
        .U8(type)
        .U16(number)
        .PaddedText(text);
}
std::string Quoted(const std::string& a, const std::string& b)
{
    return "\"" + a + "\",\"" + b + "\"";
}
const char kEntrySection[] = "LOGGING_SETTINGS_HEADER";

// The captions, the column texts and the address texts the file's texts take.
class Texts
{
public:
    explicit Texts(const LoggingTexts& texts) : m_texts(texts) {}
    std::string Caption(const std::string& section, const std::string& key) const
    {
        return m_texts.caption ? m_texts.caption(section, key) : std::string();
    }
    // The project line and the file-type line of the section.
    std::string TwoLines(const std::string& section, const std::string& dataKey) const
    {
        return "\"" + Caption(section, "ProjectName") + "\",\"" + m_texts.project + "\",\"V1.00\"\r\n" +
               Quoted(Caption(section, "FileType"), Caption(section, dataKey));
    }
    std::string AlarmText(int i) const
    {
        return static_cast<size_t>(i) < m_texts.alarmColumns.size()
                   ? m_texts.alarmColumns[static_cast<size_t>(i)]
                   : "text " + std::to_string(40059 + i);
    }
    std::string AddressText(uint32_t number) const
    {
        const auto found = m_texts.addressTexts.find(number);
        return found != m_texts.addressTexts.end() ? found->second : "D" + std::to_string(number);
    }
    // A word address of device 1, or the address on the device the texts place it on.
    ExpectedBytes& Ref(ExpectedBytes& bytes, uint32_t number) const
    {
        const auto other = m_texts.otherDevices.find(number);
        if (other != m_texts.otherDevices.end())
            return bytes.U8(other->second.device).U8(0).U8(other->second.bit).U8(0).U32(other->second.number);
        return bytes.U8(1).U8(0).U8(m_texts.wordBit).U8(0).U32(number);
    }

private:
    const LoggingTexts& m_texts;
};

} // namespace

uint32_t ItemSize(const std::string& text)
{
    return static_cast<uint32_t>(4 + text.size() - text.size() % 4 + 4);
}

std::string LoggingSettingsFile(uint8_t groups, bool perChannel, const std::string& project)
{
    LoggingFile file;
    file.groups = groups;
    file.perChannel = perChannel;
    file.texts.project = project;
    return LoggingSettingsFile(file);
}

uint32_t ChannelAddress(int group, int channel)
{
    return static_cast<uint32_t>(0x200 + 0x40 * group + 0x10 * (channel / 8) + channel % 8);
}

std::vector<uint32_t> HeaderAddresses(const LoggingFile& file)
{
    std::vector<uint32_t> numbers;
    for (const LoggingEntry& entry : file.entries)
    {
        numbers.push_back(entry.source);
        if (entry.method != 0)
            numbers.push_back(entry.event);
    }
    return numbers;
}

std::vector<uint32_t> Addresses(const LoggingFile& file)
{
    std::vector<uint32_t> numbers = HeaderAddresses(file);
    numbers.push_back(101);
    for (const LoggingEntry& entry : file.entries)
    {
        for (uint32_t a = 0; entry.auxiliary && a < 6; ++a)
            numbers.push_back(entry.auxiliaryBase + a);
        for (uint32_t a = 0; entry.furtherOptional && a < 6; ++a)
            numbers.push_back(entry.optionalBase + a);
    }
    if (file.groups > 0 && !(file.perChannel && file.ownChannelAddresses))
        numbers.push_back(102);
    for (int a = 0; file.perChannel && file.ownChannelAddresses && a < file.groups * 16; ++a)
        numbers.push_back(ChannelAddress(a / 16, a % 16));
    if (file.alarmAddresses)
        numbers.insert(numbers.end(), {0x300, 0x301, 0x302, 0x303, 0x304});
    if (file.general)
        numbers.insert(numbers.end(), {99, 118});
    if (file.operationLog)
        numbers.push_back(119);
    return numbers;
}

namespace
{
const char* const kMethodKeys[] = {"FixedPeriod", "EventBit", "EventWord"};

// A used entry's header: the project and file-type lines, the logging number, the source, the method
// and its period or event address.
std::string EntryHeader(const Texts& texts, const LoggingEntry& entry)
{
    auto caption = [&](const char* key) { return texts.Caption(kEntrySection, key); };
    const std::string last = entry.method == 0 ? Quoted(caption("TimeSec"), std::to_string(entry.period))
                                               : Quoted(caption("Device"), texts.AddressText(entry.event));
    return texts.TwoLines(kEntrySection, "LoggingData") + "\r\n" +
           Quoted(caption("LoggingNo"), std::to_string(entry.loggingNumber)) + "\r\n" +
           Quoted(caption("Source"), texts.AddressText(entry.source)) + "\r\n" +
           Quoted(caption("SamplingMethod"), caption(kMethodKeys[entry.method])) + "\r\n" + last;
}

// The title and two columns: "Log", "A" (type 0) and "Temp" (type 4, shown); numbered, the title 5
// and the columns 21 (type 1) and 22 (type 2, shown), their texts empty.
struct ColumnItem
{
    std::string text;
    uint8_t type;
    uint16_t number;
};
std::vector<ColumnItem> Columns(const LoggingEntry& entry)
{
    if (entry.numbered)
        return {{"", 0, 5}, {"", 3, 21}, {"", 0x2A, 22}};
    return {{"Log", 0, 0}, {"A", 2, 0}, {"Temp", 0x21, 0}};
}

uint32_t ColumnsSize(const LoggingEntry& entry)
{
    uint32_t size = 0;
    for (const ColumnItem& column : Columns(entry))
        size += ItemSize(column.text);
    return size;
}

uint32_t EntrySize(const Texts& texts, const LoggingEntry& entry)
{
    return 4 + 160 + ColumnsSize(entry) + ItemSize(EntryHeader(texts, entry));
}

void EntryBytes(ExpectedBytes& bytes, const Texts& texts, const LoggingEntry& entry)
{
    bytes.U8(1).U8(0).U16(3).U32(160).U32(160 + ColumnsSize(entry));
    // sampling: the optional addresses' bits, the two values, 127, the method's bit
    const bool further = entry.furtherOptional;
    const uint32_t optional = entry.optionalBase;
    const uint16_t numberedBit = entry.numbered ? 0x20 : 0;
    if (further)
        bytes.U16(0x1E | numberedBit).U16(0).U16(9).U16(8);
    else
        bytes.U16(0x02 | numberedBit).U16(0).U16(0).U16(1);
    bytes.U32(127).U32(1u << entry.method);
    Empty(bytes);
    texts.Ref(bytes, entry.source);
    if (entry.method == 0)
        Value16(bytes, entry.period);
    else
        texts.Ref(bytes, entry.event);
    texts.Ref(bytes, 101);
    for (uint32_t a = 3; a < 6; ++a)
        if (further)
            texts.Ref(bytes, optional + a);
        else
            Empty(bytes);
    bytes.U8(0x02).U8(0x02).U8(further ? 0x07 : 0).U8(0); // option bytes A
    for (uint32_t a = 0; a < 3; ++a)
        if (further)
            texts.Ref(bytes, optional + a);
        else
            Empty(bytes);
    const uint32_t aux = entry.auxiliaryBase;
    if (entry.auxiliary)
    {
        // option bytes B: on; bit 0, the first tag-or-value an address, the tenth address on; code 3;
        // the group switch and the tag-or-values as addresses
        bytes.U8(1).U8(0x07).U8(3).U8(0x06);
        for (uint32_t a = 0; a < 6; ++a)
            texts.Ref(bytes, aux + a);
    }
    else
    {
        bytes.U8(0).U8(0x01).U8(1).U8(0x03); // option bytes B: off, bit 0, code 1, bits 0-1
        Empty(bytes);
        Value16(bytes, 5);
        Empty(bytes);
        Value16(bytes, 1);
        Value16(bytes, 1);
        Empty(bytes);
    }
    for (const ColumnItem& column : Columns(entry))
        Item(bytes, column.text, column.type, column.number);
    Item(bytes, EntryHeader(texts, entry));
}

const LoggingEntry* EntryOfSlot(const LoggingFile& file, int slot)
{
    for (const LoggingEntry& entry : file.entries)
        if (entry.slot == slot)
            return &entry;
    return nullptr;
}
} // namespace

LoggingFile EverySectionKind()
{
    LoggingFile logging;
    LoggingEntry eventBit;
    eventBit.slot = 4;
    eventBit.method = 1;
    eventBit.source = 103;
    eventBit.event = 96;
    eventBit.loggingNumber = 7;
    eventBit.auxiliary = true;
    eventBit.auxiliaryBase = 112;
    eventBit.numbered = true;
    LoggingEntry eventWord;
    eventWord.slot = 19;
    eventWord.method = 2;
    eventWord.source = 97;
    eventWord.event = 98;
    eventWord.loggingNumber = 19;
    eventWord.furtherOptional = true;
    eventWord.optionalBase = 64;
    logging.entries.push_back(eventBit);
    logging.entries.push_back(eventWord);
    logging.groups = 2;
    logging.perChannel = true;
    logging.firstMessage = 1;
    logging.ownChannelAddresses = true;
    logging.alarmAddresses = true;
    logging.channelSwitches = true;
    logging.general = true;
    logging.operationLog = true;
    logging.channel = true;
    return logging;
}

std::string LoggingSettingsFile(const LoggingFile& file)
{
    const uint8_t groups = file.groups;
    const bool perChannel = file.perChannel;
    const Texts texts(file.texts);
    const std::string batch = texts.TwoLines("ALARM_LOG_SETTINGS_BATCH_HEADER", "AlarmLogData");
    const std::string realtime = texts.TwoLines("ALARM_LOG_SETTINGS_REALTIME_HEADER", "AlarmLogData");
    const uint32_t entries = 100;
    uint32_t operationLog = entries;
    for (int slot = 0; slot < 20; ++slot)
        operationLog += EntryOfSlot(file, slot) != nullptr ? EntrySize(texts, *EntryOfSlot(file, slot)) : 4;
    const std::string operationHeader = texts.TwoLines("OPERATION_LOG_HEADER", "OperationLogData");
    const uint32_t alarmLog =
        operationLog + (file.operationLog ? 4 + 160 + 7 * ItemSize("") + ItemSize(operationHeader) : 4);
    uint32_t alarmTexts = 0;
    for (int i = 0; i < 10; ++i)
        alarmTexts += ItemSize(texts.AlarmText(i));
    const uint32_t alarmItems = 112 + groups * (perChannel ? 200u : 80u);
    const uint32_t channels = alarmLog + alarmItems + alarmTexts + ItemSize(batch) + ItemSize(realtime);

    ExpectedBytes bytes;
    bytes.U32(32).U32(entries).U32(operationLog).U32(alarmLog).U32(channels);
    bytes.U16(1024).U16(1024).U16(1024).U16(file.sampleCount).U16(1024).U16(0);
    // general block: the logging addresses, the logging switch on, flag bits 0 and 1 (and 2 and 3),
    // the six names
    if (file.general)
    {
        texts.Ref(bytes, 99);
        texts.Ref(bytes, 118);
        bytes.U8(1).U8(0x0F).U16(0);
        // the first two names switched on in the operation log's block: numbers 11 and 12
        Item(bytes, "", 0, file.operationLog ? 11 : 0);
        Item(bytes, "", 0, file.operationLog ? 12 : 0);
        for (int i = 2; i < 6; ++i)
            Item(bytes, "");
    }
    else
    {
        Empty(bytes);
        Empty(bytes);
        bytes.U8(1).U8(0x03).U16(0);
        for (int i = 0; i < 6; ++i)
            Item(bytes, "");
    }
    for (int slot = 0; slot < 20; ++slot)
        if (const LoggingEntry* entry = EntryOfSlot(file, slot))
            EntryBytes(bytes, texts, *entry);
        else
            bytes.U32(0);
    if (file.operationLog)
    {
        // mode 2, the last item 7, the items after 160 bytes; bit 0 of the switches, 127, the switches
        // of the general block's first two names; its address, two empty ones and four optional ones
        // off; the tail
        bytes.U8(2).U8(0).U16(7).U32(160).U32(160 + 7 * ItemSize(""));
        bytes.U16(0x0001).U16(0).U16(0).U16(0).U32(127).U32(file.general ? 0x18u : 0u);
        texts.Ref(bytes, 119);
        for (int i = 0; i < 6; ++i)
            Empty(bytes);
        bytes.U32(0);
        for (int i = 0; i < 3; ++i)
            Empty(bytes);
        bytes.U32(0);
        for (int i = 0; i < 6; ++i)
            Empty(bytes);
        for (int i = 0; i < 7; ++i)
            Item(bytes, "");
        Item(bytes, operationHeader);
    }
    else
        bytes.U32(0); // the operation log, off
    bytes.U32(alarmItems).U32(alarmItems + alarmTexts);
    if (file.alarmAddresses)
    {
        // the count, the flags (its first three addresses on besides), the values 3, 4 and 5, two
        // zero bytes, the value 30; the first, second, fourth and third addresses; state flags 0 and
        // 2, the fourth address on, the code 2, the flag on
        bytes.U8(groups).U8(perChannel ? 0xC7 : 0x87).U16(3).U16(4).U16(5).U8(0).U8(0).U16(30);
        for (uint32_t a : {0x300u, 0x301u, 0x303u, 0x302u})
            texts.Ref(bytes, a);
        bytes.U8(0x05).U8(0x01).U8(2).U8(1);
    }
    else
    {
        bytes.U8(groups).U8(perChannel ? 0x41 : 0x01).U16(1).U16(0).U16(0).U8(0).U8(0).U16(20);
        for (int i = 0; i < 4; ++i)
            Empty(bytes);
        bytes.U32(0);
    }
    if (file.alarmAddresses)
    {
        // the first further group: its address on and option 1, options 2 to 4, the second order;
        // its address, two empty ones; the second group's card options 1 and 3
        bytes.U8(0x03).U8(0x07).U8(1).U8(0);
        texts.Ref(bytes, 0x304);
        Empty(bytes);
        Empty(bytes);
        bytes.U8(0).U8(0x05).U8(4).U8(0);
    }
    else
    {
        bytes.U32(0);
        Empty(bytes);
        Empty(bytes);
        Empty(bytes);
        bytes.U8(0).U8(0).U8(4).U8(0);
    }
    Empty(bytes);
    Empty(bytes);
    Empty(bytes);
    for (uint8_t g = 0; g < groups; ++g)
        if (file.channelSwitches && g == 0) // channels 1, 3 first off, 2, 9 second on, 16 third off
            bytes.U16(0x0005).U16(0x0102).U8(file.storedGroupCodes[0]).U8(0).U16(0x8000);
        else if (file.channelSwitches && g == 1) // every channel's second on, channel 1's third off
            bytes.U16(0).U16(0xFFFF).U8(file.storedGroupCodes[1]).U8(0).U16(0x0001);
        else // every channel's switches at their defaults, code 1
            bytes.U16(0).U16(0).U8(1).U8(0).U16(0);
    for (int a = 0; a < groups * (perChannel ? 16 : 1); ++a)
        texts.Ref(bytes, perChannel && file.ownChannelAddresses ? ChannelAddress(a / 16, a % 16) : 102);
    for (uint8_t g = 0; g < groups; ++g)
        for (int c = 0; c < 16; ++c)
            bytes.U16(file.firstMessage != 0 ? static_cast<uint16_t>(file.firstMessage + 16 * g + c) : 0)
                .U16(file.channelSwitches ? static_cast<uint16_t>(100 + 16 * g + c) : 0);
    for (int i = 0; i < 10; ++i)
        Item(bytes, texts.AlarmText(i));
    Item(bytes, batch);
    Item(bytes, realtime);
    bytes.U16(file.channel ? 1 : 0).U8(0).U8(0);
    if (file.channel)
    {
        texts.Ref(bytes, kChannelBlockAddress);
        bytes.U8(1).U8(0).U8(3).U8(1); // on, constants, type 1 as 3
        for (int t = 0; t < 4; ++t)
            Empty(bytes);
        Value16(bytes, 7).U32(0).U32(0).U32(0).U32(0);
        bytes.U8(0).U8(0).U8(2).U8(1); // off, type 0 as 2
        for (int t = 0; t < 4; ++t)
            Empty(bytes);
        bytes.Raw(std::string(24, '\0'));
    }
    return bytes.Bytes();
}
} // namespace golden410
