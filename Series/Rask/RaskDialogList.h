// The Rask dialog library's list where it differs from the Seva build's: the same dialog codes but the
// key choice's, the same sheet code, the shared page factories only (RaskDlg.def is made from this list) and its own page
// lists where a sheet has fewer pages. A list that is shorter keeps its count id.
#pragma once
#include "SevaDialogList.h"

#define RASK_PAGE_FACTORIES(FACTORY) SEVA_SHARED_PAGE_FACTORIES(FACTORY)

// The Seva build's codes with the older builds' key choice of one page of keys and their picture
// browser of groups and buttons.
#define RASK_DIALOG_CASES(CASE) \
    SEVA_BASE_DIALOG_CASES(CASE) \
    CASE(DLG_KEY_BUTTON_PROPERTIES, Held, CPlainKeyChoiceDlg, KeyButtonRecord) \
    CASE(DLG_PICTURE_BROWSER, Modal, CPlainPictureBrowserDlg, PictureChoiceSet) \
    SEVA_SETTINGS_DIALOG_CASES(CASE)

// The shorter lists the older builds hold too. No video display (543) and no movie and video settings
// sheet (544).
#define RASK_SHORT_PAGE_LISTS(LIST, PAGE) \
    /* CProjectSettingPSheet (codes 20, 134): no expansion module, USB memory or web server page */ \
    LIST(101, 110, 13) \
    PAGE(110, 1, CreateSystemPage) \
    PAGE(110, 2, CreateCommInterfacePPage) \
    PAGE(110, 3, CreateHostIFDriverPage) \
    PAGE(110, 4, CreateHostIFNetworkPPage) \
    PAGE(110, 5, CreateHostPortExtensionPPage) \
    PAGE(110, 6, CreateOILinkPage) \
    PAGE(110, 7, CreatePrinterPage) \
    PAGE(110, 8, CreateUserCommPPage) \
    PAGE(110, 9, CreateCFCardPage) \
    PAGE(110, 10, CreateProjectDetailsPage) \
    PAGE(110, 11, CreateContentsPage) \
    PAGE(110, 12, CreatePinoCompatiblePPage) \
    PAGE(110, 13, CreateExtendHostCommunicationPPage) \
    /* CUserSettingsPSheet (code 88) */ \
    LIST(450, 460, 2) \
    PAGE(460, 1, CreateUserSettingsEditPPage) \
    PAGE(460, 2, CreateUserSettingsGeneralPPage) \
    /* CPartsObjectPSheet for a MessageSwitchRecord: no trigger-condition page */ \
    LIST(512, 3021, 6) \
    PAGE(3021, 1, CreateMessageSwitchingDisplayGeneralPage) \
    PAGE(3021, 2, CreateMessageSwitchingDisplayMessagePage) \
    PAGE(3021, 3, CreateCommonViewPage) \
    PAGE(3021, 4, CreateCommonDisplayPage) \
    PAGE(3021, 5, CreateCommonCommentPage) \
    PAGE(3021, 6, CreateOptionPage) \
    /* CPartsObjectPSheet for a BarGraphRecord: no label page */ \
    LIST(516, 4001, 8) \
    PAGE(4001, 1, CreateBarGraphGeneralPage) \
    PAGE(4001, 2, CreateBarGraphGraphPage) \
    PAGE(4001, 3, CreateCommonViewPage) \
    PAGE(4001, 4, CreateCommonCommentPage) \
    PAGE(4001, 5, CreateCommonDataOverPage) \
    PAGE(4001, 6, CreateScalePage) \
    PAGE(4001, 7, CreateTriggerConditionPage) \
    PAGE(4001, 8, CreateOptionPage) \
    /* CPartsObjectPSheet for a TrendChartRecord: no label and no date and time cursor page */ \
    LIST(517, 4021, 9) \
    PAGE(4021, 1, CreateTrendChartGeneralPage) \
    PAGE(4021, 2, CreateCommonViewPage) \
    PAGE(4021, 3, CreateTrendChartPenLogPage) \
    PAGE(4021, 4, CreateTrendChartPenDevicePage) \
    PAGE(4021, 5, CreateCommonCommentPage) \
    PAGE(4021, 6, CreateCommonDataOverPage) \
    PAGE(4021, 7, CreateScalePage) \
    PAGE(4021, 8, CreateTriggerConditionPage) \
    PAGE(4021, 9, CreateOptionPage) \
    /* CPartsObjectPSheet for a MultiLampRecord: no trigger-condition page */ \
    LIST(534, 5161, 6) \
    PAGE(5161, 1, CreateMultiStateLampGeneralPPage) \
    PAGE(5161, 2, CreateCommonViewPage) \
    PAGE(5161, 3, CreateCommonRegTextPage) \
    PAGE(5161, 4, CreateMultiStateLampStatePPage) \
    PAGE(5161, 5, CreateCommonCommentPage) \
    PAGE(5161, 6, CreateOptionPage)

// The Rask build's own: the alarm log sheet without its printing page, the operation log sheet.
#define RASK_OWN_PAGE_LISTS(LIST, PAGE) \
    /* CAlarmLogSettingPSheet (code 44): no printing page, though its factory is exported */ \
    LIST(301, 310, 4) \
    PAGE(310, 1, CreateAlarmLogSettingGeneralPPage) \
    PAGE(310, 2, CreateAlarmLogSettingChannelPPage) \
    PAGE(310, 3, CreateAlarmLogSettingCFOutputPage) \
    PAGE(310, 4, CreateAlarmLogSettingBeepPPage) \
    /* COperationLogSettingPSheet (code 130) */ \
    LIST(489, 490, 1) \
    PAGE(490, 1, CreateOperationLogSettingPPage)

#define RASK_PAGE_LISTS(LIST, PAGE) \
    SEVA_SHARED_PAGE_LISTS(LIST, PAGE) RASK_SHORT_PAGE_LISTS(LIST, PAGE) RASK_OWN_PAGE_LISTS(LIST, PAGE)
