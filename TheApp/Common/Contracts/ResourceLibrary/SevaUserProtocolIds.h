/* Resource numbers of the project settings' user communication page, the user protocol settings, files
   and name dialogs, the memory card page and the file details page in the resource library
   ("Seva\LexiroEn.dll"). Read by windres and by the dialog library. */
#pragma once

/* templates */
#define IDD_SEVA_USER_COMM_PAGE 5015
#define IDD_SEVA_USER_PROTOCOL_FILES 5016
#define IDD_SEVA_USER_PROTOCOL_SETTINGS 5017
#define IDD_SEVA_USER_PROTOCOL_NAME 5011
#define IDD_SEVA_CF_CARD_PAGE 7992
#define IDD_SEVA_FILE_DETAILS_PAGE 119

/* the user communication page */
#define IDC_UCP_INTERFACES 5149
#define IDC_UCP_COMMANDS 5147
#define IDC_UCP_ELEMENTS 5162
#define IDC_UCP_CHOOSE 5133
#define IDC_UCP_EDIT 5137
#define IDC_UCP_REMOVE 5135

/* the user protocol settings dialog */
#define IDC_UPS_NAME 5152
#define IDC_UPS_VALUE 5118
#define IDC_UPS_SPIN 5189
#define IDC_UPS_COMMANDS 5153
#define IDC_UPS_ELEMENTS 5161
#define IDC_UPS_SIZE 5135
#define IDC_UPS_EDIT 5157
#define IDC_UPS_INSERT 5158
#define IDC_UPS_COPY 5134
#define IDC_UPS_DELETE 5159
#define IDC_UPS_SAVE 5123
#define IDC_UPS_HELP 5150

/* the user protocol files dialog */
#define IDC_UPF_PROTOCOLS 5143
#define IDC_UPF_COMMANDS 5153
#define IDC_UPF_ELEMENTS 5161
#define IDC_UPF_NEW 1001
#define IDC_UPF_EDIT 1002
#define IDC_UPF_DELETE 1003
#define IDC_UPF_COPY 5122
#define IDC_UPF_IMPORT 1004
#define IDC_UPF_EXPORT 1005
#define IDC_UPF_PICK 1006
#define IDC_UPF_HELP 5146

/* the protocol name dialog */
#define IDC_UPN_LABEL 5113
#define IDC_UPN_NAME 5114

/* the memory card page */
#define IDC_CARD_CAPTION 5004
#define IDC_CARD_FOLDER 5061
#define IDC_CARD_ADDRESS_USED 5103
#define IDC_CARD_ADDRESS 5101
#define IDC_CARD_BROWSE 5102
#define IDC_CARD_OPTION_1 5098
#define IDC_CARD_OPTION_2 5099
#define IDC_CARD_OPTION_3 5100
#define IDC_CARD_OPTION_4 5277
#define IDC_CARD_ADDRESS_LABEL 1131

/* the file details page */
#define IDC_FDET_FOLDER_SIZE 1026
#define IDC_FDET_FILE_NAME 1313
#define IDC_FDET_FURTHER_TEXT 1028
#define IDC_FDET_TEXT_1 1315
#define IDC_FDET_TEXT_2 1314
#define IDC_FDET_FONT 5096
#define IDC_FDET_SIZE 1027
#define IDC_FDET_TIME_1 1030
#define IDC_FDET_TIME_2 1029
#define IDC_FDET_TIME_3 1031
