// Every class that a dialog code of the library builds, for the dispatcher's table.
#pragma once
#include "ObjectPages/PartSheet/CPartsObjectPSheet.h"
// the group sheets
#include "ObjectPages/GroupSheets/CGroupPropertiesButtonsPilotLampPSheet.h"
#include "ObjectPages/GroupSheets/CGroupPropertiesKeyPadPSheet.h"
#include "ObjectPages/GroupSheets/CGroupPropertiesMsgDispPSheet.h"
#include "ObjectPages/GroupSheets/CGroupPropertiesNumCharInputPSheet.h"
#include "ObjectPages/GroupSheets/CGroupPropertiesNumDisplayPSheet.h"
// the choosers
#include "Choosers/CModifiedFontDialog.h"
#include "Choosers/CPatternChooserDlg.h"
#include "Choosers/CWindowsFontDialog.h"
// the screen dialogs, the questions and the small entry dialogs
#include "Screens/CCloseScreensDlg.h"
#include "Dialogs/CConfirmationDlg.h"
#include "Dialogs/CConvertProjectConfirmDlg.h"
#include "Screens/CDeleteScreensDlg.h"
#include "Screens/CDuplicateScreensDlg.h"
#include "Dialogs/CExclamationMessageDlg.h"
#include "UserComm/CProtocolFileExistsDlg.h"
#include "Transfer/CStationChoiceDlg.h"
#include "Dialogs/CTwoNumbersDlg.h"
#include "ObjectPages/Alarm/CValueEntryDlg.h"
// the sound manager
#include "Sounds/CSoundManagerDlg.h"
#include "Records/Sounds/SoundLibraryRecord.h"
// the key choice of the key buttons
#include "ObjectPages/Key/CKeyButtonPropertiesDlg.h"
#include "ObjectPages/Key/CPlainKeyChoiceDlg.h"
#include "Records/ScreenObjects/KeyButtonRecord.h"
// the print, script and key operations of the multi-function parts
#include "Commands/CKeyButtonOperationDlg.h"
#include "Commands/CPrintCommandOperationDlg.h"
#include "Commands/CScriptCommandOperationDlg.h"
#include "Records/ScreenObjects/PrintCommandRecord.h"
// the multi-state lamp's state dialog and the selector switch's notch dialog
#include "ObjectPages/Lamp/CMultiStateLampStateDlg.h"
#include "ObjectPages/Switch/CSelectorSwitchNotchDlg.h"
#include "Records/ScreenObjects/MultiLampRecord.h"
#include "Contracts/DialogLibrary/NotchRequestRecord.h"
// the label dialog of the key buttons and the string list
#include "ObjectPages/Key/CLabelDlg.h"
#include "Dialogs/CStringListDlg.h"
#include "CStringArray.h"
// the small dialogs other components open: paint figure, position and size, security groups, address
// parts, picture animation, link entry table
#include "Addresses/CAddressPartsDlg.h"
#include "ObjectPages/Switch/CLinkEntryTableDlg.h"
#include "Figures/CPaintFigureDlg.h"
#include "ObjectPages/Display/CPictureAnimationDlg.h"
#include "Figures/CPositionSizeDlg.h"
#include "Accounts/CSecurityGroupDlg.h"
#include "Contracts/DialogLibrary/AddressPartsRequest.h"
#include "Records/Project/AddressListSetting.h"
#include "Records/Project/OptionsSetting.h"
#include "Records/ScreenObjects/ColouredFigureRecord.h"
#include "Records/ScreenObjects/PictureDisplayRecord.h"
#include "Records/ScreenObjects/PictureFigureRecord.h"
// the small dialogs: grid setup, search, character table, line, device log item, channel, global scripts
#include "ObjectPages/Alarm/CChannelIndividualSettingDlg.h"
#include "Choosers/CCharacterTableDlg.h"
#include "LogSettings/CDeviceLogItemDlg.h"
#include "Scripts/CGlobalScriptSettingsDlg.h"
#include "Workspace/CGridSetupDlg.h"
#include "Figures/CLinePropertiesDlg.h"
#include "Dialogs/CSearchTextDlg.h"
// the picture library browser
#include "Pictures/CPlainPictureBrowserDlg.h"
#include "Pictures/CPictureBrowserDlg.h"
// the clipboard picture and library screen dialogs
#include "Pictures/CClipboardPictureDlg.h"
#include "Screens/CLibraryDlg.h"
#include "Records/Values/PictureChoiceSet.h"
// the project settings sheet
#include "ProjectSettings/CProjectSettingPSheet.h"
#include "Records/Project/ProjectSettings.h"
// the bit, word and screen operations of the multi-function parts
#include "Commands/CBitCommandOperationDlg.h"
#include "Commands/CScreenCommandOperationDlg.h"
#include "Commands/CWordCommandOperationDlg.h"
#include "Records/ScreenObjects/BitCommandRecord.h"
#include "Records/ScreenObjects/ScreenCommandRecord.h"
#include "Records/ScreenObjects/WordCommandRecord.h"
// the message text browser
#include "ObjectPages/Display/CTextBrowserDlg.h"
#include "Records/ScreenObjects/ConditionTextRecord.h"
// the bar graph's General and Bar pages
#include "ObjectPages/Graph/CBarGraphBarPPage.h"
#include "ObjectPages/Graph/CBarGraphGeneralPPage.h"
#include "ObjectPages/Graph/CPieChartGeneralPPage.h"
// the host station dialog
#include "ProjectSettings/CHostTagImportDlg.h"
// the trigger-condition page and its condition editor
#include "Triggers/CTriggerConditionDlg.h"
#include "Triggers/CTriggerConditionPPage.h"
#include "Records/ScreenObjects/FigureTextRecord.h"
// the message language settings, the message display pages and the graph label page
#include "ObjectPages/Display/CMessageDisplayGeneralPPage.h"
#include "ObjectPages/Display/CMessageDisplayOptionsPPage.h"
#include "ObjectPages/Display/CMessageLanguageDlg.h"
#include "ObjectPages/Graph/CLabelPPage.h"
#include "Records/Editor/CMessageTextList.h"
// the script editor and the script browser
#include "Scripts/CScriptBrowserDlg.h"
#include "Scripts/CScriptEditorDlg.h"
#include "Records/Scripts/ScriptEditRecord.h"
#include "Records/Scripts/ScriptItemList.h"
// the channel and project dialogs
#include "LogSettings/CMemoryAllocationDlg.h"
#include "LogSettings/COlderMemoryAllocationDlg.h"
#include "LogSettings/CTrendChartChannelSettingsDlg.h"
#include "Addresses/CAddressTextDlg.h"
#include "Accounts/CGroupNameDlg.h"
#include "Sounds/CSoundSelectDlg.h"
#include "Dialogs/CReplaceTextDlg.h"
#include "ObjectPages/Display/CMessageImportDlg.h"
// the General pages of the word write, timer, print and script commands; the project script sheet and
// its pages; the colour palette, the drive and folder dialog and the script format options
#include "Choosers/CColorPaletteDlg.h"
#include "Choosers/CSwatchPaletteDlg.h"
#include "Choosers/CDriveFolderSelectDlg.h"
#include "ObjectPages/Command/CPrintCommandGeneralPPage.h"
#include "Scripts/CProjectScriptGeneralPPage.h"
#include "Scripts/CProjectScriptSettingPSheet.h"
#include "Scripts/CProjectScriptTriggerConditionPPage.h"
#include "ObjectPages/Command/CScriptCommandGeneralPPage.h"
#include "Scripts/CScriptFormatOptionsDialog.h"
#include "ObjectPages/Timer/CTimerGeneralPPage.h"
#include "ObjectPages/Command/CWordWriteCommandGeneralPPage.h"
#include "Records/Project/DriveFolderRecord.h"
#include "Records/Project/TriggerConditionSetting.h"
#include "Records/Scripts/ScriptEditorSettings.h"
#include "Records/Values/TextItemRecord.h"
// the meter pages
#include "ObjectPages/Graph/CMeterGeneralPPage.h"
#include "ObjectPages/Graph/CRangePPage.h"
// the numerical, message switching and picture display pages
#include "ObjectPages/Display/CNumericalDisplayGeneralPPage.h"
#include "ObjectPages/Display/CMessageSwitchDisplayGeneralPPage.h"
#include "ObjectPages/Display/CPictureDisplayGeneralPPage.h"
#include "ObjectPages/Display/CPictureDisplayViewPPage.h"
#include "ObjectPages/Display/CMessageSwitchDisplayMessagePPage.h"
#include "ObjectPages/Display/CVideoDisplayGeneralPPage.h"
#include "ObjectPages/Display/CVideoDisplayOptionPPage.h"
#include "ObjectPages/Display/CVideoDisplayViewPPage.h"
// the user communication command and its data settings
#include "UserComm/CDataSettingsDlg.h"
#include "UserComm/CUserCommSettingDlg.h"
// the open, save and save-as screen dialogs
#include "Screens/COpenScreensDlg.h"
#include "Screens/CSaveAsScreenDlg.h"
#include "Screens/CSaveScreensDlg.h"
#include "Records/Screens/ScreenFileRequest.h"
// the screen properties sheet and its pages
#include "Screens/CScreenPropGeneralPPage.h"
#include "Screens/CScreenPropOptionsPPage.h"
#include "Screens/CScreenPropPSheet.h"
// the colour palette, number entry and list choice
#include "Choosers/CListChoiceDlg.h"
#include "Dialogs/CNumberEntryDlg.h"
#include "Contracts/DialogLibrary/ListChoiceRecord.h"
#include "Contracts/DialogLibrary/NumberEntryRecord.h"
// the print-out settings sheet and its pages
#include "Print/CPrintSettingPSheet.h"
#include "Print/CPrnPrintPPage.h"
#include "Records/Print/PrintSettings.h"
#include "Print/CPrnScreenPPage.h"
#include "Print/CPrnLibraryPPage.h"
#include "Print/CPrnPicturePPage.h"
#include "Print/CPrnUserCommPPage.h"
// the figure property dialogs
#include "Figures/CFigureDialogs.h"
#include "Records/ScreenObjects/RectangleFigureRecord.h"
// the alarm list display's Format page
#include "ObjectPages/Alarm/CAlarmListDisplayFormatPPage.h"
// the alarm entry dialogs of the alarm-log settings
#include "ObjectPages/Alarm/CAlarmBatchSettingDlg.h"
#include "ObjectPages/Alarm/CAlarmItemSettingDlg.h"
#include "Records/Project/CellTableSetting.h"
// the alarm list display's View page
#include "ObjectPages/Alarm/CAlarmListDisplayViewPPage.h"
// the alarm list display's List page
#include "ObjectPages/Alarm/CAlarmListDisplayListPPage.h"
// the alarm list display's Options page
#include "ObjectPages/Alarm/CAlarmListDisplayOptionPPage.h"
// the picture library names dialog
#include "Pictures/CPictureLibraryNamesDlg.h"
// the operation log settings sheet and its pages
#include "LogSettings/COperationLogSettingPSheet.h"
#include "LogSettings/COperationLogSettingsCFOutPutPage.h"
#include "LogSettings/COperationLogSettingsPpage.h"
#include "Records/Project/LargeOptionsSetting.h"
// the trend chart's General, Pen (log) and Pen (device) pages
#include "ObjectPages/Graph/CTrendChartGeneralPPage.h"
#include "ObjectPages/Graph/CTrendChartPenDevicePPage.h"
#include "ObjectPages/Graph/CTrendChartPenLogPPage.h"
// the part design dialog
#include "ObjectPages/Display/CPartDesignDlg.h"
#include "Records/ScreenObjects/PartRepresentationRecord.h"
// the Scale page of the bar graph, the trend chart and the meter
#include "ObjectPages/Graph/CScalePPage.h"
// the user protocol files, settings and name dialogs; the user communication, memory card and
// project details pages
#include "UserComm/CUserProtocolFilesDlg.h"
#include "UserComm/CUserProtocolSettingsDlg.h"
#include "UserComm/CUserProtocolNameDlg.h"
#include "ProjectSettings/CUserCommPPage.h"
#include "ProjectSettings/CCFCardPPage.h"
#include "ProjectSettings/CFileDetailsPPage.h"
#include "Contracts/ProtocolManager/ProtocolFilesDialogRecord.h"
// the operation log settings sheet and its pages
// the workspace settings sheet, its pages and the zoom dialog
#include "Workspace/CWorkspaceSettingsObjectPPage.h"
#include "Workspace/CWorkspaceSettingsPSheet.h"
#include "Workspace/CWorkspaceSettingsPartPPage.h"
#include "Workspace/CWorkspaceSettingsScreenPPage.h"
#include "Screens/CZoomPercentDlg.h"
#include "Records/Project/ProjectFlagsSetting.h"
// the user settings sheet and its pages
#include "Workspace/CUserSettingsEditPPage.h"
#include "Workspace/CUserSettingsGeneralPPage.h"
#include "Workspace/CUserSettingsPSheet.h"
#include "Accounts/CUserPasswordPSheet.h"
#include "Accounts/CUserPasswordSettingsPSheet.h"
#include "Accounts/CUserPasswordGeneralPPage.h"
#include "Accounts/CUserPasswordOptionsPPage.h"
#include "Accounts/CUserPasswordSettingsGeneralPPage.h"
#include "Accounts/CUserPasswordSettingsGroupPPage.h"
// the target-address list of a transfer over Ethernet
#include "Transfer/CWebServerUnitDlg.h"
#include "Transfer/CWebServerUnitPortDlg.h"
#include "Records/Communication/CommunicationPortList.h"
// the text figure's property dialog
#include "Figures/CTextFigureDlg.h"
#include "Records/ScreenObjects/TextFigureRecord.h"
#include "Movies/CMovieAndVideoSettingPSheet.h"
#include "Movies/CMovieAndVideoSettingsVideoPPage.h"
#include "Movies/CMovieAndVideoSettingsMoviePPage.h"
#include "Movies/CMovieAndVideoSettingsRecordPPage.h"
#include "Records/Project/SizeLimitsSetting.h"
#include "Recipes/CRecipeDataSettingsDlg.h"
// the address change dialog
#include "Addresses/CAddressChangeDlg.h"
#include "Contracts/DeviceManager/AddressChangeRequest.h"
// the alarm-log settings sheet and its pages, the device-log sheet's memory-card page
#include "LogSettings/CAlarmLogSettingBeepPPage.h"
#include "LogSettings/CAlarmLogSettingCFOutputPPage.h"
#include "LogSettings/CAlarmLogSettingChannelPPage.h"
#include "LogSettings/CAlarmLogSettingGeneralPPage.h"
#include "LogSettings/CAlarmLogSettingPSheet.h"
#include "LogSettings/CAlarmLogSettingPrintingPPage.h"
#include "LogSettings/CIndividualDeviceLogSettingCFPPage.h"
// the individual device log settings sheet, its pages and the device-log entry dialog
#include "LogSettings/CIndividualDeviceLogSettingPSheet.h"
#include "LogSettings/CIndividualDeviceLogSettingGeneralPPage.h"
#include "LogSettings/COptionsEntryDlg.h"
#include "LogSettings/CIndividualDeviceLogSettingCopyLogDataPPage.h"
#include "LogSettings/CIndividualDeviceLogSettingOptionsPPage.h"
// the recipe control settings sheet and its pages
#include "Recipes/CRecipeControlSettingBlockPPage.h"
#include "Recipes/CRecipeControlSettingChannelPPage.h"
#include "Recipes/CRecipeControlSettingPSheet.h"
#include "Recipes/CRecipeControlSettingRecipeDataPPage.h"
// the register monitor's list-file name dialog
#include "Addresses/CRegMonitorFilesDlg.h"
#include "Records/Monitor/MonitorTextListRecord.h"
#include "Addresses/CAddressImportDlg.h"
#include "Records/Monitor/MonitorListRecord.h"
// the download dialog and its options
#include "Transfer/CDownloadDlg.h"
#include "Transfer/CDownloadOptionsDlg.h"
#include "Records/Communication/CommunicationSettings.h"
