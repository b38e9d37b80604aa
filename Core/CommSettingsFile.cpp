/*
 * Keeps the values of the communication section as separate members and reads them again when the
 * path or the file's stamp changes. Load takes the stamp, refreshes the members through Read if
 * needed and copies them into the caller's record. Save writes the record to the file and marks
 * the members as unread, so they are not updated from the record itself.
 */
#include "CommSettingsFile.h"

#include "CIniFile.h"
#include "Records/Communication/CommunicationSettings.h"

namespace
{
constexpr char kCommSection[] = "CommunicationSettings";
} // namespace

bool CommSettingsFile::Stamp::operator==(const Stamp& other) const
{
    // Both halves of the write time have to match, as does the size, which catches a change that
    // leaves the time alone.
    return exists == other.exists && written.dwLowDateTime == other.written.dwLowDateTime &&
           written.dwHighDateTime == other.written.dwHighDateTime && size == other.size;
}

CommSettingsFile::Stamp CommSettingsFile::StampOf(const CString& path)
{
    Stamp stamp;
    WIN32_FILE_ATTRIBUTE_DATA data = {};
    // On failure the stamp keeps its defaults, so an absent file equals an absent file and its
    // default values are read once.
    if (!::GetFileAttributesExA(path, GetFileExInfoStandard, &data))
        return stamp;
    stamp.exists = true;
    stamp.written = data.ftLastWriteTime;
    // Joins two 32-bit halves; without the cast to 64 bits the shift by 32 would not be defined.
    stamp.size = (static_cast<uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
    return stamp;
}

void CommSettingsFile::Read(const CString& path)
{
    CIniFile file(path, kCommSection, 0);
    m_baudRate = static_cast<uint32_t>(file.GetInt("Baud Rate", 9600));
    m_portName = file.GetString("Port Name", "COM1");
    m_communicateWith = static_cast<uint32_t>(file.GetInt("Communicate With", 0));
    m_debugger = static_cast<uint32_t>(file.GetInt("Debugger", 0));
    m_plusTime = static_cast<uint32_t>(file.GetInt("Plus Time", 0));
    m_initializeAddressData = static_cast<uint32_t>(file.GetInt("Initialize LK & LKR Address Data", 1));
}

void CommSettingsFile::Load(const CString& path, CommunicationSettings& settings)
{
    const Stamp stamp = StampOf(path);
    // A different path forces a read even if both files happen to have the same stamp.
    if (!m_read || path != m_path || !(stamp == m_stamp))
    {
        Read(path);
        m_read = true;
        m_path = path;
        // Remembers the stamp from before the read, so a change made during the read shows up at
        // the next load.
        m_stamp = stamp;
    }
    settings.m_BaudRate = m_baudRate;
    settings.m_PortName = m_portName;
    settings.m_CommunicateWith = m_communicateWith;
    settings.m_Debugger = m_debugger;
    settings.m_PlusTime = m_plusTime;
    settings.m_InitializeAddressData = m_initializeAddressData;
}

// The address-data key is read only; the next load reads the file again.
void CommSettingsFile::Save(const CString& path, const CommunicationSettings& settings)
{
    {
        CIniFile file(path, kCommSection, 0);
        file.WriteInt("Baud Rate", static_cast<int>(settings.m_BaudRate));
        file.WriteString("Port Name", settings.m_PortName);
        file.WriteInt("Communicate With", static_cast<int>(settings.m_CommunicateWith));
        file.WriteInt("Debugger", static_cast<int>(settings.m_Debugger));
        file.WriteInt("Plus Time", static_cast<int>(settings.m_PlusTime));
    }
    m_read = false;
}
