/* Resource numbers of the Seva dialog library's alarm display pages in the resource library
   ("Seva\LexiroEn.dll"): the templates and their controls. Read by windres and by the dialog library. */
#pragma once

/* templates */
#define IDD_SEVA_ALARM_LIST_GENERAL 167

/* the alarm list display's General page */
#define IDC_ALARM_SOURCE_SETTINGS 1102
#define IDC_ALARM_SOURCE_OWN_LIST 1103
#define IDC_ALARM_CONTENT_FIXED 1105
#define IDC_ALARM_CONTENT_CHOSEN 1106
#define IDC_ALARM_LINK_ON 1109
#define IDC_ALARM_LINK_BROWSE 1110
#define IDC_ALARM_CONTENT_KIND 1111
#define IDC_ALARM_NAME 1132
#define IDC_ALARM_TAKE_SETTINGS 1133
#define IDC_ALARM_LINK_ADDRESS 1135
