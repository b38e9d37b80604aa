#include "Triggers/TriggerOperandTags.h"

#include "Frame/CBasePSheet.h"
#include "Contracts/TriggerConditions/TriggerConditionMessages.h"
#include "Records/ScreenObjects/FigureTextRecord.h"

namespace
{
constexpr int kOperandUsage = 0;
} // namespace

bool TriggerOperandTags::Resolve(CArray<TextValuesEntry, const TextValuesEntry&>& operands)
{
    for (INT_PTR i = 0; i < operands.GetSize(); ++i)
    {
        TextValuesEntry& operand = operands[i];
        if (operand.m_Values[TRIG_OPERAND_KIND] != TRIGGER_ENTRY_ADDRESS || operand.m_Text.IsEmpty())
            continue;
        AddressHandle tag = 0;
        const int found = CBasePSheet::FindTagByName(kOperandUsage, operand.m_Text, &tag);
        operand.m_Values[TRIG_OPERAND_TAG] = static_cast<int32_t>(tag);
        if (found == 0)
            return false;
    }
    return true;
}
