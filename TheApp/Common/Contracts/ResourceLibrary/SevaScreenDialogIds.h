/* Resource numbers of the Seva dialog library's screen dialogs, questions and small entry dialogs in
   the resource library ("Seva\LexiroEn.dll"): the templates and their controls. Read by windres and by
   the dialog library. Several dialogs share a control number; each template holds it once. */
#pragma once

/* the tree list's node pictures (16 by 16 each, cyan the transparent colour): the number the core
   answers for the tree list's kind */
#define IDB_SEVA_TREE_LIST_NODES 130

/* templates */
#define IDD_SEVA_CLOSE_SCREENS 100
#define IDD_SEVA_EXCLAMATION_MESSAGE 104
#define IDD_SEVA_DUPLICATE_SCREENS 137
#define IDD_SEVA_DELETE_SCREENS 138
#define IDD_SEVA_CONFIRMATION 146
#define IDD_SEVA_VALUE_ENTRY 207
#define IDD_SEVA_TWO_NUMBERS 5006
#define IDD_SEVA_PROTOCOL_FILE_EXISTS 5023
#define IDD_SEVA_CONVERT_PROJECT_CONFIRM 5024
#define IDD_SEVA_CONFIRMATION2 5040
#define IDD_SEVA_STATION_CHOICE 8020

/* the close and delete screens dialogs */
#define IDC_CLOSE_SCREENS_LIST 1040
#define IDC_CLOSE_SCREENS_KIND 1171
#define IDC_CLOSE_SCREENS_ALL 1035
#define IDC_DELETE_SCREENS_LIST 1041
#define IDC_DELETE_SCREENS_KIND 1169
#define IDC_DELETE_SCREENS_ALL 1037
#define IDC_SCREENS_HIDDEN_BUTTON 5061

/* the duplicate screens dialog */
#define IDC_DUPLICATE_KIND 1015
#define IDC_DUPLICATE_LIST 1016
#define IDC_DUPLICATE_FIRST 1013
#define IDC_DUPLICATE_FIRST_SPIN 1011
#define IDC_DUPLICATE_COUNT 1014
#define IDC_DUPLICATE_COUNT_SPIN 1012

/* the confirmations (codes 11 and 135) */
#define IDC_CONFIRM_YES 6
#define IDC_CONFIRM_NO 7
#define IDC_CONFIRM_YES_TO_ALL 1005
#define IDC_CONFIRM_MESSAGE 1006
#define IDC_CONFIRM_ICON 1009

/* the project conversion question (code 110) */
#define IDC_CONVERT_QUESTION 5125
#define IDC_CONVERT_DO_NOT_ASK 2036
#define IDC_CONVERT_QUESTION_HELP 5122

/* the protocol file question (code 98) */
#define IDC_PROTOCOL_EXISTS_MESSAGE 5126
#define IDC_PROTOCOL_EXISTS_OVERWRITE 5125
#define IDC_PROTOCOL_EXISTS_RENAME 5124

/* the exclamation message (code 8) */
#define IDC_EXCLAMATION_ICON 1042
#define IDC_EXCLAMATION_TEXT 1046
#define IDC_EXCLAMATION_OTHER 1047

/* the two numbers (code 66) */
#define IDC_TWO_NUMBERS_FIRST 5057
#define IDC_TWO_NUMBERS_SECOND 5056

/* the value entry (code 51) */
#define IDC_VALUE_ENTRY_LABEL 1005
#define IDC_VALUE_ENTRY_VALUE 1006

/* the station choice (code 99) */
#define IDC_STATION_CHOICE_FIRST 5122
#define IDC_STATION_CHOICE_SECOND 5123
#define IDC_STATION_CHOICE_THIRD 5124
#define IDC_STATION_MESSAGE 5125
#define IDC_STATION_ICON 5126
