/* Resource numbers of the Seva dialog library's channel and project dialogs in the resource library
   ("Seva\LexiroEn.dll"): the log memory allocation. Read by windres and by the dialog library. */
#pragma once

/* templates */
#define IDD_SEVA_MEMORY_ALLOCATION 8035

/* the memory allocation: the five numbers, their spins, the free bytes, the bar, the legend, defaults */
#define IDC_MEM_DEFAULTS 3
#define IDC_MEM_ALARM_LOG 1133
#define IDC_MEM_LKR_SIZE 1134
#define IDC_MEM_LK_SIZE 1135
#define IDC_MEM_SAMPLES 1136
#define IDC_MEM_FREE 5149
#define IDC_MEM_ALARM_LOG_SPIN 5150
#define IDC_MEM_LK_SIZE_SPIN 5151
#define IDC_MEM_LKR_SIZE_SPIN 5152
#define IDC_MEM_OPERATION_LOG_SPIN 5153
#define IDC_MEM_SAMPLES_SPIN 5154
#define IDC_MEM_BAR 5158
#define IDC_MEM_LEGEND_FREE 5159
#define IDC_MEM_LEGEND_ALARM_LOG 5160
#define IDC_MEM_LEGEND_OPERATION_LOG 5161
#define IDC_MEM_LEGEND_SAMPLES 5162
#define IDC_MEM_LEGEND_LKR 5163
#define IDC_MEM_LEGEND_LK 5164
#define IDC_MEM_OPERATION_LOG 5166
#define IDC_MEM_OPERATION_LOG_CAPTION 5167
#define IDC_MEM_SAMPLES_CAPTION 5168
/* the free amount's captions: in bytes (5155, its unit 5157) or, in the older series, in records (5156) */
#define IDC_MEM_FREE_BYTES_CAPTION 5155
#define IDC_MEM_FREE_RECORDS_CAPTION 5156
#define IDC_MEM_FREE_BYTES_UNIT 5157

/* the group name */
#define IDD_SEVA_GROUP_NAME 5029
#define IDC_GROUP_NAME_TEXT 5128

/* the address text */
#define IDD_SEVA_ADDRESS_TEXT 2018
#define IDC_ADDRTEXT_EDIT 2054
#define IDC_ADDRTEXT_BROWSE 2056
#define IDC_ADDRTEXT_END_2058 2058
#define IDC_ADDRTEXT_IDLE_2061 2061

/* the sound selection of a part or a screen */
#define IDD_SEVA_SOUND_SELECT 5032
#define IDC_SOUNDSEL_SECOND_LABEL 5136
#define IDC_SOUNDSEL_SECOND 5137
#define IDC_SOUNDSEL_SECOND_CHOOSE 5138
#define IDC_SOUNDSEL_FIRST_LABEL 5139
#define IDC_SOUNDSEL_FIRST 5140
#define IDC_SOUNDSEL_FIRST_CHOOSE 5141

/* the replace text */
#define IDD_SEVA_REPLACE_TEXT 7964
#define IDC_REPLACE_FIND 1021
#define IDC_REPLACE_WITH 1023
#define IDC_REPLACE_WHOLE_WORD 1024
#define IDC_REPLACE_MATCH_CASE 1025

/* the message import */
#define IDD_SEVA_MESSAGE_IMPORT 7963
#define IDC_IMPORT_PATH 1000
#define IDC_IMPORT_FILE 1008
#define IDC_IMPORT_GRID 1013

/* the trend chart channels: the list, its buttons, the shared bit, the detail switch, the samples */
#define IDD_SEVA_TREND_CHANNELS 7971
#define IDC_TREND_DOWN 1062
#define IDC_TREND_EDIT 1063
#define IDC_TREND_UP 1064
#define IDC_TREND_LIST 1066
#define IDC_TREND_SHARED_BIT 5071
#define IDC_TREND_SHARED_ADDRESS 5072
#define IDC_TREND_SHARED_BROWSE 5073
#define IDC_TREND_DETAIL 5127
#define IDC_TREND_SAMPLES 5192
#define IDC_TREND_MEMORY 5193
/* the older series' memory option, its label and estimate, and the memory allocation's alarm records,
   LK and LKR with their captions and buttons (hidden unless the series shows them) */
#define IDC_TREND_MEMORY_OPTION 5005
#define IDC_TREND_ESTIMATE 5006
#define IDC_TREND_ALARM_RECORDS 5007
#define IDC_TREND_ALARM_RECORDS_BUTTON 5008
#define IDC_TREND_LK 5009
#define IDC_TREND_LK_BUTTON 5010
#define IDC_TREND_LKR 5011
#define IDC_TREND_LKR_BUTTON 5012
#define IDC_TREND_ESTIMATE_LABEL 5046
#define IDC_TREND_ALARM_RECORDS_CAPTION 5047
#define IDC_TREND_LK_CAPTION 5049
#define IDC_TREND_LKR_CAPTION 5050
