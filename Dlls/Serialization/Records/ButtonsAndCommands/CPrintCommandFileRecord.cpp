/*
 * Moves a print command between its stored form and the editor's PrintCommandRecord, and numbers
 * and indexes it. Serialize and GetRecordSize follow the same sequence of header, display
 * condition, kind block, two padded texts and print block, so a change to one needs the same
 * change in the other. The two editor conversions leave the common part to the base class, then
 * handle the comment, the print settings and the trigger. Kind numbers come from a counter shared
 * by the instances, which ResetObjectNumbers restarts.
 */
#include "Records/ButtonsAndCommands/CPrintCommandFileRecord.h"

#include "Records/PartBases/FixedBlockExchange.h"
#include "Records/ButtonsAndCommands/PrintBlockForm.h"
#include "Records/ScreenObjects/PrintCommandRecord.h"

using namespace FixedBlockExchange;

int32_t CPrintCommandFileRecord::s_KindCounter = 0;

namespace
{
PrintCommandRecord& AsPrintCommand(const ScreenObjectRecord& editorRecord)
{
    // The const is dropped so that PrintFields can serve both conversion directions. The cast is
    // unchecked: the caller must pass a PrintCommandRecord.
    return const_cast<PrintCommandRecord&>(static_cast<const PrintCommandRecord&>(editorRecord));
}

PrintSettingFields PrintFields(PrintCommandRecord& command)
{
    return {command.PrintMode(), command.FirstPrintOption(), command.SecondPrintOption()};
}
} // namespace

CPrintCommandFileRecord::CPrintCommandFileRecord()
{
    // Start values only: a load overwrites the whole block, FromEditorObject the length and
    // AssignObjectNumber the number.
    m_Kind.m_Head = {8, kKindTag, 0};
}

CPrintCommandFileRecord::CPrintCommandFileRecord(const CPrintCommandFileRecord& source)
    : CConditionPartFileRecord(source), m_Kind(source.m_Kind), m_Print(source.m_Print)
{
    m_ObjectName = source.m_ObjectName;
    m_ObjectComment = source.m_ObjectComment;
}

void CPrintCommandFileRecord::Serialize(CArchive& ar)
{
    CConditionPartFileRecord::Serialize(ar);
    SerializeDisplayCondition(ar);
    Exchange(ar, &m_Kind, sizeof m_Kind);
    // Cleared before a load so that a reused record keeps nothing of its former texts.
    if (!ar.IsStoring())
    {
        m_ObjectName.Empty();
        m_ObjectComment.Empty();
    }
    ExchangePaddedString(ar, m_ObjectName);
    ExchangePaddedString(ar, m_ObjectComment);
    Exchange(ar, &m_Print, sizeof m_Print);
}

uint32_t CPrintCommandFileRecord::GetRecordSize() const
{
    return CConditionPartFileRecord::GetRecordSize() + StoredDisplayConditionSize() + sizeof m_Kind +
           PaddedSize(m_ObjectName) + PaddedSize(m_ObjectComment) + sizeof m_Print;
}

void CPrintCommandFileRecord::FromEditorObject(const ScreenObjectRecord& editorRecord)
{
    CConditionPartFileRecord::FromEditorObject(editorRecord);
    PrintCommandRecord& command = AsPrintCommand(editorRecord);
    m_ObjectComment = command.m_Comment;
    // The length counts the kind block and both padded texts but not the print block, and it needs
    // the comment assigned first.
    m_Kind.m_Head.m_Length = StoredBlockLength(sizeof m_Kind + PaddedSize(m_ObjectName) + PaddedSize(m_ObjectComment));
    PrintBlockForm::FromEditor(m_Print, PrintFields(command));
    DisplayConditionFromEditor(command.m_Trigger);
}

void CPrintCommandFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    CConditionPartFileRecord::ToEditorObject(editorRecord);
    PrintCommandRecord& command = AsPrintCommand(editorRecord);
    // An anchor of (100, 50) gives an end point of (120, 70).
    command.m_EndPoint.x = m_Anchor[0] + kCommandSize;
    command.m_EndPoint.y = m_Anchor[1] + kCommandSize;
    command.m_Comment = m_ObjectComment;
    command.m_TypeCode = kKindCode;
    PrintBlockForm::ToEditor(m_Print, PrintFields(command));
    DisplayConditionToEditor(command.m_Trigger);
}

void CPrintCommandFileRecord::CollectUsedTagRefs(CUsedTagSet& usedTags)
{
    CollectDisplayConditionTags(usedTags);
}

int32_t CPrintCommandFileRecord::AssignObjectNumber()
{
    CConditionPartFileRecord::AssignObjectNumber();
    // The base class has numbered the object by now, but the caller gets this number, the kind's
    // own.
    m_Kind.m_Head.m_Number = static_cast<uint16_t>(NextCount(s_KindCounter));
    return m_Kind.m_Head.m_Number;
}

void CPrintCommandFileRecord::ResetObjectNumbers()
{
    CConditionPartFileRecord::ResetObjectNumbers();
    s_KindCounter = 0;
}

void CPrintCommandFileRecord::FillIndexEntry(ObjectIndexEntry& entry, uint32_t position)
{
    FillKindIndexEntry(entry, position, m_Kind.m_Head.m_Code, m_Kind.m_Head.m_Number, GetDisplayConditionSize());
}

BOOL CPrintCommandFileRecord::IsSupportedType(int32_t editorConditionType) const
{
    return IsCommandConditionType(editorConditionType);
}
