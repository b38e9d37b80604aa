/* Resource ids of the fill-pattern bitmaps (32 x 32, monochrome) that the core names for the fill-pattern
   numbers 1 to 11 (WM_CORE_GET_PATTERN_BITMAP_ID). The program and the dialog resource library both
   carry them (Resources/FillPatterns.rc). Read by windres too. */
#pragma once

#define IDB_FILL_PATTERN_NONE 165
#define IDB_FILL_PATTERN_SOLID 154
#define IDB_FILL_PATTERN_HORIZONTAL 159
#define IDB_FILL_PATTERN_VERTICAL 160
#define IDB_FILL_PATTERN_GRID 161
#define IDB_FILL_PATTERN_RISING 163
#define IDB_FILL_PATTERN_FALLING 170
#define IDB_FILL_PATTERN_DIAGONAL_CROSS 168
#define IDB_FILL_PATTERN_SPARSE 167
#define IDB_FILL_PATTERN_HALF_TONE 157
#define IDB_FILL_PATTERN_DENSE 169
