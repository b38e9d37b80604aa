/*
 * Hands the base sheet one fixed row whose type code 0 selects the first title whatever the merged
 * record's type is.
 */
#include "ObjectPages/GroupSheets/CGroupPropertiesNumDisplayPSheet.h"

#include "Contracts/StringResources/TextNumbers.h"

IMPLEMENT_DYNAMIC(CGroupPropertiesNumDisplayPSheet, CGroupPropertiesPSheet)

namespace
{
constexpr GroupSheetKind kKind = {0, TXT_UI_KIND_TEXT_NUM_DISPLAY, TXT_UI_KIND_TEXT_NUM_DISPLAY, 539, false};
} // namespace

CGroupPropertiesNumDisplayPSheet::CGroupPropertiesNumDisplayPSheet() : CGroupPropertiesPSheet(kKind) {}
