/* Resource numbers of the project settings sheet's further pages in the resource library
   ("Seva\LexiroEn.dll"): host port extension (5005), extended host communication (5034), O/I link
   (7966), printer (7974), contents (120), expansion module (8039), USB memory (5048), web server (8040)
   and compatibility (8034). Each control id carries its number; ids repeat between templates. Read by
   windres and by the dialog library. */
#pragma once

/* templates */
#define IDD_SEVA_HOST_PORT_EXTENSION_PAGE 5005
#define IDD_SEVA_EXTEND_HOST_COMM_PAGE 5034
#define IDD_SEVA_OI_LINK_PAGE 7966
#define IDD_SEVA_PRINTER_PAGE 7974
#define IDD_SEVA_CONTENTS_PAGE 120
#define IDD_SEVA_EXPANSION_MODULE_PAGE 8039
#define IDD_SEVA_USB_MEMORY_PAGE 5048
#define IDD_SEVA_WEB_SERVER_PAGE 8040
#define IDD_SEVA_PINO_COMPATIBLE_PAGE 8034

/* the host port extension page: by position 0 to 7 a caption, an IP address control and an edit; by
   check-box number 0 to 7 a check box (5033 comes before 5032) */
#define IDC_HPE_CAPTION_0 5023
#define IDC_HPE_CAPTION_1 5024
#define IDC_HPE_CAPTION_2 5025
#define IDC_HPE_CAPTION_3 5026
#define IDC_HPE_CAPTION_4 5027
#define IDC_HPE_CAPTION_5 5028
#define IDC_HPE_CAPTION_6 5029
#define IDC_HPE_CAPTION_7 5038
#define IDC_HPE_IP_0 5039
#define IDC_HPE_IP_1 5040
#define IDC_HPE_IP_2 5041
#define IDC_HPE_IP_3 5042
#define IDC_HPE_IP_4 5043
#define IDC_HPE_IP_5 5044
#define IDC_HPE_IP_6 5045
#define IDC_HPE_IP_7 5046
#define IDC_HPE_EDIT_0 5047
#define IDC_HPE_EDIT_1 1133
#define IDC_HPE_EDIT_2 1134
#define IDC_HPE_EDIT_3 1135
#define IDC_HPE_EDIT_4 1136
#define IDC_HPE_EDIT_5 1137
#define IDC_HPE_EDIT_6 1138
#define IDC_HPE_EDIT_7 1139
#define IDC_HPE_CHECK_0 5030
#define IDC_HPE_CHECK_1 5031
#define IDC_HPE_CHECK_2 5033
#define IDC_HPE_CHECK_3 5032
#define IDC_HPE_CHECK_4 5034
#define IDC_HPE_CHECK_5 5035
#define IDC_HPE_CHECK_6 5036
#define IDC_HPE_CHECK_7 5037

/* the extended host communication page */
#define IDC_EHC_CONTROLLER 5149
#define IDC_EHC_DEVICE_TYPE 5150
#define IDC_EHC_ADDRESS 5155
#define IDC_EHC_ADDRESS_SPIN 5152
#define IDC_EHC_STATION 5156
#define IDC_EHC_STATION_SPIN 5157
#define IDC_EHC_BIT 5154
#define IDC_EHC_BIT_SPIN 5153
#define IDC_EHC_TABLE 5159
#define IDC_EHC_SET 5160
#define IDC_EHC_FILL 5161
#define IDC_EHC_CLEAR 5162
#define IDC_EHC_UP 5163
#define IDC_EHC_DOWN 5164
#define IDC_EHC_LINK1_USED 5165
#define IDC_EHC_LINK2_USED 5166
#define IDC_EHC_OPTION3 5171
#define IDC_EHC_LINK1 5167
#define IDC_EHC_LINK2 5168
#define IDC_EHC_LINK1_BROWSE 5169
#define IDC_EHC_LINK2_BROWSE 5170
#define IDC_EHC_IMPORT 5172
#define IDC_EHC_EXPORT 5173

/* the O/I link page: the station choice with its label, the label of the stations and the stations
   1 to 15 (1005 to 1019) */
#define IDC_OIL_LABEL_STATION 1002
#define IDC_OIL_STATION 1003
#define IDC_OIL_LABEL_STATIONS 1004
#define IDC_OIL_STATION_1 1005
#define IDC_OIL_STATION_15 1019

/* the printer page */
#define IDC_PRN_KIND 5001
#define IDC_PRN_LABEL_5002 5002
#define IDC_PRN_LABEL_5003 5003
#define IDC_PRN_LABEL_5004 5004
#define IDC_PRN_CHOICE 5005
#define IDC_PRN_OPTION_ON 5007
#define IDC_PRN_SWITCH 5008
#define IDC_PRN_OPTION_OFF 5009
#define IDC_PRN_DESCRIPTION 5011

/* the contents page */
#define IDC_CNT_TEXT 1320

/* the expansion module page */
#define IDC_EXM_IN_USE 5279
#define IDC_EXM_BROWSE 5280
#define IDC_EXM_LABEL_5281 5281
#define IDC_EXM_LABEL_5282 5282
#define IDC_EXM_LABEL_5283 5283
#define IDC_EXM_SCRIPT_NUMBER 5284
#define IDC_EXM_SCRIPT_SPIN 5285
#define IDC_EXM_SCRIPT_NAME 5286
#define IDC_EXM_VALUE 5287
#define IDC_EXM_VALUE_SPIN 5288
#define IDC_EXM_LABEL_5289 5289
#define IDC_EXM_HIDDEN_5240 5240

/* the USB memory page */
#define IDC_USB_SWITCH1 5239
#define IDC_USB_SWITCH2 5240
#define IDC_USB_LABEL_5241 5241
#define IDC_USB_LABEL_5242 5242
#define IDC_USB_VALUE1 5243
#define IDC_USB_VALUE1_SPIN 5244
#define IDC_USB_LABEL_5245 5245
#define IDC_USB_VALUE2 5247
#define IDC_USB_VALUE2_SPIN 5248
#define IDC_USB_VALUE3 5249
#define IDC_USB_VALUE3_SPIN 5250

/* the web server page */
#define IDC_WEB_DEFAULTS 5126
#define IDC_WEB_OPTION1 5279
#define IDC_WEB_OPTION2 5280
#define IDC_WEB_OPTION3 5281
#define IDC_WEB_LABEL_5282 5282
#define IDC_WEB_LABEL_5283 5283
#define IDC_WEB_VALUE 5284
#define IDC_WEB_VALUE_SPIN 5285
#define IDC_WEB_PORT 5286
#define IDC_WEB_PORT_SPIN 5287

/* the compatibility page: the eight switches in record order and their labels */
#define IDC_PINO_SWITCH_1 5135
#define IDC_PINO_SWITCH_2 5136
#define IDC_PINO_SWITCH_3 5137
#define IDC_PINO_SWITCH_4 5138
#define IDC_PINO_SWITCH_5 5139
#define IDC_PINO_SWITCH_6 5140
#define IDC_PINO_SWITCH_7 5148
#define IDC_PINO_SWITCH_8 5150
#define IDC_PINO_LABEL_5141 5141
#define IDC_PINO_LABEL_5142 5142
#define IDC_PINO_LABEL_5143 5143
#define IDC_PINO_LABEL_5144 5144
#define IDC_PINO_LABEL_5145 5145
#define IDC_PINO_LABEL_5146 5146
#define IDC_PINO_LABEL_5147 5147
#define IDC_PINO_LABEL_5149 5149
