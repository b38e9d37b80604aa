#include "Format410/Records/CBitButtonFileRecord.h"

#include "Contracts/Serializer/SerializerTexts.h"
#include "Format410/Records/BitOperationSteps.h"
#include "Records/ScreenObjects/BitButtonRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"

namespace ser410
{
namespace
{
constexpr uint8_t kButtonModeBit = 0x04;
constexpr int32_t kPressedMode = 3;
constexpr int32_t kTouchedMode = 2;
constexpr int32_t kOperationKeptByModeBit = 3;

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
    if (ar.IsStoring() && !m_Form.IsOperationCode())
        RefuseRecord(TXT_MSG_SER_UNKNOWN_OPERATION);
    CButtonFileRecord::Serialize(ar);
    if (!ar.IsStoring())
    {
        m_ExtraText.Empty();
        m_EmptyText.Empty();
    }
    m_Form.Serialize(ar, m_ExtraText, m_EmptyText);
    if (!ar.IsStoring())
        BitOperationSteps::CheckLoadedCode(m_Form);
}

uint32_t CBitButtonFileRecord::GetRecordSize() const
{
    return CButtonFileRecord::GetRecordSize() + m_Form.GetStoredSize(m_ExtraText, m_EmptyText);
}

void CBitButtonFileRecord::FromEditorObject(const ScreenObjectRecord& editorRecord)
{
    BitButtonRecord& button = AsBitButton(editorRecord);
    const int32_t operation = button.OperationCode();
    if (!BitOperationSteps::IsStoredOperation(operation))
    {
        m_ObjectName = button.m_ObjectName;
        RefuseRecord(TXT_MSG_SER_UNKNOWN_OPERATION);
    }
    CButtonFileRecord::FromEditorObject(editorRecord);
    m_Form.FillOperation(operation, button.CommentCheck() == 1, button.OperationOption(), button.WordCount());
    if (operation == BitOperationForm::kWordOperation)
    {
        m_Form.m_WordAddresses[0] = BitOperationSteps::StoredAddress(button.WordAddress());
        m_Form.m_WordAddresses[1] = BitOperationSteps::StoredAddress(button.OperationAddress());
        BitOperationSteps::ClearSpareReferences(m_Form);
    }
    else
        m_Form.m_OperatedBit = BitOperationSteps::StoredAddress(button.OperationAddress());
    uint8_t& flags = m_ButtonGeometry.m_OptionBits;
    SetBit(flags, kButtonModeBit, operation == kOperationKeptByModeBit);
    // the button mode, when it names one, decides the bit after the operation
    if (button.m_ButtonMode == kTouchedMode || button.m_ButtonMode == kPressedMode)
        SetBit(flags, kButtonModeBit, button.m_ButtonMode == kPressedMode);
}

void CBitButtonFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    CButtonFileRecord::ToEditorObject(editorRecord);
    BitButtonRecord& button = AsBitButton(editorRecord);
    button.m_TypeCode = TYPE_BIT_BUTTON;
    const bool modeBit = (m_ButtonGeometry.m_OptionBits & kButtonModeBit) != 0;
    const int32_t operation = m_Form.StoredOperation();
    if (operation != BitOperationForm::kUnchanged)
        button.OperationCode() = operation == 2 && modeBit ? kOperationKeptByModeBit : operation;
    if (m_Form.m_Header.m_Code == BitOperationForm::kBitOperationCode)
    {
        BitOperationSteps::RegisterAddress(m_Form.m_OperatedBit, button.OperationAddress());
        button.OperationOption() = m_Form.m_Option.m_Option;
    }
    else
    {
        button.WordCount() = m_Form.m_Word.m_WordCount;
        BitOperationSteps::RegisterAddress(m_Form.m_WordAddresses[0], button.WordAddress());
        BitOperationSteps::RegisterAddress(m_Form.m_WordAddresses[1], button.OperationAddress());
    }
    button.CommentCheck() = m_Form.StoredCommentCheck() ? 1 : 0;
    button.m_ButtonMode = modeBit ? kPressedMode : kTouchedMode;
}

BOOL CBitButtonFileRecord::AddCrossReferences(int unused, CCrossRefRegistry& registry)
{
    CButtonFileRecord::AddCrossReferences(unused, registry);
    m_Form.AddTagUses(registry, m_ObjectName);
    return TRUE;
}

void CBitButtonFileRecord::CollectUsedTagRefs(CUsedTagSet& usedTags)
{
    m_Form.CollectUsedTagRefs(usedTags);
    AddUsedTagRef(m_ButtonAddress, usedTags, 1, 1);
    CollectDisplayConditionTags(usedTags);
}

int32_t CBitButtonFileRecord::AssignObjectNumber()
{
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
    FillFamilyIndexEntry(entry, m_ButtonBlock.m_Head, m_Anchor.data(), position, m_Form.m_Header.m_Code,
                         m_Form.m_Header.m_Number, position + CButtonFileRecord::GetRecordSize());
}
} // namespace ser410
