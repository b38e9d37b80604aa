#include "Format260/Records/CWordCommandFileRecord.h"

#include "Format260/Records/ActionBodies260.h"
#include "Records/ScreenObjects/WordCommandRecord.h"

namespace ser260
{
void CWordCommandFileRecord::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        return; // a 2.60 screen is never written
    ReadCommandHead(ar);
    m_ObjectName.Empty();
    ReadWordOperation(ar, m_Form, m_ObjectComment);
}

uint32_t CWordCommandFileRecord::GetRecordSize() const
{
    return CommandHeadSize() + WordOperationSize(m_Form, m_ObjectComment);
}

void CWordCommandFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    CommandToEditor(editorRecord, static_cast<WordCommandRecord&>(editorRecord).m_Trigger);
}
} // namespace ser260
