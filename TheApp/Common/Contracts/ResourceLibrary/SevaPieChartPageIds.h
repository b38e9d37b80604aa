/* Resource numbers of the Seva dialog library's pie chart General page in the resource library
   ("Seva\LexiroEn.dll"): its template, its controls and its keys. Read by windres and by the dialog
   library. */
#pragma once

#define IDD_SEVA_PIE_CHART_GENERAL 131
#define IDR_SEVA_PIE_CHART_KEYS 236

#define IDC_PIEGEN_NAME 2199
#define IDC_PIEGEN_CHART_TYPE 2200
#define IDC_PIEGEN_DATA_TYPE 2201
#define IDC_PIEGEN_LIST 2202
#define IDC_PIEGEN_SET 2203
#define IDC_PIEGEN_INSERT 2204
#define IDC_PIEGEN_DELETE 2205
#define IDC_PIEGEN_ADDRESS 2206
#define IDC_PIEGEN_BROWSE 2207
#define IDC_PIEGEN_COLOR_1 2208
#define IDC_PIEGEN_COLOR_2 2209
#define IDC_PIEGEN_PATTERN 2210
#define IDC_PIEGEN_CHART_TYPE_LABEL 2211
