/*
 * Reads a lamp into the later lamp's members: the command head with its condition, then the lamp's
 * blocks and its two texts. Members without a stored counterpart are reset, so the later
 * conversion finds no leftovers in them, and the size is computed from the counts and strings last
 * read.
 */
#include "Format260/Records/CLampFileRecord.h"

#include "Format260/Records/ActionBodies260.h"
#include "Records/ScreenObjects/LampRecord.h"

namespace ser260
{
void CLampFileRecord::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        return; // a 2.60 screen is never written
    ReadCommandHead(ar);
    m_ObjectName.Empty();
    m_ObjectComment.Empty();
    ar.ReadExact(&m_Kind, sizeof m_Kind);
    ReadPaddedString(ar, m_ObjectComment);
    ar.ReadExact(&m_State, sizeof m_State);
    ClearUnusedBytes(m_State.m_StateRef);
    // The counts come from the state block just read. Each list entry takes 4 bytes, so counts of
    // 2 and 1 add 12 to the record size.
    SerializeDesignLists(ar, m_State.m_CountA, m_State.m_CountB);
    ar.ReadExact(&m_Colours, sizeof m_Colours);
    ar.ReadExact(&m_Label, sizeof m_Label);
    m_Label.m_Security = 0;
    m_LabelFontValid = 0;
    m_Label1Text.Empty();
    m_Label2Text.Empty();
    ReadPaddedString(ar, m_Label1Text);
    ReadPaddedString(ar, m_Label2Text);
}

uint32_t CLampFileRecord::GetRecordSize() const
{
    return CommandHeadSize() + sizeof m_Kind + PaddedSize(m_ObjectComment) + sizeof m_State +
           4u * (m_State.m_CountA + m_State.m_CountB) + sizeof m_Colours + sizeof m_Label + PaddedSize(m_Label1Text) +
           PaddedSize(m_Label2Text);
}

void CLampFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    // Passes the trigger of the same editor record, so that an unknown condition kind can be put
    // back once the conversion has run.
    CommandToEditor(editorRecord, static_cast<LampRecord&>(editorRecord).m_Trigger);
}
} // namespace ser260
