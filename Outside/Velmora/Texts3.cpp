// The third text table: texts of the panel-transfer checks, and the two states and font kinds that the
// serializer writes from here and reads back as user-interface texts.
#include "StringTables.h"
#include "Contracts/Serializer/SerializerTexts.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "SharedTexts.h"

// clang-format off
static const TextRow kRows[] = {
    {TXT3_FILE_NOT_TRANSFERRED, "The file could not be transferred."},
    {TXT3_PANEL_REFUSES_FILE,   "The connected panel does not accept this file."},
    {TXT_UI_SER_STATE_OFF,      SharedTexts::kStateOff},
    {TXT_UI_SER_STATE_ON,       SharedTexts::kStateOn},
    {TXT_UI_SER_FONT_TYPE_1,    SharedTexts::kFontType1},
    {TXT_UI_SER_FONT_TYPE_2,    SharedTexts::kFontType2},
    {TXT_UI_SER_FONT_TYPE_3,    SharedTexts::kFontType3},
    {TXT_UI_SER_FONT_TYPE_4,    SharedTexts::kFontType4},
    {TXT_UI_SER_FONT_TYPE_5,    SharedTexts::kFontType5},
    {TXT_UI_SER_FONT_TYPE_6,    SharedTexts::kFontType6},
    {TXT3_STRING_LIST_HEADING,  "The following entries are affected:"},
};
// clang-format on

const TextTable kTexts3 = {kRows, sizeof(kRows) / sizeof(kRows[0])};
