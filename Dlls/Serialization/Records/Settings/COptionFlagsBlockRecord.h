// The option block of the communication settings file: the project's option code and its fifteen
// option flags, packed into four bytes.
#pragma once
#include <cstdint>

#include "Records/Settings/CStoredSettingRecord.h"

#pragma pack(push, 1)
struct OptionFlagsBlock
{
    uint8_t m_Code = 0; // 0-15
    uint8_t m_Reserved = 0;
    uint16_t m_Flags = 0; // bit i is OptionFlag i; bit 0 stays 0
};
#pragma pack(pop)
static_assert(sizeof(OptionFlagsBlock) == 4, "OptionFlagsBlock layout");

class COptionFlagsBlockRecord : public CStoredSettingRecord
{
public:
    COptionFlagsBlockRecord() = default;
    COptionFlagsBlockRecord(const COptionFlagsBlockRecord& other) : CStoredSettingRecord(other)
    {
        AssignAll(other);
    }

    int Serialize(CArchive& ar, void* values) override;
    int AddCrossReferences(const CString&, CCrossRefRegistry&) override { return 1; }
    int GetSize() override { return sizeof(OptionFlagsBlock); }
    int ApplyTo(void* values) override;
    int TakeFrom(void* values) override;
    COptionFlagsBlockRecord& AssignAll(const COptionFlagsBlockRecord& other);

    static constexpr int kFlagCount = 15;
    OptionFlagsBlock m_OptionFlagsBlock;
};
