// A fixed character string of a command's data frame (the editor's text sub-command).
#pragma once
#include "Records/Settings/CSubCommandRecord.h"

class CCharKeySubCommandRecord : public CSubCommandRecord
{
public:
    static constexpr uint8_t kTypeCode = 0;
    static constexpr uint8_t kSubKind = 0;
    static constexpr int32_t kEditorType = 0;

    CCharKeySubCommandRecord() { m_SubCommandType = kTypeCode; }

    void Serialize(CArchive& ar) override;
    int GetRecordSize() const override { return static_cast<int>(8 + PaddedLength(m_TextLength)); }
    void ToEditorObject(int ignored, SubCommand& editor) override;
    int FromEditorObject(int32_t commandKind, const SubCommand& editor) override;
    int GetDataLength() const override { return m_TextLength; }
    std::unique_ptr<CSubCommandRecord> Clone() const override;
    CCharKeySubCommandRecord& AssignFrom(const CCharKeySubCommandRecord& other);

    uint8_t m_SubCommandKind = kSubKind;
    uint16_t m_RecordSize = 0;
    uint16_t m_TextLength = 0;
    uint16_t m_Reserved = 0;
    CString m_Text;
};
