/* Resource numbers of the Seva dialog library's open, save and save-as screen dialogs in the resource
   library ("Seva\LexiroEn.dll"): the templates and their controls. Read by windres and by the dialog
   library. The dialogs also hold the screen dialogs' hidden button (IDC_SCREENS_HIDDEN_BUTTON). */
#pragma once

/* templates */
#define IDD_SEVA_OPEN_SCREENS 136
#define IDD_SEVA_SAVE_SCREENS 199
#define IDD_SEVA_SAVE_AS_SCREEN 7961

/* the open screens dialog */
#define IDC_OPEN_SCREENS_KIND 1008
#define IDC_OPEN_SCREENS_LIST 1009

/* the save screens dialog */
#define IDC_SAVE_SCREENS_KIND 1167
#define IDC_SAVE_SCREENS_LIST 9900
#define IDC_SAVE_SCREENS_ALL 9901

/* the save screen as dialog */
#define IDC_SAVE_AS_LIST 1165
#define IDC_SAVE_AS_NAME 1132
#define IDC_SAVE_AS_NUMBER 1135
#define IDC_SAVE_AS_NUMBER_SPIN 1360
