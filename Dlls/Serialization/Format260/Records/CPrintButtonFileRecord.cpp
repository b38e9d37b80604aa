/*
 * Reads a 2.60 print button and fills its editor object, using the shared button helpers for the
 * head and the mode and PrintBlockForm for the print options. The size adds up the same three
 * pieces that the load reads, so a change to one must be made in the other.
 */
#include "Format260/Records/CPrintButtonFileRecord.h"

#include "Format260/Records/ActionBodies260.h"
#include "Records/ButtonsAndCommands/PrintBlockForm.h"
#include "Records/InputsAndDisplays/NumericEditorFields.h"
#include "Records/ScreenObjects/PrintButtonRecord.h"

namespace ser260
{
void CPrintButtonFileRecord::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        return; // a 2.60 screen is never written
    ReadButtonHead(ar);
    m_ExtraText.Empty();
    ReadKindBlock(ar, m_Kind, m_ObjectComment);
    ar.ReadExact(&m_Print, sizeof m_Print);
}

uint32_t CPrintButtonFileRecord::GetRecordSize() const
{
    return ButtonHeadSize() + KindBlockSize(m_ObjectComment) + sizeof m_Print;
}

void CPrintButtonFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    auto& button = static_cast<PrintButtonRecord&>(editorRecord);
    ButtonHeadToEditor(button);
    button.m_TypeCode = kKindCode;
    // Only a stored 1 sets the flag; any other value clears it.
    NumericEditorFields::HeadFlag(button) = m_Kind.m_CommentFlag == 1 ? 1 : 0;
    PrintBlockForm::ToEditor(m_Print, {button.PrintMode(), button.FirstPrintOption(), button.SecondPrintOption()});
    button.m_ButtonMode = ButtonModeToEditor();
}
} // namespace ser260
