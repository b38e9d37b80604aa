/*
 * Reads a 2.00 screen button and hands it to the editor; the size adds up the same two parts
 * Serialize reads, the button head and the screen change.
 */
#include "Format200/Records/CScreenButtonFileRecord.h"

#include "Format230/Records/ActionBodies230.h"
#include "Records/ScreenObjects/ScreenButtonRecord.h"

namespace ser200
{
void CScreenButtonFileRecord::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        return; // a 2.00 screen is never written
    ReadButtonHead(ar);
    // The screen change is given only the comment to fill, so the name is left empty here.
    m_ObjectName.Empty();
    ser230::ReadScreenChange(ar, m_Change, m_ObjectComment);
}

uint32_t CScreenButtonFileRecord::GetRecordSize() const
{
    return ButtonHeadSize() + ser230::ScreenChangeSize(m_Change, m_ObjectComment);
}

void CScreenButtonFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    auto& button = static_cast<ScreenButtonRecord&>(editorRecord);
    ButtonKindToEditor(button, kKindCode, m_Change.m_Head.m_PartModeFlag);
    // Set before the conversion, which runs on this same m_Change.
    m_Change.m_Kinds = kChangeKinds;
    m_Change.ChangeToEditor(ScreenChangeFields::Of(button), m_ButtonHeader.m_SwitchX,
                            m_ButtonHeader.m_SwitchY);
}
} // namespace ser200
