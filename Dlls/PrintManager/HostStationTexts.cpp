#include "HostStationTexts.h"

#include <memory>

#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "MessageParam.h"
#include "Records/Project/ProjectSettings.h"
#include "SlotTable.h"
#include "SystemSettingsFormats.h"

namespace
{
constexpr int32_t kKindNumber = 0;
constexpr int32_t kKindChoice = 2; // any other kind is on or off
const char* const kValueNumbers[HostStationTexts::kValueCount] = {"1", "2", "3", "4"};
} // namespace

HostStationTexts::HostStationTexts(const ProjectSettings& settings)
{
    CString hostType = settings.m_ProtocolName;
    // The database's shown flags and bases of the host type, as the page takes them.
    auto described = std::make_unique<ProjectSettings>();
    if (SendToSlot(SLOT_PROJECT_DB, WM_PDB_FILL_HOST_VALUES, Ptr(hostType), Ptr(*described)) != 0)
    {
        m_shown = described->m_HostValueShown;
        m_radix = described->m_HostValueRadix;
    }
    CDWordArray kinds;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_HOST_VALUE_KINDS, Ptr(hostType), Ptr(kinds));
    for (int value = 0; value < kValueCount; ++value)
    {
        if (value < kinds.GetSize())
            m_kind[Index(value)] = static_cast<int32_t>(kinds[value]);
        uint32_t radix = static_cast<uint32_t>(value + 1);
        if (SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_HOST_VALUE_RADIX, Ptr(hostType), Ptr(radix)) != 0)
            m_radix[Index(value)] = static_cast<int32_t>(radix & 0xFF);
        LoadChoices(hostType, value);
    }
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_STATION_PARAMETER_LABELS, Ptr(hostType), Ptr(m_captions));
}

// The choices arrive naming the host type, the value lists naming their value.
void HostStationTexts::LoadChoices(const CString& hostType, int value)
{
    CStringArray& names = m_names[Index(value)];
    CDWordArray& values = m_values[Index(value)];
    names.Add(hostType);
    values.Add(static_cast<DWORD>(value + 1));
    CString type = hostType;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_HOST_VALUE_NAMES, Ptr(names),
               reinterpret_cast<LPARAM>(kValueNumbers[Index(value)]));
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_HOST_VALUE_CHOICES, Ptr(type), Ptr(values));
}

CString HostStationTexts::Caption(int value) const
{
    CString caption = value < m_captions.GetSize() ? m_captions[value] : CString();
    caption.Remove('&');
    return caption;
}

CString HostStationTexts::ValueText(int value, uint16_t number, const CString& on, const CString& off) const
{
    const int32_t kind = m_kind[Index(value)];
    if (kind == kKindNumber)
        return SystemSettingsFormats::UnsignedByRadix(number, static_cast<uint32_t>(m_radix[Index(value)]));
    if (kind != kKindChoice)
        return number != 0 ? on : off;
    const CStringArray& names = m_names[Index(value)];
    const CDWordArray& values = m_values[Index(value)];
    for (int i = 0; i < values.GetSize() && i < names.GetSize(); ++i)
        if (values[i] == number)
            return names[i];
    return CString();
}
