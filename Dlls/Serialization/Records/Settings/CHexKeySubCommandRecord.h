// A fixed byte string of a command's data frame, entered as hex text (two digits a byte). A load
// gives the hex text and keeps the bytes read, so the record's size holds after a load as after an
// edit.
#pragma once
#include "Records/Settings/CSubCommandRecord.h"

class CHexKeySubCommandRecord : public CSubCommandRecord
{
public:
    static constexpr uint8_t kTypeCode = 0;
    static constexpr uint8_t kSubKind = 1;
    static constexpr int32_t kEditorType = 1;

    CHexKeySubCommandRecord() { m_SubCommandType = kTypeCode; }

    void Serialize(CArchive& ar) override;
    int GetRecordSize() const override { return 8 + m_Data.GetLength(); }
    void ToEditorObject(int ignored, SubCommand& editor) override;
    int FromEditorObject(int32_t commandKind, const SubCommand& editor) override;
    int GetDataLength() const override { return static_cast<int>(HexByteCount(m_HexText)); }
    std::unique_ptr<CSubCommandRecord> Clone() const override;
    CHexKeySubCommandRecord& AssignFrom(const CHexKeySubCommandRecord& other);

    // The hex text as the editor shows it: each byte's two digits between single quotes.
    static CString Description(const CString& hexText);

    uint8_t m_SubCommandKind = kSubKind;
    uint16_t m_RecordSize = 0;
    uint16_t m_ByteCount = 0;
    uint16_t m_Reserved = 0;
    CString m_HexText;
    CString m_Data; // the bytes and their 1 to 4 zero bytes
};
