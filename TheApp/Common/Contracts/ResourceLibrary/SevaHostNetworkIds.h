/* Resource numbers of the Seva dialog library's host network pages in the resource library
   ("Seva\LexiroEn.dll"): the host interface network page of the project settings sheet (template
   8027) and the host station dialog (template 5033). Each id carries the number its control is
   known by. Read by windres and by the dialog library. */
#pragma once

/* templates */
#define IDD_SEVA_HOST_IF_NETWORK_PAGE 8027
#define IDD_SEVA_HOST_STATION_DLG 5033

/* the host interface network page */
#define IDC_HNP_STATION_LIST 1000
#define IDC_HNP_STATION_DIALOG 5149
#define IDC_HNP_RESET 5150
#define IDC_HNP_IMPORT_TAG_FILE 5152
#define IDC_HNP_ROC_DEFAULTS 5153
/* the Rask template's number of the defaults button */
#define IDC_RASK_HNP_DEFAULTS 5233
#define IDC_HNP_TAG_BROWSER 5154

/* the host station dialog */
#define IDC_HSD_ADDRESS 3034
#define IDC_HSD_PORT 5129
#define IDC_HSD_PORT_SPIN 5161
#define IDC_HSD_STATION_CAPTION 2035
#define IDC_HSD_HOST_INDEX 5167
#define IDC_HSD_VALUE1_CAPTION 5150
#define IDC_HSD_VALUE2_CAPTION 5154
#define IDC_HSD_VALUE3_CAPTION 5158
#define IDC_HSD_VALUE4_CAPTION 5163
#define IDC_HSD_VALUE1 5152
#define IDC_HSD_VALUE2 5155
#define IDC_HSD_VALUE3 5159
#define IDC_HSD_VALUE4 5164
#define IDC_HSD_VALUE1_SPIN 5153
#define IDC_HSD_VALUE2_SPIN 5156
#define IDC_HSD_VALUE3_SPIN 5160
#define IDC_HSD_VALUE4_SPIN 5165
#define IDC_HSD_VALUE1_CHECK 5151
#define IDC_HSD_VALUE2_CHECK 5157
#define IDC_HSD_VALUE3_CHECK 5162
#define IDC_HSD_VALUE4_CHECK 5166
#define IDC_HSD_VALUE1_CHOICE 5148
#define IDC_HSD_VALUE2_CHOICE 5149
#define IDC_HSD_VALUE3_CHOICE 5170
#define IDC_HSD_VALUE4_CHOICE 5171
#define IDC_HSD_TAG_FILE_CAPTION 5168
#define IDC_HSD_TAG_FILE 5292
#define IDC_HSD_IMPORT_TAG_FILE 5293
#define IDC_HSD_TAG_BROWSER 5294
#define IDC_HSD_HELP 9
