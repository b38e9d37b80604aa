#include "Format260/Records/CScriptCommandFileRecord.h"

#include "Format260/Records/ActionBodies260.h"
#include "Records/ScreenObjects/PartsRecord.h"

namespace ser260
{
void CScriptCommandFileRecord::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        return; // a 2.60 screen is never written
    ReadCommandHead(ar);
    m_ObjectName.Empty();
    ReadKindBlock(ar, m_Kind, m_ObjectComment);
    ar.ReadExact(&m_Script, sizeof m_Script);
}

uint32_t CScriptCommandFileRecord::GetRecordSize() const
{
    return CommandHeadSize() + KindBlockSize(m_ObjectComment) + sizeof m_Script;
}

void CScriptCommandFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    CommandToEditor(editorRecord, static_cast<PartsRecord&>(editorRecord).m_Trigger);
}
} // namespace ser260
