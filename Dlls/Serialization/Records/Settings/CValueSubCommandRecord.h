// A check value of a command's data frame: the positions it covers, its method (format index), an
// option and its size, as five bytes.
#pragma once
#include "Records/Settings/CSubCommandRecord.h"

class CValueSubCommandRecord : public CSubCommandRecord
{
public:
    static constexpr uint8_t kTypeCode = 2;
    static constexpr int32_t kEditorType = 5;

    CValueSubCommandRecord() { m_SubCommandType = kTypeCode; }

    void Serialize(CArchive& ar) override;
    int GetRecordSize() const override { return 8; }
    void ToEditorObject(int ignored, SubCommand& editor) override;
    int FromEditorObject(int32_t commandKind, const SubCommand& editor) override;
    int GetDataLength() const override { return m_Size; }
    std::unique_ptr<CSubCommandRecord> Clone() const override;
    CValueSubCommandRecord& AssignFrom(const CValueSubCommandRecord& other);

    uint8_t m_First = 1;
    uint8_t m_FormatIndex = 0;
    uint8_t m_OptionCode = 2;
    uint8_t m_Size = 2;
    uint8_t m_Last = 1;
    uint16_t m_Reserved = 0;
};
