/*
 * Narrows the 3.30 rules for bit buttons, word operations and key buttons. The two conversions
 * correct single fields after the inherited call, and the word test refuses some operations before
 * asking the 3.30 test.
 */
#include "Format270/Records/OperationKinds270.h"

#include "Format330/Records/WordOperation330.h"
#include "FormatProfile.h"
#include "Records/ScreenObjects/KeyButtonRecord.h"

namespace ser270
{
void CBitButtonFileRecord::FromEditorObject(const ScreenObjectRecord& editorRecord)
{
    KeptBitOption<ser330::CBitButtonFileRecord, BitButtonRecord>::FromEditorObject(editorRecord);
    constexpr uint8_t kPressedBit = 0x04;
    constexpr int32_t kPressedAction = 3;
    const int32_t action = const_cast<BitButtonRecord&>(dynamic_cast<const BitButtonRecord&>(editorRecord)).OperationCode();
    uint8_t& flags = m_ButtonGeometry.m_OptionBits;
    // Action 3 turns flags of 0x01 into 0x05; any other action clears bit 2 and leaves the other
    // bits alone.
    flags = static_cast<uint8_t>(action == kPressedAction ? flags | kPressedBit : flags & ~kPressedBit);
}

bool IsStoredWordOperation(int32_t operation, int32_t dataType)
{
    // Operations 1 to 4 are refused whatever the data type; 0 and those from 5 up are left to the
    // 3.30 test.
    const bool withoutLayout = operation >= 1 && operation <= 4;
    return !withoutLayout && ser330::IsStoredWordOperation(operation, dataType);
}

bool CKeyButtonFileRecord::HasFixedValue(int32_t keyCode)
{
    return keyCode == 0xFFB2 || keyCode == 0xFFB3 || keyCode == 0xFFF2 || keyCode == 0xFFF3;
}

void CKeyButtonFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    ser330::CKeyButtonFileRecord::ToEditorObject(editorRecord);
    auto& key = dynamic_cast<KeyButtonRecord&>(editorRecord);
    // Must follow the inherited call, as it replaces the argument set there; other keys keep
    // theirs.
    if (Profile().recordFields.fixedValueKeys && HasFixedValue(key.KeyCode()))
        key.KeyArgument() = 1;
}
} // namespace ser270
