/*
 * Carries a key button between the archive, the editor's record and the lists of used addresses.
 * The button base does its share first, and the key operation in m_Key is then added behind it;
 * loading, storing and both editor conversions keep that order. The static pair KeyFromEditor and
 * KeyToEditor works on a record and key handed in, so it does not depend on this class's own
 * members.
 */
#include "Records/ButtonsAndCommands/CKeyButtonFileRecord.h"

#include "CCrossRefRegistry.h"
#include "Records/ButtonsAndCommands/EditorKeyFields.h"
#include "Records/InputsAndDisplays/NumericEditorFields.h"
#include "Records/ScreenObjects/KeyButtonRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"

namespace
{
KeyButtonRecord& AsKeyButton(const ScreenObjectRecord& editorRecord)
{
    return const_cast<KeyButtonRecord&>(static_cast<const KeyButtonRecord&>(editorRecord));
}
} // namespace

CKeyButtonFileRecord::CKeyButtonFileRecord(const CKeyButtonFileRecord& source)
    : CButtonFileRecord(source), m_Key(source.m_Key), m_EmptyText(source.m_EmptyText)
{
    // The texts are assigned explicitly, so the copy has them whatever the base's copy constructor
    // carries over.
    m_ObjectName = source.m_ObjectName;
    m_ObjectComment = source.m_ObjectComment;
    m_ExtraText = source.m_ExtraText;
}

void CKeyButtonFileRecord::Serialize(CArchive& ar)
{
    CButtonFileRecord::Serialize(ar);
    // Cleared before loading, so no text of an earlier use of this object remains.
    if (!ar.IsStoring())
        m_ExtraText.Empty();
    m_EmptyText.Empty();
    // The head's length tells a reader where the operation block starts (the key mark that makes the
    // record a key record stands there), so it always counts the texts stored, whoever set the record.
    if (ar.IsStoring())
        m_Key.m_Head.m_Head.m_Length = StoredBlockLength(KeyOperationForm::HeadLength(m_ExtraText, m_EmptyText));
    m_Key.Serialize(ar, m_ExtraText, m_EmptyText);
    m_EmptyText.Empty();
}

uint32_t CKeyButtonFileRecord::GetRecordSize() const
{
    // The second text counts as empty here because Serialize empties it before storing.
    return CButtonFileRecord::GetRecordSize() + m_Key.GetStoredSize(m_ExtraText, CString());
}

void CKeyButtonFileRecord::FromEditorObject(const ScreenObjectRecord& editorRecord)
{
    CButtonFileRecord::FromEditorObject(editorRecord);
    KeyFromEditor(*this, m_Key, AsKeyButton(editorRecord));
}

void CKeyButtonFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    CButtonFileRecord::ToEditorObject(editorRecord);
    KeyToEditor(*this, m_Key, AsKeyButton(editorRecord));
}

void CKeyButtonFileRecord::KeyFromEditor(::CButtonFileRecord& record, KeyOperationForm& key, KeyButtonRecord& button)
{
    key.m_Head.m_Head.m_Length = record.StoredBlockLength(KeyOperationForm::HeadLength(record.m_ExtraText, CString()));
    key.m_Head.m_PartModeFlag = NumericEditorFields::HeadFlag(button) == 1 ? 1 : 0;
    key.FromEditor(EditorKeyFields::Of(button));
    // A record that does not store the button mode leaves it untouched in both directions.
    if (record.StoresButtonMode())
        record.ButtonModeFromEditor(button.m_ButtonMode);
}

void CKeyButtonFileRecord::KeyToEditor(const ::CButtonFileRecord& record, const KeyOperationForm& key,
                                       KeyButtonRecord& button)
{
    // The type is set explicitly, because the file kind code alone does not tell a key button from
    // a bit button.
    button.m_TypeCode = TYPE_KEY_BUTTON;
    NumericEditorFields::HeadFlag(button) = key.m_Head.m_PartModeFlag == 1 ? 1 : 0;
    key.ToEditor(EditorKeyFields::Of(button));
    if (record.StoresButtonMode())
        button.m_ButtonMode = record.ButtonModeToEditor();
}

BOOL CKeyButtonFileRecord::AddCrossReferences(int, CCrossRefRegistry& registry)
{
    // The button itself is counted in any case, but its address only when it is in use.
    CountButtonOnScreen(registry);
    if (UsesOwnAddress())
    {
        CollectOwnAddressRange(registry);
        ForwardAddress(registry, m_ButtonAddress);
    }
    AddConditionChecks(registry);
    return TRUE;
}

void CKeyButtonFileRecord::CollectUsedTagRefs(CUsedTagSet& usedTags)
{
    AddUsedTagRef(m_ButtonAddress, usedTags, 1, 1);
    CollectDisplayConditionTags(usedTags);
    CollectOperationConditionTags(usedTags);
}

int32_t CKeyButtonFileRecord::AssignObjectNumber()
{
    CButtonFileRecord::AssignObjectNumber();
    // The base's number is not returned, but the call is still needed for its effect; the key
    // takes the next number.
    return m_Key.NextNumber();
}

void CKeyButtonFileRecord::FillIndexEntry(ObjectIndexEntry& entry, uint32_t position)
{
    // The base's size is asked for by class name, since the virtual call would include the key.
    // With a position of 1000 and a base of 200 bytes, the key starts at 1200.
    FillFamilyIndexEntry(entry, m_ButtonBlock.m_Head, m_Anchor.data(), position, m_Key.m_Head.m_Head.m_Code,
                         m_Key.ClassNumber(), position + CButtonFileRecord::GetRecordSize());
}
