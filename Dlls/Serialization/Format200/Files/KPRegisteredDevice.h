// A registered device (a controller the panel talks to) as "Devices.dat" stores it: an archived object
// of schema 1, found by its class name when the device map is read. Only read, never written.
#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "CArchivedObject.h"
#include "CMapStringToOb.h"
#include "CString.h"

namespace ser200
{
class KPRegisteredDevice : public CArchivedObject
{
    DECLARE_DYNCREATE(KPRegisteredDevice)
public:
    // The two 16-bit values of an entry of the second map.
    struct Entry
    {
        uint16_t first = 0;
        uint16_t second = 0;
    };

    KPRegisteredDevice() = default;
    ~KPRegisteredDevice() override;

    BOOL TakesSchema(UINT schema) const override { return schema == 1; }
    void Load(CArchiveObjectReader& reader) override;

    uint8_t DeviceNumber() const { return m_deviceNumber; }
    uint32_t AddressNumber() const { return m_addressNumber; }
    uint8_t BitNumber() const { return m_bitNumber; }
    CString GetSecondText() const { return m_secondText; }
    const CString& DeviceName() const { return m_deviceName; }
    // The entry of a key of the second map; null when the device has none.
    const Entry* EntryOf(const std::string& key) const;

private:
    CString m_deviceName;
    uint8_t m_deviceNumber = 0;
    uint32_t m_addressNumber = 0;
    uint8_t m_bitNumber = 0;
    CString m_secondText; // the device comment
    // Stored to reach the end of the object; no reader here uses them.
    uint8_t m_furtherBytes[2] = {0, 0};
    uint32_t m_furtherValues[2] = {0, 0};
    CMapStringToOb m_textArrays; // text arrays, owned
    std::map<std::string, Entry> m_entries;
};
} // namespace ser200
