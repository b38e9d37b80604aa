/*
 * Converts a script command between the editor's part record and its stored form, and gives it its
 * size, number, index entry and sheet rows. Stored, it runs from the part header through the
 * display condition, kind block, name and comment to the script block, and GetRecordSize adds up
 * the same pieces. The kind block's length depends on both texts, so FromEditorObject fills these
 * before it computes the length. Kind numbers come from a counter shared by all script commands,
 * separate from the script button's.
 */
#include "Records/ButtonsAndCommands/CScriptCommandFileRecord.h"

#include "Records/PartBases/FixedBlockExchange.h"
#include "Records/ScreenObjects/PartsRecord.h"
#include "Records/ButtonsAndCommands/ScriptOperationForm.h"

using namespace FixedBlockExchange;

int32_t CScriptCommandFileRecord::s_KindCounter = 0;

namespace
{
constexpr int32_t kHighestConditionType = 7;

// Drops const so that one helper serves reading and filling; FromEditorObject must not write
// through the result. The cast is unchecked, so the record must really be a PartsRecord.
PartsRecord& AsPart(const ScreenObjectRecord& editorRecord)
{
    return const_cast<PartsRecord&>(static_cast<const PartsRecord&>(editorRecord));
}
} // namespace

CScriptCommandFileRecord::CScriptCommandFileRecord()
{
    m_Kind.m_Head = {8, kKindTag, 0};
}

// The kind block is copied with its number, so a copy carries the source's number until
// AssignObjectNumber gives it a new one.
CScriptCommandFileRecord::CScriptCommandFileRecord(const CScriptCommandFileRecord& source)
    : CConditionPartFileRecord(source), m_Kind(source.m_Kind), m_Script(source.m_Script)
{
    m_ObjectName = source.m_ObjectName;
    m_ObjectComment = source.m_ObjectComment;
}

void CScriptCommandFileRecord::Serialize(CArchive& ar)
{
    CConditionPartFileRecord::Serialize(ar);
    SerializeDisplayCondition(ar);
    Exchange(ar, &m_Kind, sizeof m_Kind);
    if (!ar.IsStoring())
    {
        // When loading, both texts are cleared first so that nothing of an earlier value is left
        // in them; when storing they must stay, as they are about to be written.
        m_ObjectName.Empty();
        m_ObjectComment.Empty();
    }
    ExchangePaddedString(ar, m_ObjectName);
    ExchangePaddedString(ar, m_ObjectComment);
    Exchange(ar, &m_Script, sizeof m_Script);
}

uint32_t CScriptCommandFileRecord::GetRecordSize() const
{
    return CConditionPartFileRecord::GetRecordSize() + StoredDisplayConditionSize() + sizeof m_Kind +
           PaddedSize(m_ObjectName) + PaddedSize(m_ObjectComment) + sizeof m_Script;
}

void CScriptCommandFileRecord::FromEditorObject(const ScreenObjectRecord& editorRecord)
{
    CConditionPartFileRecord::FromEditorObject(editorRecord);
    PartsRecord& command = AsPart(editorRecord);
    m_ObjectComment = command.m_Comment;
    // Needs the comment set just above: computed earlier, the length would measure the old comment
    // and no longer fit the texts that Serialize writes.
    m_Kind.m_Head.m_Length = StoredBlockLength(sizeof m_Kind + PaddedSize(m_ObjectName) + PaddedSize(m_ObjectComment));
    m_Script.m_ScriptNumber = static_cast<int16_t>(command.m_ScriptNumber);
    DisplayConditionFromEditor(command.m_Trigger);
}

void CScriptCommandFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    CConditionPartFileRecord::ToEditorObject(editorRecord);
    PartsRecord& command = AsPart(editorRecord);
    // The stored record has no end point, so it is derived from the anchor: an anchor at 100, 50
    // gives an end point at 120, 70.
    command.m_EndPoint.x = m_Anchor[0] + kCommandSize;
    command.m_EndPoint.y = m_Anchor[1] + kCommandSize;
    command.m_Comment = m_ObjectComment;
    command.m_TypeCode = kKindCode;
    command.m_ScriptNumber = m_Script.m_ScriptNumber;
    DisplayConditionToEditor(command.m_Trigger);
}

void CScriptCommandFileRecord::CollectUsedTagRefs(CUsedTagSet& usedTags)
{
    // The script is kept as a plain number, so the display condition is the only source of
    // addresses here.
    CollectDisplayConditionTags(usedTags);
}

int32_t CScriptCommandFileRecord::AssignObjectNumber()
{
    CConditionPartFileRecord::AssignObjectNumber();
    // The counter is wider than the stored field: the number is cut to 16 bits, and the cut value
    // is also the one answered.
    m_Kind.m_Head.m_Number = static_cast<uint16_t>(NextCount(s_KindCounter));
    return m_Kind.m_Head.m_Number;
}

void CScriptCommandFileRecord::ResetObjectNumbers()
{
    CConditionPartFileRecord::ResetObjectNumbers();
    s_KindCounter = 0;
}

void CScriptCommandFileRecord::FillIndexEntry(ObjectIndexEntry& entry, uint32_t position)
{
    // The display condition lies between the part header and the kind block, so its size is passed
    // along for finding the kind block.
    FillKindIndexEntry(entry, position, m_Kind.m_Head.m_Code, m_Kind.m_Head.m_Number, GetDisplayConditionSize());
}

BOOL CScriptCommandFileRecord::IsSupportedType(int32_t editorConditionType) const
{
    return editorConditionType >= 3 && editorConditionType <= kHighestConditionType;
}

BOOL CScriptCommandFileRecord::ExportCsvGeneral(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row)
{
    return editorRecord != nullptr && ScriptOperationForm::WriteGeneralRow(*this, AsPart(*editorRecord), csv, row);
}

BOOL CScriptCommandFileRecord::ImportCsvGeneral(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row)
{
    return editorRecord != nullptr && ScriptOperationForm::ReadGeneralRow(*this, AsPart(*editorRecord), csv, row);
}

BOOL CScriptCommandFileRecord::ExportCsvSubOperation(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int)
{
    return editorRecord != nullptr && ScriptOperationForm::WriteSubOperationRow(*this, AsPart(*editorRecord), csv);
}

BOOL CScriptCommandFileRecord::ImportCsvSubOperation(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int)
{
    return editorRecord != nullptr && ScriptOperationForm::ReadSubOperationRow(*this, AsPart(*editorRecord), csv);
}
