/*
 * Reads the button head and then the action tail, and turns the tail's code into the editor's key
 * code.
 */
#include "Format200/Records/CKeyButtonFileRecord.h"

#include "Records/ScreenObjects/KeyButtonRecord.h"

namespace ser200
{
void CKeyButtonFileRecord::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        return; // a 2.00 screen is never written
    ReadButtonHead(ar);
    // The tail fills only the comment, so a name left from an earlier use of the object is cleared
    // here.
    m_ObjectName.Empty();
    m_Tail.Read(ar, m_ObjectComment);
}

uint32_t CKeyButtonFileRecord::GetRecordSize() const
{
    return ButtonHeadSize() + ActionTail200::Size(m_ObjectComment);
}

void CKeyButtonFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    auto& button = static_cast<KeyButtonRecord&>(editorRecord);
    ButtonKindToEditor(button, kKindCode, m_Tail.m_Kind.m_FlagValue);
    button.KeyCode() = KeyOperationForm::MapKeyCode(m_Tail.m_Action.m_Code);
    button.KeyTarget() = kKeyFlag;
}
} // namespace ser200
