/*
 * Carries a word command between its stored form, the editor's record and the project's tag and
 * index lists. The base class handles the part header and the trigger condition, while m_Form
 * handles the operation; the editor's operation fields pass between m_Form and the record as
 * WordOperationValues. Filling from the editor has a fixed order, because the stored length
 * depends on the texts and the kind number is drawn from a running counter.
 */
#include "Records/ButtonsAndCommands/CWordCommandFileRecord.h"

#include "CCrossRefRegistry.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "Records/ScreenObjects/WordCommandRecord.h"
#include "Records/ButtonsAndCommands/WordEditorValues.h"

namespace
{
// Serves both directions: FromEditorObject has a const record and ToEditorObject a writable one.
// The type is not checked, so the record must really be a word command.
WordCommandRecord& AsWordCommand(const ScreenObjectRecord& editorRecord)
{
    return const_cast<WordCommandRecord&>(static_cast<const WordCommandRecord&>(editorRecord));
}
} // namespace

CWordCommandFileRecord::CWordCommandFileRecord(const CWordCommandFileRecord& source)
    : CConditionPartFileRecord(source)
{
    // The flag is set before AssignFrom, so the form already leaves out operation 3 when it takes
    // over the source's layout.
    m_ObjectName = source.m_ObjectName;
    m_ObjectComment = source.m_ObjectComment;
    m_Form.m_StoresOperationThree = false;
    m_Form.AssignFrom(source.m_Form);
}

// The order of header, trigger and operation is the file layout, for loading and storing alike.
// GetRecordSize adds up the same three parts, so a part added here must be added there too.
void CWordCommandFileRecord::Serialize(CArchive& ar)
{
    CConditionPartFileRecord::Serialize(ar);
    SerializeDisplayCondition(ar);
    m_Form.Serialize(ar, m_ObjectName, m_ObjectComment);
}

uint32_t CWordCommandFileRecord::GetRecordSize() const
{
    return CConditionPartFileRecord::GetRecordSize() + StoredDisplayConditionSize() +
           m_Form.GetStoredSize(m_ObjectName, m_ObjectComment);
}

void CWordCommandFileRecord::FromEditorObject(const ScreenObjectRecord& editorRecord)
{
    CConditionPartFileRecord::FromEditorObject(editorRecord);
    WordCommandRecord& command = AsWordCommand(editorRecord);
    // The comment has to be in place before HeadLength measures it together with the name. The
    // head's length is set only when the form accepts the values; otherwise it keeps what it had.
    m_ObjectComment = command.m_Comment;
    if (m_Form.FromEditor(WordValuesOf(command), Series()))
        m_Form.m_Head.m_Length = StoredBlockLength(WordOperationForm::HeadLength(m_ObjectName, m_ObjectComment));
    DisplayConditionFromEditor(command.m_Trigger);
    // Drawn whether or not the form accepted the values, so the order in which commands are filled
    // decides their numbers.
    m_Form.NextNumber();
}

void CWordCommandFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    CConditionPartFileRecord::ToEditorObject(editorRecord);
    WordCommandRecord& command = AsWordCommand(editorRecord);
    // A command stores no size, so the far corner is worked out from the anchor: an anchor at 100,
    // 40 gives an end point at 120, 60.
    command.m_EndPoint.x = m_Anchor[0] + kCommandSize;
    command.m_EndPoint.y = m_Anchor[1] + kCommandSize;
    command.m_TypeCode = TYPE_WORD_COMMAND;
    command.m_Comment = m_ObjectComment;
    // Starting from the record's current values lets fields that the form does not set survive the
    // conversion.
    WordOperationValues values = WordValuesOf(command);
    m_Form.ToEditor(values, Series());
    ApplyWordValues(values, command);
    DisplayConditionToEditor(command.m_Trigger);
}

// The trigger's reference is added once, after the operation's addresses.
BOOL CWordCommandFileRecord::AddCrossReferences(int, CCrossRefRegistry& registry)
{
    m_Form.ForwardAddresses(*this, registry);
    ObjectListsRecord& summary = registry.m_ScreenSummary;
    // The limits are checked against the same anchor-plus-20 corner that ToEditorObject gives the
    // editor.
    CheckTagRefLimits({m_Anchor[0] + kCommandSize, m_Anchor[1] + kCommandSize}, summary);
    m_Form.CollectRanges(*this, registry, false, true);
    AddDisplayConditionCrossRefs(registry);
    AddDisplayConditionReference(registry);
    return TRUE;
}

void CWordCommandFileRecord::CollectUsedTagRefs(CUsedTagSet& usedTags)
{
    m_Form.CollectUsedTagRefs(usedTags);
    CollectDisplayConditionTags(usedTags);
}

// ResetNumbers is static: it restarts the numbering for word operations in general, not just for
// this record. Calling it between two fills makes numbers start over.
void CWordCommandFileRecord::ResetObjectNumbers()
{
    CConditionPartFileRecord::ResetObjectNumbers();
    WordOperationForm::ResetNumbers();
}

void CWordCommandFileRecord::FillIndexEntry(ObjectIndexEntry& entry, uint32_t position)
{
    FillKindIndexEntry(entry, position, m_Form.m_Head.m_Code, m_Form.m_Head.m_Number, GetDisplayConditionSize());
}

BOOL CWordCommandFileRecord::IsSupportedType(int32_t editorConditionType) const
{
    return IsCommandConditionType(editorConditionType);
}
