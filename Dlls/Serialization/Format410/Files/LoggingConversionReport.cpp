#include "Format410/Files/LoggingConversionReport.h"

#include <cstdint>

#include "Contracts/Serializer/SerializerTexts.h"
#include "MessageBox.h"
#include "Records/Project/ProjectSettingsBundle.h"
#include "SettingsTable/AddressRegistrar.h"
#include "UiText.h"

namespace ser410
{
namespace
{
// The alarm log's own addresses: the four alarm addresses, the first further group's, the second
// output's four addresses and two signals. Each counts whenever it is held, switched on or not.
uint32_t CellTableSetting::*const kAlarmLogAddresses[] = {
    &CellTableSetting::m_AlarmTag1,  &CellTableSetting::m_AlarmTag2,  &CellTableSetting::m_AlarmTag3,
    &CellTableSetting::m_AlarmTag4,  &CellTableSetting::m_AlarmTag5,  &CellTableSetting::m_OutputTag1,
    &CellTableSetting::m_OutputTag2, &CellTableSetting::m_OutputTag3, &CellTableSetting::m_OutputTag4,
    &CellTableSetting::m_Signal1Tag, &CellTableSetting::m_Signal2Tag,
};

void AddText(std::vector<CString>& texts, uint32_t handle)
{
    if (handle == 0)
        return;
    const CString text = AddressRegistrar::AddressText(handle);
    texts.push_back(text.IsEmpty() ? CString("?") : text);
}

CString Joined(const std::vector<CString>& texts)
{
    CString joined;
    for (const CString& text : texts)
        joined += (joined.IsEmpty() ? "" : ", ") + text;
    return joined;
}

CString Formatted(UINT textId, const CString& list)
{
    CString format, text;
    FetchMessageText(textId, format);
    text.Format(format, static_cast<LPCSTR>(list));
    return text;
}
} // namespace

std::vector<CString> LoggingConversionReport::AddressesWithoutUses(const ProjectSettingsBundle& bundle)
{
    std::vector<CString> texts;
    for (uint32_t CellTableSetting::*address : kAlarmLogAddresses)
        AddText(texts, bundle.m_CellTable.*address);
    AddText(texts, bundle.m_LoggingSettings.m_ListTag);
    return texts;
}

CString LoggingConversionReport::Text(const std::vector<CString>& withoutUses, const std::vector<UsedTagEntry>& refused)
{
    CString text;
    if (!withoutUses.empty())
        text = Formatted(TXT_MSG_SER_LOGGING_USES_DROPPED, Joined(withoutUses));
    if (refused.empty())
        return text;
    CString format;
    FetchMessageText(TXT_MSG_SER_STORED_ADDRESS, format);
    std::vector<CString> stored;
    for (const UsedTagEntry& address : refused)
    {
        CString one;
        one.Format(format, static_cast<unsigned>(address.m_DeviceNumber), static_cast<unsigned>(address.m_StationNumber),
                   static_cast<unsigned>(address.m_AddressNumber));
        stored.push_back(one);
    }
    return text + (text.IsEmpty() ? "" : "\n") + Formatted(TXT_MSG_SER_LOGGING_ADDRESSES_DROPPED, Joined(stored));
}

void LoggingConversionReport::Show(const ProjectSettingsBundle& bundle, const std::vector<UsedTagEntry>& refused)
{
    const CString text = Text(AddressesWithoutUses(bundle), refused);
    if (!text.IsEmpty())
        AfxMessageBox(text, MB_OK | MB_ICONWARNING);
}
} // namespace ser410
