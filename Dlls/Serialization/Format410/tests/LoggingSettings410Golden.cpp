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
        return static_cast<size_t>(i) < m_texts.alarmColumns.size() ? m_texts.alarmColumns[static_cast<size_t>(i)]
                                                                     : "text " + std::to_string(40059 + i);
    }
    std::string AddressText(uint32_t number) const
    {
        const auto found = m_texts.addressTexts.find(number);
        return found != m_texts.addressTexts.end() ? found->second : "D" + std::to_string(number);
    }
    // A word address of device 1.
    ExpectedBytes& Ref(ExpectedBytes& bytes, uint32_t number) const
    {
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

std::vector<uint32_t> HeaderAddresses(const LoggingFile&)
{
    return {100};
}

std::string LoggingSettingsFile(const LoggingFile& file)
{
    const uint8_t groups = file.groups;
    const bool perChannel = file.perChannel;
    const Texts texts(file.texts);
    auto caption = [&](const char* key) { return texts.Caption(kEntrySection, key); };
    // the logging number 0 written as it stands
    const std::string header = texts.TwoLines(kEntrySection, "LoggingData") + "\r\n" +
                               Quoted(caption("LoggingNo"), "0") + "\r\n" +
                               Quoted(caption("Source"), texts.AddressText(100)) + "\r\n" +
                               Quoted(caption("SamplingMethod"), caption("FixedPeriod")) + "\r\n" +
                               Quoted(caption("TimeSec"), "3600");
    const std::string batch = texts.TwoLines("ALARM_LOG_SETTINGS_BATCH_HEADER", "AlarmLogData");
    const std::string realtime = texts.TwoLines("ALARM_LOG_SETTINGS_REALTIME_HEADER", "AlarmLogData");
    const uint32_t entry = 4 + 160 + ItemSize("Log") + ItemSize("A") + ItemSize("Temp") + ItemSize(header);
    const uint32_t entries = 100, operationLog = entries + 19 * 4 + entry, alarmLog = operationLog + 4;
    uint32_t alarmTexts = 0;
    for (int i = 0; i < 10; ++i)
        alarmTexts += ItemSize(texts.AlarmText(i));
    const uint32_t alarmItems = 112 + groups * (perChannel ? 200u : 80u);
    const uint32_t channels = alarmLog + alarmItems + alarmTexts + ItemSize(batch) + ItemSize(realtime);

    ExpectedBytes bytes;
    bytes.U32(32).U32(entries).U32(operationLog).U32(alarmLog).U32(channels);
    bytes.U16(1024).U16(1024).U16(1024).U16(8944).U16(1024).U16(0);
    // general block: no logging addresses, the logging switch on, flag bits 0 and 1, six empty names
    Empty(bytes);
    Empty(bytes);
    bytes.U8(1).U8(0x03).U16(0);
    for (int i = 0; i < 6; ++i)
        Item(bytes, "");
    bytes.U32(0); // entry 1
    bytes.U8(1).U8(0).U16(3).U32(160).U32(160 + ItemSize("Log") + ItemSize("A") + ItemSize("Temp"));
    // sampling: the first optional address's bit, the values 0 and 1, 127, fixed period
    bytes.U16(0x02).U16(0).U16(0).U16(1).U32(127).U32(1);
    Empty(bytes);
    texts.Ref(bytes, 100);
    Value16(bytes, 3600);
    texts.Ref(bytes, 101);
    Empty(bytes);
    Empty(bytes);
    Empty(bytes);
    bytes.U8(0x02).U8(0x02).U8(0).U8(0); // option bytes A
    Empty(bytes);
    Empty(bytes);
    Empty(bytes);
    bytes.U8(0).U8(0x01).U8(1).U8(0x03); // option bytes B: off, bit 0, code 1, bits 0-1
    Empty(bytes);
    Value16(bytes, 5);
    Empty(bytes);
    Value16(bytes, 1);
    Value16(bytes, 1);
    Empty(bytes);
    Item(bytes, "Log");
    Item(bytes, "A", 2);
    Item(bytes, "Temp", 0x21);
    Item(bytes, header);
    for (int i = 2; i < 20; ++i)
        bytes.U32(0);
    bytes.U32(0); // the operation log, off
    bytes.U32(alarmItems).U32(alarmItems + alarmTexts);
    bytes.U8(groups).U8(perChannel ? 0x41 : 0x01).U16(1).U16(0).U16(0).U8(0).U8(0).U16(20);
    for (int i = 0; i < 4; ++i)
        Empty(bytes);
    bytes.U32(0).U32(0);
    Empty(bytes);
    Empty(bytes);
    Empty(bytes);
    bytes.U8(0).U8(0).U8(4).U8(0);
    Empty(bytes);
    Empty(bytes);
    Empty(bytes);
    for (uint8_t g = 0; g < groups; ++g) // every channel's switches at their defaults, code 1
        bytes.U16(0).U16(0).U8(1).U8(0).U16(0);
    for (int a = 0; a < groups * (perChannel ? 16 : 1); ++a)
        texts.Ref(bytes, 102);
    for (uint8_t g = 0; g < groups; ++g)
        for (int c = 0; c < 16; ++c)
            bytes.U16(0).U16(0);
    for (int i = 0; i < 10; ++i)
        Item(bytes, texts.AlarmText(i));
    Item(bytes, batch);
    Item(bytes, realtime);
    bytes.U16(0).U8(0).U8(0);
    return bytes.Bytes();
}
} // namespace golden410
