// The Seva dialog library's one list: the dialog codes it answers (with the pattern, class and record
// of each), its page lists (the string table of the library) and the page factories it exports.
// A code, a list or a factory is added here and nowhere else; the export list is checked against it.
//
// SEVA_DIALOG_CASES(CASE): CASE(code, pattern, class, record) with the patterns Modal, Font and Sheet,
// each code by its name in the one list of dialog codes; the base cases are every series' build's. The
// special codes (12, 53, 115, 134) are the dispatcher's own.
#pragma once
// The resource scripts take only the page lists; the resource compiler reads no C++.
#ifndef RC_INVOKED
#include "Contracts/DialogLibrary/DialogCodes.h"
#endif

#define SEVA_BASE_DIALOG_CASES(CASE)                                                                              \
    CASE(DLG_PARTS_OBJECT_PSHEET, Sheet, CPartsObjectPSheet, FigureRecord)                                   \
    /* the group sheets: several parts of one family on one merged record */                              \
    CASE(DLG_GROUP_PROPERTIES_BUTTONS_PILOT_LAMP_PSHEET, Sheet, CGroupPropertiesButtonsPilotLampPSheet, FigureRecord) \
    CASE(DLG_GROUP_PROPERTIES_NUM_CHAR_INPUT_PSHEET, Sheet, CGroupPropertiesNumCharInputPSheet, FigureRecord) \
    CASE(DLG_GROUP_PROPERTIES_NUM_DISPLAY_PSHEET, Sheet, CGroupPropertiesNumDisplayPSheet, FigureRecord)     \
    CASE(DLG_GROUP_PROPERTIES_MSG_DISP_PSHEET, Sheet, CGroupPropertiesMsgDispPSheet, FigureRecord)           \
    CASE(DLG_GROUP_PROPERTIES_KEYPAD_PSHEET, Sheet, CGroupPropertiesKeyPadPSheet, FigureRecord)              \
    /* the choosers: fill pattern, face name, Windows font */                                                \
    CASE(DLG_PATTERN_CHOOSER, Modal, CPatternChooserDlg, PatternChoice)                                      \
    CASE(DLG_MODIFIED_FONT, Font, CModifiedFontDialog, LOGFONTA)                                             \
    CASE(DLG_WINDOWS_FONT, Font, CWindowsFontDialog, FontRecord)                                             \
    /* the screen dialogs, the questions and the small entry dialogs */                                      \
    CASE(DLG_CLOSE_SCREENS, Modal, CCloseScreensDlg, ScreenListRecord)                                       \
    CASE(DLG_DELETE_SCREENS, Modal, CDeleteScreensDlg, ScreenListRecord)                                     \
    CASE(DLG_DUPLICATE_SCREENS, Modal, CDuplicateScreensDlg, ScreenListRecord)                               \
    CASE(DLG_EXCLAMATION_MESSAGE, Modal, CExclamationMessageDlg, CString)                                    \
    CASE(DLG_CONFIRMATION, Modal, CConfirmationDlg, MonitorItemRecord)                                       \
    CASE(DLG_VALUE_ENTRY, Entry, CValueEntryDlg, TextEntryRecord)                                            \
    CASE(DLG_TWO_NUMBERS, Modal, CTwoNumbersDlg, TwoNumbersRecord)                                           \
    CASE(DLG_PROTOCOL_FILE_EXISTS, Modal, CProtocolFileExistsDlg, CommInterfaceSetting)                      \
    CASE(DLG_STATION_CHOICE, Modal, CStationChoiceDlg, StationChoiceRecord)                                  \
    CASE(DLG_CONVERT_PROJECT_CONFIRM, Modal, CConvertProjectConfirmDlg, CString)                             \
    CASE(DLG_CONFIRMATION2, Modal, CConfirmation2Dlg, MonitorItemRecord)                                      \
    /* the sound manager */                                                                                  \
    CASE(DLG_SOUND_MANAGER, Modal, CSoundManagerDlg, SoundLibraryRecord)                                     \
    /* the print, script and key operations of the multi-function parts */                                \
    CASE(DLG_PRINT_COMMAND_OPERATION, Modal, CPrintCommandOperationDlg, PrintCommandRecord)              \
    CASE(DLG_SCRIPT_COMMAND_OPERATION, Modal, CScriptCommandOperationDlg, ScriptCommandRecord)            \
    CASE(DLG_KEY_BUTTON_OPERATION, Modal, CKeyButtonOperationDlg, KeyButtonRecord)                      \
    /* the multi-state lamp's state dialog and the selector switch's notch dialog */                         \
    CASE(DLG_MULTI_STATE_LAMP_STATE, Modal, CMultiStateLampStateDlg, MultiLampRecord)                               \
    CASE(DLG_SELECTOR_SWITCH_NOTCH, Modal, CSelectorSwitchNotchDlg, NotchRequestRecord)                            \
    /* the label dialog of the key buttons and the string list */                                            \
    CASE(DLG_LABEL, Modal, CLabelDlg, KeyButtonRecord)                                                       \
    CASE(DLG_TEXT_LIST, Modal, CStringListDlg, CStringArray)                                                 \
    /* the small dialogs other components open: paint figure, position and size, security groups, address \
       parts, picture animation, link entry table */                                                                                            \
    CASE(DLG_PAINT_FIGURE, Modal, CPaintFigureDlg, ColouredFigureRecord)                                     \
    CASE(DLG_POSITION_SIZE, Modal, CPositionSizeDlg, PictureFigureRecord)                                    \
    CASE(DLG_SECURITY_GROUP, Modal, CSecurityGroupDlg, AddressListSetting)                                   \
    CASE(DLG_ADDRESS_PARTS, Modal, CAddressPartsDlg, AddressPartsRequest)                                   \
    CASE(DLG_PICTURE_ANIMATION, Modal, CPictureAnimationDlg, PictureDisplayRecord)                           \
    CASE(DLG_LINK_ENTRY_TABLE, Modal, CLinkEntryTableDlg, RecordArraySetting)                                \
    /* the small dialogs: grid setup, search, character table, line, device log item, channel */ \
    CASE(DLG_GRID_SETUP, Held, CGridSetupDlg, GridFrameSettings)                                             \
    CASE(DLG_SEARCH_TEXT, Held, CSearchTextDlg, SearchTextRecord)                                            \
    CASE(DLG_CHARACTER_TABLE, Held, CCharacterTableDlg, CharacterTableRecord)                                \
    CASE(DLG_LINE_PROPERTIES, Held, CLinePropertiesDlg, ColouredFigureRecord)                                \
    CASE(DLG_DEVICE_LOG_ITEM, Held, CDeviceLogItemDlg, LogItemSetting)                                       \
    CASE(DLG_CHANNEL_INDIVIDUAL_SETTING, Held, CChannelIndividualSettingDlg, ChannelIndividualRecord)        \
    /* the picture library browser, opened by the picture manager */                                      \
    /* the clipboard picture and library screen dialogs */                                                   \
    CASE(DLG_CLIPBOARD_PICTURE, Modal, CClipboardPictureDlg, PictureChoiceSet)                               \
    CASE(DLG_LIBRARY, Modal, CLibraryDlg, ScreenFileRequest)                                                          \
    /* the project settings sheet (code 134 builds it through this row) */                                  \
    CASE(DLG_PROJECT_SETTING_PSHEET, Sheet, CProjectSettingPSheet, ProjectSettings)                     \
    /* the bit, word and screen operations of the multi-function parts */                              \
    CASE(DLG_BIT_COMMAND_OPERATION, Held, CBitCommandOperationDlg, BitCommandRecord)                        \
    CASE(DLG_WORD_COMMAND_OPERATION, Held, CWordCommandOperationDlg, WordCommandRecord)               \
    CASE(DLG_MULTI_FUNCTION_ACTION_LIST, Held, CScreenCommandOperationDlg, ScreenCommandRecord) \
    /* the message text browser, opened by the message manager */ \
    CASE(DLG_TEXT_BROWSER, Modal, CTextBrowserDlg, ConditionListRecord) \
    /* the host station dialog of the host interface network page */                                       \
    CASE(DLG_HOST_TAG_IMPORT, Held, CHostTagImportDlg, ProjectSettings) \
    /* the condition editor of the trigger-condition pages */                                                \
    CASE(DLG_TRIGGER_CONDITION, Held, CTriggerConditionDlg, FigureTextRecord) \
    /* the message language settings, run by the message manager */ \
    CASE(DLG_LANGUAGES, Held, CMessageLanguageDlg, CMessageTextList) \
    /* the script editor and the script browser, run by the script manager */ \
    CASE(DLG_SCRIPT_EDITOR, Held, CScriptEditorDlg, ScriptEditRecord) \
    CASE(DLG_SCRIPT_BROWSER, Held, CScriptBrowserDlg, ScriptItemList) \
    /* the channel and project dialogs */ \
    CASE(DLG_SECURITY_GROUP_NAME, Held, CGroupNameDlg, AddressListSetting) \
    /* the security groups of a part (108) and of screens (109) */ \
    CASE(DLG_SOUND_SELECT, Held, CSoundSelectDlg, PartsRecord) \
    CASE(DLG_SOUND_SELECT_FOR_SCREENS, Held, CSoundSelectDlg, ScreenFileRequest) \
    CASE(DLG_ADDRESS_TEXT, Held, CAddressTextDlg, AddressTextDialogRecord) \
    CASE(DLG_REPLACE_TEXT, Held, CReplaceTextDlg, SearchTextRecord) \
    CASE(DLG_MESSAGE_IMPORT, Held, CMessageImportDlg, MessageImportRows) \
    /* the colour palette, the drive and folder dialog, the script format options */ \
    CASE(DLG_COLOR_PALETTE, Held, CColorPaletteDlg, StyledTextItemRecord) \
    CASE(DLG_DRIVE_FOLDER, Held, CDriveFolderSelectDlg, DriveFolderRecord) \
    CASE(DLG_SCRIPT_FORMAT_OPTIONS, Font, CScriptFormatOptionsDialog, ScriptEditorSettings) \
    /* the user communication command and its data settings */ \
    CASE(DLG_USER_COMM_SETTING, Held, CUserCommSettingDlg, UserCommSetting) \
    CASE(DLG_DATA_SETTINGS, Held, CDataSettingsDlg, UserCommSetting) \
    /* the open, save and save-as screen dialogs */ \
    CASE(DLG_OPEN_SCREENS, Modal, COpenScreensDlg, ScreenListRecord) \
    CASE(DLG_SAVE_SCREENS, Modal, CSaveScreensDlg, ScreenListRecord) \
    CASE(DLG_SAVE_AS_SCREEN, Modal, CSaveAsScreenDlg, ScreenFileRequest) \
    /* the screen properties sheet */ \
    CASE(DLG_SCREEN_PROP_PSHEET, Sheet, CScreenPropPSheet, ScreenFileRequest) \
    /* the swatch palette (code 12 reaches it or the colour palette of code 14 through the dispatcher), number entry and list choice */ \
    CASE(DLG_SWATCH_PALETTE, Held, CSwatchPaletteDlg, StyledTextItemRecord) \
    CASE(DLG_NUMBER_ENTRY, Modal, CNumberEntryDlg, NumberEntryRecord) \
    CASE(DLG_LIST_CHOICE, Modal, CListChoiceDlg, ListChoiceRecord) \
    /* the print-out settings sheet */ \
    CASE(DLG_PRINT_SETTING_PSHEET, Sheet, CPrintSettingPSheet, PrintSettings) \
    /* the figure property dialogs: lines, closed figures, rectangles */ \
    CASE(DLG_LINE_FIGURE, Modal, CLineFigureDlg, ColouredFigureRecord) \
    CASE(DLG_FILLED_FIGURE, Modal, CFilledFigureDlg, ColouredFigureRecord) \
    CASE(DLG_RECTANGLE_FIGURE, Modal, CRectangleFigureDlg, RectangleFigureRecord) \
    CASE(DLG_TREND_CHART_CHANNEL_SETTINGS, Held, CTrendChartChannelSettingsDlg, LogSettingsTable) \
    /* the alarm entry dialogs of the alarm-log settings' channel page */ \
    CASE(DLG_ALARM_BATCH_SETTING, Held, CAlarmBatchSettingDlg, DeviceAddressRef) \
    CASE(DLG_ALARM_ITEM_SETTING, Held, CAlarmItemSettingDlg, DeviceAddressRef) \
    /* the picture library names */ \
    CASE(DLG_PICTURE_LIBRARY_NAMES, Held, CPictureLibraryNamesDlg, CPictureLibraryList) \
    /* the part design dialog of the View pages */ \
    CASE(DLG_DESIGN_CHOOSER, Held, CPartDesignDlg, PartRepresentationRecord) \
    /* the user protocol files, settings and name dialogs */ \
    CASE(DLG_USER_PROTOCOL_FILES, Held, CUserProtocolFilesDlg, ProtocolFilesDialogRecord) \
    CASE(DLG_PROTOCOL_SETTINGS, Held, CUserProtocolSettingsDlg, CommInterfaceSetting) \
    CASE(DLG_PROTOCOL_FILE_RENAME, Held, CUserProtocolNameDlg, CommInterfaceSetting) \
    /* the workspace settings sheet and the zoom dialog */ \
    CASE(DLG_WORKSPACE_SETTINGS_PSHEET, Sheet, CWorkspaceSettingsPSheet, OrderedIndexSetting) \
    CASE(DLG_ZOOM_PERCENT, Held, CZoomPercentDlg, float) \
    /* the user settings sheet */ \
    CASE(DLG_USER_SETTINGS_PSHEET, Sheet, CUserSettingsPSheet, ProjectFlagsSetting) \
    /* the operator account sheets */ \
    CASE(DLG_USER_PASSWORD_PSHEET, Sheet, CUserPasswordPSheet, AddressListSetting) \
    CASE(DLG_USER_PASSWORD_SETTINGS_PSHEET, Sheet, CUserPasswordSettingsPSheet, AddressListSetting) \
    /* the target-address list of a transfer over Ethernet */ \
    CASE(DLG_WEB_SERVER_UNIT, Held, CWebServerUnitDlg, CommunicationPortList) \
    CASE(DLG_WEB_SERVER_UNIT_PORT, Held, CWebServerUnitPortDlg, EthernetSetting) \
    /* the text figure's property dialog */ \
    CASE(DLG_TEXT_FIGURE, Held, CTextFigureDlg, TextFigureRecord) \
    /* the recipe data settings */ \
    CASE(DLG_RECIPE_DATA_SETTINGS, Held, CRecipeDataSettingsDlg, CRecipeSettings) \
    /* the register monitor's list-file name dialog */ \
    CASE(DLG_REG_MONITOR_FILES, Held, CRegMonitorFilesDlg, MonitorTextListRecord) \
    CASE(DLG_MONITOR_DEVICE_LIST, Held, CAddressImportDlg, MonitorListRecord) \
    /* the download dialog and its options */ \
    CASE(DLG_DOWNLOAD, Held, CDownloadDlg, CommunicationSettings) \
    CASE(DLG_DOWNLOAD_OPTIONS, Held, CDownloadOptionsDlg, CommunicationSettings) \
    /* the address change dialog */ \
    CASE(DLG_ADDRESS_CHANGE, Held, CAddressChangeDlg, AddressChangeRequest) \
    /* the alarm-log settings sheet */ \
    CASE(DLG_ALARM_LOG_SETTING_PSHEET, Sheet, CAlarmLogSettingPSheet, CellTableSetting) \
    /* the individual device log settings sheet */ \
    CASE(DLG_INDIVIDUAL_DEVICE_LOG_SETTING_PSHEET, Sheet, CIndividualDeviceLogSettingPSheet, LogSettingsTable) \
    /* the device-log entry dialog of the entry table */ \
    CASE(DLG_LINK_ENTRY_DETAIL, Held, COptionsEntryDlg, RecordArraySetting) \
    /* the recipe control settings sheet */ \
    CASE(DLG_RECIPE_CONTROL_SETTING_PSHEET, Sheet, CRecipeControlSettingPSheet, CRecipeSettings)

// The codes the Seva and Rask builds answer beside the base ones: the Seva build's four-page key choice
// (33; the older and Rask builds' is one page of keys) and its picture browser of libraries and tool
// bar (27; the older and Rask builds' has groups and buttons); then the settings both have: their
// memory allocation (the older builds run their own at 121), the global scripts (72; the older builds'
// 72 is the project script sheet, the Seva one's 141), the operation log and the movie and video
// settings.
#define SEVA_OWN_DIALOG_CASES(CASE) \
    CASE(DLG_KEY_BUTTON_PROPERTIES, Modal, CKeyButtonPropertiesDlg, KeyButtonRecord) \
    CASE(DLG_PICTURE_BROWSER, Modal, CPictureBrowserDlg, PictureChoiceSet) \
    SEVA_SETTINGS_DIALOG_CASES(CASE)
#define SEVA_SETTINGS_DIALOG_CASES(CASE) \
    CASE(DLG_MEMORY_ALLOCATION, Held, CMemoryAllocationDlg, ProjectSettingsBundle) \
    CASE(DLG_GLOBAL_SCRIPT_SETTINGS, Held, CGlobalScriptSettingsDlg, SixteenEntryTable) \
    CASE(DLG_PROJECT_SCRIPT_SETTING_PSHEET, Sheet, CProjectScriptSettingPSheet, ProjectTriggerSetting) \
    CASE(DLG_OPERATION_LOG_SETTING_PSHEET, Sheet, COperationLogSettingPSheet, LargeOptionsSetting) \
    CASE(DLG_MOVIE_AND_VIDEO_SETTING_PSHEET, Sheet, CMovieAndVideoSettingPSheet, SizeLimitsSetting)

#define SEVA_DIALOG_CASES(CASE) SEVA_BASE_DIALOG_CASES(CASE) SEVA_OWN_DIALOG_CASES(CASE)

// SEVA_PAGE_FACTORIES(FACTORY): FACTORY(factory, page class) for every page this build has; the library
// exports each under its plain name (SevaDlg.def, checked against this list by the tests). The base
// ones every series' build exports, the shared ones the Rask build too.
#define SEVA_BASE_PAGE_FACTORIES(FACTORY) \
    /* the common pages */ \
    FACTORY(CreateCommonCommentPage, CCommonCommentPPage) \
    /* the General pages of the bit, go-to-screen and print buttons and commands */ \
    FACTORY(CreateBitButtonGeneralPage, CBitButtonGeneralPPage) \
    FACTORY(CreateBitWriteCommandPage, CBitWriteCommandGeneralPPage) \
    FACTORY(CreatePrintButtonGeneralPage, CPrintButtonGeneralPPage) \
    FACTORY(CreateGotoScreenButtonGeneralPage, CGotoScreenButtonGeneralPPage) \
    FACTORY(CreateGotoScreenCommandPage, CGotoScreenCommandGeneralPPage) \
    /* the common options page */ \
    FACTORY(CreateCommonOptionPage, CCommonOptionsPPage) \
    /* the common view page */ \
    FACTORY(CreateCommonViewPage, CCommonViewPPage) \
    /* the common registered-text page */ \
    FACTORY(CreateCommonRegTextPage, CCommonRegTextPPage) \
    /* the options page of the inputs, displays and lamps */ \
    FACTORY(CreateOptionPage, COptionsPPage) \
    /* the word button's General page */ \
    FACTORY(CreateWordButtonGeneralPage, CWordButtonGeneralPPage) \
    /* the numerical input's General page */ \
    FACTORY(CreateNumericalInputGeneralPage, CNumericalInputGeneralPPage) \
    /* the key button's General page */ \
    FACTORY(CreateKeyButtonGeneralPage, CKeyButtonGeneralPPage) \
    /* the input Format page of the numerical and the character input */ \
    FACTORY(CreateNumericalInputFormatPage, CNumericalCharacterInputFormatPPage) \
    /* the group pages */ \
    FACTORY(CreateGroupCommonViewPage, CGroupCommonViewPPage) \
    FACTORY(CreateGroupCommonRegTextPage, CGroupCommonRegTextPPage) \
    FACTORY(CreateGroupCommonOptionsPage, CGroupCommonOptionsPPage) \
    FACTORY(CreateGroupNumericalCharacterInputFormatPage, CGroupNumericalCharacterInputFormatPPage) \
    FACTORY(CreateGroupCommonDisplayPage, CGroupCommonDisplayPPage) \
    FACTORY(CreateGroupCommonFormatPage, CGroupCommonFormatPPage) \
    /* the data-over, format and display pages */ \
    FACTORY(CreateCommonDataOverPage, CCommonDataOverPPage) \
    FACTORY(CreateCommonFormatPage, CCommonFormatPPage) \
    FACTORY(CreateCommonDisplayPage, CCommonDisplayPPage) \
    /* the General pages of the lamps and the selector switch, the multi-state lamp's State page */ \
    FACTORY(CreateMultiStateLampGeneralPPage, CMultiStateLampGeneralPPage) \
    FACTORY(CreatePilotLampGeneralPage, CPilotLampGeneralPPage) \
    FACTORY(CreateSelectorSwitchGeneralPage, CSelectorSwitchGeneralPPage) \
    FACTORY(CreateMultiStateLampStatePPage, CMultiStateLampStatePPage) \
    /* the General pages of the multi-function button and the potentiometer */ \
    FACTORY(CreateMultiFunctionButtonPage, CMultiFunctionButtonGeneralPPage) \
    FACTORY(CreatePotentiometerGeneralPage, CPotentiometerGeneralPPage)                             \
    /* the multi-function command's General page */ \
    FACTORY(CreateMultiFunctionCommandGeneralPage, CMultiFunctionCommandGeneralPPage) \
    /* the project settings sheet's pages */ \
    FACTORY(CreateSystemPage, CSystemPPage) \
    FACTORY(CreateHostIFDriverPage, CHostIFDriverPPage) \
    /* the project settings sheet's communication interface page */ \
    FACTORY(CreateCommInterfacePPage, CCommInterfacePPage) \
    /* the alarm list display's General page */ \
    FACTORY(CreateAlarmListDisplayGeneralPage, CAlarmListDisplayGeneralPPage) \
    /* the calendar's General and Alarm pages */ \
    FACTORY(CreateCalendarGeneralPage, CCalendarGeneralPPage) \
    FACTORY(CreateCalendarAlarmPage, CCalendarAlarmPPage) \
    /* the character input's General page */ \
    FACTORY(CreateCharacterInputGeneralPage, CCharacterInputGeneralPPage) \
    /* the bar graph's General and Bar pages */ \
    FACTORY(CreateBarGraphGeneralPage, CBarGraphGeneralPPage) \
    FACTORY(CreateBarGraphGraphPage, CBarGraphBarPPage) \
    /* the project settings sheet's host interface network page */ \
    FACTORY(CreateHostIFNetworkPPage, CHostIFNetworkPPage) \
    /* the project settings sheet's further pages */ \
    FACTORY(CreateHostPortExtensionPPage, CHostPortExtensionPPage) \
    FACTORY(CreateOILinkPage, COILinkPPage) \
    FACTORY(CreatePrinterPage, CPrinterPPage) \
    FACTORY(CreateContentsPage, CContentsPPage) \
    FACTORY(CreatePinoCompatiblePPage, CProjectConfigPinoCompatiblePPage) \
    FACTORY(CreateExtendHostCommunicationPPage, CExtendHostCommunicationPPage) \
    /* the trigger-condition page of the command and display parts */ \
    FACTORY(CreateTriggerConditionPage, CTriggerConditionPPage) \
    /* the message display's General and Options pages, the graph label page */ \
    FACTORY(CreateMessageDisplayGeneralPage, CMessageDisplayGeneralPPage) \
    FACTORY(CreateMessageDisplayOptionsPage, CMessageDisplayOptionsPPage) \
    /* the alarm log display's pages */ \
    FACTORY(CreateAlarmLogDisplayLogPage, CAlarmLogDisplayLogPPage) \
    FACTORY(CreateAlarmLogDisplayGeneralPage, CAlarmLogDisplayGeneralPPage) \
    FACTORY(CreateAlarmLogDisplayOptionsPage, CAlarmLogDisplayOptionPPage) \
    FACTORY(CreateAlarmLogDisplayFormatPage, CAlarmLogDisplayFormatPPage) \
    FACTORY(CreateAlarmLogDisplayViewPage, CAlarmLogDisplayViewPPage) \
    /* the General pages of the word write, timer, print and script commands, the project script sheet's pages */ \
    FACTORY(CreateWordWriteCommandPage, CWordWriteCommandGeneralPPage) \
    FACTORY(CreateTimerGeneralPage, CTimerGeneralPPage) \
    FACTORY(CreatePrintCommandGeneralPage, CPrintCommandGeneralPPage) \
    FACTORY(CreateScriptCommandGeneralPage, CScriptCommandGeneralPPage) \
    FACTORY(CreateProjectScriptGeneralPPage, CProjectScriptGeneralPPage) \
    FACTORY(CreateProjectScriptTriggerConditionPPage, CProjectScriptTriggerConditionPPage) \
    /* the meter's General and Range pages */ \
    FACTORY(CreateMeterGeneralPage, CMeterGeneralPPage) \
    FACTORY(CreateRangePage, CRangePPage) \
    /* the numerical display's General page */ \
    FACTORY(CreateNumericalDisplayGeneralPage, CNumericalDisplayGeneralPPage) \
    /* the message switching display's General and Message pages */ \
    FACTORY(CreateMessageSwitchingDisplayGeneralPage, CMessageSwitchDisplayGeneralPPage) \
    FACTORY(CreateMessageSwitchingDisplayMessagePage, CMessageSwitchDisplayMessagePPage) \
    /* the picture display's General and View pages */ \
    FACTORY(CreatePictureDisplayGeneralPage, CPictureDisplayGeneralPPage) \
    FACTORY(CreatePictureDisplayViewPage, CPictureDisplayViewPPage) \
    /* the screen properties sheet's General and Options pages */ \
    FACTORY(CreateScreenPropGeneralPage, CScreenPropGeneralPPage) \
    FACTORY(CreateScreenPropOptionalPage, CScreenPropOptionsPPage) \
    /* the print-out settings sheet's Print page */ \
    FACTORY(CreatePrnPrintPPage, CPrnPrintPPage) \
    FACTORY(CreatePrnScreenPPage, CPrnScreenPPage) \
    FACTORY(CreatePrnPicturePPage, CPrnPicturePPage) \
    FACTORY(CreatePrnLibraryPPage, CPrnLibraryPPage) \
    FACTORY(CreatePrnUserCommunicationPPage, CPrnUserCommPPage) \
    /* the alarm list display's Format page */ \
    FACTORY(CreateAlarmListDisplayFormatPage, CAlarmListDisplayFormatPPage) \
    /* the alarm list display's View page */ \
    FACTORY(CreateAlarmListDisplayViewPage, CAlarmListDisplayViewPPage) \
    /* the alarm list display's List page */ \
    FACTORY(CreateAlarmListDisplayListPage, CAlarmListDisplayListPPage) \
    /* the alarm list display's Options page */ \
    FACTORY(CreateAlarmListDisplayOptionsPage, CAlarmListDisplayOptionPPage) \
    /* the pie chart's General page */ \
    FACTORY(CreatePieChartGeneralPage, CPieChartGeneralPPage) \
    /* the trend chart's General, Pen (log) and Pen (device) pages */ \
    FACTORY(CreateTrendChartGeneralPage, CTrendChartGeneralPPage) \
    FACTORY(CreateTrendChartPenLogPage, CTrendChartPenLogPPage) \
    FACTORY(CreateTrendChartPenDevicePage, CTrendChartPenDevicePPage) \
    /* the project settings sheet's user communication, memory card and project details pages */ \
    FACTORY(CreateUserCommPPage, CUserCommPPage) \
    FACTORY(CreateCFCardPage, CCFCardPPage) \
    FACTORY(CreateProjectDetailsPage, CFileDetailsPPage) \
    /* the workspace settings' Screen, Object and Part pages */ \
    FACTORY(CreateWorkspaceSetupScreenPPage, CWorkspaceSettingsScreenPPage) \
    FACTORY(CreateWorkspaceSetupObjectPPage, CWorkspaceSettingsObjectPPage) \
    FACTORY(CreateWorkspaceSetupPartPPage, CWorkspaceSettingsPartPPage) \
    /* the user settings' Edit and General pages */ \
    FACTORY(CreateUserSettingsEditPPage, CUserSettingsEditPPage) \
    FACTORY(CreateUserSettingsGeneralPPage, CUserSettingsGeneralPPage) \
    /* the operator account sheets' pages */ \
    FACTORY(CreateUserPasswordGeneralPPage, CUserPasswordGeneralPPage) \
    FACTORY(CreateUserPasswordOptionsPPage, CUserPasswordOptionsPPage) \
    FACTORY(CreateUserPasswordSettingsGeneralPPage, CUserPasswordSettingsGeneralPPage) \
    FACTORY(CreateUserPasswordGroupMembershipPPage, CUserPasswordSettingsGroupPPage) \
    /* the alarm-log settings pages, and the device-log sheet's memory-card page */ \
    FACTORY(CreateAlarmLogSettingGeneralPPage, CAlarmLogSettingGeneralPPage) \
    FACTORY(CreateAlarmLogSettingChannelPPage, CAlarmLogSettingChannelPPage) \
    FACTORY(CreateAlarmLogSettingCFOutputPage, CAlarmLogSettingCFOutputPPage) \
    FACTORY(CreateAlarmLogSettingPrintingPage, CAlarmLogSettingPrintingPPage) \
    FACTORY(CreateAlarmLogSettingBeepPPage, CAlarmLogSettingBeepPPage) \
    FACTORY(CreateIndividualDeviceLogSettingCFPPage, CIndividualDeviceLogSettingCFPPage) \
    /* the individual device log settings sheet's General and Options pages */ \
    FACTORY(CreateIndividualDeviceLogSettingGeneralPPage, CIndividualDeviceLogSettingGeneralPPage) \
    FACTORY(CreateIndividualDeviceLogSettingOptionsPPage, CIndividualDeviceLogSettingOptionsPPage) \
    /* the recipe control settings sheet's Block, Channel and Recipe data pages */ \
    FACTORY(CreateRecipeControlSettingBlockPage, CRecipeControlSettingBlockPPage) \
    FACTORY(CreateRecipeControlSettingChannelPage, CRecipeControlSettingChannelPPage) \
    FACTORY(CreateRecipeControlSettingDataPage, CRecipeControlSettingRecipeDataPPage)

// The operation log settings page, the device log sheet's copy-log-data page and the Scale page of the
// bar graph, the trend chart and the meter (the older builds have their own): the Seva and Rask
// builds' beside the base set.
#define SEVA_SHARED_PAGE_FACTORIES(FACTORY) \
    SEVA_BASE_PAGE_FACTORIES(FACTORY) \
    FACTORY(CreateScalePage, CScalePPage) \
    FACTORY(CreateOperationLogSettingPPage, COperationLogSettingsPpage) \
    FACTORY(CreateIndividualDeviceLogSettingCopyLogDataPPage, CIndividualDeviceLogSettingCopyLogDataPPage)

// The factories the Seva build exports and the Rask build does not: the expansion module, USB memory and
// web server pages, the operation log's memory-card output, the graph label and date and time cursor
// pages, the video display's and the movie and video settings' pages.
#define SEVA_OWN_PAGE_FACTORIES(FACTORY) \
    FACTORY(CreateDateAndTimeCursor, CDateAndTimeCursorPPage) \
    FACTORY(CreateExpansionModulePPage, CExpansionModulePPage) \
    FACTORY(CreateUSBMemoryPPage, CUSBMemoryPPage) \
    FACTORY(CreateWebServerPPage, CWebServerPPage) \
    FACTORY(CreateLabelPage, CLabelPPage) \
    FACTORY(CreateVideoDisplayGeneralPage, CVideoDisplayGeneralPPage) \
    FACTORY(CreateVideoDisplayOptionPPage, CVideoDisplayOptionPPage) \
    FACTORY(CreateVideoDisplayViewPPage, CVideoDisplayViewPPage) \
    FACTORY(CreatOperationLogSettingsCFOutPutPage, COperationLogSettingsCFOutPutPage) \
    FACTORY(CreateMovieAndVideoSettingsVideoPPage, CMovieAndVideoSettingsVideoPPage) \
    FACTORY(CreateMovieAndVideoSettingsMoviePPage, CMovieAndVideoSettingsMoviePPage) \
    FACTORY(CreateMovieAndVideoSettingsRecordPPage, CMovieAndVideoSettingsRecordPPage)

#define SEVA_PAGE_FACTORIES(FACTORY) SEVA_SHARED_PAGE_FACTORIES(FACTORY) SEVA_OWN_PAGE_FACTORIES(FACTORY)

// SEVA_PAGE_LISTS(LIST, PAGE): LIST(index id, count id, page count) names the count string of a list;
// PAGE(count id, place, factory) is the factory of the page at that place (its string id is the count
// id plus the place). The index id of a part's list is its type code (501 to 544); 525, 527, 528,
// 529 and 533 have none. The base lists are every series' build's, the shared ones the Rask build's too.
#define SEVA_BASE_PAGE_LISTS(LIST, PAGE) \
    /* CPrintSettingPSheet (code 58) */ \
    LIST(150, 159, 5) \
    PAGE(159, 1, CreatePrnPrintPPage) \
    PAGE(159, 2, CreatePrnScreenPPage) \
    PAGE(159, 3, CreatePrnPicturePPage) \
    PAGE(159, 4, CreatePrnLibraryPPage) \
    PAGE(159, 5, CreatePrnUserCommunicationPPage) \
    /* CScreenPropPSheet (code 21) reads count id 210 directly */ \
    LIST(201, 210, 2) \
    PAGE(210, 1, CreateScreenPropGeneralPage) \
    PAGE(210, 2, CreateScreenPropOptionalPage) \
    /* CRecipeControlSettingPSheet (code 60) */ \
    LIST(401, 410, 3) \
    PAGE(410, 1, CreateRecipeControlSettingBlockPage) \
    PAGE(410, 2, CreateRecipeControlSettingChannelPage) \
    PAGE(410, 3, CreateRecipeControlSettingDataPage) \
    /* CWorkspaceSettingsPSheet (code 103) */ \
    LIST(480, 485, 3) \
    PAGE(485, 1, CreateWorkspaceSetupScreenPPage) \
    PAGE(485, 2, CreateWorkspaceSetupObjectPPage) \
    PAGE(485, 3, CreateWorkspaceSetupPartPPage) \
    /* CPartsObjectPSheet for a BitButtonRecord */ \
    LIST(501, 1001, 6) \
    PAGE(1001, 1, CreateBitButtonGeneralPage) \
    PAGE(1001, 2, CreateCommonViewPage) \
    PAGE(1001, 3, CreateCommonRegTextPage) \
    PAGE(1001, 4, CreateCommonCommentPage) \
    PAGE(1001, 5, CreateTriggerConditionPage) \
    PAGE(1001, 6, CreateCommonOptionPage) \
    /* CPartsObjectPSheet for a WordButtonRecord */ \
    LIST(502, 1021, 6) \
    PAGE(1021, 1, CreateWordButtonGeneralPage) \
    PAGE(1021, 2, CreateCommonViewPage) \
    PAGE(1021, 3, CreateCommonRegTextPage) \
    PAGE(1021, 4, CreateCommonCommentPage) \
    PAGE(1021, 5, CreateTriggerConditionPage) \
    PAGE(1021, 6, CreateCommonOptionPage) \
    /* CPartsObjectPSheet for a ScreenButtonRecord */ \
    LIST(503, 1041, 6) \
    PAGE(1041, 1, CreateGotoScreenButtonGeneralPage) \
    PAGE(1041, 2, CreateCommonViewPage) \
    PAGE(1041, 3, CreateCommonRegTextPage) \
    PAGE(1041, 4, CreateCommonCommentPage) \
    PAGE(1041, 5, CreateTriggerConditionPage) \
    PAGE(1041, 6, CreateCommonOptionPage) \
    /* CPartsObjectPSheet for a KeyButtonRecord */ \
    LIST(504, 1061, 6) \
    PAGE(1061, 1, CreateKeyButtonGeneralPage) \
    PAGE(1061, 2, CreateCommonViewPage) \
    PAGE(1061, 3, CreateCommonRegTextPage) \
    PAGE(1061, 4, CreateCommonCommentPage) \
    PAGE(1061, 5, CreateTriggerConditionPage) \
    PAGE(1061, 6, CreateCommonOptionPage) \
    /* CPartsObjectPSheet for a SelectorSwitchRecord */ \
    LIST(505, 1081, 6) \
    PAGE(1081, 1, CreateSelectorSwitchGeneralPage) \
    PAGE(1081, 2, CreateCommonViewPage) \
    PAGE(1081, 3, CreateCommonDisplayPage) \
    PAGE(1081, 4, CreateCommonCommentPage) \
    PAGE(1081, 5, CreateTriggerConditionPage) \
    PAGE(1081, 6, CreateOptionPage) \
    /* CPartsObjectPSheet for a PotentioMeterRecord */ \
    LIST(506, 2001, 5) \
    PAGE(2001, 1, CreatePotentiometerGeneralPage) \
    PAGE(2001, 2, CreateCommonViewPage) \
    PAGE(2001, 3, CreateCommonCommentPage) \
    PAGE(2001, 4, CreateTriggerConditionPage) \
    PAGE(2001, 5, CreateOptionPage) \
    /* CPartsObjectPSheet for a NumInputRecord */ \
    LIST(507, 2021, 7) \
    PAGE(2021, 1, CreateNumericalInputGeneralPage) \
    PAGE(2021, 2, CreateCommonViewPage) \
    PAGE(2021, 3, CreateNumericalInputFormatPage) \
    PAGE(2021, 4, CreateCommonCommentPage) \
    PAGE(2021, 5, CreateCommonDataOverPage) \
    PAGE(2021, 6, CreateTriggerConditionPage) \
    PAGE(2021, 7, CreateOptionPage) \
    /* CPartsObjectPSheet for a ChrInputRecord */ \
    LIST(508, 2041, 6) \
    PAGE(2041, 1, CreateCharacterInputGeneralPage) \
    PAGE(2041, 2, CreateCommonViewPage) \
    PAGE(2041, 3, CreateNumericalInputFormatPage) \
    PAGE(2041, 4, CreateCommonCommentPage) \
    PAGE(2041, 5, CreateTriggerConditionPage) \
    PAGE(2041, 6, CreateOptionPage) \
    /* CPartsObjectPSheet for a LampRecord */ \
    LIST(509, 2061, 6) \
    PAGE(2061, 1, CreatePilotLampGeneralPage) \
    PAGE(2061, 2, CreateCommonViewPage) \
    PAGE(2061, 3, CreateCommonRegTextPage) \
    PAGE(2061, 4, CreateTriggerConditionPage) \
    PAGE(2061, 5, CreateCommonCommentPage) \
    PAGE(2061, 6, CreateOptionPage) \
    /* CPartsObjectPSheet for a PictureDisplayRecord */ \
    LIST(510, 2081, 5) \
    PAGE(2081, 1, CreatePictureDisplayGeneralPage) \
    PAGE(2081, 2, CreatePictureDisplayViewPage) \
    PAGE(2081, 3, CreateCommonCommentPage) \
    PAGE(2081, 4, CreateTriggerConditionPage) \
    PAGE(2081, 5, CreateOptionPage) \
    /* CPartsObjectPSheet for a MessageDisplayRecord */ \
    LIST(511, 3001, 6) \
    PAGE(3001, 1, CreateMessageDisplayGeneralPage) \
    PAGE(3001, 2, CreateCommonViewPage) \
    PAGE(3001, 3, CreateCommonDisplayPage) \
    PAGE(3001, 4, CreateCommonCommentPage) \
    PAGE(3001, 5, CreateMessageDisplayOptionsPage) \
    PAGE(3001, 6, CreateTriggerConditionPage) \
    /* CPartsObjectPSheet for a AlarmListDisplayRecord */ \
    LIST(513, 3041, 6) \
    PAGE(3041, 1, CreateAlarmListDisplayGeneralPage) \
    PAGE(3041, 2, CreateAlarmListDisplayListPage) \
    PAGE(3041, 3, CreateAlarmListDisplayViewPage) \
    PAGE(3041, 4, CreateAlarmListDisplayFormatPage) \
    PAGE(3041, 5, CreateCommonCommentPage) \
    PAGE(3041, 6, CreateAlarmListDisplayOptionsPage) \
    /* CPartsObjectPSheet for a AlarmLogRecord */ \
    LIST(514, 3061, 6) \
    PAGE(3061, 1, CreateAlarmLogDisplayGeneralPage) \
    PAGE(3061, 2, CreateAlarmLogDisplayLogPage) \
    PAGE(3061, 3, CreateAlarmLogDisplayViewPage) \
    PAGE(3061, 4, CreateAlarmLogDisplayFormatPage) \
    PAGE(3061, 5, CreateCommonCommentPage) \
    PAGE(3061, 6, CreateAlarmLogDisplayOptionsPage) \
    /* CPartsObjectPSheet for a NumDisplayRecord */ \
    LIST(515, 3081, 7) \
    PAGE(3081, 1, CreateNumericalDisplayGeneralPage) \
    PAGE(3081, 2, CreateCommonViewPage) \
    PAGE(3081, 3, CreateCommonFormatPage) \
    PAGE(3081, 4, CreateCommonCommentPage) \
    PAGE(3081, 5, CreateCommonDataOverPage) \
    PAGE(3081, 6, CreateTriggerConditionPage) \
    PAGE(3081, 7, CreateOptionPage) \
    /* CPartsObjectPSheet for a PieChartRecord */ \
    LIST(518, 4041, 4) \
    PAGE(4041, 1, CreatePieChartGeneralPage) \
    PAGE(4041, 2, CreateCommonViewPage) \
    PAGE(4041, 3, CreateCommonCommentPage) \
    PAGE(4041, 4, CreateOptionPage) \
    /* CPartsObjectPSheet for a MeterRecord */ \
    LIST(519, 4061, 6) \
    PAGE(4061, 1, CreateMeterGeneralPage) \
    PAGE(4061, 2, CreateCommonViewPage) \
    PAGE(4061, 3, CreateCommonCommentPage) \
    PAGE(4061, 4, CreateRangePage) \
    PAGE(4061, 5, CreateScalePage) \
    PAGE(4061, 6, CreateOptionPage) \
    /* CPartsObjectPSheet for a CalendarRecord */ \
    LIST(520, 4081, 7) \
    PAGE(4081, 1, CreateCalendarGeneralPage) \
    PAGE(4081, 2, CreateCalendarAlarmPage) \
    PAGE(4081, 3, CreateCommonViewPage) \
    PAGE(4081, 4, CreateCommonFormatPage) \
    PAGE(4081, 5, CreateCommonCommentPage) \
    PAGE(4081, 6, CreateOptionPage) \
    PAGE(4081, 7, CreateTriggerConditionPage) \
    /* CPartsObjectPSheet for a BitCommandRecord */ \
    LIST(521, 5001, 3) \
    PAGE(5001, 1, CreateBitWriteCommandPage) \
    PAGE(5001, 2, CreateTriggerConditionPage) \
    PAGE(5001, 3, CreateCommonCommentPage) \
    /* CPartsObjectPSheet for a WordCommandRecord */ \
    LIST(522, 5021, 3) \
    PAGE(5021, 1, CreateWordWriteCommandPage) \
    PAGE(5021, 2, CreateTriggerConditionPage) \
    PAGE(5021, 3, CreateCommonCommentPage) \
    /* CPartsObjectPSheet for a ScreenCommandRecord */ \
    LIST(523, 5041, 3) \
    PAGE(5041, 1, CreateGotoScreenCommandPage) \
    PAGE(5041, 2, CreateTriggerConditionPage) \
    PAGE(5041, 3, CreateCommonCommentPage) \
    /* CPartsObjectPSheet for a TimerRecord */ \
    LIST(524, 5061, 3) \
    PAGE(5061, 1, CreateTimerGeneralPage) \
    PAGE(5061, 2, CreateTriggerConditionPage) \
    PAGE(5061, 3, CreateCommonCommentPage) \
    /* CPartsObjectPSheet for a PrintButtonRecord */ \
    LIST(526, 5101, 6) \
    PAGE(5101, 1, CreatePrintButtonGeneralPage) \
    PAGE(5101, 2, CreateCommonViewPage) \
    PAGE(5101, 3, CreateCommonRegTextPage) \
    PAGE(5101, 4, CreateCommonCommentPage) \
    PAGE(5101, 5, CreateTriggerConditionPage) \
    PAGE(5101, 6, CreateCommonOptionPage) \
    /* CPartsObjectPSheet for a PrintCommandRecord */ \
    LIST(530, 5181, 3) \
    PAGE(5181, 1, CreatePrintCommandGeneralPage) \
    PAGE(5181, 2, CreateTriggerConditionPage) \
    PAGE(5181, 3, CreateCommonCommentPage) \
    /* CPartsObjectPSheet for a ScriptCommandRecord */ \
    LIST(531, 5121, 3) \
    PAGE(5121, 1, CreateScriptCommandGeneralPage) \
    PAGE(5121, 2, CreateTriggerConditionPage) \
    PAGE(5121, 3, CreateCommonCommentPage) \
    /* CProjectScriptSettingPSheet (code 141) */ \
    LIST(532, 5141, 2) \
    PAGE(5141, 1, CreateProjectScriptGeneralPPage) \
    PAGE(5141, 2, CreateProjectScriptTriggerConditionPPage) \
    /* CPartsObjectPSheet for a MultiButtonRecord */ \
    LIST(535, 5270, 6) \
    PAGE(5270, 1, CreateMultiFunctionButtonPage) \
    PAGE(5270, 2, CreateCommonViewPage) \
    PAGE(5270, 3, CreateCommonRegTextPage) \
    PAGE(5270, 4, CreateCommonCommentPage) \
    PAGE(5270, 5, CreateTriggerConditionPage) \
    PAGE(5270, 6, CreateCommonOptionPage) \
    /* CPartsObjectPSheet for a MultiFunctionCommandRecord */ \
    LIST(536, 5277, 3) \
    PAGE(5277, 1, CreateMultiFunctionCommandGeneralPage) \
    PAGE(5277, 2, CreateTriggerConditionPage) \
    PAGE(5277, 3, CreateCommonCommentPage) \
    /* CGroupPropertiesButtonsPilotLampPSheet (code 89), CGroupPropertiesKeyPadPSheet (code 114) */ \
    LIST(537, 5201, 3) \
    PAGE(5201, 1, CreateGroupCommonViewPage) \
    PAGE(5201, 2, CreateGroupCommonRegTextPage) \
    PAGE(5201, 3, CreateGroupCommonOptionsPage) \
    /* CGroupPropertiesNumCharInputPSheet (code 90) */ \
    LIST(538, 5221, 2) \
    PAGE(5221, 1, CreateGroupCommonViewPage) \
    PAGE(5221, 2, CreateGroupNumericalCharacterInputFormatPage) \
    /* CGroupPropertiesNumDisplayPSheet (code 91) */ \
    LIST(539, 5241, 2) \
    PAGE(5241, 1, CreateGroupCommonViewPage) \
    PAGE(5241, 2, CreateGroupCommonFormatPage) \
    /* CGroupPropertiesMsgDispPSheet (code 92) */ \
    LIST(540, 5261, 2) \
    PAGE(5261, 1, CreateGroupCommonViewPage) \
    PAGE(5261, 2, CreateGroupCommonDisplayPage) \
    /* CUserPasswordPSheet (code 104) */ \
    LIST(541, 5264, 2) \
    PAGE(5264, 1, CreateUserPasswordGeneralPPage) \
    PAGE(5264, 2, CreateUserPasswordOptionsPPage) \
    /* CUserPasswordSettingsPSheet (code 105) */ \
    LIST(542, 5267, 2) \
    PAGE(5267, 1, CreateUserPasswordSettingsGeneralPPage) \
    PAGE(5267, 2, CreateUserPasswordGroupMembershipPPage)

// CIndividualDeviceLogSettingPSheet (code 49) with its copy-log-data page.
#define SEVA_DEVICE_LOG_PAGE_LIST(LIST, PAGE) \
    LIST(601, 610, 4) \
    PAGE(610, 1, CreateIndividualDeviceLogSettingGeneralPPage) \
    PAGE(610, 2, CreateIndividualDeviceLogSettingCFPPage) \
    PAGE(610, 3, CreateIndividualDeviceLogSettingOptionsPPage) \
    PAGE(610, 4, CreateIndividualDeviceLogSettingCopyLogDataPPage)

#define SEVA_SHARED_PAGE_LISTS(LIST, PAGE) SEVA_BASE_PAGE_LISTS(LIST, PAGE) SEVA_DEVICE_LOG_PAGE_LIST(LIST, PAGE)

// CAlarmLogSettingPSheet (code 44) with its printing page, as the older builds hold it too.
#define SEVA_ALARM_LOG_PAGE_LIST(LIST, PAGE) \
    LIST(301, 310, 5) \
    PAGE(310, 1, CreateAlarmLogSettingGeneralPPage) \
    PAGE(310, 2, CreateAlarmLogSettingChannelPPage) \
    PAGE(310, 3, CreateAlarmLogSettingCFOutputPage) \
    PAGE(310, 4, CreateAlarmLogSettingPrintingPage) \
    PAGE(310, 5, CreateAlarmLogSettingBeepPPage)

// The lists the Rask build holds otherwise or not at all.
#define SEVA_OWN_PAGE_LISTS(LIST, PAGE) \
    /* CProjectSettingPSheet (codes 20, 134) */ \
    LIST(101, 110, 16) \
    PAGE(110, 1, CreateSystemPage) \
    PAGE(110, 2, CreateCommInterfacePPage) \
    PAGE(110, 3, CreateHostIFDriverPage) \
    PAGE(110, 4, CreateHostIFNetworkPPage) \
    PAGE(110, 5, CreateHostPortExtensionPPage) \
    PAGE(110, 6, CreateOILinkPage) \
    PAGE(110, 7, CreatePrinterPage) \
    PAGE(110, 8, CreateUserCommPPage) \
    PAGE(110, 9, CreateCFCardPage) \
    PAGE(110, 10, CreateExpansionModulePPage) \
    PAGE(110, 11, CreateUSBMemoryPPage) \
    PAGE(110, 12, CreateProjectDetailsPage) \
    PAGE(110, 13, CreateContentsPage) \
    PAGE(110, 14, CreatePinoCompatiblePPage) \
    PAGE(110, 15, CreateExtendHostCommunicationPPage) \
    PAGE(110, 16, CreateWebServerPPage) \
    SEVA_ALARM_LOG_PAGE_LIST(LIST, PAGE) \
    /* CUserSettingsPSheet (code 88) */ \
    LIST(450, 460, 3) \
    PAGE(460, 1, CreateUserSettingsEditPPage) \
    PAGE(460, 2, CreateUserSettingsGeneralPPage) \
    PAGE(460, 3, CreateUserSettingsPreferencePPage) \
    /* COperationLogSettingPSheet (code 130) */ \
    LIST(489, 490, 2) \
    PAGE(490, 1, CreateOperationLogSettingPPage) \
    PAGE(490, 2, CreatOperationLogSettingsCFOutPutPage) \
    /* CPartsObjectPSheet for a MessageSwitchRecord */ \
    LIST(512, 3021, 7) \
    PAGE(3021, 1, CreateMessageSwitchingDisplayGeneralPage) \
    PAGE(3021, 2, CreateMessageSwitchingDisplayMessagePage) \
    PAGE(3021, 3, CreateCommonViewPage) \
    PAGE(3021, 4, CreateCommonDisplayPage) \
    PAGE(3021, 5, CreateCommonCommentPage) \
    PAGE(3021, 6, CreateOptionPage) \
    PAGE(3021, 7, CreateTriggerConditionPage) \
    /* CPartsObjectPSheet for a BarGraphRecord */ \
    LIST(516, 4001, 9) \
    PAGE(4001, 1, CreateBarGraphGeneralPage) \
    PAGE(4001, 2, CreateBarGraphGraphPage) \
    PAGE(4001, 3, CreateCommonViewPage) \
    PAGE(4001, 4, CreateCommonCommentPage) \
    PAGE(4001, 5, CreateCommonDataOverPage) \
    PAGE(4001, 6, CreateScalePage) \
    PAGE(4001, 7, CreateLabelPage) \
    PAGE(4001, 8, CreateTriggerConditionPage) \
    PAGE(4001, 9, CreateOptionPage) \
    /* CPartsObjectPSheet for a TrendChartRecord */ \
    LIST(517, 4021, 11) \
    PAGE(4021, 1, CreateTrendChartGeneralPage) \
    PAGE(4021, 2, CreateCommonViewPage) \
    PAGE(4021, 3, CreateTrendChartPenLogPage) \
    PAGE(4021, 4, CreateTrendChartPenDevicePage) \
    PAGE(4021, 5, CreateCommonCommentPage) \
    PAGE(4021, 6, CreateCommonDataOverPage) \
    PAGE(4021, 7, CreateScalePage) \
    PAGE(4021, 8, CreateTriggerConditionPage) \
    PAGE(4021, 9, CreateOptionPage) \
    PAGE(4021, 10, CreateLabelPage) \
    PAGE(4021, 11, CreateDateAndTimeCursor) \
    /* CPartsObjectPSheet for a MultiLampRecord */ \
    LIST(534, 5161, 7) \
    PAGE(5161, 1, CreateMultiStateLampGeneralPPage) \
    PAGE(5161, 2, CreateCommonViewPage) \
    PAGE(5161, 3, CreateCommonRegTextPage) \
    PAGE(5161, 4, CreateMultiStateLampStatePPage) \
    PAGE(5161, 5, CreateCommonCommentPage) \
    PAGE(5161, 6, CreateOptionPage) \
    PAGE(5161, 7, CreateTriggerConditionPage) \
    /* CPartsObjectPSheet for a VideoDisplayRecord */ \
    LIST(543, 5286, 4) \
    PAGE(5286, 1, CreateVideoDisplayGeneralPage) \
    PAGE(5286, 2, CreateVideoDisplayViewPPage) \
    PAGE(5286, 3, CreateCommonCommentPage) \
    PAGE(5286, 4, CreateVideoDisplayOptionPPage) \
    /* CMovieAndVideoSettingPSheet (code 139) */ \
    LIST(544, 5291, 3) \
    PAGE(5291, 1, CreateMovieAndVideoSettingsMoviePPage) \
    PAGE(5291, 2, CreateMovieAndVideoSettingsRecordPPage) \
    PAGE(5291, 3, CreateMovieAndVideoSettingsVideoPPage)

#define SEVA_PAGE_LISTS(LIST, PAGE) SEVA_SHARED_PAGE_LISTS(LIST, PAGE) SEVA_OWN_PAGE_LISTS(LIST, PAGE)
