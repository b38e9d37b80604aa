/* Resource numbers of the Seva dialog library's operator account sheets in the resource library
   ("Seva\LexiroEn.dll"): the account list and options pages, the account settings and group pages.
   Read by windres and by the dialog library. */
#pragma once

/* templates */
#define IDD_SEVA_USER_ACCOUNTS_PAGE 8022
#define IDD_SEVA_USER_OPTIONS_PAGE 5025
#define IDD_SEVA_ACCOUNT_SETTINGS_PAGE 5026
#define IDD_SEVA_ACCOUNT_GROUPS_PAGE 5027

/* the account list page */
#define IDC_UACC_LIST 5122
#define IDC_UACC_LIST_LABEL 5123
#define IDC_UACC_ADD 5124
#define IDC_UACC_EDIT 5125
#define IDC_UACC_DELETE 5126
#define IDC_UACC_DEFAULT_LABEL 5127
#define IDC_UACC_DEFAULT 5128
#define IDC_UACC_LIST_MODE 5129
#define IDC_UACC_NAME_LABEL 5130
#define IDC_UACC_NAME 5131
#define IDC_UACC_PASSWORD_LABEL 5132
#define IDC_UACC_PASSWORD 5133

/* the options page */
#define IDC_UOPT_FIRST_ON 5129
#define IDC_UOPT_FIRST_BROWSE 5130
#define IDC_UOPT_FIRST 5131
#define IDC_UOPT_TIME_ON 5132
#define IDC_UOPT_TIME 5133
#define IDC_UOPT_SECOND_ON 5134
#define IDC_UOPT_SECOND 5135
#define IDC_UOPT_TIME_SPIN 5136
#define IDC_UOPT_SECOND_BROWSE 5137
#define IDC_UOPT_OPTION 5138
#define IDC_UOPT_PASSWORD_ON 5370
#define IDC_UOPT_PASSWORD 5371

/* the account settings page */
#define IDC_USET_NUMBER_SPIN 5137
#define IDC_USET_NUMBER 5139
#define IDC_USET_NAME 5143
#define IDC_USET_PASSWORD 5144

/* the group membership page */
#define IDC_UGRP_DESCRIPTION 5130
#define IDC_UGRP_SEPARATOR 5139
#define IDC_UGRP_MEMBERS 5146
#define IDC_UGRP_ALL 5147
#define IDC_UGRP_ADD 5148
#define IDC_UGRP_REMOVE 5150
#define IDC_UGRP_RENAME 5151
#define IDC_UGRP_GROUP_LIST 5153
#define IDC_UGRP_CAPTION 5156
