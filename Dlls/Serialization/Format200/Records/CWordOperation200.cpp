/*
 * Translates the stored data type and calculation codes of word operations into the editor's
 * numbers through small fixed tables.
 */
#include "Format200/Records/CWordOperation200.h"

#include <array>
#include <utility>

namespace ser200
{
namespace
{
constexpr std::array<std::pair<uint8_t, int32_t>, 5> kOperationDataTypes = {
    {{1, 4}, {3, 1}, {9, 5}, {10, 2}, {11, 3}}};
constexpr std::array<int32_t, 5> kArithmeticCodes = {6, 7, 8, 9, 10};
constexpr std::array<int32_t, 3> kLogicalCodes = {12, 11, 13};
} // namespace

int32_t OperationDataTypeToModel(uint8_t typeByte)
{
    // Only the low four bits are compared, so 0x4A is looked up as 10 and gives 2.
    for (const auto& [stored, model] : kOperationDataTypes)
        if (stored == (typeByte & 0x0F))
            return model;
    return 0;
}

int32_t CalculationCodeToModel(uint8_t function, uint8_t code)
{
    // The lower bound keeps code 0 from indexing before the table; code 3 gives 8.
    if (function == WordOperationForm::kArithmeticTag && code >= 1 && code <= kArithmeticCodes.size())
        return kArithmeticCodes[code - 1];
    if (function == WordOperationForm::kLogicalTag && code >= 1 && code <= kLogicalCodes.size())
        return kLogicalCodes[code - 1];
    return -1;
}
} // namespace ser200
