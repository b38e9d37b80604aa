/*
 * Restores one device from its archive, field by field in stored order, and looks up its keyed
 * value pairs.
 */
#include "Format200/Files/KPRegisteredDevice.h"

#include "CArchiveObjectReader.h"

namespace ser200
{
IMPLEMENT_DYNCREATE(KPRegisteredDevice, CArchivedObject)

KPRegisteredDevice::~KPRegisteredDevice()
{
    // The map holds bare pointers, so the arrays are deleted here.
    m_textArrays.ForEach([](const CString&, CObject* value) { delete value; });
}

// Values unused elsewhere must still be read, or the following fields would start at the wrong
// byte.
void KPRegisteredDevice::Load(CArchiveObjectReader& reader)
{
    CArchive& archive = reader.Archive();
    m_deviceName = reader.ReadText();
    archive >> m_deviceNumber >> m_addressNumber >> m_bitNumber;
    m_secondText = reader.ReadText();
    archive >> m_furtherBytes[0] >> m_furtherBytes[1] >> m_furtherValues[0] >> m_furtherValues[1];
    m_textArrays.Load(reader);
    int32_t count = 0;
    archive >> count;
    // A zero or negative count reads no entries.
    for (; count > 0; --count)
    {
        const CString key = reader.ReadText();
        Entry entry;
        archive >> entry.first >> entry.second;
        m_entries[std::string(key)] = entry; // a key met twice keeps the later values
    }
}

// The pointer leads into the map, so it is good only while the device lives.
const KPRegisteredDevice::Entry* KPRegisteredDevice::EntryOf(const std::string& key) const
{
    const auto found = m_entries.find(key);
    return found != m_entries.end() ? &found->second : nullptr;
}
} // namespace ser200
