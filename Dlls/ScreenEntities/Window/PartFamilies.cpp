/*
 * Maps part type codes to families, and families to their group sheets, through one constant table
 * that both lookups search from the top. A caller first turns a type code into its family and then
 * asks for the dialog of that family.
 */
#include "Window/PartFamilies.h"

#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"

namespace
{
struct FamilyRow
{
    int32_t typeCode;
    int32_t family;
    int dialogCode;
};

// Rows of one family must carry the same dialog code, because DialogCodeOf answers from the first
// row that matches. The lamp shares the buttons' sheet but is a family of its own, so a lamp and a
// button do not count as one family.
constexpr FamilyRow kFamilies[] = {
    {TYPE_BIT_BUTTON, PartFamilies::kButtons, DLG_GROUP_PROPERTIES_BUTTONS_PILOT_LAMP_PSHEET},   {TYPE_WORD_BUTTON, PartFamilies::kButtons, DLG_GROUP_PROPERTIES_BUTTONS_PILOT_LAMP_PSHEET},
    {TYPE_SCREEN_BUTTON, PartFamilies::kButtons, DLG_GROUP_PROPERTIES_BUTTONS_PILOT_LAMP_PSHEET}, {TYPE_KEY_BUTTON, PartFamilies::kButtons, DLG_GROUP_PROPERTIES_BUTTONS_PILOT_LAMP_PSHEET},
    {TYPE_PRINT_BUTTON, PartFamilies::kButtons, DLG_GROUP_PROPERTIES_BUTTONS_PILOT_LAMP_PSHEET},  {TYPE_MULTI_BUTTON, PartFamilies::kButtons, DLG_GROUP_PROPERTIES_BUTTONS_PILOT_LAMP_PSHEET},
    {TYPE_LAMP, TYPE_LAMP, DLG_GROUP_PROPERTIES_BUTTONS_PILOT_LAMP_PSHEET},                       {TYPE_NUM_INPUT, TYPE_NUM_INPUT, DLG_GROUP_PROPERTIES_NUM_CHAR_INPUT_PSHEET},
    {TYPE_CHR_INPUT, TYPE_CHR_INPUT, DLG_GROUP_PROPERTIES_NUM_CHAR_INPUT_PSHEET},             {TYPE_NUM_DISPLAY, TYPE_NUM_DISPLAY, DLG_GROUP_PROPERTIES_NUM_DISPLAY_PSHEET},
    {TYPE_MESSAGE_DISPLAY, TYPE_MESSAGE_DISPLAY, DLG_GROUP_PROPERTIES_MSG_DISP_PSHEET}, {TYPE_MESSAGE_SWITCH, TYPE_MESSAGE_SWITCH, DLG_GROUP_PROPERTIES_MSG_DISP_PSHEET},
};
} // namespace

int32_t PartFamilies::FamilyOf(int32_t typeCode)
{
    for (const FamilyRow& row : kFamilies)
        if (row.typeCode == typeCode)
            return row.family;
    return kNone;
}

int PartFamilies::DialogCodeOf(int32_t family)
{
    // For kButtons the first of the six button rows already decides.
    for (const FamilyRow& row : kFamilies)
        if (row.family == family)
            return row.dialogCode;
    return 0;
}
