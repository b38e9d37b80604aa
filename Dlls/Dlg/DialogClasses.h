// Every class that a dialog code of the library builds, for the dispatcher's table.
#pragma once
#include "CPartsObjectPSheet.h"
// the choosers
#include "CModifiedFontDialog.h"
#include "CPatternChooserDlg.h"
#include "CWindowsFontDialog.h"
// the multi-state lamp's state dialog and the selector switch's notch dialog
#include "CMultiStateLampStateDlg.h"
#include "CSelectorSwitchNotchDlg.h"
#include "Records/ScreenObjects/MultiLampRecord.h"
#include "Contracts/DialogLibrary/NotchRequestRecord.h"
