/*
 * Stores a print button as a button record followed by a print operation. Serialize, GetRecordSize
 * and FillIndexEntry depend on the same layout: the button part, the kind block, name, comment and
 * print settings. The editor conversions let the button base work first and then handle the print
 * fields, while the table rows are left to helpers shared with other operations. Two numbers
 * identify the record, one from the button base and one from a counter kept here.
 */
#include "Format410/Records/CPrintButtonFileRecord.h"

#include "Format410/Records/ButtonActionTriggerKinds.h"
#include "Records/ButtonsAndCommands/CKeyCommandFileRecord.h"
#include "Records/PartBases/FixedBlockExchange.h"
#include "Records/InputsAndDisplays/NumericEditorFields.h"
#include "Records/ButtonsAndCommands/PrintBlockForm.h"
#include "Records/ScreenObjects/PrintButtonRecord.h"
#include "Records/ButtonsAndCommands/SubOperationRow.h"

using namespace FixedBlockExchange;

namespace ser410
{
// Shared by all print buttons, so ResetObjectNumbers has to run before a new numbering is to start
// afresh.
int32_t CPrintButtonFileRecord::s_PrintCounter = 0;

namespace
{
PrintButtonRecord& AsPrintButton(const ScreenObjectRecord& editorRecord)
{
    return const_cast<PrintButtonRecord&>(static_cast<const PrintButtonRecord&>(editorRecord));
}

PrintSettingFields PrintFields(PrintButtonRecord& button)
{
    return {button.PrintMode(), button.FirstPrintOption(), button.SecondPrintOption()};
}
} // namespace

CPrintButtonFileRecord::CPrintButtonFileRecord()
{
    // The length of 8 and the number 0 are starting values; FromEditorObject computes the length
    // from the texts, and AssignObjectNumber gives the number.
    m_Kind.m_Head = {8, kKindTag, 0};
}

void CPrintButtonFileRecord::Serialize(CArchive& ar)
{
    CButtonFileRecord::Serialize(ar);
    Exchange(ar, &m_Kind, sizeof m_Kind);
    if (!ar.IsStoring())
    {
        // The button part comes first in the stream, and the texts read after it are the ones to
        // keep, so whatever the strings hold by now is cleared before they are read.
        m_ObjectName.Empty();
        m_ObjectComment.Empty();
    }
    ExchangePaddedString(ar, m_ObjectName);
    ExchangePaddedString(ar, m_ObjectComment);
    Exchange(ar, &m_Print, sizeof m_Print);
}

uint32_t CPrintButtonFileRecord::GetRecordSize() const
{
    // Must count the same pieces as Serialize, with the texts at their padded size; a block added
    // to one belongs in the other.
    return CButtonFileRecord::GetRecordSize() + sizeof m_Kind + PaddedSize(m_ObjectName) +
           PaddedSize(m_ObjectComment) + sizeof m_Print;
}

void CPrintButtonFileRecord::FromEditorObject(const ScreenObjectRecord& editorRecord)
{
    CButtonFileRecord::FromEditorObject(editorRecord);
    PrintButtonRecord& button = AsPrintButton(editorRecord);
    m_ObjectComment = button.m_Comment;
    // Needs the final name and comment, so it follows their assignment. The print settings are not
    // counted: texts of 8 and 4 padded bytes give the size of m_Kind plus 12.
    m_Kind.m_Head.m_Length =
        StoredBlockLength(sizeof m_Kind + PaddedSize(m_ObjectName) + PaddedSize(m_ObjectComment));
    m_Kind.m_CommentFlag = IsOne(static_cast<int>(NumericEditorFields::HeadFlag(button))) ? 1 : 0;
    PrintBlockForm::FromEditor(m_Print, PrintFields(button));
    if (StoresButtonMode())
        ButtonModeFromEditor(button.m_ButtonMode);
}

void CPrintButtonFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    CButtonFileRecord::ToEditorObject(editorRecord);
    PrintButtonRecord& button = AsPrintButton(editorRecord);
    button.m_TypeCode = kKindCode;
    button.m_Comment = m_ObjectComment;
    PrintBlockForm::ToEditor(m_Print, PrintFields(button));
    // Only a stored 1 sets the editor's flag; any other byte reads as 0.
    NumericEditorFields::HeadFlag(button) = m_Kind.m_CommentFlag == 1 ? 1 : 0;
    if (StoresButtonMode())
        button.m_ButtonMode = ButtonModeToEditor();
}

BOOL CPrintButtonFileRecord::AddCrossReferences(int unused, CCrossRefRegistry& registry)
{
    AddDisplayConditionReference(registry);
    return CButtonFileRecord::AddCrossReferences(unused, registry);
}

void CPrintButtonFileRecord::CollectUsedTagRefs(CUsedTagSet& usedTags)
{
    AddUsedTagRef(m_ButtonAddress, usedTags, 1, 1);
    CollectDisplayConditionTags(usedTags);
}

int32_t CPrintButtonFileRecord::AssignObjectNumber()
{
    CButtonFileRecord::AssignObjectNumber();
    // The number is narrowed to the 16 bits of the stored field, and the answer is read back from
    // that field, so it agrees with GetKindNumber.
    m_Kind.m_Head.m_Number = static_cast<uint16_t>(NextCount(s_PrintCounter));
    return m_Kind.m_Head.m_Number;
}

void CPrintButtonFileRecord::ResetObjectNumbers()
{
    CButtonFileRecord::ResetObjectNumbers();
    s_PrintCounter = 0;
}

void CPrintButtonFileRecord::FillIndexEntry(ObjectIndexEntry& entry, uint32_t position)
{
    // The second position is where m_Kind begins, right after the button part: a record at 1000
    // whose button part takes 120 bytes gives 1120. It relies on Serialize writing that part
    // first.
    FillFamilyIndexEntry(entry, m_ButtonBlock.m_Head, m_Anchor.data(), position, m_Kind.m_Head.m_Code,
                         m_Kind.m_Head.m_Number, position + CButtonFileRecord::GetRecordSize());
}

BOOL CPrintButtonFileRecord::IsSupportedType(int32_t editorKind) const
{
    return IsButtonActionTriggerKind(editorKind) ? TRUE : FALSE;
}

BOOL CPrintButtonFileRecord::ExportCsvGeneral(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row)
{
    // Without an editor record the answer is FALSE and no row is written; the other three row
    // methods treat null alike.
    return editorRecord != nullptr &&
           ::CKeyCommandFileRecord::WriteGeneralRow(*this, *static_cast<PartsRecord*>(editorRecord), csv, row);
}

BOOL CPrintButtonFileRecord::ImportCsvGeneral(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row)
{
    return editorRecord != nullptr &&
           ::CKeyCommandFileRecord::ReadGeneralRowOf(*this, AsPrintButton(*editorRecord), csv, row);
}

BOOL CPrintButtonFileRecord::ExportCsvSubOperation(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int)
{
    // The print operation has no cells of its own to fill in this table, so its row is the empty
    // form under the command's kind text, and the import expects that same form.
    return editorRecord != nullptr &&
           SubOperationRow::WriteEmptyRow(*this, csv, EditorName(*editorRecord), kCommandKindTextId);
}

BOOL CPrintButtonFileRecord::ImportCsvSubOperation(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int)
{
    return editorRecord != nullptr &&
           SubOperationRow::ReadEmptyRow(*this, csv, EditorName(*editorRecord), kCommandKindTextId);
}
} // namespace ser410
