/*
 * Converts a script button between the editor's record and its stored form, and gives it its size,
 * number, index entry and sheet rows. Each step runs the button base first and then adds the kind
 * block, the texts and the script block. The target of a conversion may be a full button record or
 * a plain part record, and a dynamic cast decides whether the button mode is carried over. Kind
 * numbers come from one counter shared by all script buttons, which ResetObjectNumbers sets back
 * to 0.
 */
#include "Records/ButtonsAndCommands/CScriptButtonFileRecord.h"

#include "Records/PartBases/FixedBlockExchange.h"
#include "Records/ScreenObjects/ScriptButtonRecord.h"
#include "Records/ButtonsAndCommands/ScriptOperationForm.h"

using namespace FixedBlockExchange;

int32_t CScriptButtonFileRecord::s_KindCounter = 0;

namespace
{
// One helper serves both directions, so it drops const; FromEditorObject only reads through the
// result. The static cast checks nothing: the caller must pass a record derived from PartsRecord.
PartsRecord& AsPart(const ScreenObjectRecord& editorRecord)
{
    return const_cast<PartsRecord&>(static_cast<const PartsRecord&>(editorRecord));
}
} // namespace

CScriptButtonFileRecord::CScriptButtonFileRecord()
{
    m_Kind.m_Head = {8, kKindTag, 0};
}

void CScriptButtonFileRecord::Serialize(CArchive& ar)
{
    CButtonFileRecord::Serialize(ar);
    SerializeOwnFields(ar);
}

void CScriptButtonFileRecord::SerializeOwnFields(CArchive& ar)
{
    Exchange(ar, &m_Kind, sizeof m_Kind);
    // The texts have a variable length and lie between the two fixed blocks. Loading and storing
    // share this order, and GetRecordSize must add up the same pieces.
    SerializeTexts(ar);
    Exchange(ar, &m_Script, sizeof m_Script);
}

uint32_t CScriptButtonFileRecord::GetRecordSize() const
{
    return CButtonFileRecord::GetRecordSize() + sizeof m_Kind + StoredTextsSize() + sizeof m_Script;
}

void CScriptButtonFileRecord::FromEditorObject(const ScreenObjectRecord& editorRecord)
{
    CButtonFileRecord::FromEditorObject(editorRecord);
    // Comes after the base conversion because the length depends on the texts the record holds by
    // then.
    m_Kind.m_Head.m_Length = KindBlockLength();
    m_Script.m_ScriptNumber = static_cast<int16_t>(AsPart(editorRecord).m_ScriptNumber);
    if (const auto* button = dynamic_cast<const ScriptButtonRecord*>(&editorRecord))
        ButtonModeFromEditor(button->m_ButtonMode);
}

void CScriptButtonFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    ButtonToEditor(editorRecord);
    KindToEditor(editorRecord);
}

void CScriptButtonFileRecord::ToEditorSubOperation(ScreenObjectRecord& editorRecord)
{
    SubOperationToEditor(editorRecord);
    KindToEditor(editorRecord);
}

// Runs after the shared button conversion, so its start point and type code are the ones that
// stay. The type code becomes 538 even in a record that is no script button; such a record only
// goes without the button mode.
void CScriptButtonFileRecord::KindToEditor(ScreenObjectRecord& editorRecord) const
{
    PartsRecord& part = AsPart(editorRecord);
    part.m_StartPoint.x = m_Anchor[0];
    part.m_StartPoint.y = m_Anchor[1];
    part.m_TypeCode = kKindCode;
    part.m_ScriptNumber = m_Script.m_ScriptNumber;
    if (auto* button = dynamic_cast<ScriptButtonRecord*>(&editorRecord))
        button->m_ButtonMode = ButtonModeToEditor();
}

void CScriptButtonFileRecord::CollectUsedTagRefs(CUsedTagSet& usedTags)
{
    AddUsedTagRef(m_ButtonAddress, usedTags, 1, 1);
    CollectDisplayConditionTags(usedTags);
    CollectOperationConditionTags(usedTags);
}

int32_t CScriptButtonFileRecord::AssignObjectNumber()
{
    CButtonFileRecord::AssignObjectNumber();
    // The base takes its own number first; the kind number is a second one, kept in 16 bits, and
    // it is the one answered.
    m_Kind.m_Head.m_Number = static_cast<uint16_t>(NextCount(s_KindCounter));
    return m_Kind.m_Head.m_Number;
}

void CScriptButtonFileRecord::ResetObjectNumbers()
{
    CButtonFileRecord::ResetObjectNumbers();
    s_KindCounter = 0;
}

void CScriptButtonFileRecord::FillIndexEntry(ObjectIndexEntry& entry, uint32_t position)
{
    // The kind block starts right behind the button base. The qualified call is needed: a plain
    // GetRecordSize would be the override and point past the whole record.
    FillFamilyIndexEntry(entry, m_ButtonBlock.m_Head, m_Anchor.data(), position, m_Kind.m_Head.m_Code,
                         m_Kind.m_Head.m_Number, position + CButtonFileRecord::GetRecordSize());
}

BOOL CScriptButtonFileRecord::IsSupportedType(int32_t editorConditionType) const
{
    return (editorConditionType >= 0 && editorConditionType <= 2) || editorConditionType == 6;
}

BOOL CScriptButtonFileRecord::ExportCsvGeneral(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row)
{
    return editorRecord != nullptr && ScriptOperationForm::WriteGeneralRow(*this, AsPart(*editorRecord), csv, row);
}

BOOL CScriptButtonFileRecord::ImportCsvGeneral(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row)
{
    return editorRecord != nullptr && ScriptOperationForm::ReadGeneralRow(*this, AsPart(*editorRecord), csv, row);
}

BOOL CScriptButtonFileRecord::ExportCsvSubOperation(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int)
{
    return editorRecord != nullptr && ScriptOperationForm::WriteSubOperationRow(*this, AsPart(*editorRecord), csv);
}

BOOL CScriptButtonFileRecord::ImportCsvSubOperation(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int)
{
    return editorRecord != nullptr && ScriptOperationForm::ReadSubOperationRow(*this, AsPart(*editorRecord), csv);
}
