/* Resource numbers of the Seva dialog library's multi-function button and potentiometer pages, the
   label dialog and the string list in the resource library ("Seva\LexiroEn.dll"): the templates and
   their controls. Read by windres and by the dialog library. */
#pragma once

/* templates */
#define IDD_SEVA_POTENTIOMETER_GENERAL 193
#define IDD_SEVA_LABEL_DIALOG 206
#define IDD_SEVA_STRING_LIST 2042
#define IDD_SEVA_MULTI_BUTTON_GENERAL 5038

/* the multi-function button's General page */
#define IDC_MBTN_NAME 5209
#define IDC_MBTN_COPY_FIRST 5210
#define IDC_MBTN_COPY_SECOND 5211
#define IDC_MBTN_OPERATION 5213
#define IDC_MBTN_ADD 5216
#define IDC_MBTN_EDIT 5217
#define IDC_MBTN_DELETE 5218
#define IDC_MBTN_DUPLICATE 5219
#define IDC_MBTN_UP 5220
#define IDC_MBTN_DOWN 5221
#define IDC_MBTN_ACTIONS 5222
#define IDC_MBTN_ADD_KIND 5224
#define IDC_MBTN_LAMP_CAPTION 5225
#define IDC_MBTN_LAMP_OWN 5226
#define IDC_MBTN_LAMP_ADDRESS_MODE 5227
#define IDC_MBTN_LAMP_ADDRESS 5228
#define IDC_MBTN_LAMP_BROWSE 5229
#define IDC_MBTN_LAMP_NONE 5230

/* the potentiometer's General page */
#define IDC_POT_MAXIMUM 2410
#define IDC_POT_MAXIMUM_SPIN 2411
#define IDC_POT_NAME 2412
#define IDC_POT_DATA_TYPE 2413
#define IDC_POT_MINIMUM 2414
#define IDC_POT_MINIMUM_SPIN 2415
#define IDC_POT_ADDRESS 2416
#define IDC_POT_BROWSE 2417

/* the label dialog */
#define IDC_LABEL_PREVIEW 1006
#define IDC_LABEL_SIZE_SPIN 1010
#define IDC_LABEL_WIDTH_SPIN 1012
#define IDC_LABEL_HEIGHT_SPIN 1013
#define IDC_LABEL_GAP_SPIN 1014
#define IDC_LABEL_FONT 1016
#define IDC_LABEL_STYLE 1017
#define IDC_LABEL_SIZE 1018
#define IDC_LABEL_COLOUR_CAPTION 1020
#define IDC_LABEL_PLACE_0 1021
#define IDC_LABEL_ALIGN 1024
#define IDC_LABEL_SOURCE_0 1025
#define IDC_LABEL_TEXT 1066
#define IDC_LABEL_TEXT_COLOUR 5017
#define IDC_LABEL_BACK_COLOUR 5018
#define IDC_LABEL_FRAME_COLOUR 5019
#define IDC_LABEL_CAPTION_1 5020
#define IDC_LABEL_CAPTION_2 5021
#define IDC_LABEL_CAPTION_3 5022
#define IDC_LABEL_CAPTION_4 5023
#define IDC_LABEL_CAPTION_5 5024
#define IDC_LABEL_WIDTH 5025
#define IDC_LABEL_HEIGHT 5026
#define IDC_LABEL_GAP 5027
#define IDC_LABEL_POINT_SIZE 5281
#define IDC_LABEL_POINT_SIZE_SPIN 5282

/* the string list */
#define IDC_STRLIST_HEADING 2051
#define IDC_STRLIST_TOGGLE 2052
#define IDC_STRLIST_LIST 2064
