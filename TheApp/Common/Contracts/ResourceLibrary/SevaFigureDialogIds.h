/* Resource numbers of the Seva dialog library's figure property dialogs in the resource library
   ("Seva\LexiroEn.dll"): the rectangle (8004), closed figure (7958) and line (218) templates and their
   controls. Read by windres and by the dialog library. */
#pragma once

#define IDD_SEVA_RECTANGLE_FIGURE 8004
#define IDD_SEVA_FILLED_FIGURE 7958
#define IDD_SEVA_LINE_FIGURE 218
#define IDC_FIGURE_PREVIEW 3

/* The key tables: 216 of the rectangle and closed figure dialogs, 220 of the line dialog. A key's
   command names a role, which each dialog gives to its own control. */
#define IDR_SEVA_FIGURE_KEYS 216
#define IDR_SEVA_LINE_FIGURE_KEYS 220
#define ID_FIGURE_KEY_LINE_COLOUR 40216
#define ID_FIGURE_KEY_FILL_COLOUR 40217
#define ID_FIGURE_KEY_PATTERN 40218
#define ID_FIGURE_KEY_PREVIEW 40219

/* the rectangle dialog */
#define IDC_RECT_X 5101
#define IDC_RECT_X_SPIN 5102
#define IDC_RECT_Y 5104
#define IDC_RECT_Y_SPIN 5105
#define IDC_RECT_WIDTH 5107
#define IDC_RECT_WIDTH_SPIN 5108
#define IDC_RECT_HEIGHT 5110
#define IDC_RECT_HEIGHT_SPIN 5111
#define IDC_RECT_LINE_WIDTH_1 5077
#define IDC_RECT_LINE_STYLE_0 5082
#define IDC_RECT_LINE_COLOUR 5089
#define IDC_RECT_FILL_COLOUR 5091
#define IDC_RECT_PATTERN 5093
#define IDC_RECT_CORNER_KIND 5096
#define IDC_RECT_CORNER_RADIUS 5098
#define IDC_RECT_CORNER_RADIUS_SPIN 5099
#define IDC_RECT_OPTION 5112
#define IDC_RECT_FRAME_EFFECT 5123
#define IDC_RECT_FRAME_EFFECT_LABEL 5147

/* the closed figure dialog */
#define IDC_FILLED_X 1011
#define IDC_FILLED_X_SPIN 1022
#define IDC_FILLED_Y 1012
#define IDC_FILLED_Y_SPIN 1021
#define IDC_FILLED_WIDTH 1013
#define IDC_FILLED_WIDTH_SPIN 1019
#define IDC_FILLED_HEIGHT 1018
#define IDC_FILLED_HEIGHT_SPIN 1020
#define IDC_FILLED_HEIGHT_EXTRA 1024
#define IDC_FILLED_LINE_WIDTH_1 1000
#define IDC_FILLED_LINE_STYLE_0 1004
#define IDC_FILLED_LINE_COLOUR 1010
#define IDC_FILLED_FILL_COLOUR 1016
#define IDC_FILLED_PATTERN 1017
#define IDC_FILLED_OPTION 5068
#define IDC_FILLED_FRAME_EFFECT 5122
#define IDC_FILLED_FRAME_EFFECT_LABEL 5129

/* the line dialog */
#define IDC_LINEFIG_X 3005
#define IDC_LINEFIG_X_SPIN 3016
#define IDC_LINEFIG_Y 3008
#define IDC_LINEFIG_Y_SPIN 3015
#define IDC_LINEFIG_WIDTH 3018
#define IDC_LINEFIG_WIDTH_SPIN 3000
#define IDC_LINEFIG_HEIGHT 3004
#define IDC_LINEFIG_HEIGHT_SPIN 3001
#define IDC_LINEFIG_LINE_WIDTH_1 1003
#define IDC_LINEFIG_LINE_STYLE_0 1007
#define IDC_LINEFIG_LINE_COLOUR 1013
#define IDC_LINEFIG_OPTION 5075
