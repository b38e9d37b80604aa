/*
 * Hands the base sheet one fixed row: a merged record of type 507 gets the numeric input title,
 * others the character title.
 */
#include "ObjectPages/GroupSheets/CGroupPropertiesNumCharInputPSheet.h"

#include "Contracts/StringResources/TextNumbers.h"

IMPLEMENT_DYNAMIC(CGroupPropertiesNumCharInputPSheet, CGroupPropertiesPSheet)

namespace
{
constexpr GroupSheetKind kKind = {507, TXT_UI_KIND_TEXT_NUM_INPUT, TXT_UI_KIND_TEXT_CHR_INPUT, 538, false};
} // namespace

CGroupPropertiesNumCharInputPSheet::CGroupPropertiesNumCharInputPSheet() : CGroupPropertiesPSheet(kKind) {}
