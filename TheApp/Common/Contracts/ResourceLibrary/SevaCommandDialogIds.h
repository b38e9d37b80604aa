/* Resource numbers of the Seva dialog library's multi-function command page and the operation dialogs
   of the print and script commands in the resource library ("Seva\LexiroEn.dll"): the templates and
   their controls. Read by windres and by the dialog library. */
#pragma once

/* templates */
#define IDD_SEVA_MULTI_COMMAND_GENERAL 1
#define IDD_SEVA_PRINT_COMMAND_OPERATION 7976
#define IDD_SEVA_SCRIPT_COMMAND_OPERATION 7997

/* the multi-function command's General page */
#define IDC_MCMD_KIND 5224
#define IDC_MCMD_NAME 5242
#define IDC_MCMD_ACTIONS 5244
#define IDC_MCMD_ADD 5245
#define IDC_MCMD_EDIT 5246
#define IDC_MCMD_DELETE 5247
#define IDC_MCMD_DUPLICATE 5248
#define IDC_MCMD_UP 5249
#define IDC_MCMD_DOWN 5250

/* what both operation dialogs show: the note, the Help button */
#define IDC_OPERATION_NOTE 5010
#define IDC_OPERATION_HELP 9

/* the print command's operation */
#define IDC_PRINTOP_NAME 5018
#define IDC_PRINTOP_KIND_0 5012
#define IDC_PRINTOP_KIND_1 5013
#define IDC_PRINTOP_MODE_0 5015
#define IDC_PRINTOP_MODE_2 5016
#define IDC_PRINTOP_OPTION 5017
/* the note of the older template, hidden until the page shows it */
#define IDC_OLDER_PRINTOP_NOTE 5006

/* the script command's operation */
#define IDC_SCRIPTOP_NUMBER 5019
#define IDC_SCRIPTOP_NUMBER_SPIN 5061
#define IDC_SCRIPTOP_CHOOSE 5062
#define IDC_SCRIPTOP_TEXT 5063
#define IDC_SCRIPTOP_NAME 5077
#define IDC_SCRIPTOP_SCRIPT_NAME 5078
