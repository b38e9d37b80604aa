/*
 * Reads a 2.60 screen button as a button head followed by a screen-change block with its comment,
 * and converts both through shared helpers.
 */
#include "Format260/Records/CScreenButtonFileRecord.h"

#include "FormatProfile.h"
#include "Format260/Records/ActionBodies260.h"
#include "Records/ScreenObjects/ScreenButtonRecord.h"

namespace ser260
{
void CScreenButtonFileRecord::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        return; // a 2.60 screen is never written
    ReadButtonHead(ar);
    m_ExtraText.Empty();
    ReadScreenChange(ar, m_Change, m_ObjectComment);
}

uint32_t CScreenButtonFileRecord::GetRecordSize() const
{
    return ButtonHeadSize() + ScreenChangeSize(m_Change, m_ObjectComment);
}

void CScreenButtonFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    auto& button = static_cast<ScreenButtonRecord&>(editorRecord);
    ButtonHeadToEditor(button);
    // The kinds are bounded by the active profile's record fields before ChangeToEditor uses them,
    // so this call has to stay ahead of it.
    m_Change.BoundKinds(Profile().recordFields);
    ChangeToEditor(*this, m_Change, button);
}
} // namespace ser260
