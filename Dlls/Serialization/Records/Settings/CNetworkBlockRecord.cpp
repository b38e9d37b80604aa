#include "Records/Settings/CNetworkBlockRecord.h"

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <string>

#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Records/Project/ProjectSettings.h"
#include "Records/Settings/CCommSettingsDirectory.h"
#include "Records/Settings/StoredBlockGuard.h"
#include "Records/Settings/StoredDeviceAddress.h"
#include "SlotTable.h"

namespace
{
// Option bytes that an intact file of the versions 4.61 to 4.63 holds; any other asks for a reset.
const uint8_t kIntactOptionBits[] = {1, 3, 5, 6, 7, 9, 11, 13, 15};
constexpr double kFaultyVersionAbove = 4.61;
constexpr double kFaultyVersionBelow = 4.63;
constexpr int kFirstDatabaseHost = 16;
constexpr size_t kSharedHead = 8;  // bytes 0-7 stand alike in both layouts
constexpr size_t kSharedTail = 48; // the old block's bytes 8-11 go here
constexpr int kBitCount = 4;
constexpr size_t kShortSelectByte = 10;
constexpr uint8_t kCodeBits = 0x0F;        // the character code: the option byte's low four bits
constexpr uint8_t kRepairedCode = 6;       // the one code of a link kind other than 1
constexpr int32_t kWideCodesLinkKind = 1;  // the link kind that accepts every intact code
constexpr int32_t kFaultyVersionModel = 36; // the model whose faulty versions are repaired unmarked

bool IsFaultyVersion(const ProjectSettings& settings)
{
    const double version = atof(static_cast<const char*>(settings.m_FormatVersionText));
    return version > kFaultyVersionAbove && version < kFaultyVersionBelow;
}

bool IsIntactCode(uint8_t code)
{
    for (uint8_t intact : kIntactOptionBits)
        if (code == intact)
            return true;
    return false;
}

// The option bits 0 to 3 are the host link address block's switches: the block used, its options A
// and B, and the station address block used.
uint32_t* NetBit(ProjectSettings& settings, int index)
{
    uint32_t* bits[kBitCount] = {&settings.m_LinkAddressEnabled, &settings.m_LinkOptionA, &settings.m_LinkOptionB,
                                 &settings.m_StationBlockEnabled};
    return bits[index];
}

uint16_t* NetValue(ProjectSettings& settings, int index)
{
    uint16_t* values[6] = {&settings.m_NetValue1, &settings.m_NetValue2, &settings.m_NetValue3,
                           &settings.m_NetValue4, &settings.m_NetValue5, &settings.m_NetValue6};
    return values[index];
}

int SkipBytes(CArchive& ar, int length)
{
    std::string bytes(length, '\0');
    return SerializeRaw(ar, &bytes[0], static_cast<UINT>(length));
}
} // namespace

uint32_t CNetworkBlockRecord::PackHostAddress(const CString& text)
{
    uint32_t packed = 0;
    const char* cursor = static_cast<const char*>(text);
    for (int part = 0; part < 4 && cursor != nullptr; ++part)
    {
        const uint32_t number = static_cast<uint32_t>(strtoul(cursor, nullptr, 10)) & 0xFF;
        packed |= number << (8 * part);
        cursor = strchr(cursor, '.');
        if (cursor != nullptr)
            ++cursor;
    }
    return packed;
}

const NetworkBlockLayout CNetworkBlockRecord::kFullLayout = {sizeof(NetSettingsBlock)};
const NetworkBlockLayout CNetworkBlockRecord::kShortLayout = {CNetworkBlockRecord::kOldBlockSize};
const NetworkBlockLayout CNetworkBlockRecord::kShort16Layout = {CNetworkBlockRecord::kOldBlockSize, 16};
const NetworkBlockLayout CNetworkBlockRecord::kLayout450 = {sizeof(NetSettingsBlock), kHostCount, true, true};
const NetworkBlockLayout CNetworkBlockRecord::kHostLink270 = {8, 0, false, false, false};
const NetworkBlockLayout CNetworkBlockRecord::kLayout290 = []
{
    NetworkBlockLayout layout = {kOldBlockSize, 16, false, false, false};
    layout.hostEntryBytes = static_cast<int32_t>(offsetof(HostEntry, m_Values));
    return layout;
}();

bool CNetworkBlockRecord::IsOlderModel(const ProjectSettings* settings) const
{
    return settings != nullptr && m_olderModels->IsOlderModel(settings->m_OperationCode, settings->m_ModelCode);
}

CString CNetworkBlockRecord::HostAddressText(uint32_t address)
{
    CString text;
    text.Format("%d.%d.%d.%d", static_cast<int>(address & 0xFF), static_cast<int>((address >> 8) & 0xFF),
                static_cast<int>((address >> 16) & 0xFF), static_cast<int>(address >> 24));
    return text;
}

int CNetworkBlockRecord::Serialize(CArchive& ar, void* values)
{
    const auto* settings = static_cast<const ProjectSettings*>(values);
    if (ar.IsStoring() && IsShortLayout())
    {
        uint8_t old[kOldBlockSize] = {};
        const auto* block = reinterpret_cast<const uint8_t*>(&m_NetSettingsBlock);
        memcpy(old, block, kSharedHead);
        memcpy(old + kSharedHead, block + kSharedTail, kOldBlockSize - kSharedHead);
        // The short block's option D is on or off: the later selector's value 2 is stored as off.
        old[kShortSelectByte] = m_NetSettingsBlock.m_Select == 1 ? 1 : 0;
        if (SerializeRaw(ar, old, static_cast<UINT>(m_layout->optionBytes)) == 0)
            return 0;
    }
    else if (ar.IsStoring())
    {
        if (SerializeRaw(ar, &m_NetSettingsBlock, sizeof m_NetSettingsBlock) == 0)
            return 0;
    }
    else if (LoadOptions(ar, settings) == 0)
        return 0;
    if (SerializeParamBlock(ar, settings) == 0)
        return 0;
    if (m_layout->storesHostTableHead && SerializeRaw(ar, m_HostTableHead.data(), sizeof m_HostTableHead) == 0)
        return 0;
    if (m_layout->hostEntryBytes == static_cast<int32_t>(sizeof(HostEntry)))
        return SerializeRaw(ar, m_HostTable.data(), sizeof(HostEntry) * static_cast<UINT>(m_layout->storedHosts));
    // Entries shorter than the table's keep their first bytes; the rest stays as it was.
    for (int32_t i = 0; i < m_layout->storedHosts; ++i)
        if (SerializeRaw(ar, &m_HostTable[static_cast<size_t>(i)], static_cast<UINT>(m_layout->hostEntryBytes)) == 0)
            return 0;
    return 1;
}

int CNetworkBlockRecord::LoadOptions(CArchive& ar, const ProjectSettings* settings)
{
    if (!IsShortLayout() && !IsOlderModel(settings))
    {
        if (SerializeRaw(ar, &m_NetSettingsBlock, sizeof m_NetSettingsBlock) == 0)
            return 0;
        CheckOptionBits(settings);
        return 1;
    }
    // An eight-byte block leaves the tail's bytes as they were.
    uint8_t old[kOldBlockSize] = {};
    auto* block = reinterpret_cast<uint8_t*>(&m_NetSettingsBlock);
    memcpy(old + kSharedHead, block + kSharedTail, kOldBlockSize - kSharedHead);
    const int optionBytes = IsShortLayout() ? m_layout->optionBytes : kOldBlockSize;
    if (SerializeRaw(ar, old, static_cast<UINT>(optionBytes)) == 0)
        return 0;
    memcpy(block, old, kSharedHead);
    memcpy(block + kSharedTail, old + kSharedHead, kOldBlockSize - kSharedHead);
    SetDefaultOptionBits();
    return 1;
}

// A file that versions 4.61 to 4.63 wrote may hold option bits no editor set: the blocks then
// take their defaults once, and the project counts as changed.
void CNetworkBlockRecord::CheckOptionBits(const ProjectSettings* settings)
{
    if (IsIntactCode(m_NetSettingsBlock.m_Bits) || settings == nullptr || m_converted != 0 ||
        !IsFaultyVersion(*settings))
        return;
    m_converted = 1;
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_SET_MODIFIED, 1, 1);
}

// A marked record, or one of a faulty version of the model 36, keeps only a code its link kind
// accepts (any intact one for link kind 1, else 6 alone) and takes the count of the link's number
// range (none without link kind 1); an unmarked repair counts as a change of the project.
void CNetworkBlockRecord::RepairCharacterCode(const ProjectSettings& settings)
{
    const bool marked = m_converted != 0;
    if (!marked && !(IsFaultyVersion(settings) && settings.m_ModelCode == kFaultyVersionModel))
        return;
    NetSettingsBlock& block = m_NetSettingsBlock;
    const bool wide = static_cast<int32_t>(settings.m_LinkFlag) == kWideCodesLinkKind;
    block.m_HostTableSize =
        wide ? static_cast<uint16_t>(settings.m_NumberRangeLast - settings.m_NumberRangeFirst + 1) : 0;
    const uint8_t code = block.m_Bits & kCodeBits;
    if (wide ? IsIntactCode(code) : code == kRepairedCode)
        return;
    block.m_Bits = static_cast<uint8_t>((block.m_Bits & ~kCodeBits) | kRepairedCode);
    if (!marked)
        SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_SET_MODIFIED, 1, 0);
}

int CNetworkBlockRecord::SerializeParamBlock(CArchive& ar, const ProjectSettings* settings)
{
    if (m_HasParamItems != 1)
    {
        if (ar.IsStoring())
        {
            std::string zeros(CParamItemBlock::kBlockSize, '\0');
            return SerializeRaw(ar, &zeros[0], CParamItemBlock::kBlockSize);
        }
        return SkipBytes(ar, CParamItemBlock::kBlockSize);
    }
    if (ar.IsLoading() && settings != nullptr)
    {
        // A text item reads the field width its entry declares, as it was written.
        m_ParamItems.Build(settings->m_TypedSettings);
        m_ParamItems.TakeFrom(settings->m_TypedSettings);
    }
    return m_ParamItems.Serialize(ar);
}

int CNetworkBlockRecord::TakeFrom(void* values)
{
    auto* settings = static_cast<ProjectSettings*>(values);
    if (settings == nullptr)
        return 1;
    NetSettingsBlock& block = m_NetSettingsBlock;
    block.m_Enabled = ToStoredFlag(settings->m_NetEnabled);
    for (int i = 0; i < 6; ++i)
        block.m_Values[i] = static_cast<uint8_t>(*NetValue(*settings, i));
    block.m_Flag1 = ToStoredFlag(settings->m_NetFlag1);
    if (settings->m_StationOption == 0)
        settings->m_LinkAddressEnabled = settings->m_StationBlockEnabled = 0;
    block.m_Bits = 0;
    for (int i = 0; i < kBitCount; ++i)
        block.m_Bits |= static_cast<uint8_t>(ToStoredFlag(static_cast<int32_t>(*NetBit(*settings, i))) << i);
    block.m_Address1 = block.m_Address2 = UsedTagEntry();
    StoredDeviceAddress::StoreHandle(settings->m_LinkAddressHandle, block.m_Address1);
    StoredDeviceAddress::StoreHandle(settings->m_StationBlockHandle, block.m_Address2);
    block.m_HostTableSize = static_cast<uint16_t>(settings->m_StationBlockCount);
    block.m_Flag2 = ToStoredFlag(settings->m_NetFlag2);
    block.m_HostTableMode = settings->m_HostTableMode;
    const bool known = settings->m_NetSelect == 1 || (settings->m_NetSelect == 2 && !m_layout->hostByteOnOrOff);
    block.m_Select = known ? static_cast<uint8_t>(settings->m_NetSelect) : 0;

    m_HasParamItems = settings->m_TypedSettings.m_Settings.GetSize() != 0 ? 1 : 0;
    if (m_HasParamItems == 1)
    {
        m_ParamItems.Build(settings->m_TypedSettings);
        m_ParamItems.TakeFrom(settings->m_TypedSettings);
    }
    for (int i = 0; i < kHostCount; ++i)
    {
        HostEntry& entry = m_HostTable[i];
        entry = HostEntry();
        entry.m_Address = PackHostAddress(settings->m_HostTexts[i].m_Text);
        entry.m_Port = settings->m_HostTexts[i].m_Port;
        entry.m_Values = settings->m_HostValues[i];
    }
    return 1;
}

int CNetworkBlockRecord::ApplyTo(void* values)
{
    auto* settings = static_cast<ProjectSettings*>(values);
    if (settings == nullptr)
        return 1;
    const NetSettingsBlock& block = m_NetSettingsBlock;
    settings->m_NetEnabled = FromStoredFlag(block.m_Enabled);
    for (int i = 0; i < 6; ++i)
        *NetValue(*settings, i) = block.m_Values[i];
    settings->m_NetFlag1 = FromStoredFlag(block.m_Flag1);
    if (m_layout->repairsCodeByLink)
        RepairCharacterCode(*settings);
    else if (m_converted != 0)
        SetDefaultOptionBits();
    for (int i = 0; i < kBitCount; ++i)
        *NetBit(*settings, i) = static_cast<uint32_t>((block.m_Bits >> i) & 1);
    settings->m_LinkAddressHandle = StoredDeviceAddress::Register(block.m_Address1);
    settings->m_StationBlockHandle = StoredDeviceAddress::Register(block.m_Address2);
    settings->m_NetFlag2 = FromStoredFlag(block.m_Flag2);
    settings->m_HostTableMode = block.m_HostTableMode;
    settings->m_NetSelect = block.m_Select;
    // The size follows the mode, whatever the file holds (the count the page edited is the project's
    // extra settings file's).
    settings->m_StationBlockCount = block.m_HostTableMode == 2 ? 32 : 16;

    if (settings->m_TypedSettings.m_Settings.GetSize() != 0)
        m_ParamItems.ApplyTo(settings->m_TypedSettings);
    else
        m_HasParamItems = 0;
    for (int i = 0; i < kFirstDatabaseHost; ++i)
    {
        settings->m_HostTexts[i].m_Text = HostAddressText(m_HostTable[i].m_Address);
        settings->m_HostTexts[i].m_Port = m_HostTable[i].m_Port;
        settings->m_HostValues[i] = m_HostTable[i].m_Values;
    }
    ApplyDatabaseHosts(*settings);
    return 1;
}

// The hosts from 16 on are the project database's, not the file's: one host text for the network key
// and four values, each read in the radix the database names.
void CNetworkBlockRecord::ApplyDatabaseHosts(ProjectSettings& settings)
{
    HostTextEntry host;
    const bool hasHost = SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_HOST_TEXT,
                                    reinterpret_cast<WPARAM>(&settings.m_NetKeyText),
                                    reinterpret_cast<LPARAM>(&host)) == 1;
    std::array<uint16_t, 4> values = {};
    for (uint32_t k = 1; k <= values.size(); ++k)
    {
        uint32_t radixBuffer = k;
        SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_HOST_VALUE_RADIX, 0, reinterpret_cast<LPARAM>(&radixBuffer));
        const uint8_t radix = static_cast<uint8_t>(radixBuffer & 0xFF);
        CString text;
        text.Format("%u", k);
        if (SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_HOST_VALUE_TEXT, 0, reinterpret_cast<LPARAM>(&text)) != 1 ||
            text.IsEmpty())
            continue;
        const int base = radix == 8 ? 8 : (radix == 10 ? 10 : 16);
        values[k - 1] = static_cast<uint16_t>(strtoul(text, nullptr, base));
    }
    for (int i = kFirstDatabaseHost; i < kHostCount; ++i)
    {
        if (hasHost)
            settings.m_HostTexts[i] = host;
        settings.m_HostValues[i] = values;
    }
}

CNetworkBlockRecord& CNetworkBlockRecord::AssignAll(const CNetworkBlockRecord& other)
{
    AssignBase(other);
    m_NetSettingsBlock = other.m_NetSettingsBlock;
    m_HostTableHead = other.m_HostTableHead;
    m_HostTable = other.m_HostTable;
    m_HasParamItems = other.m_HasParamItems;
    return *this;
}
