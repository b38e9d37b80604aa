/*
 * Stores a key button as the button's own bytes followed by one key operation, and keeps size,
 * numbering and index entry in agreement about where the first ends and the second begins. The
 * button part comes from the base class. The key part is held in m_Key and converted by functions
 * of the format-4.70 key button, while the general rows are those of the key command. Saving,
 * loading and size counting treat the empty text by the same rule, so the counted size matches the
 * bytes written.
 */
#include "Format410/Records/CKeyButtonFileRecord.h"

#include "Format410/Records/ButtonActionTriggerKinds.h"
#include "Records/ButtonsAndCommands/CKeyButtonFileRecord.h"
#include "Records/ButtonsAndCommands/CKeyCommandFileRecord.h"
#include "Records/ScreenObjects/KeyButtonRecord.h"
#include "Records/ButtonsAndCommands/SubOperationRow.h"

namespace ser410
{
namespace
{
// The cast drops const so that one helper serves both directions, and it is unchecked: the caller
// must pass a key button.
KeyButtonRecord& AsKeyButton(const ScreenObjectRecord& editorRecord)
{
    return const_cast<KeyButtonRecord&>(static_cast<const KeyButtonRecord&>(editorRecord));
}
} // namespace

void CKeyButtonFileRecord::Serialize(CArchive& ar)
{
    CButtonFileRecord::Serialize(ar);
    // A record that is loaded a second time must not carry its old spare text into the read below.
    if (!ar.IsStoring())
        m_ExtraText.Empty();
    // Has to come before the length is computed, because HeadLength measures the text as it stands
    // at that moment.
    DropKindSectionText(m_EmptyText);
    if (ar.IsStoring()) // the length leads a reader to the key mark, so it counts the texts stored
        m_Key.m_Head.m_Head.m_Length = StoredBlockLength(KeyOperationForm::HeadLength(m_ExtraText, m_EmptyText));
    m_Key.Serialize(ar, m_ExtraText, m_EmptyText);
    // A load may have filled the text again, so it is dropped a second time.
    DropKindSectionText(m_EmptyText);
}

uint32_t CKeyButtonFileRecord::GetRecordSize() const
{
    // A const method cannot drop the text as Serialize does, so it measures the form that would be
    // stored. The size is therefore right even before the first save.
    return CButtonFileRecord::GetRecordSize() + m_Key.GetStoredSize(m_ExtraText, StoredKindSectionText(m_EmptyText));
}

void CKeyButtonFileRecord::FromEditorObject(const ScreenObjectRecord& editorRecord)
{
    CButtonFileRecord::FromEditorObject(editorRecord);
    ::CKeyButtonFileRecord::KeyFromEditor(*this, m_Key, AsKeyButton(editorRecord));
}

void CKeyButtonFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    CButtonFileRecord::ToEditorObject(editorRecord);
    ::CKeyButtonFileRecord::KeyToEditor(*this, m_Key, AsKeyButton(editorRecord));
}

BOOL CKeyButtonFileRecord::AddCrossReferences(int, CCrossRefRegistry& registry)
{
    CountButtonOnScreen(registry);
    if (UsesOwnAddress())
    {
        CollectOwnAddressRange(registry);
        ForwardAddress(registry, m_ButtonAddress);
    }
    AddDisplayConditionCrossRefs(registry);
    AddDisplayConditionReference(registry);
    return TRUE;
}

void CKeyButtonFileRecord::CollectUsedTagRefs(CUsedTagSet& usedTags)
{
    // There is no UsesOwnAddress test here, unlike in AddCrossReferences: a button can report its
    // address as used without having a cross reference for it.
    AddUsedTagRef(m_ButtonAddress, usedTags, 1, 1);
    CollectDisplayConditionTags(usedTags);
}

int32_t CKeyButtonFileRecord::AssignObjectNumber()
{
    // The button takes its number first and that result is discarded; the caller receives the key
    // operation's number.
    CButtonFileRecord::AssignObjectNumber();
    return m_Key.NextNumber();
}

void CKeyButtonFileRecord::FillIndexEntry(ObjectIndexEntry& entry, uint32_t position)
{
    // The last argument is where the key operation starts. With a button part of 100 bytes at
    // position 1000 it is 1100. The base class's size is named explicitly, since this class's own
    // GetRecordSize would add the key operation and point past the record's end.
    FillFamilyIndexEntry(entry, m_ButtonBlock.m_Head, m_Anchor.data(), position, m_Key.m_Head.m_Head.m_Code,
                         m_Key.ClassNumber(), position + CButtonFileRecord::GetRecordSize());
}

BOOL CKeyButtonFileRecord::IsSupportedType(int32_t editorKind) const
{
    return IsButtonActionTriggerKind(editorKind) ? TRUE : FALSE;
}

BOOL CKeyButtonFileRecord::ExportCsvGeneral(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row)
{
    // A null editor record fails the row before the file is touched; the other three row methods
    // do the same.
    return editorRecord != nullptr &&
           ::CKeyCommandFileRecord::WriteGeneralRow(*this, *static_cast<PartsRecord*>(editorRecord), csv, row);
}

BOOL CKeyButtonFileRecord::ImportCsvGeneral(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row)
{
    return editorRecord != nullptr &&
           ::CKeyCommandFileRecord::ReadGeneralRowOf(*this, *static_cast<KeyButtonRecord*>(editorRecord), csv, row);
}

BOOL CKeyButtonFileRecord::ExportCsvSubOperation(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int)
{
    // A key has no sub-operation values, so the row is an empty one under the object's name. It
    // carries the key command's kind text, not the id this class declares, and the import has to
    // pass the same id.
    return editorRecord != nullptr && SubOperationRow::WriteEmptyRow(*this, csv, EditorName(*editorRecord),
                                                                     ::CKeyCommandFileRecord::kKindTextId);
}

BOOL CKeyButtonFileRecord::ImportCsvSubOperation(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int)
{
    return editorRecord != nullptr && SubOperationRow::ReadEmptyRow(*this, csv, EditorName(*editorRecord),
                                                                    ::CKeyCommandFileRecord::kKindTextId);
}
} // namespace ser410
