/*
 * Answers the communication settings from memory as long as the file's stamp of existence, write
 * time and size stays the same. Load compares a fresh stamp with the remembered one, calls Read
 * when they differ and then copies the values out. Save writes straight to the file and leaves the
 * re-reading to the next Load.
 */
#include "CommSettingsCache.h"

#include "CIniFile.h"

namespace
{
constexpr char kCommSection[] = "CommunicationSettings";
} // namespace

bool CommSettingsCache::Stamp::operator==(const Stamp& other) const
{
    // FILETIME is a plain structure without a comparison of its own, so its two halves are
    // compared one by one.
    return exists == other.exists && written.dwLowDateTime == other.written.dwLowDateTime &&
           written.dwHighDateTime == other.written.dwHighDateTime && size == other.size;
}

CommSettingsCache::Stamp CommSettingsCache::StampOf(const CString& path)
{
    Stamp stamp;
    WIN32_FILE_ATTRIBUTE_DATA data = {};
    // A file that cannot be queried gives the default stamp. Two such stamps are equal, so the
    // defaults are kept without re-reading until the file appears.
    if (!::GetFileAttributesExA(path, GetFileExInfoStandard, &data))
        return stamp;
    stamp.exists = true;
    stamp.written = data.ftLastWriteTime;
    // The high half is widened before the shift, which would otherwise lose it: high 1 and low 5
    // give 4294967301.
    stamp.size = (static_cast<uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
    return stamp;
}

void CommSettingsCache::Read(const CString& path)
{
    CIniFile file(path, kCommSection, 0);
    m_values.m_BaudRate = static_cast<uint32_t>(file.GetInt("Baud Rate", 9600));
    m_values.m_PortName = file.GetString("Port Name", "COM1");
    m_values.m_CommunicateWith = static_cast<uint32_t>(file.GetInt("Communicate With", 0));
    m_values.m_Debugger = static_cast<uint32_t>(file.GetInt("Debugger", 0));
    m_values.m_PlusTime = static_cast<uint32_t>(file.GetInt("Plus Time", 0));
    m_values.m_InitializeAddressData = static_cast<uint32_t>(file.GetInt("Initialize LK & LKR Address Data", 1));
}

void CommSettingsCache::Load(const CString& path, CommunicationSettings& settings)
{
    // The stamp is taken before the read. If the file changes in between, the older stamp is
    // remembered and the next load reads again.
    const Stamp stamp = StampOf(path);
    if (!m_read || path != m_path || !(stamp == m_stamp))
    {
        Read(path);
        m_read = true;
        m_path = path;
        m_stamp = stamp;
    }
    settings.m_BaudRate = m_values.m_BaudRate;
    settings.m_PortName = m_values.m_PortName;
    settings.m_CommunicateWith = m_values.m_CommunicateWith;
    settings.m_Debugger = m_values.m_Debugger;
    settings.m_PlusTime = m_values.m_PlusTime;
    settings.m_InitializeAddressData = m_values.m_InitializeAddressData;
}

// The address-data key is read only; the next load reads the file again.
void CommSettingsCache::Save(const CString& path, const CommunicationSettings& settings)
{
    {
        // The inner block ends the CIniFile's life before the remembered values are dropped.
        CIniFile file(path, kCommSection, 0);
        file.WriteInt("Baud Rate", static_cast<int>(settings.m_BaudRate));
        file.WriteString("Port Name", settings.m_PortName);
        file.WriteInt("Communicate With", static_cast<int>(settings.m_CommunicateWith));
        file.WriteInt("Debugger", static_cast<int>(settings.m_Debugger));
        file.WriteInt("Plus Time", static_cast<int>(settings.m_PlusTime));
    }
    m_read = false;
}
