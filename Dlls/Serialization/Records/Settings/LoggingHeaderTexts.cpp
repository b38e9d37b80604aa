#include "Records/Settings/LoggingHeaderTexts.h"

#include "CIniFile.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/Serializer/SerializerTexts.h"
#include "Records/Project/LogSettings.h"
#include "SlotTable.h"
#include "UiText.h"

namespace
{
const char kGroupSection[] = "LOGGING_SETTINGS_HEADER";
const char* const kMethodKeys[] = {"FixedPeriod", "EventBit", "EventWord"};
constexpr uint32_t kMethodCount = 3;
const char kLineEnd[] = "\r\n";
} // namespace

LoggingHeaderTexts::LoggingHeaderTexts(const LogHeaderLayout& layout) : m_layout(layout)
{
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_LOG_LABEL_FILE, 0, reinterpret_cast<LPARAM>(&m_labelFile));
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_NAME, 0, reinterpret_cast<LPARAM>(&m_projectName));
    if (layout.fixedVersion != nullptr)
        m_versionText = layout.fixedVersion;
    else
    {
        float version = 0.0f;
        SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_VERSION, 0, reinterpret_cast<LPARAM>(&version));
        m_versionText.Format("%.4f", static_cast<double>(version));
    }
    FetchUiText(TXT_UI_SER_FILE_NAME_SUFFIX, m_suffix);
}

CString LoggingHeaderTexts::QuotedLine(const CString* fields, int count)
{
    CString line;
    for (int i = 0; i < count; ++i)
    {
        if (i > 0)
            line += ",";
        line += "\"" + fields[i] + "\"";
    }
    return line;
}

CString LoggingHeaderTexts::Label(const char* section, const char* key) const
{
    if (m_labelFile.IsEmpty())
        return CString();
    CIniFile labels(m_labelFile, 0);
    return labels.GetString(key, "", section);
}

// Every format's header names the source and the event address in the device manager's compact text
// of the tag, whatever device holds it; the sub-host's text would name only a sub-host device's.
CString LoggingHeaderTexts::AddressText(uint32_t tag) const
{
    CString text;
    SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_FORMAT_ADDRESS_COMPACT, tag, reinterpret_cast<LPARAM>(&text));
    return text;
}

CString LoggingHeaderTexts::FitToItem(const CString& header)
{
    if (header.GetLength() <= kMaxHeaderLength)
        return header;
    const char* text = header;
    int length = 0;
    while (length < kMaxHeaderLength)
    {
        const int step =
            ::IsDBCSLeadByte(static_cast<BYTE>(text[length])) && text[length + 1] != '\0' ? 2 : 1;
        if (length + step > kMaxHeaderLength)
            break;
        length += step;
    }
    while (length > 0 && (text[length - 1] == '\r' || text[length - 1] == '\n'))
        --length;
    return header.Left(length);
}

CString LoggingHeaderTexts::TwoLineHeader(const char* section, const char* dataKey) const
{
    return FitToItem(TwoLines(section, dataKey));
}

CString LoggingHeaderTexts::TwoLines(const char* section, const char* dataKey) const
{
    const CString project[] = {Label(section, "ProjectName"), m_projectName, m_versionText};
    const CString fileType[] = {Label(section, "FileType"), Label(section, dataKey)};
    return QuotedLine(project, 3) + kLineEnd + QuotedLine(fileType, 2);
}

CString LoggingHeaderTexts::GroupHeader(const LogSettings& entry, uint32_t loggingNumber) const
{
    const uint32_t method = entry.m_SamplingMethod;
    if (method >= kMethodCount)
        return CString();
    CString number;
    number.Format("%d", static_cast<int>(loggingNumber));
    const CString numberLine[] = {Label(kGroupSection, "LoggingNo"), number};
    const CString sourceLine[] = {Label(kGroupSection, "Source"), AddressText(entry.m_SourceTag)};
    const CString methodLine[] = {Label(kGroupSection, "SamplingMethod"), Label(kGroupSection, kMethodKeys[method])};
    CString period;
    period.Format("%d", static_cast<int>(entry.m_SamplingPeriod));
    const CString timeLine[] = {Label(kGroupSection, "TimeSec"), period};
    const CString deviceLine[] = {Label(kGroupSection, "Device"), AddressText(entry.m_EventTag)};
    return FitToItem(TwoLines(kGroupSection, "LoggingData") + kLineEnd +
                     (m_layout.blankLineAfterFileType ? kLineEnd : "") + QuotedLine(numberLine, 2) +
                     kLineEnd + QuotedLine(sourceLine, 2) + kLineEnd + QuotedLine(methodLine, 2) + kLineEnd +
                     QuotedLine(method == 0 ? timeLine : deviceLine, 2));
}

CString LoggingHeaderTexts::BeforeSuffix(const CString& stored) const
{
    const int at = m_suffix.IsEmpty() ? -1 : stored.Find(m_suffix);
    return at < 0 ? CString() : stored.Left(at);
}
