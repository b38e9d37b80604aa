#include "Format260/Records/CBitButtonFileRecord.h"

#include "Format260/Records/ActionBodies260.h"
#include "Records/ButtonsAndCommands/CBitButtonFileRecord.h"
#include "Records/ScreenObjects/BitButtonRecord.h"

namespace ser260
{
void CBitButtonFileRecord::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        return; // a 2.60 screen is never written
    ReadButtonHead(ar);
    m_ExtraText.Empty();
    ReadBitOperation(ar, m_Form, m_ObjectComment, m_ActionWord);
}

uint32_t CBitButtonFileRecord::GetRecordSize() const
{
    return ButtonHeadSize() + BitOperationSize(m_Form, m_ObjectComment);
}

void CBitButtonFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    auto& button = static_cast<BitButtonRecord&>(editorRecord);
    ButtonHeadToEditor(button);
    ::CBitButtonFileRecord::OperationToEditor(*this, m_Form, button);
}

BOOL CBitButtonFileRecord::ButtonCrossReferences(int unused, CCrossRefRegistry& registry)
{
    const BOOL result = ser410::CBitButtonFileRecord::AddCrossReferences(unused, registry);
    CollectOwnAddressRange(registry);
    return result;
}
} // namespace ser260
