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
// the screen dialogs, the questions and the small entry dialogs
#include "CCloseScreensDlg.h"
#include "CConfirmationDlg.h"
#include "CConvertProjectConfirmDlg.h"
#include "CDeleteScreensDlg.h"
#include "CDuplicateScreensDlg.h"
#include "CExclamationMessageDlg.h"
#include "CProtocolFileExistsDlg.h"
#include "CStationChoiceDlg.h"
#include "CTwoNumbersDlg.h"
#include "CValueEntryDlg.h"
// the key choice of the key buttons
#include "CKeyButtonPropertiesDlg.h"
#include "Records/ScreenObjects/KeyButtonRecord.h"
// the multi-state lamp's state dialog and the selector switch's notch dialog
#include "CMultiStateLampStateDlg.h"
#include "CSelectorSwitchNotchDlg.h"
#include "Records/ScreenObjects/MultiLampRecord.h"
#include "Contracts/DialogLibrary/NotchRequestRecord.h"
// the picture library browser
#include "CPictureBrowserDlg.h"
// the clipboard picture and library screen dialogs
#include "CClipboardPictureDlg.h"
#include "CLibraryDlg.h"
#include "Records/Values/PictureChoiceSet.h"
