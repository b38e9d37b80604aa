/* Resource numbers of the Seva dialog library's pages of the word button and the inputs, and of the
   options page the inputs, displays and lamps share, in the resource library ("Seva\LexiroEn.dll").
   Read by windres and by the dialog library. */
#pragma once

/* templates */
#define IDD_SEVA_OPTION_PAGE 5030

/* the shared options page: the display and operation groups, two conditions, the option check box */
#define IDC_OPTION_DISPLAY_GROUP 5140
#define IDC_OPTION_DISPLAY_GROUP_EDIT 5141
#define IDC_OPTION_DISPLAY_GROUP_LABEL 5139
#define IDC_OPTION_OPERATION_GROUP 5137
#define IDC_OPTION_OPERATION_GROUP_EDIT 5138
#define IDC_OPTION_OPERATION_GROUP_LABEL 5136
#define IDC_OPTION_GROUPS_FRAME 5142
#define IDC_OPTION_CONDITION1 5143
#define IDC_OPTION_CONDITION1_TEXT 5099
#define IDC_OPTION_CONDITION2 5144
#define IDC_OPTION_CONDITION2_TEXT 5100
#define IDC_OPTION_CHECK 5122
