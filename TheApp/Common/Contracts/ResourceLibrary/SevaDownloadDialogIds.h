/* Resource numbers of the Seva dialog library's download dialog (code 30), download options dialog
   (code 31) and the register monitor's address import dialog (code 55) in the resource library
   ("Seva\LexiroEn.dll"). The list-file name dialog (code 81) shares template 5011 and its edit 5114
   (SevaUserProtocolIds.h). Read by windres and by the dialog library. */
#pragma once

/* templates */
#define IDD_SEVA_ADDRESS_IMPORT 151
#define IDD_SEVA_DOWNLOAD 158
#define IDD_SEVA_DOWNLOAD_OPTIONS 5000

/* the address import dialog */
#define IDC_AIMP_PATH 1146
#define IDC_AIMP_BROWSE 1147
#define IDC_AIMP_LIST 1148

/* the download dialog */
#define IDC_DL_SELECT 2800
#define IDC_DL_EVERYTHING 2801
#define IDC_DL_ALL_SCREENS 2802
#define IDC_DL_SELECTED_SCREENS 2803
#define IDC_DL_DOWNLOAD 2806
#define IDC_DL_SCREEN_LIST 2807
#define IDC_DL_OPTIONS 2808
#define IDC_DL_CHOICE_LABEL 2809
#define IDC_DL_COMMUNICATE_WITH 5060
#define IDC_DL_PORT_LABEL 5061
#define IDC_DL_PORT 5062
#define IDC_DL_BAUD_LABEL 5063
#define IDC_DL_BAUD 5064
#define IDC_DL_CONNECTION 5065
#define IDC_DL_RECIPE_TO_CARD 5125
#define IDC_DL_INIT_LINK_AREAS 5126
#define IDC_DL_TRANSFER_OPTION_2 5325
#define IDC_DL_TRANSFER_OPTION_1 5326

/* the download options dialog */
#define IDC_DLO_RECIPE 1141
#define IDC_DLO_OPTIONAL 5015
#define IDC_DLO_ITEM_4 5016
#define IDC_DLO_ITEM_3 5017
#define IDC_DLO_ITEM_2 5018
#define IDC_DLO_ITEM_0 5019
#define IDC_DLO_ITEM_1 5020
#define IDC_DLO_ITEMS_5_7 5021
#define IDC_DLO_USED 5023
#define IDC_DLO_FREE 5024
#define IDC_DLO_ITEMS_8_9 5026
#define IDC_DLO_READ_PANEL 5027
#define IDC_DLO_ITEMS_10_11 5028
#define IDC_DLO_ITEMS_12_13 5029
