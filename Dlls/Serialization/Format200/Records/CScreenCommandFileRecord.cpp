/*
 * Reads a 2.00 screen command and converts it to the editor's command, with the part header where
 * the button has its head and the same screen change behind it.
 */
#include "Format200/Records/CScreenCommandFileRecord.h"

#include "Format230/Records/ActionBodies230.h"
#include "Records/InputsAndDisplays/NumericEditorFields.h"
#include "Records/ScreenObjects/ScreenCommandRecord.h"

namespace ser200
{
void CScreenCommandFileRecord::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        return; // a 2.00 screen is never written
    ReadHeader(ar);
    m_ObjectName.Empty();
    ser230::ReadScreenChange(ar, m_Change, m_ObjectComment);
}

uint32_t CScreenCommandFileRecord::GetRecordSize() const
{
    return HeaderSize() + ser230::ScreenChangeSize(m_Change, m_ObjectComment);
}

void CScreenCommandFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    auto& command = static_cast<ScreenCommandRecord&>(editorRecord);
    CommandPartToEditor(command);
    CommandAreaToEditor(command);
    command.m_TypeCode = kKindCode;
    // The mask is the button's without bits 0 and 10, so kinds 1 to 5 remain.
    m_Change.m_Kinds = kChangeKinds;
    // The zeros stand where the button passes its switch position.
    m_Change.ChangeToEditor(ScreenChangeFields::Of(command), 0, 0);
    NumericEditorFields::HeadFlag(command) = 1;
}
} // namespace ser200
