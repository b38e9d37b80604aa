/*
 * Stores and converts a button that runs a script. The stream holds the button part, the kind
 * block, two padded texts and the script block, and GetRecordSize has to count the same pieces as
 * Serialize. Script-button numbers come from a static counter shared by the whole class, which
 * AssignObjectNumber advances and ResetObjectNumbers sets back to zero.
 */
#include "Format410/Records/CScriptButtonFileRecord.h"

#include "Format410/Records/ButtonActionTriggerKinds.h"
#include "Records/PartBases/FixedBlockExchange.h"
#include "Records/ScreenObjects/ScriptButtonRecord.h"
#include "Records/ButtonsAndCommands/ScriptOperationForm.h"

using namespace FixedBlockExchange;

namespace ser410
{
int32_t CScriptButtonFileRecord::s_ScriptButtonCounter = 0;

namespace
{
// Unchecked like any static cast: the record passed in must be a ScriptButtonRecord.
ScriptButtonRecord& AsScriptButton(const ScreenObjectRecord& editorRecord)
{
    return const_cast<ScriptButtonRecord&>(static_cast<const ScriptButtonRecord&>(editorRecord));
}
} // namespace

CScriptButtonFileRecord::CScriptButtonFileRecord()
{
    // The 8 is a starting length that KindSectionLength replaces on conversion; the number stays 0
    // until AssignObjectNumber runs.
    m_Kind.m_Head = {8, kKindTag, 0};
}

void CScriptButtonFileRecord::Serialize(CArchive& ar)
{
    CButtonFileRecord::Serialize(ar);
    // A kept second text counts in the head length, so the length is brought up to date before the
    // head is written.
    if (ar.IsStoring() && KeepsKindSectionText())
        m_Kind.m_Head.m_Length = KindSectionLength();
    Exchange(ar, &m_Kind, sizeof m_Kind);
    if (!ar.IsStoring())
    {
        // A reused record must not carry its former texts into the load.
        m_ExtraText.Empty();
        m_EmptyText.Empty();
    }
    // For a format that does not keep the second text, this call keeps it out of a store; the call
    // after the exchange removes one just loaded, once its bytes have been read and the stream
    // stands at the script block.
    DropKindSectionText(m_EmptyText);
    ExchangePaddedString(ar, m_ExtraText);
    ExchangePaddedString(ar, m_EmptyText);
    DropKindSectionText(m_EmptyText);
    Exchange(ar, &m_Script, sizeof m_Script);
}

uint32_t CScriptButtonFileRecord::GetRecordSize() const
{
    return CButtonFileRecord::GetRecordSize() + sizeof m_Kind + PaddedSize(m_ExtraText) +
           PaddedSize(StoredKindSectionText(m_EmptyText)) + sizeof m_Script;
}

uint8_t CScriptButtonFileRecord::KindSectionLength() const
{
    // Counts the kind block and both padded texts, but not the script block that follows them.
    return StoredBlockLength(sizeof m_Kind + PaddedSize(m_ExtraText) + PaddedSize(StoredKindSectionText(m_EmptyText)));
}

void CScriptButtonFileRecord::FromEditorObject(const ScreenObjectRecord& editorRecord)
{
    CButtonFileRecord::FromEditorObject(editorRecord);
    ScriptButtonRecord& button = AsScriptButton(editorRecord);
    // Set after the inherited conversion because it is measured over m_ExtraText, which this
    // method does not fill itself.
    m_Kind.m_Head.m_Length = KindSectionLength();
    // The stored number is a signed 16-bit value, so script numbers up to 32767 come back
    // unchanged.
    m_Script.m_ScriptNumber = static_cast<int16_t>(button.m_ScriptNumber);
    ButtonModeFromEditor(button.m_ButtonMode);
}

void CScriptButtonFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    CButtonFileRecord::ToEditorObject(editorRecord);
    ScriptButtonRecord& button = AsScriptButton(editorRecord);
    button.m_StartPoint.x = m_Anchor[0];
    button.m_StartPoint.y = m_Anchor[1];
    button.m_TypeCode = kKindCode;
    button.m_ScriptNumber = m_Script.m_ScriptNumber;
    button.m_ButtonMode = ButtonModeToEditor();
}

void CScriptButtonFileRecord::CollectUsedTagRefs(CUsedTagSet& usedTags)
{
    CollectDisplayConditionTags(usedTags);
}

int32_t CScriptButtonFileRecord::AssignObjectNumber()
{
    // The inherited call numbers the button itself; its result is dropped because the caller gets
    // the script-button number.
    CButtonFileRecord::AssignObjectNumber();
    m_Kind.m_Head.m_Number = static_cast<uint16_t>(NextCount(s_ScriptButtonCounter));
    return m_Kind.m_Head.m_Number;
}

void CScriptButtonFileRecord::ResetObjectNumbers()
{
    CButtonFileRecord::ResetObjectNumbers();
    s_ScriptButtonCounter = 0;
}

void CScriptButtonFileRecord::FillIndexEntry(ObjectIndexEntry& entry, uint32_t position)
{
    // The code and number come from the kind block, and the last argument is that block's offset,
    // just behind the button part.
    FillFamilyIndexEntry(entry, m_ButtonBlock.m_Head, m_Anchor.data(), position, m_Kind.m_Head.m_Code,
                         m_Kind.m_Head.m_Number, position + CButtonFileRecord::GetRecordSize());
}

BOOL CScriptButtonFileRecord::IsSupportedType(int32_t editorKind) const
{
    return IsButtonActionTriggerKind(editorKind) ? TRUE : FALSE;
}

BOOL CScriptButtonFileRecord::ExportCsvGeneral(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row)
{
    return editorRecord != nullptr &&
           ScriptOperationForm::WriteGeneralRow(*this, AsScriptButton(*editorRecord), csv, row);
}

BOOL CScriptButtonFileRecord::ImportCsvGeneral(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row)
{
    return editorRecord != nullptr &&
           ScriptOperationForm::ReadGeneralRow(*this, AsScriptButton(*editorRecord), csv, row);
}

BOOL CScriptButtonFileRecord::ExportCsvSubOperation(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int)
{
    return editorRecord != nullptr &&
           ScriptOperationForm::WriteSubOperationRow(*this, *static_cast<PartsRecord*>(editorRecord), csv);
}

BOOL CScriptButtonFileRecord::ImportCsvSubOperation(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int)
{
    return editorRecord != nullptr &&
           ScriptOperationForm::ReadSubOperationRow(*this, *static_cast<PartsRecord*>(editorRecord), csv);
}
} // namespace ser410
