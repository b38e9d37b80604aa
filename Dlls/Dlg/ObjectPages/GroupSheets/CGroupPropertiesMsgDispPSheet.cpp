/*
 * Hands the base sheet one fixed row: a merged record of type 511 gets the message display title,
 * others the switching title.
 */
#include "ObjectPages/GroupSheets/CGroupPropertiesMsgDispPSheet.h"

#include "Contracts/StringResources/TextNumbers.h"

IMPLEMENT_DYNAMIC(CGroupPropertiesMsgDispPSheet, CGroupPropertiesPSheet)

namespace
{
constexpr GroupSheetKind kKind = {511, TXT_UI_KIND_TEXT_MESSAGE_DISPLAY, TXT_UI_KIND_TEXT_MESSAGE_SWITCH, 540, false};
} // namespace

CGroupPropertiesMsgDispPSheet::CGroupPropertiesMsgDispPSheet() : CGroupPropertiesPSheet(kKind) {}
