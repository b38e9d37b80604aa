/*
 * Stores, converts and indexes a button that changes the screen. The stream and the editor
 * conversions start with the inherited button part and then turn to m_Change. Editor conversion
 * and CSV rows go through static functions of the format 4.70 records, which get this record as
 * their first argument, so their rules are not repeated here.
 */
#include "Format410/Records/CScreenButtonFileRecord.h"

#include "Format410/Records/ButtonActionTriggerKinds.h"
#include "Records/ButtonsAndCommands/CScreenButtonFileRecord.h"
#include "Records/ButtonsAndCommands/CScreenCommandFileRecord.h"
#include "Records/ScreenObjects/ScreenButtonRecord.h"
#include "Records/ScreenObjects/ScreenCommandRecord.h"

namespace ser410
{
namespace
{
// The cast is unchecked, so the caller must pass a ScreenButtonRecord. Constness is dropped so
// that one helper serves both conversion directions.
ScreenButtonRecord& AsScreenButton(const ScreenObjectRecord& editorRecord)
{
    return const_cast<ScreenButtonRecord&>(static_cast<const ScreenButtonRecord&>(editorRecord));
}
} // namespace

void CScreenButtonFileRecord::Serialize(CArchive& ar)
{
    CButtonFileRecord::Serialize(ar);
    if (!ar.IsStoring())
        m_ExtraText.Empty();
    // Unless the format keeps it, the second text is dropped before the exchange so that a store
    // writes none, and again afterwards so that a loaded one does not stay.
    DropKindSectionText(m_EmptyText);
    // The head length depends on both texts, so a store that keeps the second one measures it
    // afresh.
    if (ar.IsStoring() && KeepsKindSectionText())
        m_Change.m_Head.m_Head.m_Length = StoredBlockLength(ScreenChangeForm::HeadLength(m_ExtraText, m_EmptyText));
    m_Change.Serialize(ar, m_ExtraText, m_EmptyText);
    DropKindSectionText(m_EmptyText);
}

uint32_t CScreenButtonFileRecord::GetRecordSize() const
{
    // Must agree with Serialize, so the second text is measured as it would be stored, not as it
    // is held.
    return CButtonFileRecord::GetRecordSize() + m_Change.GetStoredSize(m_ExtraText, StoredKindSectionText(m_EmptyText));
}

void CScreenButtonFileRecord::FromEditorObject(const ScreenObjectRecord& editorRecord)
{
    CButtonFileRecord::FromEditorObject(editorRecord);
    ::CScreenButtonFileRecord::ChangeFromEditor(*this, m_Change, AsScreenButton(editorRecord));
}

void CScreenButtonFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    CButtonFileRecord::ToEditorObject(editorRecord);
    ::CScreenButtonFileRecord::ChangeToEditor(*this, m_Change, AsScreenButton(editorRecord));
}

BOOL CScreenButtonFileRecord::AddCrossReferences(int unused, CCrossRefRegistry& registry)
{
    // The inherited result is what the caller gets; the later steps do not change it.
    const BOOL result = CButtonFileRecord::AddCrossReferences(unused, registry);
    CountButtonOnScreen(registry);
    CollectOwnAddressRange(registry);
    AddDisplayConditionCrossRefs(registry);
    m_Change.AddTagUses(*this, registry);
    AddDisplayConditionReference(registry);
    return result;
}

void CScreenButtonFileRecord::CollectUsedTagRefs(CUsedTagSet& usedTags)
{
    AddUsedTagRef(m_ButtonAddress, usedTags, 1, 1);
    m_Change.CollectUsedTagRefs(usedTags);
    CollectDisplayConditionTags(usedTags);
}

void CScreenButtonFileRecord::FillIndexEntry(ObjectIndexEntry& entry, uint32_t position)
{
    // The qualified call measures the button part alone, so the last argument is where the change
    // starts: position 1000 and a button part of 200 bytes give 1200.
    FillFamilyIndexEntry(entry, m_ButtonBlock.m_Head, m_Anchor.data(), position, m_Change.Mode(),
                         m_Change.ModeNumber(), position + CButtonFileRecord::GetRecordSize());
}

BOOL CScreenButtonFileRecord::IsSupportedType(int32_t editorKind) const
{
    return IsButtonActionTriggerKind(editorKind) ? TRUE : FALSE;
}

BOOL CScreenButtonFileRecord::ExportCsvGeneral(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row)
{
    return editorRecord != nullptr && ::CScreenButtonFileRecord::WriteGeneralRow(
                                          *this, *static_cast<ScreenButtonRecord*>(editorRecord), csv, row);
}

BOOL CScreenButtonFileRecord::ImportCsvGeneral(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row)
{
    return editorRecord != nullptr && ::CScreenButtonFileRecord::ReadGeneralRow(
                                          *this, *static_cast<ScreenButtonRecord*>(editorRecord), csv, row);
}

BOOL CScreenButtonFileRecord::ExportCsvSubOperation(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int)
{
    // Here the editor record must be a ScreenCommandRecord, not a ScreenButtonRecord; null gives
    // FALSE before the cast is reached.
    return editorRecord != nullptr &&
           ::CScreenCommandFileRecord::WriteItemRow(*this, *static_cast<ScreenCommandRecord*>(editorRecord), csv);
}

BOOL CScreenButtonFileRecord::ImportCsvSubOperation(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int)
{
    return editorRecord != nullptr &&
           ::CScreenCommandFileRecord::ReadItemRow(*this, *static_cast<ScreenCommandRecord*>(editorRecord), csv);
}
} // namespace ser410
