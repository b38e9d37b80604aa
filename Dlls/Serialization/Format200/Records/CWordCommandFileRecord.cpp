/*
 * Reads a 2.00 word command as a part header and a word operation; size, conversion and cross
 * references handle the same two parts in turn.
 */
#include "Format200/Records/CWordCommandFileRecord.h"

#include "Records/ScreenObjects/WordCommandRecord.h"

namespace ser200
{
void CWordCommandFileRecord::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        return; // a 2.00 screen is never written
    ReadHeader(ar);
    ReadOperation(ar);
}

uint32_t CWordCommandFileRecord::GetRecordSize() const
{
    return HeaderSize() + OperationSize();
}

void CWordCommandFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    auto& command = static_cast<WordCommandRecord&>(editorRecord);
    CommandPartToEditor(command);
    CommandAreaToEditor(command);
    // Assigned after the shared part and area calls, so this kind code stands whatever they set.
    command.m_TypeCode = kKindCode;
    OperationToEditor(command);
}

BOOL CWordCommandFileRecord::AddCrossReferences(int unused, CCrossRefRegistry& registry)
{
    CCommandFileRecord<::CWordCommandFileRecord>::AddCrossReferences(unused, registry);
    AddOperationUses(registry);
    return TRUE;
}
} // namespace ser200
