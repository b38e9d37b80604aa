// The word operations format 3.30 stores: the word command and the word button share one check of
// the operation and its data type, and a new copy block's word.
#pragma once
#include <cstdint>

#include "Format330/Records/BitOperationForm330.h"
#include "Records/ButtonsAndCommands/WordOperationForm.h"

namespace ser330
{
// Whether format 3.30 stores the operation of the data type: the logical operations store no code for
// the floating data type, and would be saved with whatever code their block held before. An operation
// without a layout is refused by the 4.10 record.
inline bool IsStoredWordOperation(int32_t operation, int32_t dataType)
{
    constexpr int32_t kFloatingType = 6;
    return WordOperationForm::TagOfOperation(operation) != WordOperationForm::kLogicalTag ||
           dataType != kFloatingType;
}

inline void StartNewWordForm(WordOperationForm& form)
{
    form.m_CopyConstant = static_cast<uint16_t>(kNewBlockCopyWord);
}
} // namespace ser330
