/* Resource numbers of the Seva dialog library's text figure dialog (dialog code 43) in the resource
   library ("Seva\LexiroEn.dll"): its template and controls. Read by windres and by the dialog library. */
#pragma once

#define IDD_SEVA_TEXT_FIGURE 155

#define IDC_TXFIG_PREVIEW 3
#define IDC_TXFIG_COLOUR3_LABEL 1002
#define IDC_TXFIG_FONT 1003
#define IDC_TXFIG_HIDDEN_COMBO 1004
#define IDC_TXFIG_CHOICE 1005
#define IDC_TXFIG_VMAG 1006
#define IDC_TXFIG_HMAG 1007
#define IDC_TXFIG_STYLE 1011
/* the older builds' template: the height magnification, the style and the two-choice flag at other ids */
#define IDC_OTXFIG_VMAG 1011
#define IDC_OTXFIG_STYLE 1005
#define IDC_OTXFIG_CHOICE 1006
#define IDC_TXFIG_X 4002
#define IDC_TXFIG_Y 4004
#define IDC_TXFIG_X_SPIN 4005
#define IDC_TXFIG_Y_SPIN 4006
#define IDC_TXFIG_TEXT_LABEL 4007
#define IDC_TXFIG_TEXT 4008
#define IDC_TXFIG_HIDDEN_CONTROL 4012
#define IDC_TXFIG_FONT_LABEL 4015
#define IDC_TXFIG_TEXT_INPUT 4025
#define IDC_TXFIG_WIDTH 5069
#define IDC_TXFIG_WIDTH_SPIN 5070
#define IDC_TXFIG_HEIGHT 5072
#define IDC_TXFIG_HEIGHT_SPIN 5073
#define IDC_TXFIG_VALIGN 5130
#define IDC_TXFIG_HALIGN 5132
#define IDC_TXFIG_MESSAGE_MODE 5134
#define IDC_TXFIG_MESSAGE 5135
#define IDC_TXFIG_MESSAGE_SPIN 5136
#define IDC_TXFIG_CHOOSE_MESSAGE 5137
#define IDC_TXFIG_COLOUR1 5139
#define IDC_TXFIG_COLOUR2 5140
#define IDC_TXFIG_COLOUR3 5141
#define IDC_TXFIG_FIXED_SIZE 5142
#define IDC_TXFIG_WINDOWS_FONT 5143
#define IDC_TXFIG_OPTION 5149
#define IDC_TXFIG_SIZE 5289
#define IDC_TXFIG_SIZE_SPIN 5290

/* the Windows font group: what the font is (face, points, script, style, the two spacings) and the
   captions beside them */
#define IDC_TXFIG_WF_FACE 5122
#define IDC_TXFIG_WF_FACE_CAPTION 5123
#define IDC_TXFIG_WF_SIZE_CAPTION 5124
#define IDC_TXFIG_WF_SIZE 5125
#define IDC_TXFIG_WF_SCRIPT_CAPTION 5126
#define IDC_TXFIG_WF_SCRIPT 5127
#define IDC_TXFIG_WF_STYLE_CAPTION 5128
#define IDC_TXFIG_WF_STYLE 5133
#define IDC_TXFIG_WF_GROUP 5144
#define IDC_TXFIG_WF_LINE_SPACING 5145
#define IDC_TXFIG_WF_LINE_SPACING_CAPTION 5146
#define IDC_TXFIG_WF_CHAR_SPACING 5147
#define IDC_TXFIG_WF_CHAR_SPACING_CAPTION 5148
