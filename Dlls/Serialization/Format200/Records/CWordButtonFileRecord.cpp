/*
 * Reads a 2.00 word button as a button head and a word operation, and converts and registers both
 * parts in that order.
 */
#include "Format200/Records/CWordButtonFileRecord.h"

#include "Records/ScreenObjects/WordButtonRecord.h"

namespace ser200
{
void CWordButtonFileRecord::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        return; // a 2.00 screen is never written
    ReadButtonHead(ar);
    ReadOperation(ar);
}

uint32_t CWordButtonFileRecord::GetRecordSize() const
{
    return ButtonHeadSize() + OperationSize();
}

void CWordButtonFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    auto& button = static_cast<WordButtonRecord&>(editorRecord);
    ButtonKindToEditor(button, kKindCode, FlagValue());
    OperationToEditor(button);
}

BOOL CWordButtonFileRecord::AddCrossReferences(int unused, CCrossRefRegistry& registry)
{
    // Names the button base directly, since the operation layer between them adds its addresses
    // through the separate AddOperationUses.
    CButtonFileRecord<::CWordButtonFileRecord>::AddCrossReferences(unused, registry);
    AddOperationUses(registry);
    return TRUE;
}
} // namespace ser200
