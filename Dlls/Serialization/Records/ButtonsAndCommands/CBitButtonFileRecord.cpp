/*
 * Carries a bit button between the editor's record and its stored form by adding an operation form
 * to the button base. Each step runs the base first where it has a part in it, so the base's bytes
 * precede the class part and the base's flag byte is filled before this class sets its own bits in
 * it. That flag byte is shared state: bit 2 completes the stored operation and bit 4 decides
 * whether the button's own address is read.
 */
#include "Records/ButtonsAndCommands/CBitButtonFileRecord.h"

#include "CCrossRefRegistry.h"
#include "Records/ScreenObjects/BitButtonRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"

namespace
{
constexpr uint8_t kButtonModeBit = 0x04;
constexpr uint8_t kOwnAddressBit = 0x10;
constexpr int32_t kPressedMode = 3;
constexpr int32_t kTouchedMode = 2;

// The cast is unchecked, so the caller must pass a bit button's record. Constness is dropped
// because the record's accessors hand out writable references.
BitButtonRecord& AsBitButton(const ScreenObjectRecord& editorRecord)
{
    return const_cast<BitButtonRecord&>(static_cast<const BitButtonRecord&>(editorRecord));
}

void SetBit(uint8_t& flags, uint8_t bit, bool set)
{
    flags = static_cast<uint8_t>(set ? flags | bit : flags & ~bit);
}
} // namespace

void CBitButtonFileRecord::Serialize(CArchive& ar)
{
    CButtonFileRecord::Serialize(ar);
    if (!ar.IsStoring())
    {
        // A class header with another code ends the form's reading before the texts, so without
        // this step a reused record would keep its old ones.
        m_ExtraText.Empty();
        m_EmptyText.Empty();
    }
    m_Form.Serialize(ar, m_ExtraText, m_EmptyText);
    if (!ar.IsStoring())
        m_EmptyText.Empty();
}

uint32_t CBitButtonFileRecord::GetRecordSize() const
{
    return CButtonFileRecord::GetRecordSize() + m_Form.GetStoredSize(m_ExtraText, m_EmptyText);
}

void CBitButtonFileRecord::FromEditorObject(const ScreenObjectRecord& editorRecord)
{
    CButtonFileRecord::FromEditorObject(editorRecord);
    BitButtonRecord& button = AsBitButton(editorRecord);
    const int32_t operation = button.OperationCode();
    uint8_t& flags = m_ButtonGeometry.m_OptionBits;
    m_Form.FillOperation(operation, button.CommentCheck() == 1, button.OperationOption(), button.WordCount());
    if (operation == BitOperationForm::kWordOperation)
    {
        m_Form.m_WordAddresses[0] = BitOperationForm::StoredAddress(button.WordAddress(), true, Series());
        m_Form.m_WordAddresses[1] = BitOperationForm::StoredAddress(button.OperationAddress(), true, Series());
    }
    else
        m_Form.m_OperatedBit = BitOperationForm::StoredAddress(button.OperationAddress(), true, Series());
    // The operation sets the bit first, and a button mode of 2 or 3 then overrides it. Operation 3
    // without such a mode keeps the bit and loads as 3; with mode 2 the bit is cleared and it
    // loads as 2.
    SetBit(flags, kButtonModeBit, operation == 3);
    if (button.m_ButtonMode == kTouchedMode || button.m_ButtonMode == kPressedMode)
        SetBit(flags, kButtonModeBit, button.m_ButtonMode == kPressedMode);
    // the lamp that the General page sets to follow the button's own address reads it as well
    SetBit(flags, kOwnAddressBit,
           button.ButtonAddressMode() == kReadButtonAddress || DesignFlag(button) == kOwnAddressDesignFlag);
}

void CBitButtonFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    CButtonFileRecord::ToEditorObject(editorRecord);
    OperationToEditor(*this, m_Form, AsBitButton(editorRecord));
}

void CBitButtonFileRecord::OperationToEditor(const ::CButtonFileRecord& record, const BitOperationForm& form,
                                             BitButtonRecord& button)
{
    button.m_TypeCode = TYPE_BIT_BUTTON;
    const uint8_t options = record.m_ButtonGeometry.m_OptionBits;
    const bool modeBit = (options & kButtonModeBit) != 0;
    const int32_t operation = form.StoredOperation();
    // Blocks that name no operation leave the editor's operation code as it was. A stored 2
    // becomes 3 when the mode bit is set, since the blocks alone cannot tell the two apart.
    if (operation != BitOperationForm::kUnchanged)
        button.OperationCode() = operation == 2 && modeBit ? 3 : operation;
    if (form.m_Header.m_Code == BitOperationForm::kBitOperationCode)
    {
        button.OperationAddress() = BitOperationForm::HandleOfStored(form.m_OperatedBit, true, record.Series());
        button.OperationOption() = form.m_Option.m_Option;
    }
    else if (form.m_Header.m_Code == BitOperationForm::kWordOperationCode)
    {
        button.WordCount() = form.m_Word.m_WordCount;
        BitOperationForm::HandlesOfStoredPair(form.m_WordAddresses[0], form.m_WordAddresses[1], record.Series(),
                                              button.WordAddress(), button.OperationAddress());
    }
    if (form.IsOperationCode())
        button.CommentCheck() = form.StoredCommentCheck() ? 1 : 0;
    // These two modes come from the base's flag byte, so they are set even when the class header
    // holds neither operation code.
    button.m_ButtonMode = modeBit ? kPressedMode : kTouchedMode;
    button.ButtonAddressMode() = (options & kOwnAddressBit) ? kReadButtonAddress : 0;
}

BOOL CBitButtonFileRecord::AddCrossReferences(int unused, CCrossRefRegistry& registry)
{
    CButtonFileRecord::AddCrossReferences(unused, registry);
    m_Form.AddTagUses(registry, m_ObjectName);
    return TRUE;
}

// The own address is entered only while bit 4 is set, so an address that is merely stored does not
// count as used.
void CBitButtonFileRecord::CollectUsedTagRefs(CUsedTagSet& usedTags)
{
    m_Form.CollectUsedTagRefs(usedTags);
    if (m_ButtonGeometry.m_OptionBits & kOwnAddressBit)
        AddUsedTagRef(m_ButtonAddress, usedTags, 1, 1);
    CollectDisplayConditionTags(usedTags);
    CollectOperationConditionTags(usedTags);
}

int32_t CBitButtonFileRecord::AssignObjectNumber()
{
    // The base still draws its own number, but its result is dropped: the number returned is the
    // form's, which GetKindNumber reports later. It is 0 when the form holds no operation code.
    CButtonFileRecord::AssignObjectNumber();
    return m_Form.NextNumber();
}

void CBitButtonFileRecord::ResetObjectNumbers()
{
    CButtonFileRecord::ResetObjectNumbers();
    BitOperationForm::ResetNumbers();
}

void CBitButtonFileRecord::FillIndexEntry(ObjectIndexEntry& entry, uint32_t position)
{
    // The class part starts right after the base's bytes, as Serialize writes them: a record at
    // position 1000 with a base of 200 bytes has its class header at 1200. The base's size is
    // asked for explicitly, because this class's GetRecordSize includes the form.
    FillFamilyIndexEntry(entry, m_ButtonBlock.m_Head, m_Anchor.data(), position, m_Form.m_Header.m_Code,
                         m_Form.m_Header.m_Number, position + CButtonFileRecord::GetRecordSize());
}
