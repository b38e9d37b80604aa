/*
 * Hands the base sheet one fixed row: a merged record of type 509 gets the lamp title, other types
 * the buttons title.
 */
#include "ObjectPages/GroupSheets/CGroupPropertiesButtonsPilotLampPSheet.h"

#include "Contracts/StringResources/TextNumbers.h"

IMPLEMENT_DYNAMIC(CGroupPropertiesButtonsPilotLampPSheet, CGroupPropertiesPSheet)

namespace
{
constexpr GroupSheetKind kKind = {509, TXT_UI_KIND_TEXT_LAMP, TXT_UI_GROUP_SHEET_BUTTONS, 537, false};
} // namespace

CGroupPropertiesButtonsPilotLampPSheet::CGroupPropertiesButtonsPilotLampPSheet() : CGroupPropertiesPSheet(kKind) {}
