/*
 * Puts the operation checks of format 4.10 around the conversion and storage of the word command
 * it derives from. Codes without a layout are refused before the base converts or stores, and a
 * loaded one is checked after the base has read it. Cross references are collected here without
 * calling the base version.
 */
#include "Format410/Records/CWordCommandFileRecord.h"

#include "CCrossRefRegistry.h"
#include "Contracts/Serializer/SerializerTexts.h"
#include "Format410/Records/WordOperationLoadCheck.h"
#include "Records/ScreenObjects/WordCommandRecord.h"

namespace ser410
{
void CWordCommandFileRecord::FromEditorObject(const ScreenObjectRecord& editorRecord)
{
    auto& command = const_cast<WordCommandRecord&>(static_cast<const WordCommandRecord&>(editorRecord));
    if (!m_Form.HasLayoutFor(command.OperationCode()))
    {
        // Set ahead of the refusal, which reports it; the base conversion comes later.
        m_ObjectName = EditorName(editorRecord);
        RefuseRecord(TXT_MSG_SER_UNKNOWN_OPERATION);
    }
    ::CWordCommandFileRecord::FromEditorObject(editorRecord);
}

void CWordCommandFileRecord::Serialize(CArchive& ar)
{
    if (ar.IsStoring() && !m_Form.IsLayout())
        RefuseRecord(TXT_MSG_SER_UNKNOWN_OPERATION);
    ::CWordCommandFileRecord::Serialize(ar);
    CheckLoadedWordOperation(m_Form, ar);
}

BOOL CWordCommandFileRecord::AddCrossReferences(int, CCrossRefRegistry& registry)
{
    m_Form.ForwardAddresses(*this, registry);
    // Checks the far corner: an anchor of 100, 50 gives 120, 70.
    CheckTagRefLimits({m_Anchor[0] + kCommandSize, m_Anchor[1] + kCommandSize}, registry.m_ScreenSummary);
    m_Form.CollectRanges(*this, registry, true, true);
    AddDisplayConditionCrossRefs(registry);
    AddDisplayConditionReference(registry);
    return TRUE;
}
} // namespace ser410
