/*
 * Reads a format-2.00 bit command, converts it into the editor's command record and reports its
 * two address uses, all from the members Serialize fills.
 */
#include "Format200/Records/CBitCommandFileRecord.h"

#include "Records/ScreenObjects/BitCommandRecord.h"

namespace ser200
{
void CBitCommandFileRecord::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        return; // a 2.00 screen is never written
    ReadHeader(ar);
    m_ObjectName.Empty();
    m_Tail.Read(ar, m_ObjectComment);
}

uint32_t CBitCommandFileRecord::GetRecordSize() const
{
    // Counts the parts Serialize reads; HeaderSize() is virtual like ReadHeader, so a format
    // overriding both keeps size and read in step.
    return HeaderSize() + ActionTail200::Size(m_ObjectComment);
}

void CBitCommandFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    auto& command = static_cast<BitCommandRecord&>(editorRecord);
    CommandPartToEditor(command);
    // Fixed area: an anchor at 100, 50 ends at 120, 70.
    CommandAreaToEditor(command);
    command.m_TypeCode = kKindCode;
    command.OperationCode() = m_Tail.BitAction(command.OperationCode(), false);
    command.OperationAddress() = RegisterTagRef(m_Tail.m_Address);
}

BOOL CBitCommandFileRecord::AddCrossReferences(int unused, CCrossRefRegistry& registry)
{
    CCommandFileRecord<::CBitCommandFileRecord>::AddCrossReferences(unused, registry);
    AddAddressUse(registry, m_Tail.m_Address);
    return TRUE;
}
} // namespace ser200
