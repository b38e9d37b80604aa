#include "LoggingSettings450Golden.h"

#include "ExpectedBytes.h"

namespace golden450
{
namespace
{
const char kEntrySection[] = "LOGGING_SETTINGS_HEADER";
const char* const kMethodKeys[] = {"FixedPeriod", "EventBit", "EventWord"};
constexpr uint32_t kBody = 208; // a section's bytes after its head, up to its items
constexpr uint32_t kEntryFixed = 4 + kBody;
constexpr uint32_t kAlarmFixed = 128;

ExpectedBytes& Empty(ExpectedBytes& bytes)
{
    return bytes.U8(0).U8(0).U8(255).U8(0).U32(0);
}
// The address the file names by a number: device 1 with the file's third byte, or the place on another
// device the file gives that number.
ExpectedBytes& Ref(ExpectedBytes& bytes, uint32_t number, const LoggingFile& file)
{
    const auto other = file.otherDevices.find(number);
    if (other != file.otherDevices.end())
        return bytes.U8(other->second.device).U8(0).U8(other->second.bit).U8(0).U32(other->second.number);
    return bytes.U8(1).U8(0).U8(file.bitByte).U8(0).U32(number);
}
ExpectedBytes& Value16(ExpectedBytes& bytes, uint16_t value)
{
    return bytes.U16(value).U8(0).U8(0).U32(0);
}
// A text item: its padded size, attribute and number, the padded text.
ExpectedBytes& Item(ExpectedBytes& bytes, const std::string& text, uint8_t attribute = 0, uint16_t number = 0)
{
    return bytes.U8(static_cast<uint8_t>(text.size() - text.size() % 4 + 4))
        .U8(attribute)
        .U16(number)
        .PaddedText(text);
}
std::string Quoted(const std::string& a, const std::string& b)
{
    return "\"" + a + "\",\"" + b + "\"";
}

class Texts
{
public:
    explicit Texts(const LoggingFile& file) : m_file(file) {}
    std::string Label(const std::string& section, const std::string& key) const
    {
        return m_file.label ? m_file.label(section, key) : std::string();
    }
    const LoggingFile& File() const { return m_file; }
    std::string Address(uint32_t number) const
    {
        return m_file.addressText ? m_file.addressText(number) : "D" + std::to_string(number);
    }
    std::string AlarmColumn(int i) const
    {
        return static_cast<size_t>(i) < m_file.alarmColumns.size()
                   ? m_file.alarmColumns[static_cast<size_t>(i)]
                   : "text " + std::to_string(40059 + i);
    }
    std::string TwoLines(const std::string& section, const std::string& dataKey) const
    {
        return "\"" + Label(section, "ProjectName") + "\",\"" + m_file.project + "\",\"" +
               (m_file.seva ? m_file.sevaVersion : "V1.00") + "\"\r\n" + Quoted(Label(section, "FileType"), Label(section, dataKey));
    }
    // The entry's two output names as stored: the string resources' default texts and suffix.
    std::vector<std::string> OutputNames(const LoggingEntry& entry) const
    {
        if (!m_file.seva || !entry.options)
            return {};
        return {"text 40415text 40414", "text 40416text 40414"};
    }
    uint32_t NamesSize(const LoggingEntry& entry) const
    {
        uint32_t size = 0;
        for (const std::string& name : OutputNames(entry))
            size += static_cast<uint32_t>(name.size() - name.size() % 4 + 4);
        return size;
    }
    // Six lines, the logging number as it stands.
    std::string EntryHeader(const LoggingEntry& entry) const
    {
        auto label = [&](const char* key) { return Label(kEntrySection, key); };
        const std::string last = entry.method == 0 ? Quoted(label("TimeSec"), std::to_string(entry.period))
                                                   : Quoted(label("Device"), Address(entry.event));
        return TwoLines(kEntrySection, "LoggingData") + "\r\n" + (m_file.seva ? "\r\n" : "") +
               Quoted(label("LoggingNo"), std::to_string(entry.loggingNumber)) + "\r\n" +
               Quoted(label("Source"), Address(entry.source)) + "\r\n" +
               Quoted(label("SamplingMethod"), label(kMethodKeys[entry.method])) + "\r\n" + last;
    }

private:
    const LoggingFile& m_file;
};

struct ColumnItem
{
    std::string text;
    uint8_t attribute;
    uint16_t number;
};
std::vector<ColumnItem> Columns(const LoggingEntry& entry)
{
    if (entry.numbered)
        return {{"", 0, 5}, {"", 0x03, 21}, {"", 0x2A, 22}};
    return {{"Log", 0, 0}, {"A", 0x02, 0}, {"Temp", 0x21, 0}};
}

uint32_t ColumnsSize(const LoggingEntry& entry)
{
    uint32_t size = 0;
    for (const ColumnItem& column : Columns(entry))
        size += ItemSize(column.text);
    return size;
}

const LoggingEntry* EntryOfSlot(const LoggingFile& file, int slot)
{
    for (const LoggingEntry& entry : file.entries)
        if (entry.slot == slot)
            return &entry;
    return nullptr;
}

void EntryBytes(ExpectedBytes& bytes, const Texts& texts, const LoggingEntry& entry)
{
    // head: in use, two columns; the items after 208 bytes and the names, the header after the title and
    // columns
    const uint32_t names = texts.NamesSize(entry);
    bytes.U8(1).U8(0).U16(3).U32(kBody + names).U32(kBody + names + ColumnsSize(entry));
    // entry block: options A to D in bits 1-4, the title mode in bit 5; V1 (D), V2 (C), 127, the method
    const uint16_t titleBit = entry.numbered ? 0x20 : 0;
    if (entry.options)
        bytes.U16(0x1E | titleBit).U16(0).U16(9).U16(8);
    else
        bytes.U16(titleBit).U16(0).U16(0).U16(1);
    bytes.U32(127).U32(1u << entry.method);
    Empty(bytes).U16(2).U16(0);
    Ref(bytes, entry.source, texts.File()).U16(2).U16(0);
    if (entry.method == 0)
        Value16(bytes, entry.period);
    else
        Ref(bytes, entry.event, texts.File());
    for (uint32_t a = 0; a < 4; ++a) // options A, B, C, D
        entry.options ? Ref(bytes, entry.optionBase + a, texts.File()) : Empty(bytes);
    // 36, F1 and F2, F3 and F4, then X1 to X3 and the two zero words
    bytes.U32(36 + names).U8(entry.options ? 0x03 : 0).U8(entry.options ? 0x18 : 0).U16(0);
    for (uint32_t a = 4; a < 7; ++a)
        entry.options ? Ref(bytes, entry.optionBase + a, texts.File()) : Empty(bytes);
    const std::vector<std::string> stored = texts.OutputNames(entry);
    for (size_t n = 0; n < 2; ++n)
        bytes.U16(static_cast<uint16_t>(n < stored.size() ? ItemSize(stored[n]) - 4 : 0));
    for (const std::string& name : stored)
        bytes.PaddedText(name);
    if (entry.extension)
    {
        // E0 on; G0 0, G1 and G5; mode 2 as 3; G2, G3 and G4; the six slots as addresses
        bytes.U8(1).U8(0x07).U8(3).U8(0x07);
        for (uint32_t a = 0; a < 6; ++a)
            Ref(bytes, entry.extensionBase + a, texts.File());
    }
    else
    {
        // E0 off; G0 0; mode 0 as 1; G2 and G3; the first value 5, the other two 1
        bytes.U8(0).U8(0x01).U8(1).U8(0x03);
        Empty(bytes);
        Value16(bytes, 5);
        Empty(bytes);
        Value16(bytes, 1);
        Value16(bytes, 1);
        Empty(bytes);
    }
    bytes.Raw(std::string(32, '\0'));
    for (const ColumnItem& column : Columns(entry))
        Item(bytes, column.text, column.attribute, column.number);
    Item(bytes, texts.EntryHeader(entry));
}

void OperationLogBytes(ExpectedBytes& bytes, const LoggingFile& file, const std::string& header)
{
    // mode 1 as 2, item count field 7; bit 0 of the options, no values, 127, the first two title
    // enables (bits 3 and 4) with the general block
    bytes.U8(2).U8(0).U16(7).U32(kBody).U32(kBody + 7 * ItemSize(""));
    bytes.U16(0x0001).U16(0).U16(0).U16(0).U32(127).U32(file.general ? 0x18u : 0u);
    Ref(bytes, 119, file).U16(2).U16(0);
    Empty(bytes).U16(2).U16(0);
    for (int i = 0; i < 5; ++i) // the value slot and the four option addresses
        Empty(bytes);
    bytes.U32(36).U32(0);
    for (int i = 0; i < 3; ++i)
        Empty(bytes);
    bytes.U32(0).U32(0); // the zero words, the extension bytes
    for (int i = 0; i < 6; ++i)
        Empty(bytes);
    bytes.Raw(std::string(32, '\0'));
    for (int i = 0; i < 7; ++i)
        Item(bytes, "");
    Item(bytes, header);
}

void AlarmLogBytes(ExpectedBytes& bytes, const LoggingFile& file, const Texts& columns,
                   const std::string& batch, const std::string& realtime)
{
    const uint8_t groups = file.groups;
    uint32_t texts = 0;
    for (int i = 0; i < 10; ++i)
        texts += ItemSize(columns.AlarmColumn(i));
    const uint32_t first = kAlarmFixed + groups * (8u + (file.sixteen ? 128u : 8u) + 64u);
    bytes.U32(first).U32(first + texts);
    bytes.U8(groups).U8(file.sixteen ? 0x41 : 0x01).U16(1).U16(0).U16(0).U8(0).U8(0).U16(20);
    for (int i = 0; i < 4; ++i)
        Empty(bytes);
    bytes.U32(0); // option bytes
    // the first output: 36, no flags, no fifth record option, 0; its address and two empty ones
    bytes.U32(36).U32(0);
    for (int i = 0; i < 3; ++i)
        Empty(bytes);
    bytes.U32(0);
    // the second output: 36, no flags, bit 2 set, 0; three addresses
    bytes.U32(36).U8(0).U8(0).U8(0x04).U8(0);
    for (int i = 0; i < 3; ++i)
        Empty(bytes);
    bytes.U32(0);
    for (uint8_t g = 0; g < groups; ++g)
        bytes.U16(0).U16(0).U8(1).U8(0).U16(0);
    for (int a = 0; a < groups * (file.sixteen ? 16 : 1); ++a)
        Ref(bytes, file.sixteen ? static_cast<uint32_t>(0x200 + a) : 102, file);
    for (int a = 0; a < groups * 16; ++a)
        bytes.U16(static_cast<uint16_t>(a + 1)).U16(0);
    for (int i = 0; i < 10; ++i)
        Item(bytes, columns.AlarmColumn(i));
    Item(bytes, batch);
    Item(bytes, realtime);
}

void OptionRecordBytes(ExpectedBytes& bytes, const LoggingFile& file)
{
    bytes.U32(file.optionRecord ? 1 : 0);
    if (!file.optionRecord)
        return;
    Ref(bytes, 100, file);
    bytes.U8(1).U8(0).U8(0x03).U8(1); // on, constants, format 1, bit 0 set
    for (int i = 0; i < 4; ++i)
        Empty(bytes);
    bytes.U32(7).U32(0).Raw(std::string(16, '\0'));
    bytes.U8(0).U8(0).U8(0x02).U8(1); // off, format 0
    for (int i = 0; i < 4; ++i)
        Empty(bytes);
    bytes.Raw(std::string(24, '\0'));
}
} // namespace

uint32_t ItemSize(const std::string& text)
{
    return static_cast<uint32_t>(4 + text.size() - text.size() % 4 + 4);
}

std::string LoggingSettingsFile(const LoggingFile& file)
{
    const Texts texts(file);
    const std::string operationHeader = texts.TwoLines("OPERATION_LOG_HEADER", "OperationLogData");
    const std::string batch = texts.TwoLines("ALARM_LOG_SETTINGS_BATCH_HEADER", "AlarmLogData");
    const std::string realtime = texts.TwoLines("ALARM_LOG_SETTINGS_REALTIME_HEADER", "AlarmLogData");
    const uint32_t entries = 32 + 20 + 6 * ItemSize("");
    uint32_t operationLog = entries;
    for (int slot = 0; slot < 20; ++slot)
    {
        const LoggingEntry* entry = EntryOfSlot(file, slot);
        operationLog += entry != nullptr ? kEntryFixed + texts.NamesSize(*entry) + ColumnsSize(*entry) +
                                               ItemSize(texts.EntryHeader(*entry))
                                         : 4;
    }
    const uint32_t alarmLog =
        operationLog + (file.operationLog ? kEntryFixed + 7 * ItemSize("") + ItemSize(operationHeader) : 4);
    uint32_t alarmTexts = ItemSize(batch) + ItemSize(realtime);
    for (int i = 0; i < 10; ++i)
        alarmTexts += ItemSize(texts.AlarmColumn(i));
    const uint32_t options =
        alarmLog + kAlarmFixed + file.groups * (8u + (file.sixteen ? 128u : 8u) + 64u) + alarmTexts;

    ExpectedBytes bytes;
    bytes.U32(32).U32(entries).U32(operationLog).U32(alarmLog).U32(options);
    bytes.U16(1024).U16(1024).U16(1024).U16(8944).U16(1024).U16(0);
    if (file.general)
    {
        Ref(bytes, 99, file);
        Ref(bytes, 118, file);
        bytes.U8(1).U8(0x0F).U16(0);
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
        OperationLogBytes(bytes, file, operationHeader);
    else
        bytes.U32(0);
    AlarmLogBytes(bytes, file, texts, batch, realtime);
    OptionRecordBytes(bytes, file);
    return bytes.Bytes();
}

LoggingFile EveryEntryKind()
{
    LoggingFile logging;
    LoggingEntry eventBit;
    eventBit.slot = 4;
    eventBit.method = 1;
    eventBit.source = 103;
    eventBit.event = 96;
    eventBit.loggingNumber = 7;
    eventBit.extension = true;
    eventBit.extensionBase = 112;
    eventBit.numbered = true;
    LoggingEntry eventWord;
    eventWord.slot = 19;
    eventWord.method = 2;
    eventWord.source = 97;
    eventWord.event = 98;
    eventWord.options = true;
    eventWord.optionBase = 64;
    logging.entries.push_back(eventBit);
    logging.entries.push_back(eventWord);
    logging.groups = 2;
    logging.sixteen = true;
    logging.general = true;
    logging.operationLog = true;
    logging.optionRecord = true;
    return logging;
}

std::vector<uint32_t> Addresses(const LoggingFile& file)
{
    std::vector<uint32_t> numbers;
    for (const LoggingEntry& entry : file.entries)
    {
        numbers.push_back(entry.source);
        if (entry.method != 0)
            numbers.push_back(entry.event);
        for (uint32_t a = 0; entry.options && a < 7; ++a)
            numbers.push_back(entry.optionBase + a);
        for (uint32_t a = 0; entry.extension && a < 6; ++a)
            numbers.push_back(entry.extensionBase + a);
    }
    numbers.push_back(102);
    for (uint32_t a = 0; file.sixteen && a < file.groups * 16u; ++a)
        numbers.push_back(0x200 + a);
    numbers.insert(numbers.end(), {99, 100, 118, 119});
    return numbers;
}

namespace
{
// An output signal switched off: its head and an empty address.
ExpectedBytes& OffSignal(ExpectedBytes& bytes)
{
    return Empty(bytes.U8(0).U8(0).U16(0));
}
} // namespace

std::string RaskLoggingFile470()
{
    const std::string twoLines = "\"\",\"PRJ\",\"V1.00\"\r\n" + Quoted("", "");
    const std::string header = twoLines + "\r\n" + Quoted("", "1") + "\r\n" + Quoted("", "") + "\r\n" +
                               Quoted("", "") + "\r\n" + Quoted("", "10");
    const uint32_t entries = 32 + 36 + 6 * 8;
    const uint32_t items = ItemSize("Log") + ItemSize("Flow");
    const uint32_t operationLog = entries + 244 + items + ItemSize(header) + 19 * 4;
    const uint32_t alarmLog = operationLog + 4;
    uint32_t captions = 0;
    for (int i = 0; i < 10; ++i)
        captions += ItemSize("text " + std::to_string(40059 + i));
    const uint32_t options = alarmLog + 192 + captions + 2 * ItemSize(twoLines);

    ExpectedBytes b;
    b.U32(32).U32(entries).U32(operationLog).U32(alarmLog).U32(options);
    b.U16(1024).U16(1024).U16(1024).U16(8944).U16(1024).U16(0);
    // the general block: two addresses, its flags, the extra mask and 12 zero bytes, six empty names
    Empty(Empty(b)).U8(0).U8(0x01).U16(0).U32(0).Raw(std::string(12, '\0'));
    for (int i = 0; i < 6; ++i)
        Item(b, "");
    // slot 0: in use, three items; the items after 240 bytes, the header after the title and column
    b.U8(1).U8(0).U16(2).U32(240).U32(240 + items);
    b.U16(0).U16(0).U16(0).U16(1).U32(127).U32(1); // no options, V1 0, V2 1, 127, fixed period
    Empty(b).U16(2).U16(0);
    Empty(b).U16(2).U16(0); // the source, its option bit not stored
    Value16(b, 10);
    for (int i = 0; i < 4; ++i)
        Empty(b);
    b.U32(68).U8(0).U8(0).U16(0); // the output record: no names, no options
    for (int i = 0; i < 4; ++i)   // outputs 1, 4, 2 and 3
        Empty(b);
    OffSignal(OffSignal(b)).U16(0).U16(0);
    b.U8(0).U8(0x01).U8(1).U8(0x03); // the extension off, G0 0, mode 0 as 1, G2 and G3
    Empty(b);
    Value16(b, 5);
    Empty(b);
    Value16(b, 1);
    Value16(b, 1);
    Empty(Empty(b)); // the limit, the extra address
    b.Raw(std::string(24, '\0'));
    Item(b, "Log");
    Item(b, "Flow", 0x02);
    Item(b, header);
    for (int slot = 1; slot < 20; ++slot)
        b.U32(0);
    b.U32(0); // no operation log
    // the alarm log: its text offsets, head, four addresses and flags
    b.U32(192).U32(192 + captions);
    b.U8(0).U8(0x01).U16(1).U16(0).U16(0).U8(0).U8(0).U16(20);
    for (int i = 0; i < 4; ++i)
        Empty(b);
    b.U32(0);
    // the first output: 68, no flags, the third byte 59, no order choice; the second: bit 2 of it set
    for (uint8_t third : {59, 59 | 4})
    {
        b.U32(68).U8(0).U8(0).U8(third).U8(0);
        for (int i = 0; i < 4; ++i)
            Empty(b);
        OffSignal(OffSignal(b)).U16(0).U16(0);
    }
    for (int i = 0; i < 10; ++i)
        Item(b, "text " + std::to_string(40059 + i));
    Item(b, twoLines);
    Item(b, twoLines);
    b.U16(0).U8(0).U8(1); // no condition records
    return b.Bytes();
}
} // namespace golden450
