// The byte count of a command's data frame: one count byte.
#pragma once
#include "Records/Settings/CSubCommandRecord.h"

class CCountSubCommandRecord : public CSubCommandRecord
{
public:
    // The stored type code and the editor's kind are separate numbers: the constructor sets the
    // first in the record, ToEditorObject the second in the editor's object.
    static constexpr uint8_t kTypeCode = 5;
    static constexpr int32_t kEditorType = 6;

    CCountSubCommandRecord() { m_SubCommandType = kTypeCode; }

    void Serialize(CArchive& ar) override;
    // One byte of the base part, one of the count and two reserved.
    int GetRecordSize() const override { return 4; }
    void ToEditorObject(int ignored, SubCommand& editor) override;
    int FromEditorObject(int32_t commandKind, const SubCommand& editor) override;
    int GetDataLength() const override { return m_Count; }
    std::unique_ptr<CSubCommandRecord> Clone() const override;

    uint8_t m_Count = 1;
    uint16_t m_Reserved = 0;
};
