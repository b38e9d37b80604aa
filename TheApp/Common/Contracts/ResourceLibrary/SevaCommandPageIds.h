/* Resource numbers of the Seva dialog library's timer page, the project script sheet's pages, the
   script format options, the colour palette and the drive and folder dialog in the resource library
   ("Seva\LexiroEn.dll"): the templates and their controls. Read by windres and by the dialog library. */
#pragma once

/* templates */
#define IDD_SEVA_TIMER_GENERAL 201
#define IDD_SEVA_PROJECT_SCRIPT_GENERAL 7998
#define IDD_SEVA_PROJECT_SCRIPT_TRIGGER 8001
#define IDD_SEVA_SCRIPT_FORMAT_OPTIONS 8011
#define IDD_SEVA_COLOR_PALETTE 108
#define IDD_SEVA_DRIVE_FOLDER 7981

/* the timer's General page */
#define IDC_TIMER_NAME 2467
#define IDC_TIMER_NUMBER 2468
#define IDC_TIMER_NUMBER_SPIN 2469
#define IDC_TIMER_FROM_CONSTANT 5064
#define IDC_TIMER_FROM_ADDRESS 5067
#define IDC_TIMER_FORM_MINUTES 5081
#define IDC_TIMER_FORM_SECONDS 5082
#define IDC_TIMER_MINUTES 5068
#define IDC_TIMER_MINUTES_SPIN 5069
#define IDC_TIMER_MINUTES_CAPTION 5070
#define IDC_TIMER_SECONDS 5071
#define IDC_TIMER_SECONDS_SPIN 5072
#define IDC_TIMER_SECONDS_CAPTION 5074
#define IDC_TIMER_SECONDS_ONLY 5075
#define IDC_TIMER_SECONDS_ONLY_SPIN 5076
#define IDC_TIMER_SECONDS_ONLY_CAPTION 5077
#define IDC_TIMER_ADDRESS 5079
#define IDC_TIMER_ADDRESS_BROWSE 5080

/* the project script's General page */
#define IDC_PSCRIPT_NUMBER 5019
#define IDC_PSCRIPT_NUMBER_SPIN 5061
#define IDC_PSCRIPT_CHOOSE 5062
#define IDC_PSCRIPT_TEXT 5063
#define IDC_PSCRIPT_ENABLE 5064
#define IDC_PSCRIPT_SCRIPT_NAME 5072

/* the project script's trigger-condition page */
#define IDC_PTRIG_KIND 1000
#define IDC_PTRIG_TYPE 1001
#define IDC_PTRIG_KIND_CAPTION 1002
#define IDC_PTRIG_TYPE_CAPTION 1003
#define IDC_PTRIG_TEXT_CAPTION 1004
#define IDC_PTRIG_CONDITION 1005
#define IDC_PTRIG_BROWSE 1006
#define IDC_PTRIG_SPIN 5061

/* the script format options (the font dialog's own controls keep their system ids) */
#define IDC_FORMAT_FACE 1136
#define IDC_FORMAT_STYLE 1137
#define IDC_FORMAT_TAB_SIZE 5109
#define IDC_FORMAT_TAB_SPIN 5106
#define IDC_FORMAT_COMMENT_COLOUR 5107
#define IDC_FORMAT_KEYWORD_COLOUR 5108
#define IDC_FORMAT_ADDRESS_COLOUR 5009

/* the colour palette: 232 cells from 7000, the three special cells, the size button and the control
   whose top ends the collapsed dialog */
#define IDC_PALETTE_FIRST_CELL 7000
#define IDC_PALETTE_LAST_CELL 7231
#define IDC_PALETTE_DEFAULT_CELL 7232
#define IDC_PALETTE_FACE_CELL 5061
#define IDC_PALETTE_WHITE_CELL 7233
#define IDC_PALETTE_SIZE 7246
#define IDC_PALETTE_FOLD 1006

/* the drive and folder dialog */
#define IDC_DRIVE_COMBO 8007
#define IDC_DRIVE_FOLDER 5004
#define IDC_DRIVE_LIST 202
#define IDC_DRIVE_NETWORK 3
#define IDC_DRIVE_PROJECT_SETTINGS 1124
