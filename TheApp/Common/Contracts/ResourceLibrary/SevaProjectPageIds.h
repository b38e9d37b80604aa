/* Resource numbers of the Seva dialog library's project settings pages in the resource library
   ("Seva\LexiroEn.dll"): the system page (template 117) and the host interface driver page (template
   7965). The pages are specified by their control numbers, so each id carries its number. Read by
   windres and by the dialog library. */
#pragma once

/* templates */
#define IDD_SEVA_SYSTEM_PAGE 117
#define IDD_SEVA_HOST_IF_DRIVER_PAGE 7965

/* the system page: values with their edits and spins */
#define IDC_SYS_CHECK_1284 1284
#define IDC_SYS_EDIT_1291 1291
#define IDC_SYS_SPIN_1292 1292
#define IDC_SYS_CHECK_1304 1304
#define IDC_SYS_EDIT_1305 1305
#define IDC_SYS_SPIN_1306 1306
#define IDC_SYS_EDIT_1293 1293
#define IDC_SYS_SPIN_1294 1294
#define IDC_SYS_EDIT_1288 1288
#define IDC_SYS_SPIN_1289 1289
#define IDC_SYS_CHECK_1015 1015
#define IDC_SYS_EDIT_1016 1016
#define IDC_SYS_SPIN_1360 1360
/* choices and switches */
#define IDC_SYS_RADIO_1280 1280
#define IDC_SYS_RADIO_1298 1298
#define IDC_SYS_RADIO_1285 1285
#define IDC_SYS_RADIO_1299 1299
#define IDC_SYS_CHECK_1013 1013
#define IDC_SYS_CHECK_1281 1281
#define IDC_SYS_CHECK_1286 1286
#define IDC_SYS_CHECK_1014 1014
#define IDC_SYS_CHECK_1000 1000
#define IDC_SYS_CHECK_1019 1019
#define IDC_SYS_CHECK_1021 1021
#define IDC_SYS_CHECK_1300 1300
#define IDC_SYS_CHECK_1001 1001
#define IDC_SYS_CHECK_1022 1022
#define IDC_SYS_CHECK_5149 5149
#define IDC_SYS_CHECK_5278 5278
#define IDC_SYS_CHECK_1012 1012
#define IDC_SYS_CHECK_1287 1287
#define IDC_SYS_CHECK_5123 5123
#define IDC_SYS_CHECK_1295 1295
#define IDC_SYS_CHECK_5343 5343
/* lists */
#define IDC_SYS_LIST_1290 1290
#define IDC_SYS_LIST_1301 1301
#define IDC_SYS_LIST_1302 1302
#define IDC_SYS_LIST_1296 1296
/* the four addresses with their browse buttons */
#define IDC_SYS_ADDRESS_1134 1134
#define IDC_SYS_BROWSE_1136 1136
#define IDC_SYS_ADDRESS_5150 5150
#define IDC_SYS_BROWSE_1137 1137
#define IDC_SYS_ADDRESS_1132 1132
#define IDC_SYS_BROWSE_1133 1133
#define IDC_SYS_ADDRESS_1135 1135
#define IDC_SYS_BROWSE_1040 1040
/* the sound number */
#define IDC_SYS_RADIO_5238 5238
#define IDC_SYS_RADIO_5239 5239
#define IDC_SYS_SOUND_5240 5240
#define IDC_SYS_SPIN_1303 1303
#define IDC_SYS_SOUND_PICK_1138 1138
#define IDC_SYS_LABEL_5242 5242
#define IDC_SYS_SOUND_NAME_5243 5243
/* labels, statics and the controls hidden at start */
#define IDC_SYS_LABEL_1101 1101
#define IDC_SYS_LABEL_1102 1102
#define IDC_SYS_STATIC_1017 1017
#define IDC_SYS_STATIC_1018 1018
#define IDC_SYS_STATIC_1020 1020
#define IDC_SYS_STATIC_1277 1277
#define IDC_SYS_STATIC_1278 1278
#define IDC_SYS_BUTTON_1098 1098
#define IDC_SYS_HIDDEN_1097 1097
#define IDC_SYS_HIDDEN_1100 1100
#define IDC_SYS_HIDDEN_1297 1297
#define IDC_SYS_HIDDEN_1282 1282
#define IDC_SYS_HIDDEN_1283 1283

/* the host interface driver page: the texts the project database gives */
#define IDC_HIF_INTERFACE_CODE 1013
#define IDC_HIF_HOST_TYPE 1015
#define IDC_HIF_NOTE 1011
#define IDC_HIF_HEADING 1006
#define IDC_HIF_CAPTION_1005 1005
#define IDC_HIF_CAPTION_1007 1007
#define IDC_HIF_CAPTION_1008 1008
/* the four protocol parameters: captions, edits and spins; parameter 4 is a check box */
#define IDC_HIF_PARAMETER1_CAPTION 1019
#define IDC_HIF_PARAMETER1 1020
#define IDC_HIF_PARAMETER1_SPIN 1021
#define IDC_HIF_PARAMETER2_CAPTION 1024
#define IDC_HIF_PARAMETER2 1023
#define IDC_HIF_PARAMETER2_SPIN 1022
#define IDC_HIF_PARAMETER3_CAPTION 1025
#define IDC_HIF_PARAMETER3 1026
#define IDC_HIF_PARAMETER3_SPIN 1027
#define IDC_HIF_PARAMETER4 1028
/* the three link values */
#define IDC_HIF_LINK_VALUE1 1016
#define IDC_HIF_LINK_VALUE1_SPIN 1360
#define IDC_HIF_LINK_VALUE2 1009
#define IDC_HIF_LINK_VALUE2_SPIN 1361
#define IDC_HIF_LINK_VALUE3 1017
#define IDC_HIF_LINK_VALUE3_SPIN 1018
#define IDC_HIF_OPTION 5097
#define IDC_HIF_HIDDEN_OPTION 5098
/* the link address block */
#define IDC_HIF_BLOCK_CAPTION 5301
#define IDC_HIF_LINK_CAPTION 5295
#define IDC_HIF_COUNT_CAPTION 5369
#define IDC_HIF_COUNT_UNIT 5368
#define IDC_HIF_LINK_ENABLED 5292
#define IDC_HIF_LINK_OPTION_A 5293
#define IDC_HIF_LINK_OPTION_B 5294
#define IDC_HIF_LINK_ADDRESS 5297
#define IDC_HIF_LINK_BROWSE 5298
#define IDC_HIF_BLOCK_ENABLED 5296
#define IDC_HIF_BLOCK_ADDRESS 5038
#define IDC_HIF_BLOCK_BROWSE 5039
#define IDC_HIF_BLOCK_COUNT 5040
#define IDC_HIF_BLOCK_COUNT_SPIN 1029
#define IDC_HIF_BLOCK_LAST 5300
/* the Rask template's numbers of the block's two checks and browse button */
#define IDC_RASK_HIF_LINK_ENABLED 5224
#define IDC_RASK_HIF_LINK_BROWSE 5229
#define IDC_RASK_HIF_BLOCK_ENABLED 5230
