/*
 * One table answers two questions in turn: FamilyOf leads from a type code to its family, and
 * DialogCodeOf from that family to a dialog code.
 */
#include "PartFamilies.h"

#include "Records/ScreenObjects/ScreenObjectTypes.h"

namespace
{
struct FamilyRow
{
    int32_t typeCode;
    int32_t family;
    int dialogCode;
};

// The six button types share one family; each other type is its own family, named by its type
// code.
constexpr FamilyRow kFamilies[] = {
    {TYPE_BIT_BUTTON, PartFamilies::kButtons, 89},   {TYPE_WORD_BUTTON, PartFamilies::kButtons, 89},
    {TYPE_SCREEN_BUTTON, PartFamilies::kButtons, 89}, {TYPE_KEY_BUTTON, PartFamilies::kButtons, 89},
    {TYPE_PRINT_BUTTON, PartFamilies::kButtons, 89},  {TYPE_MULTI_BUTTON, PartFamilies::kButtons, 89},
    {TYPE_LAMP, TYPE_LAMP, 89},                       {TYPE_NUM_INPUT, TYPE_NUM_INPUT, 90},
    {TYPE_CHR_INPUT, TYPE_CHR_INPUT, 90},             {TYPE_NUM_DISPLAY, TYPE_NUM_DISPLAY, 91},
    {TYPE_MESSAGE_DISPLAY, TYPE_MESSAGE_DISPLAY, 92}, {TYPE_MESSAGE_SWITCH, TYPE_MESSAGE_SWITCH, 92},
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
    // The first row of the family decides, so rows of one family must carry the same dialog code.
    for (const FamilyRow& row : kFamilies)
        if (row.family == family)
            return row.dialogCode;
    return 0;
}
