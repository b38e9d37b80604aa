/* Resource numbers of the Seva dialog library's colour palette, number entry and list choice dialogs in
   the resource library ("Seva\LexiroEn.dll"): the templates and their controls. Read by windres and by
   the dialog library. */
#pragma once

#define IDD_SEVA_SWATCH_PALETTE 7983
#define IDD_SEVA_NUMBER_ENTRY 5012
#define IDD_SEVA_LIST_CHOICE 2017

/* the colour palette: sixteen swatches in a row of ids, the special choices, the fold button and the
   control whose top edge is the folded height */
#define IDC_SWATCH_SWATCH_FIRST 7247
#define IDC_SWATCH_SWATCH_LAST 7262
#define IDC_SWATCH_AUTOMATIC 7245
#define IDC_SWATCH_BUTTON_FACE 5063
#define IDC_SWATCH_SPECIAL 7233
#define IDC_SWATCH_FOLD 7246
#define IDC_SWATCH_FOLD_MARK 1006

/* the number entry */
#define IDC_NUMBER_ENTRY_EDIT 5106
#define IDC_NUMBER_ENTRY_SPIN 5105

/* the list choice */
#define IDC_LIST_CHOICE_NAMES 2050
#define IDC_LIST_CHOICE_DESCRIPTION 2051
#define IDC_LIST_CHOICE_CHOOSE 2045
#define IDC_LIST_CHOICE_CLOSE 2047
#define IDC_LIST_CHOICE_CANCEL 2048
#define IDC_LIST_CHOICE_NOTHING 2046
