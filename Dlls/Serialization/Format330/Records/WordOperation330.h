// The word operations format 3.30 stores: the word command and the word button share one check of
// the operation and its data type, and a new copy block's word.
#pragma once
#include <cstdint>

#include "Format330/Records/BitOperationForm330.h"
#include "Records/ButtonsAndCommands/WordOperationForm.h"

namespace ser330
{
// Whether the form stores the operation of the data type: operations 1 and 4 (and 3 where the form has
// no layout for it) have none, and would be saved as the form's constant operation as constructed;
// the logical operations store no code for the floating data type, and would be saved with whatever
// code their block held before.
inline bool IsStoredWordOperation(const WordOperationForm& form, int32_t operation, int32_t dataType)
{
    constexpr int32_t kFloatingType = 6;
    const uint8_t tag = WordOperationForm::TagOfOperation(operation);
    if (tag == 0 || (operation == WordOperationForm::kTwoConstantsAgain && !form.m_StoresOperationThree))
        return false;
    return tag != WordOperationForm::kLogicalTag || dataType != kFloatingType;
}

inline void StartNewWordForm(WordOperationForm& form)
{
    form.m_CopyConstant = static_cast<uint16_t>(kNewBlockCopyWord);
}
} // namespace ser330
