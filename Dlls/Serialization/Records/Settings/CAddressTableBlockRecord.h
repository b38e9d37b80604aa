// The sub-host block of the communication settings file: the sub-host type, two option bytes,
// three option flags, two device addresses and, for a project with a sub-host, the table of its
// 64 sub-host addresses. The table is written only when the type is not 0, and the size counts it
// on the same condition, so the blocks after this one stand where the size says.
#pragma once
#include <array>
#include <cstdint>

#include "Contracts/Serializer/SerializerTexts.h"
#include "Records/PartBases/PartRecordBlocks.h"
#include "Records/Settings/CStoredSettingRecord.h"

#pragma pack(push, 1)
struct SubHostHead
{
    int32_t m_SubHostType = 0; // 0 none, 7 or 28
    uint8_t m_SubHostByte1 = 0;
    uint8_t m_SubHostByte2 = 0;
    uint8_t m_SubHostBits = 0; // bits 0-2 the three flags
    uint8_t m_Unused = 0;
    UsedTagEntry m_SubHostAddress1;
    UsedTagEntry m_SubHostAddress2;
};
#pragma pack(pop)
static_assert(sizeof(SubHostHead) == 24, "SubHostHead layout");

class ProjectSettings;

class CAddressTableBlockRecord : public CStoredSettingRecord
{
public:
    static constexpr int kTableSize = 64;
    // The port use whose presence gives the project a sub-host.
    static constexpr int32_t kSubHostUse = 256;

    CAddressTableBlockRecord();
    CAddressTableBlockRecord(const CAddressTableBlockRecord& other) : CStoredSettingRecord(other)
    {
        AssignAll(other);
    }

    int Serialize(CArchive& ar, void* values) override;
    int AddCrossReferences(const CString&, CCrossRefRegistry&) override { return 1; }
    int GetSize() override;
    int ApplyTo(void* values) override;
    int TakeFrom(void* values) override;
    CAddressTableBlockRecord& AssignAll(const CAddressTableBlockRecord& other);

    static UsedTagEntry UnusedEntry();
    static bool HasSubHostPort(const ProjectSettings& settings);

    SubHostHead m_Head;
    std::array<UsedTagEntry, kTableSize> m_SubHostTable;

private:
    void TakeSubHost(const ProjectSettings& settings);
    void ApplySubHostTable(ProjectSettings& settings) const;
    static void OpenSubHostDevices(int32_t selection);

    // The type texts of the two sub-host selections, as the project database names their files.
    static constexpr UINT kFirstSubHostTypeText = TXT_MSG_SER_SUBHOST_TYPE_0;
    static constexpr UINT kSecondSubHostTypeText = TXT_MSG_SER_SUBHOST_TYPE_1;
};
