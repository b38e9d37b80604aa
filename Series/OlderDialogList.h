// The one list of the older series' dialog libraries (Lobi, Mivo, Brax, Cimo, Tavo): the dialog codes
// they answer, their page lists and the page factories they export (their definition files are made
// from this list), in the form of the Seva list. The older set is a subset of the Seva build's: each
// factory makes the Seva build's page but the older builds' own, each code runs its class.
#pragma once
#include "RaskDialogList.h"

// The base codes, the key choice of one page of keys, the picture browser of groups and buttons, the
// project script sheet under 72 (the Seva build's 141) and the older memory allocation. The video, movie, operation log and global script
// codes answer IDCANCEL.
#define OLDER_DIALOG_CASES(CASE) \
    SEVA_BASE_DIALOG_CASES(CASE) \
    CASE(DLG_KEY_BUTTON_PROPERTIES, Held, CPlainKeyChoiceDlg, KeyButtonRecord) \
    CASE(DLG_PICTURE_BROWSER, Modal, CPlainPictureBrowserDlg, PictureChoiceSet) \
    CASE(DLG_MEMORY_ALLOCATION, Held, COlderMemoryAllocationDlg, ProjectSettingsBundle) \
    CASE(DLG_OLDER_PROJECT_SCRIPT_SETTING_PSHEET, Sheet, CProjectScriptSettingPSheet, ProjectTriggerSetting)

// The older builds' own pages, each exported under the name of the Seva build's factory of its place:
// OWN(FACTORY, factory, page class, the class's own factory). FACTORY passes through, so that
// OLDER_OWN_AS_FACTORY gives the rows in the form FACTORY(factory, page class).
#define OLDER_OWN_PAGE_FACTORIES(OWN, FACTORY) \
    OWN(FACTORY, CreateScalePage, COlderScalePPage, CreateOlderScalePage)
#define OLDER_OWN_AS_FACTORY(FACTORY, factory, page, own) FACTORY(factory, page)

// The 106 factories every older build exports.
#define OLDER_PAGE_FACTORIES(FACTORY) \
    SEVA_BASE_PAGE_FACTORIES(FACTORY) \
    OLDER_OWN_PAGE_FACTORIES(OLDER_OWN_AS_FACTORY, FACTORY)

// The base lists, the alarm log sheet with its printing page, the shorter lists the Rask build holds
// too, and the device log sheet without its copy-log-data page; no operation log sheet (489), video
// display (543) or movie and video settings sheet (544).
#define OLDER_PAGE_LISTS(LIST, PAGE) \
    SEVA_BASE_PAGE_LISTS(LIST, PAGE) \
    SEVA_ALARM_LOG_PAGE_LIST(LIST, PAGE) \
    RASK_SHORT_PAGE_LISTS(LIST, PAGE) \
    /* CIndividualDeviceLogSettingPSheet (code 49) */ \
    LIST(601, 610, 3) \
    PAGE(610, 1, CreateIndividualDeviceLogSettingGeneralPPage) \
    PAGE(610, 2, CreateIndividualDeviceLogSettingCFPPage) \
    PAGE(610, 3, CreateIndividualDeviceLogSettingOptionsPPage)
