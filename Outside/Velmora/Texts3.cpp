// The third text table: texts of the panel-transfer checks.
#include "StringTables.h"
#include "Contracts/StringResources/TextNumbers.h"

// clang-format off
static const TextRow kRows[] = {
    {TXT3_FILE_NOT_TRANSFERRED, "The file could not be transferred."},
    {TXT3_PANEL_REFUSES_FILE,   "The connected panel does not accept this file."},
};
// clang-format on

const TextTable kTexts3 = {kRows, sizeof(kRows) / sizeof(kRows[0])};
