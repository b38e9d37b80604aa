/* Resource numbers of the Seva dialog library's small dialogs in the resource library
   ("Seva\LexiroEn.dll"): the grid setup, the channel settings, the global scripts, the line and the
   device log item, the character table and the search text; their templates, controls, icons and
   key tables. Read by windres and by the dialog library. */
#pragma once

/* templates */
#define IDD_SEVA_LINE_PROPERTIES 105
#define IDD_SEVA_SEARCH_TEXT 150
#define IDD_SEVA_CHARACTER_TABLE 156
#define IDD_SEVA_GRID_SETUP 157
#define IDD_SEVA_CHANNEL_SETTING 195
#define IDD_SEVA_DEVICE_LOG_ITEM 5022
#define IDD_SEVA_GLOBAL_SCRIPTS 5061

/* key tables */
#define IDR_SEVA_LINE_KEYS 213
#define IDR_SEVA_GRID_SETUP_KEYS 222

/* the line dialog's style pictures: widths 1, 2, 3, 5, then the six dash styles */
#define IDI_SEVA_LINE_WIDTH_1 103
#define IDI_SEVA_LINE_WIDTH_2 102
#define IDI_SEVA_LINE_WIDTH_3 101
#define IDI_SEVA_LINE_WIDTH_5 104
#define IDI_SEVA_LINE_DASH_0 105
#define IDI_SEVA_LINE_DASH_1 106
#define IDI_SEVA_LINE_DASH_2 107
#define IDI_SEVA_LINE_DASH_3 108
#define IDI_SEVA_LINE_DASH_4 109
#define IDI_SEVA_LINE_DASH_5 110

/* the grid setup */
#define IDC_GRID_COLOUR 1000
#define IDC_GRID_DISPLAY_FRAME 2722
#define IDC_GRID_DISPLAY_OFF 2723
#define IDC_GRID_DISPLAY_ON 2724
#define IDC_GRID_PITCH_GROUP 2725
#define IDC_GRID_PITCH_Y_LABEL 2726
#define IDC_GRID_PITCH_Y 2727
#define IDC_GRID_PITCH_X_LABEL 2728
#define IDC_GRID_PITCH_X_SPIN 2729
#define IDC_GRID_PITCH_X 2730
#define IDC_GRID_PITCH_Y_SPIN 2731
#define IDC_GRID_FORM_LINES 2734
#define IDC_GRID_FORM_DOTS 2735

/* the search text */
#define IDC_SEARCH_TEXT 1143
#define IDC_SEARCH_OPTION_2 1085
#define IDC_SEARCH_OPTION_1 1086
#define IDC_SEARCH_NEXT 1133

/* the character table */
#define IDC_CHARTABLE_GRID 1039
#define IDC_CHARTABLE_DELETE 1133
#define IDC_CHARTABLE_LEFT 2686
#define IDC_CHARTABLE_CLEAR 2687
#define IDC_CHARTABLE_TEXT 2688
#define IDC_CHARTABLE_RIGHT 2689

/* the line */
#define IDC_LINE_START_X 1048
#define IDC_LINE_START_Y 3006
#define IDC_LINE_END_X 1049
#define IDC_LINE_END_Y 3009
#define IDC_LINE_END_Y_SPIN 106
#define IDC_LINE_END_X_SPIN 107
#define IDC_LINE_START_Y_SPIN 108
#define IDC_LINE_START_X_SPIN 109
#define IDC_LINE_WIDTH_1 1133
#define IDC_LINE_WIDTH_2 1134
#define IDC_LINE_WIDTH_3 1135
#define IDC_LINE_WIDTH_5 1136
#define IDC_LINE_DASH_0 1137
#define IDC_LINE_DASH_5 1142
#define IDC_LINE_COLOUR 1143
#define IDC_LINE_OPTION 5074
#define IDC_LINE_APPLY 3

/* the device log item */
#define IDC_LOGITEM_SOURCE_DEVICE 1016
#define IDC_LOGITEM_SOURCE_OTHER 1017
#define IDC_LOGITEM_SOURCE_DETAIL 1018
#define IDC_LOGITEM_POSITION 5141
#define IDC_LOGITEM_FORMAT 5142
#define IDC_LOGITEM_NUMBER 5144
#define IDC_LOGITEM_LABEL 5145
#define IDC_LOGITEM_NUMBER_SPIN 5146
#define IDC_LOGITEM_BROWSE 5147
#define IDC_LOGITEM_TEXT 5215

/* the channel settings */
#define IDC_CHANNEL_ADDRESS 1133
#define IDC_CHANNEL_ADDRESS_HELP 1134
#define IDC_CHANNEL_RESET 1137
#define IDC_CHANNEL_GRID 5173

/* the global scripts */
#define IDC_GLOBAL_SCRIPTS_GRID 5344
#define IDC_GLOBAL_SCRIPTS_CLEAR 5345
#define IDC_GLOBAL_SCRIPTS_UP 5346
#define IDC_GLOBAL_SCRIPTS_DOWN 5347
#define IDC_GLOBAL_SCRIPTS_CANCEL 5348
#define IDC_GLOBAL_SCRIPTS_EDIT 5351
#define IDC_GLOBAL_SCRIPTS_OK 5352
