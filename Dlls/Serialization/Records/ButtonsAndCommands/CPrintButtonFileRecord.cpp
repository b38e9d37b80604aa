/*
 * Stores a print button as the common button record followed by a kind block, two texts and the
 * print settings, and moves these to and from the editor. Loading has two entrances, one for a
 * button on a screen and one for an operation inside a group, which meet in KindToEditor. Whether
 * the texts pass between file and editor depends on the series. Numbers within the kind come from
 * a counter shared by all instances, which ResetObjectNumbers sets back.
 */
#include "Records/ButtonsAndCommands/CPrintButtonFileRecord.h"

#include "Records/PartBases/FixedBlockExchange.h"
#include "Records/InputsAndDisplays/NumericEditorFields.h"
#include "Records/ButtonsAndCommands/PrintBlockForm.h"
#include "Records/ScreenObjects/PrintButtonRecord.h"
#include "Records/ScreenObjects/PrintCommandRecord.h"
#include "SerializerSeries.h"

using namespace FixedBlockExchange;

int32_t CPrintButtonFileRecord::s_KindCounter = 0;

namespace
{
// The result refers to the record's own fields, so ToEditor can write through the temporary. As a
// template it fits the button and the command record, which share these accessors.
template <class Record> PrintSettingFields PrintFields(Record& record)
{
    return {record.PrintMode(), record.FirstPrintOption(), record.SecondPrintOption()};
}
} // namespace

CPrintButtonFileRecord::CPrintButtonFileRecord()
{
    m_Kind.m_Head = {8, kKindTag, 0};
}

// The order is the file layout. GetRecordSize adds up the same four parts, and FillIndexEntry
// relies on the kind block following the base record directly, so a change here must be made there
// too.
void CPrintButtonFileRecord::Serialize(CArchive& ar)
{
    CButtonFileRecord::Serialize(ar);
    Exchange(ar, &m_Kind, sizeof m_Kind);
    SerializeTexts(ar);
    Exchange(ar, &m_Print, sizeof m_Print);
}

uint32_t CPrintButtonFileRecord::GetRecordSize() const
{
    return CButtonFileRecord::GetRecordSize() + sizeof m_Kind + StoredTextsSize() + sizeof m_Print;
}

void CPrintButtonFileRecord::FromEditorObject(const ScreenObjectRecord& editorRecord)
{
    CButtonFileRecord::FromEditorObject(editorRecord);
    auto& button = const_cast<PrintButtonRecord&>(static_cast<const PrintButtonRecord&>(editorRecord));
    // For a series that does not keep the texts, both members hold on to what they had.
    if (KeepsTexts())
    {
        m_ExtraText = button.m_ThirdText;
        m_SecondText = button.m_SecondText;
    }
    m_Kind.m_Head.m_Length = KindBlockLength();
    m_Kind.m_CommentFlag = IsOne(static_cast<int>(NumericEditorFields::HeadFlag(button))) ? 1 : 0;
    PrintBlockForm::FromEditor(m_Print, PrintFields(button));
    ButtonModeFromEditor(button.m_ButtonMode);
}

void CPrintButtonFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    KindToEditor(editorRecord, ButtonToEditor(editorRecord));
}

void CPrintButtonFileRecord::ToEditorSubOperation(ScreenObjectRecord& editorRecord)
{
    KindToEditor(editorRecord, SubOperationToEditor(editorRecord));
}

// Takes the button that the loading path found, or null if there is none. Type code and head flag
// are set in either case, so a command record also gets the print button's kind code.
void CPrintButtonFileRecord::KindToEditor(ScreenObjectRecord& editorRecord, ButtonPartsRecord* button) const
{
    auto& part = static_cast<PartsRecord&>(editorRecord);
    part.m_TypeCode = kKindCode;
    NumericEditorFields::HeadFlag(part) = m_Kind.m_CommentFlag == 1 ? 1 : 0;
    // The cast of a null pointer gives null, so a missing button falls through to the command
    // test. A command takes the print settings alone, without button mode or texts.
    if (auto* printButton = dynamic_cast<PrintButtonRecord*>(button))
    {
        PrintBlockForm::ToEditor(m_Print, PrintFields(*printButton));
        printButton->m_ButtonMode = ButtonModeToEditor();
        if (KeepsTexts())
        {
            printButton->m_ThirdText = m_ExtraText;
            printButton->m_SecondText = m_SecondText;
        }
    }
    else if (auto* command = dynamic_cast<PrintCommandRecord*>(&editorRecord))
        PrintBlockForm::ToEditor(m_Print, PrintFields(*command));
}

bool CPrintButtonFileRecord::KeepsTexts() const
{
    return Series().printButtonTextsKept;
}

BOOL CPrintButtonFileRecord::AddCrossReferences(int unused, CCrossRefRegistry& registry)
{
    AddDisplayConditionReference(registry);
    AddOperationConditionReference(registry);
    return CButtonFileRecord::AddCrossReferences(unused, registry);
}

void CPrintButtonFileRecord::CollectUsedTagRefs(CUsedTagSet& usedTags)
{
    AddUsedTagRef(m_ButtonAddress, usedTags, 1, 1);
    CollectDisplayConditionTags(usedTags);
    CollectOperationConditionTags(usedTags);
}

// Draws two numbers, the base's and one within the print kind, and returns the latter. Each call
// advances the counters, so it should run once per object and save.
int32_t CPrintButtonFileRecord::AssignObjectNumber()
{
    CButtonFileRecord::AssignObjectNumber();
    m_Kind.m_Head.m_Number = static_cast<uint16_t>(NextCount(s_KindCounter));
    return m_Kind.m_Head.m_Number;
}

void CPrintButtonFileRecord::ResetObjectNumbers()
{
    CButtonFileRecord::ResetObjectNumbers();
    s_KindCounter = 0;
}

void CPrintButtonFileRecord::FillIndexEntry(ObjectIndexEntry& entry, uint32_t position)
{
    // The last argument is where the kind block starts: a record at 1000 with a base part of 200
    // bytes gives 1200. The qualified call matters, since the virtual one would return the full
    // size and point behind the record.
    FillFamilyIndexEntry(entry, m_ButtonBlock.m_Head, m_Anchor.data(), position, m_Kind.m_Head.m_Code,
                         m_Kind.m_Head.m_Number, position + CButtonFileRecord::GetRecordSize());
}
