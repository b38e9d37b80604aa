/*
 * Converts, stores and registers the button that changes the screen. The button base does its part
 * first in each step, and m_Change then handles the screen change, which follows the base part in
 * the record. ChangeFromEditor and ChangeToEditor are static and take the record and the change as
 * arguments, so a button record of another format can run the same steps after its own base
 * conversion. Such a caller has to do the BoundKinds call itself, as the two member conversions do
 * here.
 */
#include "Records/ButtonsAndCommands/CScreenButtonFileRecord.h"

#include "CCrossRefRegistry.h"
#include "FormatProfile.h"
#include "Records/InputsAndDisplays/NumericEditorFields.h"
#include "Records/ScreenObjects/ScreenButtonRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"

namespace
{
ScreenButtonRecord& AsScreenButton(const ScreenObjectRecord& editorRecord)
{
    return const_cast<ScreenButtonRecord&>(static_cast<const ScreenButtonRecord&>(editorRecord));
}
} // namespace

CScreenButtonFileRecord::CScreenButtonFileRecord(const CScreenButtonFileRecord& source)
    : CButtonFileRecord(source)
{
    m_Change.CopyChangeFrom(source.m_Change);
    m_ObjectName = source.m_ObjectName;
    m_ObjectComment = source.m_ObjectComment;
    m_ExtraText = source.m_ExtraText;
}

void CScreenButtonFileRecord::Serialize(CArchive& ar)
{
    CButtonFileRecord::Serialize(ar);
    if (!ar.IsStoring())
        m_ExtraText.Empty();
    // Emptied before the exchange so that storing writes an empty text, and again afterwards so
    // that a loaded one is dropped. GetRecordSize relies on this when it passes an empty CString.
    m_EmptyText.Empty();
    m_Change.Serialize(ar, m_ExtraText, m_EmptyText);
    m_EmptyText.Empty();
}

uint32_t CScreenButtonFileRecord::GetRecordSize() const
{
    return CButtonFileRecord::GetRecordSize() + m_Change.GetStoredSize(m_ExtraText, CString());
}

void CScreenButtonFileRecord::FromEditorObject(const ScreenObjectRecord& editorRecord)
{
    CButtonFileRecord::FromEditorObject(editorRecord);
    m_Change.BoundKinds(Profile().recordFields);
    ChangeFromEditor(*this, m_Change, AsScreenButton(editorRecord));
}

void CScreenButtonFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    CButtonFileRecord::ToEditorObject(editorRecord);
    m_Change.BoundKinds(Profile().recordFields);
    ChangeToEditor(*this, m_Change, AsScreenButton(editorRecord));
}

void CScreenButtonFileRecord::ChangeFromEditor(::CButtonFileRecord& record, ScreenChangeForm& change,
                                               ScreenButtonRecord& button)
{
    // Computed from the extra text and an empty second text, just as Serialize stores them, so the
    // extra text must be final before this call.
    change.m_Head.m_Head.m_Length =
        record.StoredBlockLength(ScreenChangeForm::HeadLength(record.m_ExtraText, CString()));
    change.FromEditor(ScreenChangeFields::Of(button), record.Series());
    // Only 1 counts as set; an editor flag of 2, for instance, is stored as 0.
    change.m_Head.m_PartModeFlag = NumericEditorFields::HeadFlag(button) == 1 ? 1 : 0;
    if (record.StoresButtonMode())
        record.ButtonModeFromEditor(button.m_ButtonMode);
}

void CScreenButtonFileRecord::ChangeToEditor(const ::CButtonFileRecord& record, const ScreenChangeForm& change,
                                             ScreenButtonRecord& button)
{
    button.m_TypeCode = TYPE_SCREEN_BUTTON;
    const ScreenChangeFields fields = ScreenChangeFields::Of(button);
    // The position travels in the two reserved words of the button geometry. The cast makes it
    // signed: 65526 would be handed on as -10.
    change.ChangeToEditor(fields, static_cast<int16_t>(record.m_ButtonGeometry.m_Reserved1),
                          static_cast<int16_t>(record.m_ButtonGeometry.m_Reserved2));
    change.AddressesToEditor(fields, record.Series());
    NumericEditorFields::HeadFlag(button) = change.m_Head.m_PartModeFlag == 1 ? 1 : 0;
    // For a record that does not store the mode, the editor's button keeps the one it had.
    if (record.StoresButtonMode())
        button.m_ButtonMode = record.ButtonModeToEditor();
}

BOOL CScreenButtonFileRecord::AddCrossReferences(int unused, CCrossRefRegistry& registry)
{
    // Only the base class decides the result; the steps below run even when it reports FALSE.
    const BOOL result = CButtonFileRecord::AddCrossReferences(unused, registry);
    CountButtonOnScreen(registry);
    CollectOwnAddressRange(registry);
    AddDisplayConditionCrossRefs(registry);
    AddOperationConditionCrossRefs(registry);
    m_Change.AddTagUses(*this, registry);
    AddDisplayConditionReference(registry);
    AddOperationConditionReference(registry);
    return result;
}

void CScreenButtonFileRecord::CollectUsedTagRefs(CUsedTagSet& usedTags)
{
    AddUsedTagRef(m_ButtonAddress, usedTags, 1, 1);
    m_Change.CollectUsedTagRefs(usedTags);
    CollectDisplayConditionTags(usedTags);
    CollectOperationConditionTags(usedTags);
}

void CScreenButtonFileRecord::FillIndexEntry(ObjectIndexEntry& entry, uint32_t position)
{
    // The last argument is where the screen change begins, right after the base part. With the
    // record at 1000 and a base part of 120 bytes it is 1120, so it depends on the order in
    // Serialize.
    FillFamilyIndexEntry(entry, m_ButtonBlock.m_Head, m_Anchor.data(), position, m_Change.Mode(),
                         m_Change.ModeNumber(), position + CButtonFileRecord::GetRecordSize());
}
