/*
 * Converts a word button between the editor's record and its stored form, and reports its
 * addresses and index entry. The button base handles the button itself, while m_Form holds the
 * word operation and stores it behind the base. WordOperationValues carries the operation between
 * the editor's button and the form in both directions. Two operations share one stored layout, so
 * the button's flag byte has to be read together with the form to tell them apart.
 */
#include "Records/ButtonsAndCommands/CWordButtonFileRecord.h"

#include "CCrossRefRegistry.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "Records/ScreenObjects/WordButtonRecord.h"
#include "Records/ButtonsAndCommands/WordEditorValues.h"

namespace
{
constexpr uint8_t kButtonModeBit = 0x04;
constexpr int32_t kTouchedMode = 2;
constexpr int32_t kPressedMode = 3;
constexpr uint32_t kFlagAfterHead = 4;

WordButtonRecord& AsWordButton(const ScreenObjectRecord& editorRecord)
{
    return const_cast<WordButtonRecord&>(static_cast<const WordButtonRecord&>(editorRecord));
}
} // namespace

// The form is taken over through AssignFrom. m_EmptyText is left out, as Serialize clears it
// before and after use.
CWordButtonFileRecord::CWordButtonFileRecord(const CWordButtonFileRecord& source) : CButtonFileRecord(source)
{
    m_ObjectName = source.m_ObjectName;
    m_ObjectComment = source.m_ObjectComment;
    m_ExtraText = source.m_ExtraText;
    m_Form.AssignFrom(source.m_Form);
}

void CWordButtonFileRecord::Serialize(CArchive& ar)
{
    CButtonFileRecord::Serialize(ar);
    // The form stores two texts, but this button has only one. Clearing beforehand makes sure an
    // empty second text is written; clearing afterwards drops whatever was loaded into it.
    m_EmptyText.Empty();
    m_Form.Serialize(ar, m_ExtraText, m_EmptyText);
    m_EmptyText.Empty();
}

uint32_t CWordButtonFileRecord::GetRecordSize() const
{
    // The empty string stands for the second text, just as Serialize writes it.
    return CButtonFileRecord::GetRecordSize() + m_Form.GetStoredSize(m_ExtraText, CString());
}

void CWordButtonFileRecord::FromEditorObject(const ScreenObjectRecord& editorRecord)
{
    CButtonFileRecord::FromEditorObject(editorRecord);
    OperationFromEditor(*this, m_Form, AsWordButton(editorRecord));
}

// Works on the record and form handed in, not on members of its own. The base conversion must come
// first, because the head length depends on the record's extra text.
void CWordButtonFileRecord::OperationFromEditor(::CButtonFileRecord& record, WordOperationForm& form,
                                                WordButtonRecord& button)
{
    const WordOperationValues values = WordValuesOf(button);
    const uint32_t headLength = WordOperationForm::HeadLength(record.m_ExtraText, CString());
    if (form.FromEditor(values, record.Series()))
    {
        form.m_Head.m_Length = record.StoredBlockLength(headLength);
        // operations 2 and 3 store the same constants; the flag byte tells them apart
        if (WordOperationForm::IsTwoConstants(values.m_Operation))
            record.ButtonModeFromEditor(values.m_Operation == WordOperationForm::kTwoConstantsAgain ? kPressedMode
                                                                                                     : kTouchedMode);
    }
    else
        form.m_Head.m_Length = record.StoredBlockLength(headLength - kFlagAfterHead);
    // Runs after the two-constants marking, so in a record that stores a button mode the button's
    // own mode is the one that stays.
    if (record.StoresButtonMode())
        record.ButtonModeFromEditor(button.m_ButtonMode);
    // The operation takes its number here, during the conversion, so the order in which buttons
    // are converted matters for the numbers.
    form.NextNumber();
}

void CWordButtonFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    CButtonFileRecord::ToEditorObject(editorRecord);
    OperationToEditor(*this, m_Form, AsWordButton(editorRecord));
}

void CWordButtonFileRecord::ToEditorSubOperation(ScreenObjectRecord& editorRecord)
{
    CButtonFileRecord::ToEditorObject(editorRecord);
    // Replaces the comment set by the base conversion: inside a multi-function button the extra
    // text is the operation's comment.
    AsWordButton(editorRecord).m_Comment = m_ExtraText;
    OperationToEditor(*this, m_Form, AsWordButton(editorRecord));
}

void CWordButtonFileRecord::OperationToEditor(const ::CButtonFileRecord& record, const WordOperationForm& form,
                                              WordButtonRecord& button)
{
    button.m_TypeCode = TYPE_WORD_BUTTON;
    const bool modeBit = (record.m_ButtonGeometry.m_OptionBits & kButtonModeBit) != 0;
    // Starts from the button's present values, so whatever the form does not set goes back
    // unchanged.
    WordOperationValues values = WordValuesOf(button);
    form.ToEditor(values, record.Series());
    // The form alone cannot tell operations 2 and 3 apart. With the two-constant layout and bit
    // 0x04 set in the option bits the operation becomes 3; this must happen before the values are
    // applied.
    if (form.IsTwoConstantLayout() && modeBit)
        values.m_Operation = WordOperationForm::kTwoConstantsAgain;
    ApplyWordValues(values, button);
    if (record.StoresButtonMode())
        button.m_ButtonMode = record.ButtonModeToEditor();
}

BOOL CWordButtonFileRecord::AddCrossReferences(int unused, CCrossRefRegistry& registry)
{
    CButtonFileRecord::AddCrossReferences(unused, registry);
    m_Form.ForwardAddresses(*this, registry);
    CountButtonOnScreen(registry);
    m_Form.CollectRanges(*this, registry, true, false);
    CollectOwnAddressRange(registry);
    AddConditionChecks(registry);
    return TRUE;
}

void CWordButtonFileRecord::CollectUsedTagRefs(CUsedTagSet& usedTags)
{
    // The button's own address is handed over only if it is in use; otherwise nullptr goes in its
    // place.
    m_Form.CollectUsedTagRefs(usedTags, UsesOwnAddress() ? &m_ButtonAddress : nullptr);
    CollectDisplayConditionTags(usedTags);
    CollectOperationConditionTags(usedTags);
}

void CWordButtonFileRecord::ResetObjectNumbers()
{
    CButtonFileRecord::ResetObjectNumbers();
    // The form keeps its own numbering, so it must be reset together with the base's.
    WordOperationForm::ResetNumbers();
}

void CWordButtonFileRecord::FillIndexEntry(ObjectIndexEntry& entry, uint32_t position)
{
    // The form's block begins where the button base ends, so the base's size is asked for by name;
    // the override would add the form as well.
    FillFamilyIndexEntry(entry, m_ButtonBlock.m_Head, m_Anchor.data(), position, m_Form.m_Head.m_Code,
                         m_Form.m_Head.m_Number, position + CButtonFileRecord::GetRecordSize());
}

BOOL CWordButtonFileRecord::IsSupportedType(int32_t editorConditionType) const
{
    return IsButtonConditionType(editorConditionType);
}
