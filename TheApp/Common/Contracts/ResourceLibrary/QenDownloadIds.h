/* Resource numbers of the model-independent library's connection settings (dialog 37) and panel
   information (dialog 64) in the resource library: templates, controls and texts. Read by windres and
   by the library. */
#pragma once

#define IDD_QEN_CONNECTION_SETTINGS 2037
#define IDD_QEN_PANEL_INFORMATION 2064

#define IDC_CONNECTION_PORT 1081
#define IDC_CONNECTION_BAUD_RATE 1082
#define IDC_CONNECTION_WITH_PANEL 1083
#define IDC_CONNECTION_WITH_SLAVE 1084
#define IDC_CONNECTION_WITH_CARD 1085
#define IDC_PANEL_PORT 1086
#define IDC_PANEL_MODEL 1087
#define IDC_PANEL_BAUD_RATE 1088
#define IDC_PANEL_CLOCK_LABEL 1089
#define IDC_PANEL_CLOCK 1090
#define IDC_PANEL_OUTCOME 1091

#define IDS_QEN_INVALID_PORT_NAME 2231
#define IDS_QEN_INVALID_BAUD_RATE 2232
#define IDS_QEN_PANEL_ANSWERED 2233
#define IDS_QEN_PANEL_NOT_ANSWERED 2234
