// The settings record of one user communication in the communication settings file: the protocol's
// name, a header with its setting byte and format version, and its commands, each a head of eight
// bytes in a table before the bodies. Its editor side is the project's CommInterfaceSetting.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "CString.h"
#include "Records/Settings/CStoredSettingRecord.h"
#include "Records/Settings/CUserProtocolCommandRecord.h"

class CommInterfaceSetting;

#pragma pack(push, 1)
struct UserCommHeaderBlock
{
    uint32_t m_Length = 0;       // the header and the padded name
    uint8_t m_SettingByte = 5;
    std::array<uint8_t, 3> m_Reserved = {};
    // minor, second minor, major (each two decimal digits read as hexadecimal), the order every
    // version word of the format keeps, in this file and in the protocol files alike
    std::array<uint8_t, 3> m_Version = {};
    uint8_t m_Reserved11 = 0;

    // The setting byte and the three bytes after it, as the header without a version stores them.
    static constexpr uint32_t kValueOnlySize = 8;
};
#pragma pack(pop)
static_assert(sizeof(UserCommHeaderBlock) == 12, "UserCommHeaderBlock layout");
static_assert(offsetof(UserCommHeaderBlock, m_Version) == UserCommHeaderBlock::kValueOnlySize,
              "the version follows the value");

class CUserCommFileRecord : public CStoredSettingRecord
{
public:
    // construction
    CUserCommFileRecord() = default;
    CUserCommFileRecord(const CUserCommFileRecord& other) : CStoredSettingRecord() { AssignFrom(other); }

    // overridables: the values are the CommInterfaceSetting of the record
    int Serialize(CArchive& ar, void* values) override;
    // Every command reports its addresses; 0 at the first that fails.
    int AddCrossReferences(const CString& projectFolder, CCrossRefRegistry& registry) override;
    int GetSize() override;
    int ApplyTo(void* values) override;
    int TakeFrom(void* values) override;
    // The entry-table size, the name and copies of the commands; the header stays.
    CUserCommFileRecord& AssignFrom(const CUserCommFileRecord& other);

    // A version (major, minor, second minor) as "%X.%02X%02X"; and those three of a version number.
    static CString VersionText(const std::array<uint8_t, 3>& version);
    static std::array<uint8_t, 3> VersionBytes(float version);

    // attributes
    uint32_t m_EntryTableSize = 4; // 4 + 8 per command: a list of none counts its own size
    CString m_Name;
    UserCommHeaderBlock m_Header;
    std::vector<std::unique_ptr<CUserProtocolCommandRecord>> m_Entries;
    // The device-data codes of the file format, given to every command the record makes.
    const DeviceDataCodes* m_DeviceDataCodes = &CDeviceDataSubCommandRecord::kCurrentCodes;
    // The trigger condition codes of the file format, given to every command the record makes.
    const ConditionCodeTable* m_ConditionCodes = &CUserProtocolCommandRecord::kCurrentConditionCodes;
    // The series of the file's address rule, given to every command the record makes.
    const SerializerSeries* m_AddressSeries = nullptr;
    // Whether the editor's version text drops its leading zeros, as format 4.10 gives it (".0000" for
    // a list stored without a version).
    bool m_VersionDropsLeadingZeros = false;
    // Its commands' hex-data items report their padded bytes (CommSettingsLayout::hexDataPadded).
    bool m_HexDataPadded = false;
    // Whether the header holds the format version after the setting byte. Without it (the template
    // files of format 2.70) the header is the length and a 32-bit value, and every file reads as the
    // version 2.8000.
    bool m_HeaderHoldsVersion = true;

    // The bytes of the header block as this record stores it.
    uint32_t HeaderBlockSize() const
    {
        return m_HeaderHoldsVersion ? sizeof(UserCommHeaderBlock) : UserCommHeaderBlock::kValueOnlySize;
    }
    // The stored version as major, minor, second minor.
    std::array<uint8_t, 3> StoredVersion() const;

private:
    std::unique_ptr<CUserProtocolCommandRecord> NewEntry() const;
    int SerializeEntries(CArchive& ar);
};
