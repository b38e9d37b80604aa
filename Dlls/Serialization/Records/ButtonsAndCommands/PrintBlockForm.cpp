/*
 * Converts a print block to the editor's print settings and back, one field at a time.
 * Unrecognised values are skipped, so the receiving side must hold usable values beforehand.
 */
#include "Records/ButtonsAndCommands/PrintBlockForm.h"

namespace
{
constexpr uint8_t kStoredSecondMode = 128;
constexpr uint32_t kEditorSecondMode = 2;

bool IsFlag(uint32_t value)
{
    return value == 0 || value == 1;
}
} // namespace

namespace PrintBlockForm
{
void ToEditor(const PrintBlock& block, const PrintSettingFields& fields)
{
    // A stored 128 becomes 2 and 0 stays 0; a stored 5 leaves the editor's mode alone.
    if (block.m_PrintMode == 0)
        fields.printMode = 0;
    else if (block.m_PrintMode == kStoredSecondMode)
        fields.printMode = kEditorSecondMode;
    if (IsFlag(block.m_FirstOption))
        fields.firstOption = block.m_FirstOption;
    if (IsFlag(block.m_SecondOption))
        fields.secondOption = block.m_SecondOption;
}

void FromEditor(PrintBlock& block, const PrintSettingFields& fields)
{
    if (fields.printMode == 0)
        block.m_PrintMode = 0;
    else if (fields.printMode == kEditorSecondMode)
        block.m_PrintMode = kStoredSecondMode;
    // Tested before the narrowing, which would turn 256 into 0.
    if (IsFlag(fields.firstOption))
        block.m_FirstOption = static_cast<uint8_t>(fields.firstOption);
    if (IsFlag(fields.secondOption))
        block.m_SecondOption = static_cast<uint8_t>(fields.secondOption);
}
} // namespace PrintBlockForm
