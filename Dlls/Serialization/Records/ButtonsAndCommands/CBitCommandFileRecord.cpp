#include "Records/ButtonsAndCommands/CBitCommandFileRecord.h"

#include "CCrossRefRegistry.h"
#include "Records/ScreenObjects/BitCommandRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"

namespace
{
constexpr uint8_t kTriggeredIndexCode = 17; // the entry of a command whose trigger has file code 1
constexpr uint8_t kTriggerCodeOfMark = 1;

BitCommandRecord& AsBitCommand(const ScreenObjectRecord& editorRecord)
{
    return const_cast<BitCommandRecord&>(static_cast<const BitCommandRecord&>(editorRecord));
}
} // namespace

CBitCommandFileRecord::CBitCommandFileRecord(const CBitCommandFileRecord& source)
    : CConditionPartFileRecord(source), m_Form(source.m_Form)
{
    m_ObjectName = source.m_ObjectName;
    m_ObjectComment = source.m_ObjectComment;
}

void CBitCommandFileRecord::Serialize(CArchive& ar)
{
    CConditionPartFileRecord::Serialize(ar);
    SerializeDisplayCondition(ar);
    if (!ar.IsStoring())
    {
        m_ObjectName.Empty();
        m_ObjectComment.Empty();
    }
    m_Form.Serialize(ar, m_ObjectName, m_ObjectComment);
}

uint32_t CBitCommandFileRecord::GetRecordSize() const
{
    return CConditionPartFileRecord::GetRecordSize() + StoredDisplayConditionSize() +
           m_Form.GetStoredSize(m_ObjectName, m_ObjectComment);
}

void CBitCommandFileRecord::FromEditorObject(const ScreenObjectRecord& editorRecord)
{
    CConditionPartFileRecord::FromEditorObject(editorRecord);
    BitCommandRecord& command = AsBitCommand(editorRecord);
    m_ObjectComment = command.m_Comment;
    const int32_t operation = command.OperationCode();
    m_Form.FillOperation(operation, command.CommentCheck() == 1, command.OperationOption(), command.WordCount());
    if (operation == BitOperationForm::kWordOperation)
    {
        m_Form.m_WordAddresses[0] = BitOperationForm::StoredAddress(command.WordAddress(), false, Series());
        m_Form.m_WordAddresses[1] = BitOperationForm::StoredAddress(command.OperationAddress(), false, Series());
    }
    else
        m_Form.m_OperatedBit = BitOperationForm::StoredAddress(command.OperationAddress(), false, Series());
    DisplayConditionFromEditor(command.m_Trigger);
}

void CBitCommandFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    CConditionPartFileRecord::ToEditorObject(editorRecord);
    BitCommandRecord& command = AsBitCommand(editorRecord);
    command.m_EndPoint.x = m_Anchor[0] + kCommandSize;
    command.m_EndPoint.y = m_Anchor[1] + kCommandSize;
    command.m_Comment = m_ObjectComment;
    command.m_TypeCode = TYPE_BIT_COMMAND;
    const int32_t operation = m_Form.StoredOperation();
    if (operation != BitOperationForm::kUnchanged)
        command.OperationCode() = operation;
    if (m_Form.m_Header.m_Code == BitOperationForm::kBitOperationCode)
    {
        command.OperationAddress() = BitOperationForm::HandleOfStored(m_Form.m_OperatedBit, false, Series());
        command.OperationOption() = m_Form.m_Option.m_Option;
    }
    else if (m_Form.m_Header.m_Code == BitOperationForm::kWordOperationCode)
    {
        command.WordCount() = m_Form.m_Word.m_WordCount;
        command.WordAddress() = BitOperationForm::HandleOfStored(m_Form.m_WordAddresses[0], false, Series());
        command.OperationAddress() =
            BitOperationForm::HandleOfStored(m_Form.m_WordAddresses[1], false, Series());
    }
    if (m_Form.IsOperationCode())
        command.CommentCheck() = m_Form.StoredCommentCheck() ? 1 : 0;
    DisplayConditionToEditor(command.m_Trigger);
}

BOOL CBitCommandFileRecord::AddCrossReferences(int unused, CCrossRefRegistry& registry)
{
    CConditionPartFileRecord::AddCrossReferences(unused, registry);
    m_Form.AddTagUses(registry, m_ObjectName);
    return TRUE;
}

void CBitCommandFileRecord::CollectUsedTagRefs(CUsedTagSet& usedTags)
{
    m_Form.CollectUsedTagRefs(usedTags);
    CollectDisplayConditionTags(usedTags);
}

int32_t CBitCommandFileRecord::AssignObjectNumber()
{
    CConditionPartFileRecord::AssignObjectNumber();
    return m_Form.NextNumber();
}

void CBitCommandFileRecord::ResetObjectNumbers()
{
    CConditionPartFileRecord::ResetObjectNumbers();
    BitOperationForm::ResetNumbers();
}

void CBitCommandFileRecord::FillIndexEntry(ObjectIndexEntry& entry, uint32_t position)
{
    FillKindIndexEntry(entry, position, m_Form.m_Header.m_Code, m_Form.m_Header.m_Number,
                       GetDisplayConditionSize());
    if (m_DisplayCondition.m_Type == kTriggerCodeOfMark)
        entry.m_Family.m_Code = kTriggeredIndexCode;
}

BOOL CBitCommandFileRecord::IsSupportedType(int32_t editorConditionType) const
{
    return IsCommandConditionType(editorConditionType);
}
