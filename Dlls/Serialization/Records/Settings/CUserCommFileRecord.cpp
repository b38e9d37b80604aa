/*
 * Stores and loads one user communication and converts it to and from a CommInterfaceSetting. In
 * the file the table size and all command heads come first, then the header and the padded name,
 * and the command bodies last. For a save, TakeFrom must run first, because it builds the commands
 * and computes the table size and header length that Serialize writes as they stand; after a load,
 * ApplyTo rebuilds the editor's commands. Whether the header holds a version must be set before
 * either, since it decides the header's size and how its value is read.
 */
#include "Records/Settings/CUserCommFileRecord.h"

#include <cstdio>
#include <cstdlib>

#include "CArchiveException.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Records/Communication/CommInterfaceSetting.h"
#include "Records/SideFileRecords/PaddedText.h"
#include "Records/RecordListCopy.h"
#include "Records/Settings/StoredBlockGuard.h"
#include "SlotTable.h"
#include "UiText.h"

namespace
{
constexpr UINT kNoProtocolText = TXT_UI_USER_PROTOCOL;
constexpr uint32_t kHeadSize = sizeof(CommandHead);

// The version every file whose header holds no version reads as.
constexpr std::array<uint8_t, 3> kValueOnlyVersion = {2, 0x80, 0};

// The 32-bit value of a header without a version: the setting byte and the three bytes after it.
uint32_t ValueOnlyOf(const UserCommHeaderBlock& header)
{
    // The lowest byte comes first: bytes 05 01 00 00 give 0x105, which is 261.
    const std::array<uint8_t, 3>& high = header.m_Reserved;
    return header.m_SettingByte | static_cast<uint32_t>(high[0]) << 8 | static_cast<uint32_t>(high[1]) << 16 |
           static_cast<uint32_t>(high[2]) << 24;
}

// The inverse of ValueOnlyOf: 261 is split into 05 01 00 00.
void SetValueOnly(UserCommHeaderBlock& header, uint32_t value)
{
    header.m_SettingByte = static_cast<uint8_t>(value);
    header.m_Reserved = {static_cast<uint8_t>(value >> 8), static_cast<uint8_t>(value >> 16),
                         static_cast<uint8_t>(value >> 24)};
}

// Two characters of a version text read as one hexadecimal number (what is missing counts 0).
uint8_t HexPair(const CString& digits)
{
    return static_cast<uint8_t>(strtoul(digits, nullptr, 16));
}
} // namespace

std::array<uint8_t, 3> CUserCommFileRecord::StoredVersion() const
{
    if (!m_HeaderHoldsVersion)
        return kValueOnlyVersion;
    // Stored bytes 80 00 02 become 02 80 00, the order VersionText expects.
    const std::array<uint8_t, 3>& stored = m_Header.m_Version; // minor, second minor, major
    return {stored[2], stored[0], stored[1]};
}

CString CUserCommFileRecord::VersionText(const std::array<uint8_t, 3>& version)
{
    CString text;
    text.Format("%X.%02X%02X", version[0], version[1], version[2]);
    return text;
}

// Decimal digits are read as hexadecimal so that VersionText prints them back: 2.8 becomes
// "2.800000", then 02 80 00, then "2.8000".
std::array<uint8_t, 3> CUserCommFileRecord::VersionBytes(float version)
{
    CString text;
    text.Format("%04f", static_cast<double>(version));
    const int point = text.Find('.');
    if (point < 0)
        return {HexPair(text), 0, 0};
    return {HexPair(text.Left(point)), HexPair(text.Mid(point + 1, 2)), HexPair(text.Mid(point + 3, 2))};
}

int CUserCommFileRecord::Serialize(CArchive& ar, void*)
{
    return RunGuarded(
        [&]
        {
            if (ar.IsStoring())
            {
                ar << m_EntryTableSize;
                for (const auto& entry : m_Entries)
                    entry->SerializeHead(ar);
                ar.Write(&m_Header, HeaderBlockSize());
                PaddedText::Store(ar, m_Name);
                for (const auto& entry : m_Entries)
                    entry->SerializeBody(ar);
                return;
            }
            // A size of 0 or 4 means no commands; 20 means (20 - 4) / 8 = 2.
            ar >> m_EntryTableSize;
            // A table of 1 to 3 bytes cannot hold its own size: no list was stored so.
            if (m_EntryTableSize > 0 && m_EntryTableSize < 4)
                AfxThrowArchiveException(CArchiveException::badIndex);
            // A damaged count ends at the end of the file: the heads are read one by one.
            const uint32_t count = m_EntryTableSize >= 4 ? (m_EntryTableSize - 4) / kHeadSize : 0;
            m_Entries.clear();
            for (uint32_t i = 0; i < count; ++i)
            {
                m_Entries.push_back(NewEntry());
                m_Entries.back()->SerializeHead(ar);
            }
            ar.ReadExact(&m_Header, HeaderBlockSize());
            m_Name = PaddedText::Load(ar);
            // Bodies stand in the order of the heads, so the same loop order pairs each body with
            // its head.
            for (const auto& entry : m_Entries)
                entry->SerializeBody(ar);
        });
}

int CUserCommFileRecord::GetSize()
{
    int size = 4 + static_cast<int>(HeaderBlockSize() + PaddedText::StoredSize(m_Name));
    for (const auto& entry : m_Entries)
        size += CUserProtocolCommandRecord::GetHeadSize() + entry->GetBodySize();
    return size;
}

int CUserCommFileRecord::AddCrossReferences(const CString&, CCrossRefRegistry& registry)
{
    for (const auto& entry : m_Entries)
        if (entry->AddCrossReferences(0, registry) == 0)
            return 0;
    return 1;
}

int CUserCommFileRecord::ApplyTo(void* values)
{
    auto* protocol = static_cast<CommInterfaceSetting*>(values);
    if (protocol == nullptr)
        return 1;
    protocol->m_UserComms.DeleteAll();
    for (const auto& entry : m_Entries)
    {
        auto* command = new UserCommSetting();
        entry->ToEditorObject(*command);
        protocol->m_UserComms.Add(TakeOwnership(command));
    }
    if (m_Name.IsEmpty())
        FetchUiText(kNoProtocolText, protocol->m_ProtocolName);
    else
        protocol->m_ProtocolName = m_Name;
    // The editor keeps the value in 16 bits; the whole stored value stays beside it.
    protocol->m_StoredProtocolValue = m_HeaderHoldsVersion ? m_Header.m_SettingByte : ValueOnlyOf(m_Header);
    protocol->m_ProtocolValue = static_cast<uint16_t>(protocol->m_StoredProtocolValue);
    protocol->m_VersionText = VersionText(StoredVersion());
    // Only a major version of 0 is affected: "0.0000" becomes ".0000", while "2.8000" stays.
    if (m_VersionDropsLeadingZeros)
        protocol->m_VersionText.TrimLeft('0');
    return 1;
}

int CUserCommFileRecord::TakeFrom(void* values)
{
    const auto* protocol = static_cast<const CommInterfaceSetting*>(values);
    if (protocol == nullptr)
        return 1;
    m_Entries.clear();
    uint32_t offset = 0;
    for (int i = 0; i < protocol->m_UserComms.GetSize(); ++i)
    {
        auto entry = NewEntry();
        // A refused command ends the pass with the earlier commands already in the list and the
        // name and header not yet updated.
        if (entry->FromEditorObject(*static_cast<const UserCommSetting*>(protocol->m_UserComms[i])) == 0)
            return 0;
        // Offsets count from the start of the first body, and the first command is left as made:
        // with bodies of 12 and 20 bytes, command 2 gets offset 12 and command 3 gets 32.
        if (i > 0)
            entry->SetCommandPosition(static_cast<uint16_t>(i + 1), offset);
        offset += static_cast<uint32_t>(entry->GetBodySize());
        m_Entries.push_back(std::move(entry));
    }
    m_Name = protocol->m_ProtocolName;
    // Three commands give 4 + 3 * 8 = 28, from which a load gets the count back.
    m_EntryTableSize = 4 + kHeadSize * static_cast<uint32_t>(m_Entries.size());
    m_Header.m_Length = HeaderBlockSize() + PaddedText::StoredSize(m_Name);
    if (!m_HeaderHoldsVersion)
    {
        // Only the low 16 bits can be compared with the editor's value: a stored 0x12340005 with
        // editor value 5 is written back whole, but an editor value of 6 stores just 6.
        const bool unchanged =
            static_cast<uint16_t>(protocol->m_StoredProtocolValue) == protocol->m_ProtocolValue;
        SetValueOnly(m_Header, unchanged ? protocol->m_StoredProtocolValue : protocol->m_ProtocolValue);
        return 1;
    }
    m_Header.m_SettingByte = static_cast<uint8_t>(protocol->m_ProtocolValue);
    float version = 0;
    // When the project database answers 0, the header keeps the version it already had.
    if (SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_VERSION, 0, reinterpret_cast<LPARAM>(&version)) != 0)
    {
        const std::array<uint8_t, 3> bytes = VersionBytes(version);
        m_Header.m_Version = {bytes[1], bytes[2], bytes[0]};
    }
    return 1;
}

CUserCommFileRecord& CUserCommFileRecord::AssignFrom(const CUserCommFileRecord& other)
{
    // Without this test, clearing the list below would destroy the commands about to be copied.
    if (&other == this)
        return *this;
    m_EntryTableSize = other.m_EntryTableSize;
    m_Name = other.m_Name;
    m_DeviceDataCodes = other.m_DeviceDataCodes;
    m_ConditionCodes = other.m_ConditionCodes;
    m_AddressSeries = other.m_AddressSeries;
    m_VersionDropsLeadingZeros = other.m_VersionDropsLeadingZeros;
    m_HexDataPadded = other.m_HexDataPadded;
    m_HeaderHoldsVersion = other.m_HeaderHoldsVersion;
    m_Entries.clear();
    for (const auto& entry : other.m_Entries)
        m_Entries.push_back(std::make_unique<CUserProtocolCommandRecord>(*entry));
    return *this;
}

// Both loading and TakeFrom make their entries here, so a format setting added to the record must
// be passed on here and copied in AssignFrom. The tables are held as plain pointers and must
// outlive the record.
std::unique_ptr<CUserProtocolCommandRecord> CUserCommFileRecord::NewEntry() const
{
    auto entry = std::make_unique<CUserProtocolCommandRecord>();
    entry->m_DeviceDataCodes = m_DeviceDataCodes;
    entry->m_ConditionCodes = m_ConditionCodes;
    entry->m_HexDataPadded = m_HexDataPadded;
    entry->m_AddressSeries = m_AddressSeries;
    return entry;
}
