/*
 * Keeps a hex key item as the editor's hex text and as the bytes stored in the file. A load
 * rebuilds the text from the bytes, and an edit rebuilds the bytes from the text, so the two must
 * be changed together.
 */
#include "Records/Settings/CHexKeySubCommandRecord.h"

void CHexKeySubCommandRecord::Serialize(CArchive& ar)
{
    CSubCommandRecord::Serialize(ar);
    if (ar.IsStoring())
    {
        ar << m_SubCommandKind << m_RecordSize << m_ByteCount << m_Reserved;
        // The load reads PaddedLength(m_ByteCount) bytes, so m_Data must have exactly that length
        // here.
        ar.Write(static_cast<LPCSTR>(m_Data), static_cast<UINT>(m_Data.GetLength()));
        return;
    }
    ar >> m_RecordSize >> m_ByteCount >> m_Reserved;
    const UINT stored = PaddedLength(m_ByteCount);
    char* buffer = m_Data.GetBufferSetLength(static_cast<int>(stored));
    ar.ReadExact(buffer, stored);
    // The length is given because the data may contain zero bytes, at which a plain ReleaseBuffer
    // would cut it.
    m_Data.ReleaseBuffer(static_cast<int>(stored));
    // Left drops the padding, which must not show up as typed digits.
    m_HexText = BytesToHexText(m_Data.Left(m_ByteCount));
}

CString CHexKeySubCommandRecord::Description(const CString& hexText)
{
    const CString even = EvenHexText(hexText);
    CString description;
    // Takes two digits at a time: 0A1B becomes '0A' '1B' with a space after each pair.
    for (int i = 0; i + 1 < even.GetLength(); i += 2)
        description += "'" + even.Mid(i, 2) + "' ";
    return description;
}

void CHexKeySubCommandRecord::ToEditorObject(int, SubCommand& editor)
{
    auto& hex = static_cast<HexSubCommand&>(editor);
    hex.m_Kind = kEditorType;
    hex.m_HexText = m_HexText;
    hex.m_DescriptionText = Description(m_HexText);
}

int CHexKeySubCommandRecord::FromEditorObject(int32_t, const SubCommand& editor)
{
    m_HexText = static_cast<const HexSubCommand&>(editor).m_HexText;
    m_Data = HexTextToBytes(m_HexText);
    m_RecordSize = static_cast<uint16_t>(GetRecordSize());
    m_ByteCount = static_cast<uint16_t>(HexByteCount(m_HexText));
    return 1;
}

std::unique_ptr<CSubCommandRecord> CHexKeySubCommandRecord::Clone() const
{
    auto copy = std::make_unique<CHexKeySubCommandRecord>();
    copy->AssignFrom(*this);
    return copy;
}

CHexKeySubCommandRecord& CHexKeySubCommandRecord::AssignFrom(const CHexKeySubCommandRecord& other)
{
    m_SubCommandType = kTypeCode;
    m_SubCommandKind = other.m_SubCommandKind;
    m_RecordSize = other.m_RecordSize;
    m_ByteCount = other.m_ByteCount;
    m_Reserved = other.m_Reserved;
    m_HexText = other.m_HexText;
    m_Data = other.m_Data;
    return *this;
}
