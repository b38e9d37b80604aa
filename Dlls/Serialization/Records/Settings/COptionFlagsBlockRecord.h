// The O/I link block of the communication settings file: the panel's station number on the link (0
// as master, 1 to 15 as slave) and which of the stations 1 to 15 a master links, packed into four
// bytes. The O/I link page edits both; the file is the one place they are kept.
#pragma once
#include <cstdint>

#include "Records/Settings/CStoredSettingRecord.h"

#pragma pack(push, 1)
struct OptionFlagsBlock
{
    uint8_t m_Code = 0; // the O/I link role, 0-15
    uint8_t m_Reserved = 0;
    uint16_t m_Flags = 0; // bit i is station i's switch; bit 0 stays 0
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
