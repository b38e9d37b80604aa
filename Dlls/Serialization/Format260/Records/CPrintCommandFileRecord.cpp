/*
 * Reads a 2.60 print command as head, kind block with comment, and print block, then passes the
 * conversion to the shared command helper.
 */
#include "Format260/Records/CPrintCommandFileRecord.h"

#include "Format260/Records/ActionBodies260.h"
#include "Records/ScreenObjects/PrintCommandRecord.h"

namespace ser260
{
void CPrintCommandFileRecord::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        return; // a 2.60 screen is never written
    ReadCommandHead(ar);
    m_ObjectName.Empty();
    ReadKindBlock(ar, m_Kind, m_ObjectComment);
    ar.ReadExact(&m_Print, sizeof m_Print);
}

uint32_t CPrintCommandFileRecord::GetRecordSize() const
{
    return CommandHeadSize() + KindBlockSize(m_ObjectComment) + sizeof m_Print;
}

void CPrintCommandFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    // The cast is unchecked, so the caller must pass a PrintCommandRecord; the helper gets its
    // trigger separately.
    CommandToEditor(editorRecord, static_cast<PrintCommandRecord&>(editorRecord).m_Trigger);
}
} // namespace ser260
