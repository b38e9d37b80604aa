// Every class that a dialog code of the library builds, for the dispatcher's table.
#pragma once
#include "CPartsObjectPSheet.h"
// the group sheets
#include "CGroupPropertiesButtonsPilotLampPSheet.h"
#include "CGroupPropertiesKeyPadPSheet.h"
#include "CGroupPropertiesMsgDispPSheet.h"
#include "CGroupPropertiesNumCharInputPSheet.h"
#include "CGroupPropertiesNumDisplayPSheet.h"
// the choosers
#include "CModifiedFontDialog.h"
#include "CPatternChooserDlg.h"
#include "CWindowsFontDialog.h"
