/* Resource numbers of the Seva dialog library's file, colour and picture dialogs in the resource
   library ("Seva\LexiroEn.dll"): the options area of the picture file dialog, the colour picker, the
   movie file dialog, the clipboard picture dialog and the library screen dialog, with their controls.
   Read by windres and by the dialog library. Several dialogs share a control number; each template
   holds it once. */
#pragma once

/* templates */
#define IDD_SEVA_LIBRARY_SCREENS 224
#define IDD_SEVA_CLIPBOARD_PICTURE 5003
#define IDD_SEVA_PICTURE_FILE_OPTIONS 5047
#define IDD_SEVA_PICTURE_COLOUR_PICK 5051
#define IDD_SEVA_MOVIE_FILE 8046

/* the import options of the picture file and clipboard picture dialogs */
#define IDC_PICTURE_IMPORT_OPTION_A 5010
#define IDC_PICTURE_IMPORT_OPTION_B 5086
#define IDC_PICTURE_IMPORT_COLOUR_1 5087
#define IDC_PICTURE_IMPORT_COLOUR_2 5088
#define IDC_PICTURE_IMPORT_COLOUR_1_LABEL 5089
#define IDC_PICTURE_IMPORT_COLOUR_2_LABEL 5090
#define IDC_PICTURE_IMPORT_AREA_TOP 5128
#define IDC_PICTURE_FILE_OPTIONS_TOGGLE 5223
#define IDC_CLIPBOARD_OPTIONS_TOGGLE 5238
#define IDC_CLIPBOARD_PICTURE 5002
#define IDC_CLIPBOARD_PICTURE_NAME 5003

/* the colour dialog's no-colour button (made at run time) and its pick command */
#define IDC_COLOUR_NO_COLOUR 5088
#define IDC_COLOUR_PICK_FROM_PICTURE 5293

/* the colour picker */
#define IDC_COLOUR_PICK_PICTURE 5231

/* the movie file dialog */
#define IDC_MOVIE_FILE_KIND 5355
#define IDC_MOVIE_FILE_PATH 5356

/* the library screen dialog */
#define IDC_LIBRARY_LIST_LABEL 1036
#define IDC_LIBRARY_NAME_LABEL 1037
#define IDC_LIBRARY_NAME 1113
#define IDC_LIBRARY_LIST 5001
#define IDC_LIBRARY_RENAME 5087
#define IDC_LIBRARY_DELETE 5083
#define IDC_LIBRARY_IMPORT 5084
#define IDC_LIBRARY_EXPORT 5085
#define IDC_LIBRARY_COPY 5086
