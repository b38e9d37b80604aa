/* Resource numbers of the Seva dialog library's message text browser in the resource library
   ("Seva\LexiroEn.dll"): its template and controls. Read by windres and by the dialog library. */
#pragma once

/* templates */
#define IDD_SEVA_TEXT_BROWSER 7962

/* the message text browser */
#define IDC_TB_NUMBER 1142
#define IDC_TB_NUMBER_SPIN 1362
#define IDC_TB_TEXT 1128
#define IDC_TB_COLOUR 1141
#define IDC_TB_FONT 1007
#define IDC_TB_LANGUAGE 5072
#define IDC_TB_LANGUAGE_SETTINGS 5073
#define IDC_TB_MESSAGES 5004
#define IDC_TB_OTHER_LANGUAGES 5085
#define IDC_TB_REGISTER 1130
#define IDC_TB_PURGE 1131
#define IDC_TB_DELETE 1132
#define IDC_TB_FIND 1133
#define IDC_TB_REPLACE 1134
#define IDC_TB_IMPORT 1135
#define IDC_TB_EXPORT 1136
#define IDC_TB_SELECT 1138
#define IDC_TB_SAVE 1139
#define IDC_TB_CONVERT 1039
#define IDC_TB_WINDOWS_FONT 5074
#define IDC_TB_WF_FACE 5075
#define IDC_TB_WF_SIZE 5076
#define IDC_TB_WF_STYLE 5077
#define IDC_TB_WF_CHARSET 5060
#define IDC_TB_WF_CHAR_SPACING 5063
#define IDC_TB_WF_LINE_SPACING 5064
#define IDC_TB_WF_CAPTION_1 5059
#define IDC_TB_WF_CAPTION_2 5061
#define IDC_TB_WF_CAPTION_3 5062
#define IDC_TB_WF_CAPTION_4 5080
#define IDC_TB_WF_CAPTION_5 5081
#define IDC_TB_WF_CAPTION_6 5082
#define IDC_TB_WF_CAPTION_7 5083
#define IDC_TB_CAPTION_NUMBER 5078
#define IDC_TB_CAPTION_LANGUAGE 5079
#define IDC_TB_CAPTION_FONT 1004
#define IDC_TB_CAPTION_COLOUR 1005
#define IDC_TB_CAPTION_TEXT 1041
