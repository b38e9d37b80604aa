#include "Format260/Records/CScreenCommandFileRecord.h"

#include "Format260/Records/ActionBodies260.h"
#include "Records/ScreenObjects/ScreenCommandRecord.h"

namespace ser260
{
void CScreenCommandFileRecord::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        return; // a 2.60 screen is never written
    ReadCommandHead(ar);
    m_ObjectName.Empty();
    ReadScreenChange(ar, m_Change, m_ObjectComment);
}

uint32_t CScreenCommandFileRecord::GetRecordSize() const
{
    return CommandHeadSize() + ScreenChangeSize(m_Change, m_ObjectComment);
}

void CScreenCommandFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    CommandToEditor(editorRecord, static_cast<ScreenCommandRecord&>(editorRecord).m_Trigger);
}
} // namespace ser260
