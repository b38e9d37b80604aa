/* Icon resource ids of the fill patterns 1 to 11 (WM_CORE_GET_PATTERN_ICON_ID; the pattern chooser's
   buttons). The program and the resource library both carry them, beside the pattern bitmaps
   (Resources/FillPatterns.rc). Read by windres too. */
#pragma once

#define IDI_FILL_PATTERN_NONE 179
#define IDI_FILL_PATTERN_SOLID 5006
#define IDI_FILL_PATTERN_HORIZONTAL 178
#define IDI_FILL_PATTERN_VERTICAL 174
#define IDI_FILL_PATTERN_GRID 180
#define IDI_FILL_PATTERN_RISING 181
#define IDI_FILL_PATTERN_FALLING 182
#define IDI_FILL_PATTERN_DIAGONAL_CROSS 183
#define IDI_FILL_PATTERN_SPARSE 184
#define IDI_FILL_PATTERN_HALF_TONE 175
#define IDI_FILL_PATTERN_DENSE 176
