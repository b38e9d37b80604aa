/* Resource numbers of the Seva dialog library's choosers and its comment page in the resource library
   ("Seva\LexiroEn.dll"): the templates and their controls. Read by windres and by the dialog library.
   The font templates also carry the system font dialog's own controls (<dlgs.h>). */
#pragma once

/* templates */
#define IDD_SEVA_PATTERN_CHOOSER 221
#define IDD_SEVA_FACE_NAME_FONT 7995
#define IDD_SEVA_WINDOWS_FONT 8008
#define IDD_SEVA_COMMENT_PAGE 8010

/* the pattern chooser's buttons, one a fill pattern (1, 3 to 11, then 2) */
#define IDC_PATTERN_NONE 4102
#define IDC_PATTERN_HORIZONTAL 4103
#define IDC_PATTERN_VERTICAL 4104
#define IDC_PATTERN_GRID 4105
#define IDC_PATTERN_RISING 4106
#define IDC_PATTERN_FALLING 4107
#define IDC_PATTERN_DIAGONAL_CROSS 4108
#define IDC_PATTERN_SPARSE 4109
#define IDC_PATTERN_HALF_TONE 4110
#define IDC_PATTERN_DENSE 4111
#define IDC_PATTERN_SOLID 4112

/* the Windows-font dialog's percentages */
#define IDC_FONT_WIDTH_SPIN 5150
#define IDC_FONT_HEIGHT_SPIN 5151
#define IDC_FONT_WIDTH_PERCENT 5152
#define IDC_FONT_HEIGHT_PERCENT 1133

/* the comment page */
#define IDC_COMMENT_TEXT 5105
