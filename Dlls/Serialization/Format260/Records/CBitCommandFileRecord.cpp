#include "Format260/Records/CBitCommandFileRecord.h"

#include "Format260/Records/ActionBodies260.h"
#include "Records/ScreenObjects/BitCommandRecord.h"

namespace ser260
{
void CBitCommandFileRecord::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        return; // a 2.60 screen is never written
    ReadCommandHead(ar);
    m_ObjectName.Empty();
    ReadBitOperation(ar, m_Form, m_ObjectComment, m_KeptWord);
}

uint32_t CBitCommandFileRecord::GetRecordSize() const
{
    return CommandHeadSize() + BitOperationSize(m_Form, m_ObjectComment);
}

void CBitCommandFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    CommandToEditor(editorRecord, static_cast<BitCommandRecord&>(editorRecord).m_Trigger);
}
} // namespace ser260
