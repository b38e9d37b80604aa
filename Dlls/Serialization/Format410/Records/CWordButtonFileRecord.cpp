/*
 * Carries a word button between its editor record, its stored bytes and its CSV rows. The button
 * half goes through the CButtonFileRecord base and the operation half through m_Form, in that
 * order, and the record size and index entry count on the same order. Conversions and rows that
 * involve the operation are handed to functions of the global class of the same name. An operation
 * code without a layout is stopped on conversion from the editor and again on storing, and a
 * loaded one is checked after reading.
 */
#include "Format410/Records/CWordButtonFileRecord.h"

#include "CCrossRefRegistry.h"
#include "Contracts/Serializer/SerializerTexts.h"
#include "Format410/Records/ButtonActionTriggerKinds.h"
#include "Format410/Records/WordOperationLoadCheck.h"
#include "Records/ButtonsAndCommands/CWordButtonFileRecord.h"
#include "Records/ScreenObjects/WordButtonRecord.h"
#include "Records/ScreenObjects/WordCommandRecord.h"

namespace ser410
{
namespace
{
// The downcast is unchecked, so the caller must pass a word button's record. Dropping const lets
// FromEditorObject share this helper with ToEditorObject.
WordButtonRecord& AsWordButton(const ScreenObjectRecord& editorRecord)
{
    return const_cast<WordButtonRecord&>(static_cast<const WordButtonRecord&>(editorRecord));
}
} // namespace

CWordButtonFileRecord::CWordButtonFileRecord(const CWordButtonFileRecord& source)
    : CButtonFileRecord(source), m_EmptyText(source.m_EmptyText)
{
    // m_Form is not in the initializer list, so it starts from its {false} initializer before it
    // takes the source's fields. A member added to the class must be copied here by hand.
    m_Form.AssignFrom(source.m_Form);
}

void CWordButtonFileRecord::Serialize(CArchive& ar)
{
    // Tested before the base call, so that a refused record has not yet written its button half.
    if (ar.IsStoring() && !m_Form.IsLayout())
        RefuseRecord(TXT_MSG_SER_UNKNOWN_OPERATION);
    CButtonFileRecord::Serialize(ar);
    DropKindSectionText(m_EmptyText);
    // The length covers both texts, so it is set only after the drop above and before the form
    // writes its head.
    if (ar.IsStoring() && KeepsKindSectionText())
        m_Form.m_Head.m_Length = StoredBlockLength(WordOperationForm::HeadLength(m_ExtraText, m_EmptyText));
    m_Form.Serialize(ar, m_ExtraText, m_EmptyText);
    // Loading may have filled the text again, hence the second drop.
    DropKindSectionText(m_EmptyText);
    CheckLoadedWordOperation(m_Form, ar);
}

uint32_t CWordButtonFileRecord::GetRecordSize() const
{
    // Measures the text as it would be stored, not the raw member, to agree with what Serialize
    // writes.
    return CButtonFileRecord::GetRecordSize() + m_Form.GetStoredSize(m_ExtraText, StoredKindSectionText(m_EmptyText));
}

void CWordButtonFileRecord::FromEditorObject(const ScreenObjectRecord& editorRecord)
{
    if (!m_Form.HasLayoutFor(AsWordButton(editorRecord).OperationCode()))
    {
        // The base conversion has not run yet, so the name is set here for the refusal to report.
        m_ObjectName = EditorName(editorRecord);
        RefuseRecord(TXT_MSG_SER_UNKNOWN_OPERATION);
    }
    CButtonFileRecord::FromEditorObject(editorRecord);
    ::CWordButtonFileRecord::OperationFromEditor(*this, m_Form, AsWordButton(editorRecord));
}

void CWordButtonFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    CButtonFileRecord::ToEditorObject(editorRecord);
    ::CWordButtonFileRecord::OperationToEditor(*this, m_Form, AsWordButton(editorRecord));
}

BOOL CWordButtonFileRecord::AddCrossReferences(int unused, CCrossRefRegistry& registry)
{
    CButtonFileRecord::AddCrossReferences(unused, registry);
    m_Form.ForwardAddresses(*this, registry);
    CountButtonOnScreen(registry);
    m_Form.CollectRanges(*this, registry, true, false);
    CollectOwnAddressRange(registry);
    AddDisplayConditionCrossRefs(registry);
    AddDisplayConditionReference(registry);
    return TRUE;
}

void CWordButtonFileRecord::CollectUsedTagRefs(CUsedTagSet& usedTags)
{
    // The null pointer leaves the button's own address out when the button does not use one.
    m_Form.CollectUsedTagRefs(usedTags, UsesOwnAddress() ? &m_ButtonAddress : nullptr);
    CollectDisplayConditionTags(usedTags);
}

void CWordButtonFileRecord::ResetObjectNumbers()
{
    CButtonFileRecord::ResetObjectNumbers();
    // Called on the class and not on m_Form: it acts on state that forms share, not on this
    // record's number.
    WordOperationForm::ResetNumbers();
}

void CWordButtonFileRecord::FillIndexEntry(ObjectIndexEntry& entry, uint32_t position)
{
    // The qualified call gives the button half's size alone; the override would add the form. With
    // position 100 and a button half of 60 bytes, the kind half's offset is 160.
    FillFamilyIndexEntry(entry, m_ButtonBlock.m_Head, m_Anchor.data(), position, m_Form.m_Head.m_Code,
                         m_Form.m_Head.m_Number, position + CButtonFileRecord::GetRecordSize());
}

BOOL CWordButtonFileRecord::IsSupportedType(int32_t editorKind) const
{
    return IsButtonActionTriggerKind(editorKind) ? TRUE : FALSE;
}

BOOL CWordButtonFileRecord::ExportCsvGeneral(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row)
{
    return editorRecord != nullptr &&
           ::CWordButtonFileRecord::WriteGeneralRow(*this, *static_cast<WordButtonRecord*>(editorRecord), csv, row);
}

BOOL CWordButtonFileRecord::ImportCsvGeneral(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row)
{
    return editorRecord != nullptr &&
           ::CWordButtonFileRecord::ReadGeneralRow(*this, *static_cast<WordButtonRecord*>(editorRecord), csv, row);
}

BOOL CWordButtonFileRecord::ExportCsvSubOperation(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int)
{
    // The row belongs to a group's member, so the editor record is cast to a word command here,
    // not to a word button as in the general rows.
    return editorRecord != nullptr &&
           ::CWordButtonFileRecord::WriteSubOperationRow(*this, *static_cast<WordCommandRecord*>(editorRecord), csv);
}

BOOL CWordButtonFileRecord::ImportCsvSubOperation(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int)
{
    return editorRecord != nullptr &&
           ::CWordButtonFileRecord::ReadSubOperationRow(*this, *static_cast<WordCommandRecord*>(editorRecord), csv);
}
} // namespace ser410
