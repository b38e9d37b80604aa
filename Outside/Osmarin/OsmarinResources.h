// Resource and command numbers of the model-independent core: its frame (menu, title string, icon)
// and its two project dialogs. The commands are those of the application's command set.
#pragma once

#define IDR_OSMARIN_FRAME 7701
#define IDI_OSMARIN 7702

#define IDD_OSMARIN_OPEN 7710
#define IDC_OPEN_PATH 7711
#define IDC_OPEN_BROWSE 7712

#define IDD_OSMARIN_NEW 7720
#define IDC_NEW_MODEL 7721
#define IDC_NEW_NAME 7722
#define IDC_NEW_FOLDER 7723
#define IDC_NEW_PROTOCOL 7724

#define ID_OSMARIN_NEW_PROJECT 25001
#define ID_OSMARIN_OPEN_PROJECT 25002
#define ID_OSMARIN_HELP_ABOUT 26104
#define ID_OSMARIN_FILE_MRU_FIRST 57616
#define ID_OSMARIN_FILE_MRU_LAST 57631
#define ID_OSMARIN_APP_EXIT 57665
