#include "Format260/Records/CWordButtonFileRecord.h"

#include "Format260/Records/ActionBodies260.h"
#include "Records/ScreenObjects/WordButtonRecord.h"

namespace ser260
{
void CWordButtonFileRecord::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        return; // a 2.60 screen is never written
    ReadButtonHead(ar);
    m_ExtraText.Empty();
    ReadWordOperation(ar, m_Form, m_ObjectComment);
}

uint32_t CWordButtonFileRecord::GetRecordSize() const
{
    return ButtonHeadSize() + WordOperationSize(m_Form, m_ObjectComment);
}

void CWordButtonFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    auto& button = static_cast<WordButtonRecord&>(editorRecord);
    ButtonHeadToEditor(button);
    OperationToEditor(*this, m_Form, button);
}
} // namespace ser260
