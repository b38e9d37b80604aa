// Every class that a dialog code of the library builds, for the dispatcher's table.
#pragma once
#include "CPartsObjectPSheet.h"
// the choosers
#include "CModifiedFontDialog.h"
#include "CPatternChooserDlg.h"
#include "CWindowsFontDialog.h"
// the key choice of the key buttons
#include "CKeyButtonPropertiesDlg.h"
#include "Records/ScreenObjects/KeyButtonRecord.h"
