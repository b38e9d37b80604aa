/* Resource numbers of the Seva editor's windows in the resource library ("Seva\LexiroEn.dll", the same
   binary as "PLUGINS\LexiroEn.dll"): the screen frames' icons, the preview's icon, the popup title
   bar's bitmaps and the editing view's cursors. Read by windres and by the core. The model-independent
   dialogs' numbers are in LexiroIds.h; both sets share one binary, so they are kept in two headers. */
#pragma once

/* icons */
#define IDI_SEVA_SCREEN_FRAME 5039 /* the small icon of every screen frame */
#define IDI_SEVA_KIND_FRAME 5040   /* the small icon the kind frames replace it with */
#define IDI_SEVA_PREVIEW 208       /* the preview window's big icon */

/* bitmaps of the popup title bar, stretched to 20 x 20 */
#define IDB_SEVA_TITLE_RIGHT_ICON 209
#define IDB_SEVA_TITLE_LEFT_ICON 210

/* the editing view's cursors, by the cursor type that selects each */
#define IDC_SEVA_CURSOR_TYPE0 150 /* the idle pointer */
#define IDC_SEVA_CURSOR_TYPE1 133
#define IDC_SEVA_CURSOR_TYPE2 317 /* an object picked */
#define IDC_SEVA_CURSOR_TYPE3 318 /* objects being moved */
#define IDC_SEVA_CURSOR_TYPE4 143
#define IDC_SEVA_CURSOR_TYPE5 287 /* placing with the picture tool */
#define IDC_SEVA_CURSOR_TYPE6 147
#define IDC_SEVA_CURSOR_TYPE7 148 /* placing with any other tool */
#define IDC_SEVA_CURSOR_TYPE8 146 /* over a vertex or handle while editing vertices */
#define IDC_SEVA_CURSOR_TYPE9 275 /* placing with the text tool */
