/*
 * Converts a byte count item between its stored form, the editor's object and a copy, with the
 * description text made fresh on each conversion to the editor.
 */
#include "Records/Settings/CCountSubCommandRecord.h"

#include "Contracts/Serializer/SerializerTexts.h"

namespace
{
constexpr UINT kCountDescription = TXT_MSG_SER_UC_BYTE_COUNT;
}

void CCountSubCommandRecord::Serialize(CArchive& ar)
{
    // The base part comes first in both directions, and the fields after it must keep one order
    // for store and load.
    CSubCommandRecord::Serialize(ar);
    if (ar.IsStoring())
        ar << m_Count << m_Reserved;
    else
        ar >> m_Count >> m_Reserved;
}

void CCountSubCommandRecord::ToEditorObject(int, SubCommand& editor)
{
    auto& count = static_cast<ByteCountSubCommand&>(editor);
    count.m_Kind = kEditorType;
    count.m_ByteCount = m_Count;
    CString description;
    description.Format(MessageText(kCountDescription), static_cast<int>(m_Count));
    count.m_DescriptionText = description;
}

int CCountSubCommandRecord::FromEditorObject(int32_t, const SubCommand& editor)
{
    // The stored field is one byte wide, so it holds counts of 0 to 255; m_Reserved keeps its
    // loaded value.
    m_Count = static_cast<uint8_t>(static_cast<const ByteCountSubCommand&>(editor).m_ByteCount);
    return 1;
}

std::unique_ptr<CSubCommandRecord> CCountSubCommandRecord::Clone() const
{
    auto copy = std::make_unique<CCountSubCommandRecord>();
    copy->m_Count = m_Count;
    copy->m_Reserved = m_Reserved;
    return copy;
}
