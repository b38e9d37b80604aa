#include "Format420/Records/CPrintButtonFileRecord.h"

#include "Records/PartBases/FixedBlockExchange.h"

using namespace FixedBlockExchange;

namespace ser420
{
void CPrintButtonFileRecord::Serialize(CArchive& ar)
{
    ser410::CButtonFileRecord::Serialize(ar);
    Exchange(ar, &m_Kind, sizeof m_Kind);
    if (!ar.IsStoring())
        m_ExtraText.Empty();
    ExchangePaddedString(ar, m_ExtraText);
    // The second text is stored empty; a load reads and drops it.
    CString dropped;
    ExchangePaddedString(ar, dropped);
    Exchange(ar, &m_Print, sizeof m_Print);
}

uint32_t CPrintButtonFileRecord::GetRecordSize() const
{
    return ser410::CButtonFileRecord::GetRecordSize() + sizeof m_Kind + PaddedSize(m_ExtraText) +
           PaddedSize(CString()) + sizeof m_Print;
}

void CPrintButtonFileRecord::FromEditorObject(const ScreenObjectRecord& editorRecord)
{
    const CString comment = m_ObjectComment;
    ser410::CPrintButtonFileRecord::FromEditorObject(editorRecord);
    m_ObjectComment = comment;
    SetOperationLength();
}

void CPrintButtonFileRecord::SetOperationLength()
{
    m_Kind.m_Head.m_Length = StoredBlockLength(sizeof m_Kind + PaddedSize(m_ExtraText) + PaddedSize(CString()));
}
} // namespace ser420
