#include "Format410/Records/CBitButtonFileRecord.h"

#include "Contracts/Serializer/SerializerTexts.h"
#include "Format410/Records/BitOperationSteps.h"
#include "Records/ButtonsAndCommands/CBitButtonFileRecord.h"
#include "Records/ButtonsAndCommands/CBitCommandFileRecord.h"
#include "Records/ScreenObjects/BitButtonRecord.h"
#include "Records/ScreenObjects/BitCommandRecord.h"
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
        m_ObjectName = EditorName(button);
        RefuseRecord(TXT_MSG_SER_UNKNOWN_OPERATION);
    }
    CButtonFileRecord::FromEditorObject(editorRecord);
    BitOperationSteps::FillFromEditor(m_Form, button);
    uint8_t& flags = m_ButtonGeometry.m_OptionBits;
    SetBit(flags, kButtonModeBit, operation == kOperationKeptByModeBit);
    // the button mode, when it names one and the format keeps it, decides the bit after the operation
    if (StoresButtonMode() && (button.m_ButtonMode == kTouchedMode || button.m_ButtonMode == kPressedMode))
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
    BitOperationSteps::GiveToEditor(m_Form, button);
    if (StoresButtonMode())
        button.m_ButtonMode = modeBit ? kPressedMode : kTouchedMode;
}

// As every button, it counts on its screen with its extent checked; as the bit command, its target is
// a word of the second map, or a part without an address.
BOOL CBitButtonFileRecord::AddCrossReferences(int unused, CCrossRefRegistry& registry)
{
    constexpr int kSecondAddressMap = 2;
    CButtonFileRecord::AddCrossReferences(unused, registry);
    m_Form.AddTagUses(registry, m_ObjectName);
    CountButtonOnScreen(registry);
    CollectAddressRange(m_Form.OperatedAddress(), kSecondAddressMap, registry, 1);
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

namespace ser410
{
BOOL CBitButtonFileRecord::ExportCsvGeneral(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row)
{
    return editorRecord != nullptr &&
           ::CBitButtonFileRecord::WriteGeneralRow(*this, *static_cast<BitButtonRecord*>(editorRecord), csv, row);
}

BOOL CBitButtonFileRecord::ImportCsvGeneral(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row)
{
    return editorRecord != nullptr &&
           ::CBitButtonFileRecord::ReadGeneralRow(*this, *static_cast<BitButtonRecord*>(editorRecord), csv, row);
}

BOOL CBitButtonFileRecord::ExportCsvSubOperation(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int)
{
    return editorRecord != nullptr &&
           ::CBitCommandFileRecord::WriteItemRow(*this, *static_cast<BitCommandRecord*>(editorRecord), csv);
}

BOOL CBitButtonFileRecord::ImportCsvSubOperation(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int)
{
    return editorRecord != nullptr &&
           ::CBitCommandFileRecord::ReadItemRow(*this, *static_cast<BitCommandRecord*>(editorRecord), csv);
}
} // namespace ser410
