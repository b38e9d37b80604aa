/*
 * Converts, stores and registers the command that changes the screen without being a button.
 * Serialize puts the part header and the display condition first, then lets m_Change store the
 * screen change together with the name and the comment; GetRecordSize adds up the same pieces.
 * Both editor conversions call BoundKinds with the profile's fields before they use m_Change, and
 * pass the trigger through the display condition. The mode and mode number held by m_Change also
 * identify the command in the index.
 */
#include "Records/ButtonsAndCommands/CScreenCommandFileRecord.h"

#include "CCrossRefRegistry.h"
#include "FormatProfile.h"
#include "Records/InputsAndDisplays/NumericEditorFields.h"
#include "Records/ScreenObjects/ScreenCommandRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"

namespace
{
constexpr uint8_t kTriggeredIndexCode = 17; // the entry of a command whose condition has file code 1
constexpr uint8_t kConditionCodeOfMark = 1;

ScreenCommandRecord& AsScreenCommand(const ScreenObjectRecord& editorRecord)
{
    // Both directions share this cast, which is why it drops the const. It does not check the
    // type, so the object must be a ScreenCommandRecord.
    return const_cast<ScreenCommandRecord&>(static_cast<const ScreenCommandRecord&>(editorRecord));
}
} // namespace

CScreenCommandFileRecord::CScreenCommandFileRecord(const CScreenCommandFileRecord& source)
    : CConditionPartFileRecord(source)
{
    m_Change.CopyChangeFrom(source.m_Change);
    m_ObjectName = source.m_ObjectName;
    m_ObjectComment = source.m_ObjectComment;
}

void CScreenCommandFileRecord::Serialize(CArchive& ar)
{
    CConditionPartFileRecord::Serialize(ar);
    SerializeDisplayCondition(ar);
    // Emptied only for a load; when storing, these are the texts to be written.
    if (!ar.IsStoring())
    {
        m_ObjectName.Empty();
        m_ObjectComment.Empty();
    }
    m_Change.Serialize(ar, m_ObjectName, m_ObjectComment);
}

uint32_t CScreenCommandFileRecord::GetRecordSize() const
{
    return CConditionPartFileRecord::GetRecordSize() + StoredDisplayConditionSize() +
           m_Change.GetStoredSize(m_ObjectName, m_ObjectComment);
}

void CScreenCommandFileRecord::FromEditorObject(const ScreenObjectRecord& editorRecord)
{
    CConditionPartFileRecord::FromEditorObject(editorRecord);
    ScreenCommandRecord& command = AsScreenCommand(editorRecord);
    m_ObjectComment = command.m_Comment;
    // The head length depends on both texts, so the comment has to be taken over before this.
    m_Change.m_Head.m_Head.m_Length =
        StoredBlockLength(ScreenChangeForm::HeadLength(m_ObjectName, m_ObjectComment));
    m_Change.BoundKinds(Profile().recordFields);
    m_Change.FromEditor(ScreenChangeFields::Of(command), Series());
    DisplayConditionFromEditor(command.m_Trigger);
    m_Change.m_Head.m_PartModeFlag = NumericEditorFields::HeadFlag(command) == 1 ? 1 : 0;
}

void CScreenCommandFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    CConditionPartFileRecord::ToEditorObject(editorRecord);
    ScreenCommandRecord& command = AsScreenCommand(editorRecord);
    // The editor needs a rectangle, so one is made from the anchor: (100, 50) becomes (100, 50) to
    // (120, 70).
    command.m_StartPoint.x = m_Anchor[0];
    command.m_StartPoint.y = m_Anchor[1];
    command.m_EndPoint.x = m_Anchor[0] + kCommandSize;
    command.m_EndPoint.y = m_Anchor[1] + kCommandSize;
    command.m_Comment = m_ObjectComment;
    command.m_TypeCode = TYPE_SCREEN_COMMAND;
    const ScreenChangeFields fields = ScreenChangeFields::Of(command);
    m_Change.BoundKinds(Profile().recordFields);
    // Serialize does not touch m_AnchoredPosition, so a newly built and loaded record passes 0, 0
    // unless the pair has been set since.
    m_Change.ChangeToEditor(fields, m_AnchoredPosition[0], m_AnchoredPosition[1]);
    DisplayConditionToEditor(command.m_Trigger);
    m_Change.AddressesToEditor(fields, Series());
    NumericEditorFields::HeadFlag(command) = m_Change.m_Head.m_PartModeFlag == 1 ? 1 : 0;
}

BOOL CScreenCommandFileRecord::AddCrossReferences(int, CCrossRefRegistry& registry)
{
    ObjectListsRecord& summary = registry.m_ScreenSummary;
    // The limits are checked for the far corner of the 20-dot square, the same point
    // ToEditorObject gives as the end point.
    CheckTagRefLimits({m_Anchor[0] + kCommandSize, m_Anchor[1] + kCommandSize}, summary);
    AddDisplayConditionCrossRefs(registry);
    m_Change.AddTagUses(*this, registry);
    AddDisplayConditionReference(registry);
    // No step here reports a failure to the caller, so the result is TRUE in every case.
    return TRUE;
}

void CScreenCommandFileRecord::CollectUsedTagRefs(CUsedTagSet& usedTags)
{
    m_Change.CollectUsedTagRefs(usedTags);
    CollectDisplayConditionTags(usedTags);
}

void CScreenCommandFileRecord::FillIndexEntry(ObjectIndexEntry& entry, uint32_t position)
{
    FillKindIndexEntry(entry, position, m_Change.Mode(), m_Change.ModeNumber(), GetDisplayConditionSize());
    // Must follow FillKindIndexEntry, which is given the mode as the code. With condition type 1
    // the entry ends up with code 17 in place of the mode, while the mode number stays as passed.
    if (m_DisplayCondition.m_Type == kConditionCodeOfMark)
        entry.m_Family.m_Code = kTriggeredIndexCode;
}

BOOL CScreenCommandFileRecord::IsSupportedType(int32_t editorConditionType) const
{
    return IsCommandConditionType(editorConditionType);
}
