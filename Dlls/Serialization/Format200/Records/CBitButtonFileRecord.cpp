/*
 * Reads a format-2.00 bit button, converts it into the editor's button record and reports its
 * address uses. Conversion and references draw on the members Serialize fills, so the read comes
 * first.
 */
#include "Format200/Records/CBitButtonFileRecord.h"

#include "Records/ScreenObjects/BitButtonRecord.h"

namespace ser200
{
void CBitButtonFileRecord::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        return; // a 2.00 screen is never written
    ReadButtonHead(ar);
    m_ObjectName.Empty();
    m_Tail.Read(ar, m_ObjectComment);
}

uint32_t CBitButtonFileRecord::GetRecordSize() const
{
    return ButtonHeadSize() + ActionTail200::Size(m_ObjectComment);
}

void CBitButtonFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    auto& button = static_cast<BitButtonRecord&>(editorRecord);
    ButtonKindToEditor(button, kKindCode, m_Tail.m_Kind.m_FlagValue);
    // The mask tests one bit: flags 0x05 pass true, 0x03 pass false. The record's present code
    // goes in too, so it must be read before the assignment.
    button.OperationCode() =
        m_Tail.BitAction(button.OperationCode(), (m_ButtonHeader.m_Flags & kPressedModeFlag) != 0);
    button.OperationAddress() = RegisterTagRef(m_Tail.m_Address);
}

BOOL CBitButtonFileRecord::AddCrossReferences(int unused, CCrossRefRegistry& registry)
{
    CButtonFileRecord<::CBitButtonFileRecord>::AddCrossReferences(unused, registry);
    AddAddressUse(registry, m_Tail.m_Address);
    return TRUE;
}
} // namespace ser200
