// The network block of the communication settings file: the project's network options, two device
// addresses, the host table size and mode, the 32-byte parameter block and a table of 32 hosts (an
// IPv4 address, a port and four values each). The file of an older model holds a 12-byte option
// block, which a load spreads into the full one; a save always writes the full layout.
#pragma once
#include <array>
#include <cstdint>

#include "Records/PartBases/PartRecordBlocks.h"
#include "Records/Settings/CCommSettingsDirectory.h"
#include "Records/Settings/CParamItemBlock.h"
#include "Records/Settings/CStoredSettingRecord.h"

class ProjectSettings;

#pragma pack(push, 1)
struct NetSettingsBlock
{
    uint8_t m_Enabled = 0;
    std::array<uint8_t, 6> m_Values = {}; // NetValue1 to NetValue6, low bytes
    uint8_t m_Flag1 = 0;
    uint8_t m_Bits = 0; // bits 0-3: NetBit1 to NetBit4
    uint8_t m_Reserved9[15] = {};
    UsedTagEntry m_Address1;
    UsedTagEntry m_Address2;
    uint16_t m_HostTableSize = 0;
    uint8_t m_Reserved42[6] = {};
    uint8_t m_Flag2 = 0;
    uint8_t m_HostTableMode = 0;
    uint8_t m_Select = 0;
    uint8_t m_Reserved51 = 0;
};

struct HostEntry
{
    uint32_t m_Address = 0; // byte 0 is the first number of the dotted text
    uint16_t m_Port = 0;
    uint16_t m_Reserved = 0;
    std::array<uint16_t, 4> m_Values = {};
};
#pragma pack(pop)
static_assert(sizeof(NetSettingsBlock) == 52, "NetSettingsBlock layout");
static_assert(sizeof(HostEntry) == 16, "HostEntry layout");

// How a format stores the block's options: the full block, or in every file the 12-byte block of an
// older model (a load spreads it into the full one).
struct NetworkBlockLayout
{
    int32_t optionBytes;
    int32_t storedHosts = 32; // the node entries the file keeps, the first of the table
    // A read repairs the character code by the link kind's acceptable codes (a repair-marked record, or
    // one of the faulty versions of model 36), instead of resetting the code of every marked record.
    bool repairsCodeByLink = false;
    // The host-interface byte a write stores: 1 for the word 1, else 0 (instead of the values 1 and 2).
    bool hostByteOnOrOff = false;
    // The four words before the node table; a record of the eight option bytes alone has none.
    bool storesHostTableHead = true;
    // The bytes a node entry keeps: the whole entry, or (format 2.90) its address and number alone.
    int32_t hostEntryBytes = static_cast<int32_t>(sizeof(HostEntry));
};

class CNetworkBlockRecord : public CStoredSettingRecord
{
public:
    static constexpr int kHostCount = 32;
    static constexpr int kOldBlockSize = 12;
    static constexpr int kRecordSize = 52 + CParamItemBlock::kBlockSize + 8 + kHostCount * 16;
    static constexpr int kShortRecordSize = kOldBlockSize + CParamItemBlock::kBlockSize + 8 + kHostCount * 16;

    CNetworkBlockRecord() = default;
    // The parameter items are made anew from the settings; a copy does not carry them.
    CNetworkBlockRecord(const CNetworkBlockRecord& other) : CStoredSettingRecord(other) { AssignAll(other); }

    // values: the project settings, whose model chooses the layout of a load and whose parameter
    // list gives the items of the parameter block.
    int Serialize(CArchive& ar, void* values) override;
    int AddCrossReferences(const CString&, CCrossRefRegistry&) override { return 1; }
    static const NetworkBlockLayout kFullLayout;  // 52 bytes; an older model's file still loads short
    static const NetworkBlockLayout kShortLayout; // 12 bytes, loaded and stored so (format 4.10)
    static const NetworkBlockLayout kShort16Layout; // the same with 16 node entries (format 3.30)
    static const NetworkBlockLayout kLayout450;     // the full block, the code repair and host byte of 4.50
    // The host link of format 2.70: the first eight option bytes and the parameter block alone.
    static const NetworkBlockLayout kHostLink270;
    // Format 2.90: the 12-byte options, the parameter block and 16 node entries of 8 bytes (172 bytes).
    static const NetworkBlockLayout kLayout290;

    // The short record of a layout that keeps fewer node entries is shorter by theirs.
    int GetSize() override
    {
        return m_layout->optionBytes + CParamItemBlock::kBlockSize + (m_layout->storesHostTableHead ? 8 : 0) +
               m_layout->storedHosts * m_layout->hostEntryBytes;
    }
    void SetLayout(const NetworkBlockLayout& layout) { m_layout = &layout; }
    // Which projects' files hold the older model's 12-byte options: the format's rule.
    void SetOlderModels(const CCommSettingsDirectory::OlderModelRule& rule) { m_olderModels = &rule; }
    int ApplyTo(void* values) override;
    int TakeFrom(void* values) override;
    CNetworkBlockRecord& AssignAll(const CNetworkBlockRecord& other);

    // "a.b.c.d" packed with a in byte 0; a missing or unreadable number counts 0.
    static uint32_t PackHostAddress(const CString& text);
    static CString HostAddressText(uint32_t address);

    NetSettingsBlock m_NetSettingsBlock;
    std::array<uint16_t, 4> m_HostTableHead = {0, 16, 16, 0};
    std::array<HostEntry, kHostCount> m_HostTable = {};
    int32_t m_HasParamItems = 1;

private:
    int LoadOptions(CArchive& ar, const ProjectSettings* settings);
    void CheckOptionBits(const ProjectSettings* settings);
    int SerializeParamBlock(CArchive& ar, const ProjectSettings* settings);
    void SetDefaultOptionBits() { m_NetSettingsBlock.m_Bits = 0x06; }
    static void ApplyDatabaseHosts(ProjectSettings& settings);
    bool IsShortLayout() const { return m_layout->optionBytes < static_cast<int32_t>(sizeof(NetSettingsBlock)); }
    bool IsOlderModel(const ProjectSettings* settings) const;
    // The code repair of the layout's rule, before the conversions into the settings.
    void RepairCharacterCode(const ProjectSettings& settings);

    CParamItemBlock m_ParamItems;
    const NetworkBlockLayout* m_layout = &kFullLayout;
    const CCommSettingsDirectory::OlderModelRule* m_olderModels = &CCommSettingsDirectory::kOlderModels470;
};
