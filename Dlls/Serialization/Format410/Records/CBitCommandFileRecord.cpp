#include "Format410/Records/CBitCommandFileRecord.h"

#include "CCrossRefRegistry.h"
#include "Contracts/Serializer/SerializerTexts.h"
#include "Format410/Records/BitOperationSteps.h"
#include "Records/ScreenObjects/BitCommandRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"

namespace ser410
{
namespace
{
BitCommandRecord& AsBitCommand(const ScreenObjectRecord& editorRecord)
{
    return const_cast<BitCommandRecord&>(static_cast<const BitCommandRecord&>(editorRecord));
}
} // namespace

void CBitCommandFileRecord::Serialize(CArchive& ar)
{
    if (ar.IsStoring() && !m_Form.IsOperationCode())
        RefuseRecord(TXT_MSG_SER_UNKNOWN_OPERATION);
    ::CBitCommandFileRecord::Serialize(ar);
    if (!ar.IsStoring())
        BitOperationSteps::CheckLoadedCode(m_Form);
}

void CBitCommandFileRecord::FromEditorObject(const ScreenObjectRecord& editorRecord)
{
    BitCommandRecord& command = AsBitCommand(editorRecord);
    const int32_t operation = command.OperationCode();
    if (!BitOperationSteps::IsStoredOperation(operation))
    {
        m_ObjectName = EditorName(command);
        RefuseRecord(TXT_MSG_SER_UNKNOWN_OPERATION);
    }
    ::CConditionPartFileRecord::FromEditorObject(editorRecord);
    m_ObjectComment = command.m_Comment;
    BitOperationSteps::FillFromEditor(m_Form, command);
    DisplayConditionFromEditor(command.m_Trigger);
}

void CBitCommandFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    ::CConditionPartFileRecord::ToEditorObject(editorRecord);
    BitCommandRecord& command = AsBitCommand(editorRecord);
    command.m_EndPoint.x = m_Anchor[0] + kCommandSize;
    command.m_EndPoint.y = m_Anchor[1] + kCommandSize;
    command.m_Comment = m_ObjectComment;
    command.m_TypeCode = TYPE_BIT_COMMAND;
    const int32_t operation = m_Form.StoredOperation();
    if (operation != BitOperationForm::kUnchanged)
        command.OperationCode() = operation;
    BitOperationSteps::GiveToEditor(m_Form, command);
    DisplayConditionToEditor(command.m_Trigger);
}

BOOL CBitCommandFileRecord::AddCrossReferences(int unused, CCrossRefRegistry& registry)
{
    constexpr int kSecondAddressMap = 2;
    ::CBitCommandFileRecord::AddCrossReferences(unused, registry);
    CheckTagRefLimits({m_Anchor[0] + kCommandSize, m_Anchor[1] + kCommandSize}, registry.m_ScreenSummary);
    CollectAddressRange(m_Form.OperatedAddress(), kSecondAddressMap, registry, 1);
    return TRUE;
}
} // namespace ser410
