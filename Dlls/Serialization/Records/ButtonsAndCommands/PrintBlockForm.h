// The print block both print parts store, to and from the editor's print mode and two print options.
// A value the block has no form for leaves the other side as it was.
#pragma once
#include <cstdint>

#include "Records/ButtonsAndCommands/OperationRecordBlocks.h"

struct PrintSettingFields
{
    uint32_t& printMode;
    uint32_t& firstOption;
    uint32_t& secondOption;
};

namespace PrintBlockForm
{
void ToEditor(const PrintBlock& block, const PrintSettingFields& fields);
void FromEditor(PrintBlock& block, const PrintSettingFields& fields);
} // namespace PrintBlockForm
