/*
 * Carries a key command between the archive, the editor's record and the lists of used addresses.
 * A record is stored as the common part, then the display condition, then the key operation with
 * the name and comment, and GetRecordSize adds up the same three. Unlike the key button, it has no
 * address or operation condition of its own here, so its references come from the display
 * condition alone.
 */
#include "Records/ButtonsAndCommands/CKeyCommandFileRecord.h"

#include "CCrossRefRegistry.h"
#include "Records/ButtonsAndCommands/EditorKeyFields.h"
#include "Records/InputsAndDisplays/NumericEditorFields.h"
#include "Records/ScreenObjects/KeyCommandRecord.h"

namespace
{
constexpr uint8_t kTriggeredIndexCode = 17; // the entry of a command whose condition has file code 1
constexpr uint8_t kConditionCodeOfMark = 1;

KeyCommandRecord& AsKeyCommand(const ScreenObjectRecord& editorRecord)
{
    return const_cast<KeyCommandRecord&>(static_cast<const KeyCommandRecord&>(editorRecord));
}
} // namespace

CKeyCommandFileRecord::CKeyCommandFileRecord(const CKeyCommandFileRecord& source)
    : CConditionPartFileRecord(source), m_Key(source.m_Key)
{
    // The name and comment are assigned here so that the copy has them whatever the base's copy
    // constructor does with them.
    m_ObjectName = source.m_ObjectName;
    m_ObjectComment = source.m_ObjectComment;
}

void CKeyCommandFileRecord::Serialize(CArchive& ar)
{
    CConditionPartFileRecord::Serialize(ar);
    SerializeDisplayCondition(ar);
    if (!ar.IsStoring())
    {
        // The texts are stored with the key operation, so old ones are cleared before it is read.
        m_ObjectName.Empty();
        m_ObjectComment.Empty();
    }
    else // the head's length leads a reader to the key mark: it counts the texts stored
        m_Key.m_Head.m_Head.m_Length =
            StoredBlockLength(KeyOperationForm::HeadLength(m_ObjectName, m_ObjectComment));
    m_Key.Serialize(ar, m_ObjectName, m_ObjectComment);
}

uint32_t CKeyCommandFileRecord::GetRecordSize() const
{
    return CConditionPartFileRecord::GetRecordSize() + StoredDisplayConditionSize() +
           m_Key.GetStoredSize(m_ObjectName, m_ObjectComment);
}

void CKeyCommandFileRecord::FromEditorObject(const ScreenObjectRecord& editorRecord)
{
    CConditionPartFileRecord::FromEditorObject(editorRecord);
    KeyCommandRecord& command = AsKeyCommand(editorRecord);
    // The comment must be taken before the head's length is worked out below, because that length
    // counts it.
    m_ObjectComment = command.m_Comment;
    m_Key.m_Head.m_Head.m_Length =
        StoredBlockLength(KeyOperationForm::HeadLength(m_ObjectName, m_ObjectComment));
    // Any editor value other than 1 is stored as 0, and ToEditorObject applies the same rule.
    m_Key.m_Head.m_PartModeFlag = NumericEditorFields::HeadFlag(command) == 1 ? 1 : 0;
    m_Key.FromEditor(EditorKeyFields::Of(command));
    DisplayConditionFromEditor(command.m_Trigger);
}

void CKeyCommandFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    CConditionPartFileRecord::ToEditorObject(editorRecord);
    KeyCommandRecord& command = AsKeyCommand(editorRecord);
    command.m_StartPoint.x = m_Anchor[0];
    command.m_StartPoint.y = m_Anchor[1];
    // A command has no stored size, so its end point is the anchor plus a fixed size in both
    // directions.
    command.m_EndPoint.x = m_Anchor[0] + kCommandSize;
    command.m_EndPoint.y = m_Anchor[1] + kCommandSize;
    command.m_TypeCode = KeyCommandRecord::kTypeCode;
    command.m_Comment = m_ObjectComment;
    NumericEditorFields::HeadFlag(command) = m_Key.m_Head.m_PartModeFlag == 1 ? 1 : 0;
    DisplayConditionToEditor(command.m_Trigger);
    m_Key.ToEditor(EditorKeyFields::Of(command));
}

BOOL CKeyCommandFileRecord::AddCrossReferences(int, CCrossRefRegistry& registry)
{
    AddDisplayConditionCrossRefs(registry);
    AddDisplayConditionReference(registry);
    return TRUE;
}

void CKeyCommandFileRecord::CollectUsedTagRefs(CUsedTagSet& usedTags)
{
    CollectDisplayConditionTags(usedTags);
}

int32_t CKeyCommandFileRecord::AssignObjectNumber()
{
    CConditionPartFileRecord::AssignObjectNumber();
    // The base's number is dropped in favour of the key's, but the base call still has to be made
    // first.
    return m_Key.NextNumber();
}

void CKeyCommandFileRecord::FillIndexEntry(ObjectIndexEntry& entry, uint32_t position)
{
    FillKindIndexEntry(entry, position, m_Key.m_Head.m_Head.m_Code, m_Key.ClassNumber(),
                       GetDisplayConditionSize());
    // This must come after the entry is filled, because it replaces the key's own code. A command
    // whose condition type is 1 is entered under 17, and all others keep the key's code.
    if (m_DisplayCondition.m_Type == kConditionCodeOfMark)
        entry.m_Family.m_Code = kTriggeredIndexCode;
}

BOOL CKeyCommandFileRecord::IsSupportedType(int32_t editorConditionType) const
{
    return IsCommandConditionType(editorConditionType);
}
