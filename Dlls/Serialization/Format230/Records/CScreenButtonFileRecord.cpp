#include "Format230/Records/CScreenButtonFileRecord.h"

#include "Format230/Records/ActionBodies230.h"

namespace ser230
{
void CScreenButtonFileRecord::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        return; // a 2.30 screen is never written
    ReadButtonHead(ar);
    m_ExtraText.Empty();
    ReadScreenChange(ar, m_Change, m_ObjectComment, ChangeStoresAddress());
}

uint32_t CScreenButtonFileRecord::GetRecordSize() const
{
    return ButtonHeadSize() + ScreenChangeSize(m_Change, m_ObjectComment, ChangeStoresAddress());
}
} // namespace ser230
