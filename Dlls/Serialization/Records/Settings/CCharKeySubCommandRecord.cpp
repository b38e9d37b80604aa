#include "Records/Settings/CCharKeySubCommandRecord.h"

#include "Records/SideFileRecords/PaddedText.h"

void CCharKeySubCommandRecord::Serialize(CArchive& ar)
{
    CSubCommandRecord::Serialize(ar);
    if (ar.IsStoring())
    {
        ar << m_SubCommandKind << m_RecordSize << m_TextLength << m_Reserved;
        PaddedText::Store(ar, m_Text);
        return;
    }
    ar >> m_RecordSize >> m_TextLength >> m_Reserved;
    m_Text = PaddedText::Load(ar);
}

void CCharKeySubCommandRecord::ToEditorObject(int, SubCommand& editor)
{
    auto& text = static_cast<TextSubCommand&>(editor);
    text.m_Kind = kEditorType;
    text.m_Text = m_Text;
    text.m_DescriptionText = "\"" + m_Text + "\"";
}

int CCharKeySubCommandRecord::FromEditorObject(int32_t, const SubCommand& editor)
{
    m_Text = static_cast<const TextSubCommand&>(editor).m_Text;
    m_TextLength = static_cast<uint16_t>(m_Text.GetLength());
    m_RecordSize = static_cast<uint16_t>(GetRecordSize());
    return 1;
}

std::unique_ptr<CSubCommandRecord> CCharKeySubCommandRecord::Clone() const
{
    auto copy = std::make_unique<CCharKeySubCommandRecord>();
    copy->AssignFrom(*this);
    return copy;
}

CCharKeySubCommandRecord& CCharKeySubCommandRecord::AssignFrom(const CCharKeySubCommandRecord& other)
{
    m_SubCommandType = kTypeCode;
    m_SubCommandKind = other.m_SubCommandKind;
    m_RecordSize = other.m_RecordSize;
    m_TextLength = other.m_TextLength;
    m_Reserved = other.m_Reserved;
    m_Text = other.m_Text;
    return *this;
}
