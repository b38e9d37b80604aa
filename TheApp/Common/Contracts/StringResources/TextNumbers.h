// The numbers of the texts that the code fetches from the string resources (SLOT_STRING_RESOURCES), one
// list per table: user-interface texts (WM_STR_GET_UI_TEXT), message texts (WM_STR_GET_MESSAGE_TEXT) and
// the third table (WM_STR_GET_TEXT3). A call site names the constant, never the bare number.
//
// Every caller adds its number here, under a name that says what the text is for, and its text to the
// string-resource library's table of that kind: the library's tests walk these lists and fail on any
// number without a text. A number may appear under two names where two uses share one text.
#pragma once

// clang-format off
#define VQ_UI_TEXTS(X) \
    /* the small dialogs: the device log item's titles and labels, the channel settings' columns and \
       flag texts, the global scripts' columns, on/off texts and trigger kind 7; the names of the \
       printers the project database offers the printer page (codes 0 to 6) */ \
    X(TXT_UI_LOGITEM_ADD_TITLE, 148) \
    X(TXT_UI_LOGITEM_EDIT_TITLE, 149) \
    X(TXT_UI_LOGITEM_LABEL_NUMBER, 5345) \
    X(TXT_UI_LOGITEM_LABEL_TEXT, 5347) \
    X(TXT_UI_CHANNEL_STATE_OFF, 5076) \
    X(TXT_UI_CHANNEL_STATE_ON, 5077) \
    X(TXT_UI_CHANNEL_USED_ON, 5078) \
    X(TXT_UI_CHANNEL_USED_OFF, 5079) \
    X(TXT_UI_CHANNEL_COLUMN_BIT, 5003) \
    X(TXT_UI_CHANNEL_COLUMN_USED, 5084) \
    X(TXT_UI_CHANNEL_COLUMN_STATE, 5083) \
    X(TXT_UI_CHANNEL_COLUMN_NUMBER, 5086) \
    X(TXT_UI_CHANNEL_COLUMN_MESSAGE, 60) \
    X(TXT_UI_GLOBAL_SCRIPT_ON, 5078) \
    X(TXT_UI_GLOBAL_SCRIPT_OFF, 5079) \
    X(TXT_UI_GLOBAL_SCRIPTS_COLUMN_SLOT, 40498) \
    X(TXT_UI_GLOBAL_SCRIPTS_COLUMN_ON, 40499) \
    X(TXT_UI_GLOBAL_SCRIPTS_COLUMN_NUMBER, 40500) \
    X(TXT_UI_GLOBAL_SCRIPTS_COLUMN_SCRIPT, 40501) \
    X(TXT_UI_GLOBAL_SCRIPTS_COLUMN_KIND, 40502) \
    X(TXT_UI_GLOBAL_SCRIPTS_COLUMN_CONDITION, 40503) \
    X(TXT_UI_GLOBAL_SCRIPTS_KIND_7, 5321) \
    X(TXT_UI_PRINTER_NAME_0, 5287) \
    X(TXT_UI_PRINTER_NAME_1, 5288) \
    X(TXT_UI_PRINTER_NAME_2, 5289) \
    X(TXT_UI_PRINTER_NAME_3, 325) \
    X(TXT_UI_PRINTER_NAME_4, 326) \
    X(TXT_UI_PRINTER_NAME_5, 5396) \
    X(TXT_UI_PRINTER_NAME_6, 5471) \
    /* the picture library browser: its note, the detail columns (89, 90 and 353 shared with the \
       lists that name them so), the unit of the dimensions, the file filters, the delete question's \
       title and the base name of new libraries */ \
    X(TXT_UI_PICBROWSER_NOTE, 40480) \
    X(TXT_UI_PICBROWSER_COLUMN_NAME, 89) \
    X(TXT_UI_PICBROWSER_COLUMN_SIZE, 353) \
    X(TXT_UI_PICBROWSER_COLUMN_TYPE, 90) \
    X(TXT_UI_PICBROWSER_COLUMN_DIMENSIONS, 40393) \
    X(TXT_UI_PICBROWSER_PIXEL, 316) \
    /* the older builds' browser: its list of no group (the text of TXT_UI_LAMP_STATE), its import filter */ \
    X(TXT_UI_OLDER_PICBROWSER_NO_GROUP, 52) \
    X(TXT_UI_OLDER_PICBROWSER_IMPORT_FILTER, 436) \
    X(TXT_UI_PICBROWSER_IMPORT_FILTER, 509) \
    X(TXT_UI_PICBROWSER_EXPORT_FILTER, 437) \
    X(TXT_UI_PICBROWSER_DELETE_TITLE, 298) \
    X(TXT_UI_PICBROWSER_NEW_LIBRARY_BASE, 40394) \
    /* the picture and sound file dialogs, the colour dialog, the movie file dialog, the clipboard \
       picture and library screen dialogs (40395 shares the colour chooser's text) */ \
    X(TXT_UI_OPTIONS_SHOW, 398) \
    X(TXT_UI_OPTIONS_HIDE, 399) \
    X(TXT_UI_NO_COLOUR_BUTTON, 40395) \
    X(TXT_UI_FILE_NAME_TOO_LONG, 40430) \
    X(TXT_UI_MOVIE_KIND_MP4, 40474) \
    X(TXT_UI_MOVIE_ADD_TITLE, 40475) \
    X(TXT_UI_MOVIE_EDIT_TITLE, 40476) \
    X(TXT_UI_LIBRARY_NEW_TITLE, 98) \
    X(TXT_UI_LIBRARY_LIST_TITLE, 99) \
    X(TXT_UI_LIBRARY_CHOOSE_TITLE, 373) \
    /* the project settings sheet's communication interface page: use, port, column, mode and \
       serial setting names (the not-used and user-communication names are 377, 382 to 384) */ \
    X(TXT_UI_COMM_USE_HOST, 378) \
    X(TXT_UI_COMM_USE_OILINK_MASTER, 379) \
    X(TXT_UI_COMM_USE_OILINK_SLAVE, 380) \
    X(TXT_UI_COMM_USE_PRINTER, 381) \
    X(TXT_UI_COMM_PORT_OILINK, 385) \
    X(TXT_UI_COMM_PORT_SERIAL1, 386) \
    X(TXT_UI_COMM_PORT_SERIAL2, 387) \
    X(TXT_UI_COMM_PORT_USB, 388) \
    X(TXT_UI_COMM_PORT_ETHERNET, 389) \
    X(TXT_UI_COMM_PORT_PARALLEL, 390) \
    X(TXT_UI_COMM_PORT_SERIAL1_ALT, 507) \
    X(TXT_UI_COMM_PORT_SERIAL2_ALT, 508) \
    X(TXT_UI_COMM_PORT_EXTRA, 512) \
    X(TXT_UI_COMM_PORT_CHANNEL1, 515) \
    X(TXT_UI_COMM_PORT_CHANNEL2, 519) \
    X(TXT_UI_COMM_PORT_CHANNEL3, 520) \
    X(TXT_UI_COMM_COLUMN_PORT, 391) \
    X(TXT_UI_COMM_COLUMN_USE, 392) \
    X(TXT_UI_COMM_MODE_1, 516) \
    X(TXT_UI_COMM_MODE_2, 517) \
    X(TXT_UI_COMM_MODE_3, 518) \
    X(TXT_UI_COMM_HOST_AND_USER, 521) \
    X(TXT_UI_COMM_BAUD_1200, 161) \
    X(TXT_UI_COMM_BAUD_2400, 162) \
    X(TXT_UI_COMM_BAUD_4800, 163) \
    X(TXT_UI_COMM_BAUD_9600, 164) \
    X(TXT_UI_COMM_BAUD_19200, 94) \
    X(TXT_UI_COMM_BAUD_38400, 95) \
    X(TXT_UI_COMM_BAUD_57600, 96) \
    X(TXT_UI_COMM_BAUD_115200, 97) \
    X(TXT_UI_COMM_BAUD_187500, 40042) \
    X(TXT_UI_COMM_DATA_BITS_7, 169) \
    X(TXT_UI_COMM_PARITY_ODD, 173) \
    X(TXT_UI_COMM_PARITY_EVEN, 174) \
    X(TXT_UI_COMM_FLOW_ER, 156) \
    X(TXT_UI_COMM_EXTENSION_0, 158) \
    X(TXT_UI_COMM_EXTENSION_1, 159) \
    X(TXT_UI_COMM_EXTENSION_2, 160) \
    /* the project settings sheet, its system and host interface driver pages: the title, the step \
       button and the selection mode's OK, the system page's list entries, the host link's mode names, \
       its parameter heading and the station block's overflow note */ \
    X(TXT_UI_PROJECT_SETTINGS_TITLE, 305) \
    X(TXT_UI_PROJECT_SETTINGS_STEP, 303) \
    X(TXT_UI_PROJECT_SETTINGS_SELECTION_OK, 19) \
    X(TXT_UI_SYSTEM_LIST1290_FIRST, 188) \
    X(TXT_UI_SYSTEM_LIST1290_SECOND, 189) \
    X(TXT_UI_SYSTEM_LIST1301_FIRST, 416) \
    X(TXT_UI_SYSTEM_LIST1301_SECOND, 417) \
    X(TXT_UI_SYSTEM_LIST1302_FIRST, 418) \
    X(TXT_UI_SYSTEM_LIST1302_SECOND, 419) \
    X(TXT_UI_SYSTEM_LIST1302_THIRD, 420) \
    X(TXT_UI_HOST_LINK_SINGLE, 20313) \
    X(TXT_UI_HOST_LINK_NETWORK, 20314) \
    X(TXT_UI_HOST_PARAMETERS_HEADING, 5147) \
    X(TXT_UI_STATION_BLOCK_OVERFLOW, 5323) \
    /* the sound manager: the table's headings and cells, its file filters and log lines (353 is the \
       screen list's "Size", 5044 the address heading, 528 the option-A name warning) */ \
    X(TXT_UI_SOUND_COLUMN_NUMBER, 39) \
    X(TXT_UI_SOUND_COLUMN_NAME, 5146) \
    X(TXT_UI_SOUND_COLUMN_OPTION_A, 40396) \
    X(TXT_UI_SOUND_COLUMN_ADDRESS_USE, 5469) \
    X(TXT_UI_SOUND_COLUMN_ADDRESS, 5044) \
    X(TXT_UI_SOUND_COLUMN_OPTION_C, 40397) \
    X(TXT_UI_SOUND_WAVE_FILTER, 40398) \
    X(TXT_UI_SOUND_OPTION_A_OFF, 40399) \
    X(TXT_UI_SOUND_OPTION_A_ON, 40400) \
    X(TXT_UI_SOUND_WITHOUT_ADDRESS, 20416) \
    X(TXT_UI_SOUND_WITH_ADDRESS, 40401) \
    X(TXT_UI_SOUND_OPTION_C_ON, 40402) \
    X(TXT_UI_SOUND_OPTION_C_OFF, 40403) \
    X(TXT_UI_SOUND_LOG_FILTER, 40404) \
    X(TXT_UI_SOUND_LOG_HEADING, 40405) \
    X(TXT_UI_SOUND_LOG_ERROR, 40406) \
    X(TXT_UI_SOUND_LOG_WARNING, 40407) \
    X(TXT_UI_SOUND_LOG_ADDRESS, 40410) \
    X(TXT_UI_SOUND_NAME_NOT_ASCII, 528) \
    /* the key button's General page: the key parameter's captions, the drives of the file keys, the \
       extensions the file keys expect, the unused drive list, the file caption of the copy key */ \
    X(TXT_UI_KEY_REPEAT_COUNT, 5411) \
    X(TXT_UI_KEY_POPUP_SCREEN, 5412) \
    X(TXT_UI_KEY_DRIVE_A, 59419) \
    X(TXT_UI_KEY_DRIVE_B, 59420) \
    X(TXT_UI_KEY_SAVE_EXTENSION, 59421) \
    X(TXT_UI_KEY_CONTROLLER_EXTENSION, 59422) \
    X(TXT_UI_KEY_NO_DRIVE, 59423) \
    X(TXT_UI_KEY_COPY_FILE_CAPTION, 59424) \
    /* the lamp and selector switch pages: notch types and positions, the notch and state lists, the \
       state flag, the font summary and the state dialog's style captions (465, 20010 and 20274 share \
       the serializer's texts of their numbers) */ \
    X(TXT_UI_SELSW_NOTCH, 51) \
    X(TXT_UI_SELSW_COLUMN_NOTCH, 48) \
    X(TXT_UI_SELSW_COLUMN_COLOUR, 154) \
    X(TXT_UI_SELSW_TYPE_0, 140) \
    X(TXT_UI_SELSW_TYPE_1, 141) \
    X(TXT_UI_SELSW_TYPE_2, 142) \
    X(TXT_UI_SELSW_TYPE_3, 143) \
    X(TXT_UI_SELSW_TYPE_4, 144) \
    X(TXT_UI_SELSW_TYPE_5, 145) \
    X(TXT_UI_SELSW_TYPE_6, 146) \
    X(TXT_UI_SELSW_POSITION_1, 20290) \
    X(TXT_UI_SELSW_POSITION_2, 20291) \
    X(TXT_UI_SELSW_POSITION_3, 20292) \
    X(TXT_UI_SELSW_POSITION_4, 20293) \
    X(TXT_UI_MLAMP_DEFAULT_STATE_NAME, 465) \
    X(TXT_UI_MLAMP_DEFAULT_ROW, 130) \
    X(TXT_UI_MLAMP_COLUMN_STATE, 20274) \
    X(TXT_UI_MLAMP_COLUMN_NAME, 20275) \
    X(TXT_UI_MLAMP_COLUMN_COLOUR_1, 20276) \
    X(TXT_UI_MLAMP_COLUMN_COLOUR_2, 20277) \
    X(TXT_UI_MLAMP_COLUMN_PATTERN, 123) \
    X(TXT_UI_MLAMP_COLUMN_COLOUR_3, 5370) \
    X(TXT_UI_MLAMP_COLUMN_FLAG, 5149) \
    X(TXT_UI_MLAMP_COLUMN_FONT, 5371) \
    X(TXT_UI_MLAMP_FLAG_ON, 62) \
    X(TXT_UI_MLAMP_FLAG_OFF, 63) \
    X(TXT_UI_MLAMP_FONT_FACE, 20010) \
    X(TXT_UI_MLAMP_FONT_SCRIPT, 5373) \
    X(TXT_UI_MLAMP_FONT_STYLE, 5372) \
    X(TXT_UI_MLAMP_FONT_VALUE_1, 20278) \
    X(TXT_UI_MLAMP_FONT_VALUE_2, 20279) \
    X(TXT_UI_STATE_STYLE_REGULAR, 72) \
    X(TXT_UI_STATE_STYLE_BOLD, 73) \
    X(TXT_UI_STATE_STYLE_ITALIC, 358) \
    X(TXT_UI_STATE_STYLE_BOLD_ITALIC, 359) \
    /* the numerical input's General page: decimal options, input modes, keypad kinds */ \
    X(TXT_UI_NUM_INPUT_DECIMAL_OPTION_1, 40035) \
    X(TXT_UI_NUM_INPUT_DECIMAL_OPTION_2, 40036) \
    X(TXT_UI_NUM_INPUT_DECIMAL_OPTION_3, 40037) \
    X(TXT_UI_NUM_INPUT_DECIMAL_OPTION_4, 40038) \
    X(TXT_UI_NUM_INPUT_DECIMAL_OPTION_5, 40039) \
    X(TXT_UI_NUM_INPUT_MODE_1, 40494) \
    X(TXT_UI_NUM_INPUT_MODE_2, 40495) \
    X(TXT_UI_NUM_INPUT_MODE_3, 40496) \
    X(TXT_UI_NUM_INPUT_MODE_4, 40497) \
    X(TXT_UI_KEYPAD_FIXED, 5393) \
    X(TXT_UI_KEYPAD_BY_NUMBER, 5394) \
    X(TXT_UI_KEYPAD_NONE, 5395) \
    /* the input Format page: the size kinds (the weight texts 72 and 73), the \
       size label of the magnified and of the point-sized fonts, the extra flag's captions, the \
       message number's range */ \
    X(TXT_UI_INPUT_SIZE_KIND_FIRST, 72) \
    X(TXT_UI_INPUT_SIZE_KIND_SECOND, 73) \
    X(TXT_UI_INPUT_SIZE_MAGNIFIED, 40428) \
    X(TXT_UI_INPUT_SIZE_POINTS, 40429) \
    X(TXT_UI_INPUT_MESSAGE_NUMBER_RANGE, 284) \
    /* the dialog library's choosers: the fill patterns' tooltips (1 to 11 in pattern order; pattern 1's \
       number is also TXT_UI_SER_FIRST_GROUP_NAME and shares its text), the colour buttons' name of the \
       automatic colour */ \
    X(TXT_UI_PATTERN_NONE, 7) \
    X(TXT_UI_PATTERN_SOLID, 11) \
    X(TXT_UI_PATTERN_HORIZONTAL, 10) \
    X(TXT_UI_PATTERN_VERTICAL, 8) \
    X(TXT_UI_PATTERN_GRID, 9) \
    X(TXT_UI_PATTERN_RISING, 12) \
    X(TXT_UI_PATTERN_FALLING, 13) \
    X(TXT_UI_PATTERN_DIAGONAL_CROSS, 14) \
    X(TXT_UI_PATTERN_SPARSE, 15) \
    X(TXT_UI_PATTERN_HALF_TONE, 16) \
    X(TXT_UI_PATTERN_DENSE, 17) \
    X(TXT_UI_COLOUR_AUTOMATIC, 40395) \
    /* the structure diagram: the titles of the panel system screens of kinds 9 to 13, the text of a \
       popup whose number a device gives, the window's caption and its six option boxes */ \
    X(TXT_UI_DIAGRAM_SYSTEM_SCREEN_9, 32) \
    X(TXT_UI_DIAGRAM_SYSTEM_SCREEN_10, 5457) \
    X(TXT_UI_DIAGRAM_SYSTEM_SCREEN_11, 5459) \
    X(TXT_UI_DIAGRAM_SYSTEM_SCREEN_12, 5461) \
    X(TXT_UI_DIAGRAM_SYSTEM_SCREEN_13, 5458) \
    X(TXT_UI_DIAGRAM_PLACEHOLDER, 5460) \
    X(TXT_UI_DIAGRAM_CAPTION, 5462) \
    X(TXT_UI_DIAGRAM_SHOW_ALL, 5463) \
    X(TXT_UI_DIAGRAM_SHOW_CALLERS, 5464) \
    X(TXT_UI_DIAGRAM_SHOW_CALLEES, 5465) \
    X(TXT_UI_DIAGRAM_SHOW_POPUPS, 5466) \
    X(TXT_UI_DIAGRAM_SHOW_OVERLAYS, 5467) \
    X(TXT_UI_DIAGRAM_SHOW_NAMES, 5468) \
    /* screen-kind words of the common texts, in kind order 0 to 5 */ \
    X(TXT_UI_KIND_BASE_SCREEN, 1) \
    X(TXT_UI_KIND_POPUP_SCREEN, 2) \
    X(TXT_UI_KIND_LIBRARY_SCREEN, 40169) \
    X(TXT_UI_KIND_SCREEN_3, 5) \
    X(TXT_UI_KIND_SCREEN_4, 3) \
    X(TXT_UI_KIND_SCREEN_5, 4) \
    /* separator between a folder and a sub-folder name */ \
    X(TXT_UI_PATH_SEPARATOR, 26) \
    /* command names in the online-mode question and progress titles */ \
    X(TXT_UI_CMD_SAVE_AS, 20) \
    X(TXT_UI_CMD_NEW_PROJECT, 21) \
    X(TXT_UI_CMD_OPEN_PROJECT, 23) \
    X(TXT_UI_CMD_ALL_PANEL_DATA, 56) \
    X(TXT_UI_CMD_PORT_SETTINGS, 57) \
    X(TXT_UI_CMD_CONVERT_PROJECT, 59) \
    X(TXT_UI_CMD_SELECT_PROJECT, 86) \
    X(TXT_UI_CMD_PANEL_TRANSFER, 87) \
    X(TXT_UI_CMD_CONVERT_PROJECT_COPY, 127) \
    X(TXT_UI_CMD_CLOSE_PROJECT, 347) \
    X(TXT_UI_CMD_OPEN_PROJECT_FILE, 348) \
    X(TXT_UI_CMD_CONNECTION_TEST, 357) \
    X(TXT_UI_CMD_PANEL_CLOCK, 40071) \
    X(TXT_UI_CMD_READ_PANEL_INFORMATION, 40072) \
    /* window titles and progress texts */ \
    X(TXT_UI_NOTICE_TITLE, 91) \
    X(TXT_UI_PREVIEW_TITLE, 124) \
    X(TXT_UI_PROGRESS_FIRST, 269) \
    X(TXT_UI_PROGRESS_SECOND, 270) \
    /* progress titles of the device operations */ \
    X(TXT_UI_DEVCOMM_SEND_FILES, 287) \
    X(TXT_UI_DEVCOMM_OPERATION_20, 288) \
    X(TXT_UI_DEVCOMM_OPERATION_21, 289) \
    X(TXT_UI_DEVCOMM_OPERATION_22, 290) \
    X(TXT_UI_TAG_EDITOR_CAPTION, 40324) \
    /* tag-file announcements */ \
    X(TXT_UI_INTERNAL_DEVICE, 40325) \
    X(TXT_UI_HOST_DEVICE, 40326) \
    /* file-dialog filters: '|' between the parts, "||" at the end */ \
    X(TXT_UI_FILTER_TRANSFER_FILES, 20325) \
    X(TXT_UI_FILTER_OBJECT_FILES, 5417) \
    /* the model-independent core: its empty window and its project dialogs */ \
    X(TXT_UI_NO_PROJECT_OPEN, 40900) \
    X(TXT_UI_PROJECT_FILES, 40901) \
    X(TXT_UI_ALL_FILES, 40902) \
    /* the application menu: its title, the project commands, the recent-file list's caption, exit */ \
    X(TXT_UI_APP_MENU, 40279) \
    X(TXT_UI_APP_MENU_NEW, 40280) \
    X(TXT_UI_APP_MENU_OPEN, 40285) \
    X(TXT_UI_APP_MENU_SAVE, 40290) \
    X(TXT_UI_APP_MENU_SAVE_AS, 40291) \
    X(TXT_UI_APP_MENU_PRINT, 40295) \
    X(TXT_UI_APP_MENU_RECENT_FILES, 40296) \
    X(TXT_UI_APP_MENU_EXIT, 40298) \
    /* defaults of records and settings */ \
    X(TXT_UI_NOT_REGISTERED, 5204) \
    X(TXT_UI_LAMP_STATE, 52) \
    /* the style names of Windows fonts, as the font manager keeps them */ \
    X(TXT_UI_FONT_STYLE_BOLD_ITALIC, 5382) \
    X(TXT_UI_FONT_STYLE_ITALIC, 5383) \
    X(TXT_UI_FONT_STYLE_BOLD, 5384) \
    X(TXT_UI_FONT_STYLE_REGULAR, 5385) \
    X(TXT_UI_LOG_LABEL, 147) \
    X(TXT_UI_OPLOG_OPERATION_1, 40049) \
    X(TXT_UI_OPLOG_OPERATION_2, 40050) \
    X(TXT_UI_OPLOG_OPERATION_3, 40051) \
    X(TXT_UI_OPLOG_OPERATION_4, 40053) \
    X(TXT_UI_OPLOG_OPERATION_5, 40052) \
    X(TXT_UI_OPLOG_OPERATION_6, 40054) \
    X(TXT_UI_OPLOG_COLUMN_1, 40043) \
    X(TXT_UI_OPLOG_COLUMN_2, 40044) \
    X(TXT_UI_OPLOG_COLUMN_3, 40045) \
    X(TXT_UI_OPLOG_COLUMN_4, 40046) \
    X(TXT_UI_OPLOG_COLUMN_5, 40047) \
    X(TXT_UI_OPLOG_COLUMN_6, 40048) \
    X(TXT_UI_OPLOG_COLUMN_7, 40058) \
    /* display names of the figure kinds 0 to 14 */ \
    X(TXT_UI_FIGURE_LINE, 5187) \
    X(TXT_UI_FIGURE_POLYLINE, 186) \
    X(TXT_UI_FIGURE_POLYGON, 178) \
    X(TXT_UI_FIGURE_FIXED_3, 179) \
    X(TXT_UI_FIGURE_FIXED_4, 304) \
    X(TXT_UI_FIGURE_FIXED_5, 181) \
    X(TXT_UI_FIGURE_PAINT, 319) \
    X(TXT_UI_FIGURE_FIXED_7, 180) \
    X(TXT_UI_FIGURE_FIXED_8, 182) \
    X(TXT_UI_FIGURE_RECTANGLE, 185) \
    X(TXT_UI_FIGURE_ELLIPSE, 183) \
    X(TXT_UI_FIGURE_ARC, 187) \
    X(TXT_UI_FIGURE_PIE, 311) \
    X(TXT_UI_FIGURE_TEXT, 321) \
    X(TXT_UI_FIGURE_PICTURE, 320) \
    /* display names of the part kinds */ \
    X(TXT_UI_PART_BIT_BUTTON, 5006) \
    X(TXT_UI_PART_WORD_BUTTON, 5007) \
    X(TXT_UI_PART_SCREEN_BUTTON, 5014) \
    X(TXT_UI_PART_KEY_BUTTON, 5015) \
    X(TXT_UI_PART_SELECTOR_SWITCH, 5017) \
    X(TXT_UI_PART_POTENTIOMETER, 5254) \
    X(TXT_UI_PART_NUM_INPUT, 5020) \
    X(TXT_UI_PART_CHR_INPUT, 5021) \
    X(TXT_UI_PART_LAMP, 5023) \
    X(TXT_UI_PART_PICTURE_DISPLAY, 5024) \
    X(TXT_UI_PART_MESSAGE_DISPLAY, 5025) \
    X(TXT_UI_PART_MESSAGE_SWITCH, 5029) \
    X(TXT_UI_PART_ALARM_LIST_DISPLAY, 5030) \
    X(TXT_UI_PART_ALARM_LOG, 5031) \
    X(TXT_UI_PART_NUM_DISPLAY, 5032) \
    X(TXT_UI_PART_BAR_GRAPH, 5033) \
    X(TXT_UI_PART_TREND_CHART, 5034) \
    X(TXT_UI_PART_PIE_CHART, 5035) \
    X(TXT_UI_PART_METER, 5249) \
    X(TXT_UI_PART_CALENDAR, 5250) \
    X(TXT_UI_PART_BIT_COMMAND, 5038) \
    X(TXT_UI_PART_WORD_COMMAND, 5048) \
    X(TXT_UI_PART_SCREEN_COMMAND, 5049) \
    X(TXT_UI_PART_TIMER, 5251) \
    X(TXT_UI_PART_PRINT_BUTTON, 5291) \
    X(TXT_UI_PART_PRINT_COMMAND, 5292) \
    X(TXT_UI_PART_SCRIPT_COMMAND, 5324) \
    X(TXT_UI_PART_MULTI_BUTTON, 5441) \
    X(TXT_UI_PART_MULTI_FUNCTION_COMMAND, 5442) \
    X(TXT_UI_PART_KEY_COMMAND, 20402) \
    X(TXT_UI_PART_VIDEO_DISPLAY, 5036) \
    /* display texts of the part kinds: object information and default names */ \
    X(TXT_UI_KIND_TEXT_BIT_BUTTON, 5217) \
    X(TXT_UI_KIND_TEXT_WORD_BUTTON, 5218) \
    X(TXT_UI_KIND_TEXT_SCREEN_BUTTON, 5219) \
    X(TXT_UI_KIND_TEXT_KEY_BUTTON, 5220) \
    X(TXT_UI_KIND_TEXT_SELECTOR_SWITCH, 5222) \
    X(TXT_UI_KIND_TEXT_POTENTIOMETER, 5223) \
    X(TXT_UI_KIND_TEXT_NUM_INPUT, 5224) \
    X(TXT_UI_KIND_TEXT_CHR_INPUT, 5225) \
    X(TXT_UI_KIND_TEXT_LAMP, 5226) \
    X(TXT_UI_KIND_TEXT_PICTURE_DISPLAY, 5227) \
    X(TXT_UI_KIND_TEXT_MESSAGE_DISPLAY, 5228) \
    X(TXT_UI_KIND_TEXT_MESSAGE_SWITCH, 5229) \
    X(TXT_UI_KIND_TEXT_ALARM_LIST_DISPLAY, 5230) \
    X(TXT_UI_KIND_TEXT_ALARM_LOG, 5231) \
    X(TXT_UI_KIND_TEXT_NUM_DISPLAY, 5232) \
    X(TXT_UI_KIND_TEXT_BAR_GRAPH, 5233) \
    X(TXT_UI_KIND_TEXT_TREND_CHART, 5234) \
    X(TXT_UI_KIND_TEXT_PIE_CHART, 5235) \
    X(TXT_UI_KIND_TEXT_METER, 5236) \
    X(TXT_UI_KIND_TEXT_CALENDAR, 5237) \
    X(TXT_UI_KIND_TEXT_BIT_COMMAND, 5238) \
    X(TXT_UI_KIND_TEXT_WORD_COMMAND, 5239) \
    X(TXT_UI_KIND_TEXT_SCREEN_COMMAND, 5240) \
    X(TXT_UI_KIND_TEXT_TIMER, 5241) \
    X(TXT_UI_KIND_TEXT_PRINT_BUTTON, 5283) \
    X(TXT_UI_KIND_TEXT_PRINT_COMMAND, 5284) \
    X(TXT_UI_KIND_TEXT_SCRIPT_COMMAND, 5398) \
    X(TXT_UI_KIND_TEXT_MULTI_LAMP, 20273) \
    X(TXT_UI_KIND_TEXT_MULTI_BUTTON, 5454) \
    X(TXT_UI_KIND_TEXT_MULTI_FUNCTION_COMMAND, 5455) \
    X(TXT_UI_KIND_TEXT_VIDEO_DISPLAY, 40447) \
    /* trigger actions of parts, after their number prefix */ \
    X(TXT_UI_TRIGGER_1_NONE, 5175) \
    X(TXT_UI_TRIGGER_ON_RISE, 5177) \
    X(TXT_UI_TRIGGER_ON_FALL, 5178) \
    X(TXT_UI_TRIGGER_WHILE_CONDITION, 5179) \
    X(TXT_UI_TRIGGER_WHILE_ON, 5180) \
    X(TXT_UI_TRIGGER_WHILE_OFF, 5181) \
    X(TXT_UI_TRIGGER_ON_CHANGE, 324) \
    X(TXT_UI_TRIGGER_PERIODIC, 49) \
    X(TXT_UI_TRIGGER_2_NONE, 40484) \
    /* reserved names, compared with names the user gives (the kinds' internal names) */ \
    X(TXT_UI_RESERVED_BIT_BUTTON, 40000) \
    X(TXT_UI_RESERVED_WORD_BUTTON, 40001) \
    X(TXT_UI_RESERVED_SCREEN_BUTTON, 40002) \
    X(TXT_UI_RESERVED_KEY_BUTTON, 40003) \
    X(TXT_UI_RESERVED_NUM_INPUT, 40004) \
    X(TXT_UI_RESERVED_CHR_INPUT, 40005) \
    X(TXT_UI_RESERVED_LAMP, 40006) \
    X(TXT_UI_RESERVED_PICTURE_DISPLAY, 40007) \
    X(TXT_UI_RESERVED_MESSAGE_DISPLAY, 40008) \
    X(TXT_UI_RESERVED_MESSAGE_SWITCH, 40009) \
    X(TXT_UI_RESERVED_ALARM_LIST_DISPLAY, 40010) \
    X(TXT_UI_RESERVED_ALARM_LOG, 40011) \
    X(TXT_UI_RESERVED_NUM_DISPLAY, 40012) \
    X(TXT_UI_RESERVED_BAR_GRAPH, 40013) \
    X(TXT_UI_RESERVED_TREND_CHART, 40014) \
    X(TXT_UI_RESERVED_PIE_CHART, 40015) \
    X(TXT_UI_RESERVED_METER, 40016) \
    X(TXT_UI_RESERVED_CALENDAR, 40017) \
    X(TXT_UI_RESERVED_BIT_COMMAND, 40018) \
    X(TXT_UI_RESERVED_WORD_COMMAND, 40019) \
    X(TXT_UI_RESERVED_SCREEN_COMMAND, 40020) \
    X(TXT_UI_RESERVED_TIMER, 40021) \
    X(TXT_UI_RESERVED_525, 40022) \
    X(TXT_UI_RESERVED_PRINT_BUTTON, 40023) \
    X(TXT_UI_RESERVED_527, 40024) \
    X(TXT_UI_RESERVED_528, 40025) \
    X(TXT_UI_RESERVED_SELECTOR_SWITCH, 40026) \
    X(TXT_UI_RESERVED_PRINT_COMMAND, 40027) \
    X(TXT_UI_RESERVED_POTENTIOMETER, 40028) \
    /* name of the one display language of a new project's messages */ \
    X(TXT_UI_FIRST_LANGUAGE, 5150) \
    /* why an uploaded copy does not belong to the open project */ \
    X(TXT_UI_COMPARE_OTHER_MODEL, 40471) \
    X(TXT_UI_COMPARE_OTHER_PANEL_OPTIONS, 40448) \
    X(TXT_UI_COMPARE_OTHER_FORMAT, 40449) \
    /* names of the built-in protocols and their second names */ \
    X(TXT_UI_USER_PROTOCOL, 377) \
    X(TXT_UI_BUILT_IN_PROTOCOL_16, 382) \
    X(TXT_UI_BUILT_IN_PROTOCOL_32, 383) \
    X(TXT_UI_BUILT_IN_PROTOCOL_64, 384) \
    /* project renames, format conversion and save as */ \
    X(TXT_UI_CONVERSION_PROGRESS_LINE, 103) \
    X(TXT_UI_CONVERSION_COPYING, 104) \
    /* a whole-project conversion's file step: started, succeeded, failed */ \
    X(TXT_UI_CONVERSION_STEP_STARTED, 120) \
    X(TXT_UI_CONVERSION_STEP_DONE, 125) \
    X(TXT_UI_CONVERSION_STEP_FAILED, 118) \
    /* the text table dialog's titles and file type share the link-register texts (SerializerTexts.h) */ \
    X(TXT_UI_TEXT_TABLE_IMPORT_TITLE, 20205) \
    X(TXT_UI_TEXT_TABLE_EXPORT_TITLE, 20206) \
    X(TXT_UI_TEXT_TABLE_COMMA_TYPE, 20264) \
    X(TXT_UI_TEXT_TABLE_SEMICOLON_TYPE, 20265) \
    /* names of the monitors' seven data types, in type order 0 to 6 */ \
    X(TXT_UI_MONITOR_TYPE_UINT16, 68) \
    X(TXT_UI_MONITOR_TYPE_INT16, 69) \
    X(TXT_UI_MONITOR_TYPE_UINT32, 70) \
    X(TXT_UI_MONITOR_TYPE_INT32, 71) \
    X(TXT_UI_MONITOR_TYPE_BCD4, 5013) \
    X(TXT_UI_MONITOR_TYPE_BCD8, 238) \
    X(TXT_UI_MONITOR_TYPE_REAL, 5022) \
    /* the register and screen monitors: column headers (the word-block monitor's texts), titles, the \
       device list's title */ \
    X(TXT_UI_MONITOR_COLUMN_ADDRESS, 5294) \
    X(TXT_UI_MONITOR_COLUMN_VALUE, 5295) \
    X(TXT_UI_MONITOR_COLUMN_TYPE, 5275) \
    X(TXT_UI_MONITOR_COLUMN_COMMENT, 5296) \
    X(TXT_UI_MONITOR_COLUMN_HEX, 5297) \
    X(TXT_UI_MONITOR_COLUMN_BINARY, 5298) \
    X(TXT_UI_REGISTER_MONITOR_TITLE, 5300) \
    X(TXT_UI_SCREEN_MONITOR_TITLE, 5299) \
    X(TXT_UI_MONITOR_DEVICE_LIST_TITLE, 5354) \
    /* the editor frame: the security-group lists' "none" entry, the online start, stop, pause and \
       resume button texts, the status bar's mode pane while online and offline */ \
    X(TXT_UI_NO_SECURITY_GROUP, 484) \
    X(TXT_UI_MODE_ONLINE, 40230) \
    X(TXT_UI_MODE_OFFLINE, 40331) \
    X(TXT_UI_ONLINE_START, 40231) \
    X(TXT_UI_ONLINE_STOP, 40327) \
    X(TXT_UI_ONLINE_PAUSE, 40232) \
    X(TXT_UI_ONLINE_RESUME, 40328) \
    /* the overlay-layer drop-down: the prefix of every entry, the all-layers entry, and an overlay's \
       entry ("%d" its place from 1, "%d" the screen number, "%s" the screen name) */ \
    X(TXT_UI_LAYER_ENTRY_PREFIX, 40391) \
    X(TXT_UI_ALL_LAYERS, 101) \
    X(TXT_UI_LAYER_ENTRY, 40249) \
    /* the screen preview's save button and the file types of its picture save dialog */ \
    X(TXT_UI_PREVIEW_SAVE_BUTTON, 341) \
    X(TXT_UI_PICTURE_SAVE_FILTER, 340) \
    /* the screen list's tool tip words; the parts palette's \
       keypad and picture-library entries and its design categories by code */ \
    X(TXT_UI_SCREEN_LIST_TIP_TYPE, 90) \
    X(TXT_UI_SCREEN_LIST_TIP_SIZE, 353) /* the text of the bare row "Size" */ \
    X(TXT_UI_SCREEN_LIST_TIP_DOTS, 354) \
    X(TXT_UI_PALETTE_KEYPAD_DESIGN, 5221) /* the text of TXT_UI_TOOLBOX_TOGGLE_BUTTON */ \
    X(TXT_UI_PALETTE_PICTURE_LIBRARIES, 481) \
    X(TXT_UI_DESIGN_CATEGORY_1, 345) \
    X(TXT_UI_DESIGN_CATEGORY_2, 229) \
    X(TXT_UI_DESIGN_CATEGORY_3, 230) \
    X(TXT_UI_DESIGN_CATEGORY_4, 231) \
    X(TXT_UI_DESIGN_CATEGORY_6, 233) \
    X(TXT_UI_DESIGN_CATEGORY_7, 232) \
    X(TXT_UI_DESIGN_CATEGORY_8, 234) \
    X(TXT_UI_DESIGN_CATEGORY_9, 235) \
    X(TXT_UI_DESIGN_CATEGORY_10, 236) \
    X(TXT_UI_DESIGN_CATEGORY_11, 237) \
    X(TXT_UI_DESIGN_CATEGORY_12, 474) \
    X(TXT_UI_DESIGN_CATEGORY_13, 475) \
    X(TXT_UI_DESIGN_CATEGORY_14, 476) \
    /* the project tree's and the compare tree's node labels, and the rename check's number-taken \
       text */ \
    X(TXT_UI_TREE_BASE_SCREENS, 5303) \
    X(TXT_UI_TREE_POPUP_SCREENS, 5304) \
    X(TXT_UI_TREE_PROJECT_SETTINGS, 305) \
    X(TXT_UI_TREE_ALARM_LOG_SETTINGS, 306) \
    X(TXT_UI_TREE_TREND_CHANNEL_SETTINGS, 5305) \
    X(TXT_UI_TREE_OPERATION_LOG_SETTINGS, 40106) \
    X(TXT_UI_TREE_PROJECT_NUMBER, 40163) \
    X(TXT_UI_TREE_POTENTIOMETER, 40151) \
    X(TXT_UI_TREE_RECIPE_SETTINGS, 5306) \
    X(TXT_UI_TREE_GLOBAL_SCRIPT, 5307) \
    X(TXT_UI_TREE_SLOT30_ITEM, 40409) \
    X(TXT_UI_TREE_MOVIE_SETTINGS, 40455) \
    X(TXT_UI_TREE_SECURITY_SETTINGS, 5423) \
    X(TXT_UI_TREE_SECURITY_OPTION, 472) \
    X(TXT_UI_TREE_MESSAGE_FORMAT, 5402) \
    X(TXT_UI_TREE_PICTURES, 5308) \
    X(TXT_UI_TREE_MESSAGE_EDITOR, 5310) \
    X(TXT_UI_TREE_SCRIPTS, 5311) \
    X(TXT_UI_COMPARE_SYSTEM_SETTINGS, 41393) /* the compare pane's node of the system settings files */ \
    X(TXT_UI_COMPARE_NOT_IN_SERIES, 41394) /* why an older series' Compare Projects is greyed */ \
    X(TXT_UI_TREE_TAG_BROWSER, 40243) \
    X(TXT_UI_TREE_NUMBER_TAKEN, 283) \
    /* the host-communication and word-block monitors: titles, the status line ("%d" the stations), \
       the connection modes and the refused edit (the columns are the TXT_UI_MONITOR_COLUMN texts) */ \
    X(TXT_UI_HOST_MONITOR_TITLE, 20326) \
    X(TXT_UI_HOST_MONITOR_STATUS, 20327) \
    X(TXT_UI_WORD_BLOCK_MONITOR_TITLE, 5301) \
    X(TXT_UI_CONNECTION_MODE_DIRECT, 40311) \
    X(TXT_UI_CONNECTION_MODE_PANEL, 40312) \
    X(TXT_UI_MONITOR_VALUE_REFUSED, 5207) \
    /* the position toolbar's field labels: X, Y, width and height of objects, then of a line's ends */ \
    X(TXT_UI_POSITION_LABEL_X, 20374) \
    X(TXT_UI_POSITION_LABEL_Y, 20375) \
    X(TXT_UI_POSITION_LABEL_WIDTH, 20376) \
    X(TXT_UI_POSITION_LABEL_HEIGHT, 20377) \
    X(TXT_UI_LINE_LABEL_X1, 20378) \
    X(TXT_UI_LINE_LABEL_Y1, 20379) \
    X(TXT_UI_LINE_LABEL_X2, 20380) \
    X(TXT_UI_LINE_LABEL_Y2, 20381) \
    /* the dialog library's frame: the device browser's title, the part sheet's Apply caption and title \
       prefix, the extra button's captions (38 shows the detail view, 37 goes back to the simple view) */ \
    X(TXT_UI_DEVICE_BROWSER_TITLE, 5309) \
    X(TXT_UI_SHEET_APPLY_CAPTION, 20271) \
    X(TXT_UI_SHEET_TITLE_PREFIX, 177) \
    X(TXT_UI_SHOW_DETAIL_VIEW, 38) \
    /* the General pages of the bit, go-to-screen and print buttons and commands: the bit actions and \
       the screen-change actions */ \
    X(TXT_UI_BIT_ACTION_SET, 247) \
    X(TXT_UI_BIT_ACTION_RESET, 5112) \
    X(TXT_UI_BIT_ACTION_MOMENTARY, 5113) \
    X(TXT_UI_BIT_ACTION_MOMENTARY_RESET, 5114) \
    X(TXT_UI_BIT_ACTION_INVERT, 5118) \
    X(TXT_UI_BIT_ACTION_COPY_WORDS, 5131) \
    X(TXT_UI_SCREEN_ACTION_SYSTEM_SCREEN, 32) \
    X(TXT_UI_SCREEN_ACTION_BASE_SCREEN, 33) \
    X(TXT_UI_SCREEN_ACTION_OPEN_POPUP, 5008) \
    X(TXT_UI_SCREEN_ACTION_CHANGE_POPUP, 5009) \
    X(TXT_UI_SCREEN_ACTION_MOVE_POPUP, 5010) \
    X(TXT_UI_SCREEN_ACTION_CLOSE_POPUP, 5011) \
    X(TXT_UI_SCREEN_ACTION_MOVE_SECOND_POPUP, 5430) \
    X(TXT_UI_SCREEN_ACTION_CLOSE_SECOND_POPUP, 5431) \
    X(TXT_UI_SCREEN_ACTION_MOVE_THIRD_POPUP, 5432) \
    X(TXT_UI_SCREEN_ACTION_CLOSE_THIRD_POPUP, 5433) \
    X(TXT_UI_SCREEN_ACTION_PREVIOUS_SCREEN, 5012) \
    X(TXT_UI_SCREEN_ACTION_CLOSE_ALL_POPUPS, 490) \
    X(TXT_UI_SCREEN_ACTION_MOVE_KEYPAD, 40469) \
    X(TXT_UI_SCREEN_ACTION_CLOSE_KEYPAD, 40470) \
    X(TXT_UI_SHOW_SIMPLE_VIEW, 37) \
    /* the common part pages: the options page's entry for no user group (shares its text) */ \
    X(TXT_UI_NO_USER_GROUP, 7) \
    /* the object list's column headers (90, the kind, is TXT_UI_SCREEN_LIST_TIP_TYPE) and the first \
       choice of its security cells */ \
    X(TXT_UI_OBJLIST_ROW_NUMBER, 48) \
    X(TXT_UI_OBJLIST_NAME, 89) \
    X(TXT_UI_OBJLIST_ADDRESS, 30) \
    X(TXT_UI_OBJLIST_TRIGGER_TYPE, 5160) \
    X(TXT_UI_OBJLIST_TRIGGER, 5159) \
    X(TXT_UI_OBJLIST_VISIBLE_TRIGGER_TYPE, 40493) \
    X(TXT_UI_OBJLIST_VISIBLE_TRIGGER, 5472) \
    X(TXT_UI_OBJLIST_MESSAGE_NUMBER, 5086) \
    X(TXT_UI_OBJLIST_TEXT, 60) \
    X(TXT_UI_OBJLIST_SECURITY_1, 5426) \
    X(TXT_UI_OBJLIST_SECURITY_2, 5427) \
    X(TXT_UI_OBJLIST_NO_SECURITY, 7) \
    /* the registered-text page: the weights, the hidden style choices, the magnifications (codes 0 \
       to 8), the alignments, the Windows-font styles and scripts; 72 and 5355 are also a lamp \
       state's default style and script names */ \
    X(TXT_UI_REGTEXT_STYLE_FIRST, 82) \
    X(TXT_UI_REGTEXT_STYLE_SECOND, 83) \
    X(TXT_UI_REGTEXT_MAGNIFY_HALF, 5351) \
    X(TXT_UI_REGTEXT_MAGNIFY_1, 77) \
    X(TXT_UI_REGTEXT_MAGNIFY_2, 78) \
    X(TXT_UI_REGTEXT_MAGNIFY_3, 79) \
    X(TXT_UI_REGTEXT_MAGNIFY_4, 80) \
    X(TXT_UI_REGTEXT_MAGNIFY_5, 151) \
    X(TXT_UI_REGTEXT_MAGNIFY_6, 153) \
    X(TXT_UI_REGTEXT_MAGNIFY_7, 155) \
    X(TXT_UI_REGTEXT_MAGNIFY_8, 81) \
    X(TXT_UI_REGTEXT_ALIGN_LEFT, 74) \
    X(TXT_UI_REGTEXT_ALIGN_CENTRE, 75) \
    X(TXT_UI_REGTEXT_ALIGN_RIGHT, 76) \
    X(TXT_UI_REGTEXT_ALIGN_SPREAD, 5350) \
    X(TXT_UI_REGTEXT_ALIGN_TOP, 5348) \
    X(TXT_UI_REGTEXT_ALIGN_BOTTOM, 5349) \
    X(TXT_UI_REGTEXT_ALIGN_FILL, 5368) \
    X(TXT_UI_REGTEXT_SCRIPT_WESTERN, 5355) \
    X(TXT_UI_REGTEXT_SCRIPT_JAPANESE, 5375) \
    X(TXT_UI_REGTEXT_SCRIPT_HANGUL, 5356) \
    X(TXT_UI_REGTEXT_SCRIPT_JOHAB, 5374) \
    X(TXT_UI_REGTEXT_SCRIPT_CHINESE_SIMPLIFIED, 5357) \
    X(TXT_UI_REGTEXT_SCRIPT_CHINESE_TRADITIONAL, 5358) \
    X(TXT_UI_REGTEXT_SCRIPT_GREEK, 5359) \
    X(TXT_UI_REGTEXT_SCRIPT_TURKISH, 5360) \
    X(TXT_UI_REGTEXT_SCRIPT_VIETNAMESE, 5367) \
    X(TXT_UI_REGTEXT_SCRIPT_HEBREW, 5361) \
    X(TXT_UI_REGTEXT_SCRIPT_ARABIC, 5362) \
    X(TXT_UI_REGTEXT_SCRIPT_BALTIC, 5363) \
    X(TXT_UI_REGTEXT_SCRIPT_CYRILLIC, 5364) \
    X(TXT_UI_REGTEXT_SCRIPT_THAI, 5365) \
    X(TXT_UI_REGTEXT_SCRIPT_CENTRAL_EUROPEAN, 5366) \
    /* the group sheets: the title of the buttons' sheet */ \
    X(TXT_UI_GROUP_SHEET_BUTTONS, 36) \
    /* the display and format pages: the value font's weights, the size label of the standard and the \
       point-sized fonts and a message number outside 1 to 32000 (the input Format page's texts), the \
       justified alignment of the fill item */ \
    X(TXT_UI_VALUE_WEIGHT_REGULAR, 72) \
    X(TXT_UI_VALUE_WEIGHT_BOLD, 73) \
    X(TXT_UI_VALUE_SIZE_MAGNIFICATION, 40428) \
    X(TXT_UI_VALUE_SIZE_POINTS, 40429) \
    X(TXT_UI_VALUE_MESSAGE_NUMBER_RANGE, 284) \
    X(TXT_UI_VALUE_ALIGN_JUSTIFY, 5369) \
    /* the common view page: the names of the position and size edits */ \
    X(TXT_UI_VIEW_X_POSITION, 273) \
    X(TXT_UI_VIEW_Y_POSITION, 274) \
    X(TXT_UI_VIEW_WIDTH, 275) \
    X(TXT_UI_VIEW_HEIGHT, 276) \
    /* the common view page: the captions of the colour groups by part kind, the meter's knob label */ \
    X(TXT_UI_VIEW_COLOURS_CAPTION, 5142) \
    X(TXT_UI_VIEW_SECOND_COLOURS_CAPTION, 5143) \
    X(TXT_UI_VIEW_NEEDLE_LABEL, 5144) \
    /* the common part pages: the registered-text page's captions of the ON and OFF labels */ \
    X(TXT_UI_REGTEXT_ON_MESSAGE, 5344) \
    X(TXT_UI_REGTEXT_OFF_MESSAGE, 5345) \
    X(TXT_UI_REGTEXT_ON_TEXT, 5346) \
    X(TXT_UI_REGTEXT_OFF_TEXT, 5347) \
    /* the text figure dialog: the caption of its text box for a typed text and for a message */ \
    X(TXT_UI_TEXT_FIGURE_TEXT_CAPTION, 59427) \
    X(TXT_UI_TEXT_FIGURE_MESSAGE_CAPTION, 59428) \
    /* the word button's General page: the operations, the operand's captions (the data types are the \
       monitor's TXT_UI_MONITOR_TYPE_ texts; the logical operations have numbers of their own, as 253 to \
       255 are the serializer's group texts and the first check method) */ \
    X(TXT_UI_WORD_OPERATION_WRITE, 396) \
    X(TXT_UI_WORD_OPERATION_COPY, 248) \
    X(TXT_UI_WORD_OPERATION_ALTERNATE, 191) \
    X(TXT_UI_WORD_OPERATION_MOMENTARY, 192) \
    X(TXT_UI_WORD_OPERATION_ADD, 249) \
    X(TXT_UI_WORD_OPERATION_SUBTRACT, 250) \
    X(TXT_UI_WORD_OPERATION_MULTIPLY, 251) \
    X(TXT_UI_WORD_OPERATION_DIVIDE, 252) \
    X(TXT_UI_WORD_OPERATION_REMAINDER, 5173) \
    X(TXT_UI_WORD_OPERATION_AND, 41351) \
    X(TXT_UI_WORD_OPERATION_OR, 41352) \
    X(TXT_UI_WORD_OPERATION_XOR, 41353) \
    X(TXT_UI_WORD_OPERAND_VALUE, 5205) \
    X(TXT_UI_WORD_OPERAND_SECOND, 5206) \
    /* the screen dialogs, the confirmation and the value entry: the default question caption, the \
       numeric label, the list headings and the kind filter's first item */ \
    X(TXT_UI_CONFIRMATION_TITLE, 6) \
    X(TXT_UI_VALUE_ENTRY_NUMBER_LABEL, 28) \
    X(TXT_UI_SCREEN_COLUMN_NUMBER, 48) \
    X(TXT_UI_SCREEN_COLUMN_NAME, 105) \
    X(TXT_UI_SCREEN_COLUMN_KIND, 106) \
    X(TXT_UI_SCREEN_KIND_ALL, 101) \
    /* the multi-function button and potentiometer pages: the operations (the bit button's texts of \
       5113 and 5114), the action kinds and the action list's headings (the serializer's texts of 5449 \
       and 5450 head the kind and name columns), the potentiometer's data types \
       (the monitors' type names of 68 to 71, 5013 and 238) */ \
    X(TXT_UI_MBTN_OPERATION_MOMENTARY, 5113) \
    X(TXT_UI_MBTN_OPERATION_MOMENTARY_RESET, 5114) \
    X(TXT_UI_MBTN_KIND_BIT, 5443) \
    X(TXT_UI_MBTN_KIND_WORD, 5444) \
    X(TXT_UI_MBTN_KIND_SCREEN, 5445) \
    X(TXT_UI_MBTN_KIND_PRINT, 5446) \
    X(TXT_UI_MBTN_KIND_KEY, 5447) \
    X(TXT_UI_MBTN_KIND_SCRIPT, 5448) \
    X(TXT_UI_MBTN_COLUMN_KIND, 5449) \
    X(TXT_UI_MBTN_COLUMN_NAME, 5450) \
    X(TXT_UI_MBTN_COLUMN_ADDRESS, 5451) \
    /* the operation dialogs of the multi-function parts: their note and the titles of the print, \
       script and key operations */ \
    X(TXT_UI_OPERATION_NOTE, 5456) \
    X(TXT_UI_PRINT_OPERATION_TITLE, 196) \
    X(TXT_UI_SCRIPT_OPERATION_TITLE, 198) \
    X(TXT_UI_KEY_OPERATION_TITLE, 202) \
    X(TXT_UI_POT_TYPE_BIN16, 68) \
    X(TXT_UI_POT_TYPE_SIGNED16, 69) \
    X(TXT_UI_POT_TYPE_BIN32, 70) \
    X(TXT_UI_POT_TYPE_SIGNED32, 71) \
    X(TXT_UI_POT_TYPE_BCD4, 5013) \
    X(TXT_UI_POT_TYPE_BCD8, 238)                                                                                     \
    /* the small dialogs other components open: the security groups' title (the tree's security \
       option text) and choose button, the address parts' two choice items, the link entry table's \
       modes and columns */ \
    X(TXT_UI_SECGROUP_TITLE, 472) \
    X(TXT_UI_SECGROUP_CHOOSE, 473) \
    X(TXT_UI_ADDRPARTS_CHOICE_ON, 5434) \
    X(TXT_UI_ADDRPARTS_CHOICE_OFF, 5435) \
    X(TXT_UI_LINKTABLE_MODE_FIRST, 40073) \
    X(TXT_UI_LINKTABLE_MODE_SECOND, 40074) \
    X(TXT_UI_LINKTABLE_MODE_BOTH, 40075) \
    X(TXT_UI_LINKTABLE_COLUMN_NUMBER, 40076) \
    X(TXT_UI_LINKTABLE_COLUMN_ENTRY, 40077) \
    X(TXT_UI_LINKTABLE_COLUMN_FIRST_ADDRESS, 40078) \
    X(TXT_UI_LINKTABLE_COLUMN_DATA_TYPE, 40079) \
    X(TXT_UI_LINKTABLE_COLUMN_VALUE_1, 40080) \
    X(TXT_UI_LINKTABLE_COLUMN_VALUE_2, 40081) \
    X(TXT_UI_LINKTABLE_COLUMN_VALUE_3, 40082) \
    X(TXT_UI_LINKTABLE_COLUMN_FURTHER_1, 40083) \
    X(TXT_UI_LINKTABLE_COLUMN_FURTHER_2, 40084) \
    X(TXT_UI_LINKTABLE_COLUMN_FURTHER_3, 40085) \
    X(TXT_UI_LINKTABLE_COLUMN_SECOND_ADDRESS, 40086) \
    /* the bit, word and screen operation dialogs of the multi-function parts */ \
    X(TXT_UI_BIT_OPERATION_TITLE, 193) \
    X(TXT_UI_WORD_OPERATION_TITLE, 194) \
    X(TXT_UI_SCREEN_OPERATION_TITLE, 195) \
    X(TXT_UI_BIT_OPERATION_MOMENTARY, 5452) \
    X(TXT_UI_WORD_OPERATION_ALTERNATE_VALUES, 5453) \
    /* the alarm list display's content kinds: two with any source, two more with the alarm-log settings */ \
    X(TXT_UI_ALARM_CONTENT_LOG_FIRST, 5039) \
    X(TXT_UI_ALARM_CONTENT_LOG_SECOND, 5040) \
    X(TXT_UI_ALARM_CONTENT_ANY_FIRST, 5041) \
    X(TXT_UI_ALARM_CONTENT_ANY_SECOND, 5042) \
    /* the message text browser: its columns, its file mode, the export's filters and header, the file's \
       names of the panel font kinds */ \
    X(TXT_UI_TB_COLUMN_NUMBER, 39) \
    X(TXT_UI_TB_COLUMN_FONT, 40) \
    X(TXT_UI_TB_COLUMN_COLOUR, 44) \
    X(TXT_UI_TB_COLUMN_TEXT, 309) \
    X(TXT_UI_TB_COLUMN_LANGUAGE, 5343) \
    X(TXT_UI_TB_FILE_TITLE, 5438) \
    X(TXT_UI_TB_FILE_SELECT, 119) \
    X(TXT_UI_TB_FILE_SAVE, 269) \
    X(TXT_UI_TB_FILTER_TEXT_COMMA, 20266) \
    X(TXT_UI_TB_FILTER_TEXT_SEMICOLON, 20267) \
    X(TXT_UI_TB_FILTER_ALL, 20268) \
    X(TXT_UI_TB_FILTER_UNICODE_TAB, 20294) \
    X(TXT_UI_TB_EXPORT_HEADER, 5392) \
    X(TXT_UI_FONT_KIND_1, 5387) \
    X(TXT_UI_FONT_KIND_2, 5386) \
    X(TXT_UI_FONT_KIND_3, 5388) \
    X(TXT_UI_FONT_KIND_4, 5389) \
    X(TXT_UI_FONT_KIND_5, 5390) \
    X(TXT_UI_FONT_KIND_6, 5397) \
    X(TXT_UI_FONT_KIND_7, 5403) \
    X(TXT_UI_FONT_KIND_8, 5404) \
    X(TXT_UI_FONT_KIND_UNKNOWN, 5391) \
    /* the calendar's General and Alarm pages: the kinds, the contents, the date order's parts, the year, month and time forms */ \
    X(TXT_UI_CALENDAR_KIND_DISPLAY, 5115) \
    X(TXT_UI_CALENDAR_KIND_ALARM, 5116) \
    X(TXT_UI_CALENDAR_KIND_BOTH, 5117) \
    X(TXT_UI_CALENDAR_CONTENT_TIME, 5065) \
    X(TXT_UI_CALENDAR_CONTENT_WEEKDAY_TIME, 5119) \
    X(TXT_UI_CALENDAR_CONTENT_DATE_TIME, 5120) \
    X(TXT_UI_CALENDAR_CONTENT_ALL, 5121) \
    X(TXT_UI_CALENDAR_DAY_PART, 5126) \
    X(TXT_UI_CALENDAR_MONTH_PART, 5127) \
    X(TXT_UI_CALENDAR_YEAR_PART, 5128) \
    X(TXT_UI_CALENDAR_YEAR_TWO_DIGITS, 5122) \
    X(TXT_UI_CALENDAR_YEAR_FOUR_DIGITS, 5123) \
    X(TXT_UI_CALENDAR_MONTH_NUMBER, 5124) \
    X(TXT_UI_CALENDAR_MONTH_NAME, 5125) \
    X(TXT_UI_CALENDAR_TIME_MINUTES, 5136) \
    X(TXT_UI_CALENDAR_TIME_SECONDS, 5137) \
    /* the trend chart's date and time cursor page: the date only, the third time form, the data layouts and kinds */ \
    X(TXT_UI_DTCURSOR_DATE_ONLY, 5064) \
    X(TXT_UI_DTCURSOR_TIME_HOURS, 5138) \
    X(TXT_UI_DTCURSOR_LAYOUT_1, 209) \
    X(TXT_UI_DTCURSOR_LAYOUT_2, 210) \
    X(TXT_UI_DTCURSOR_LAYOUT_3, 5165) \
    X(TXT_UI_DTCURSOR_LAYOUT_4, 5166) \
    X(TXT_UI_DTCURSOR_LAYOUT_5, 5167) \
    X(TXT_UI_DTCURSOR_LAYOUT_6, 5168) \
    X(TXT_UI_DTCURSOR_KIND_1, 5169) \
    X(TXT_UI_DTCURSOR_KIND_2, 5170) \
    X(TXT_UI_DTCURSOR_KIND_3, 5171) \
    X(TXT_UI_DTCURSOR_KIND_5, 5172) \
    /* the bar graph pages: the directions, the Bar page's columns, row label and not-set text */ \
    X(TXT_UI_BAR_DIRECTION_0, 307) \
    X(TXT_UI_BAR_DIRECTION_1, 308) \
    X(TXT_UI_BAR_DIRECTION_2, 5099) \
    X(TXT_UI_BAR_DIRECTION_3, 5100) \
    X(TXT_UI_BAR_COLUMN_ROW, 48) \
    X(TXT_UI_BAR_COLUMN_ADDRESS, 30) \
    X(TXT_UI_BAR_COLUMN_COLOR_1, 5091) \
    X(TXT_UI_BAR_COLUMN_COLOR_2, 5092) \
    X(TXT_UI_BAR_COLUMN_COLOR_3, 5093) \
    X(TXT_UI_BAR_COLUMN_COLOR_4, 5094) \
    X(TXT_UI_BAR_COLUMN_PATTERN, 123) \
    X(TXT_UI_BAR_ROW_LABEL, 51) \
    X(TXT_UI_BAR_NOT_SET, 52) \
    /* the host interface network page and the host station dialog: the station list's columns, the \
       tag file column and the tag file filter, the station dialog's tag file caption */ \
    X(TXT_UI_HOST_STATION_COLUMN_NUMBER, 20384) \
    X(TXT_UI_HOST_STATION_COLUMN_ADDRESS, 20385) \
    X(TXT_UI_HOST_STATION_COLUMN_PORT, 20386) \
    X(TXT_UI_HOST_STATION_COLUMN_TAG_FILE, 40482) \
    X(TXT_UI_HOST_TAG_FILE_FILTER, 40483) \
    X(TXT_UI_HOST_TAG_FILE_CAPTION, 40479) \
    /* the trigger-condition page: its title, the kinds, the text captions, the option captions, the \
       data types; the condition editor: the operators (14 and 15 are 129 and 128, 5203 ends the \
       condition) and its refusals (273 and 5207 share their texts with other uses) */ \
    X(TXT_UI_TRIGGER_PAGE_TITLE, 5159) \
    X(TXT_UI_TRIGGER_OPERATION_PAGE_TITLE, 5158) \
    X(TXT_UI_TRIGGER_INTERVAL, 5321) \
    X(TXT_UI_TRIGGER_NOT_TRIGGERED, 40492) \
    X(TXT_UI_TRIGGER_BIT_CAPTION, 5183) \
    X(TXT_UI_TRIGGER_CONDITION_CAPTION, 5184) \
    X(TXT_UI_TRIGGER_INTERVAL_CAPTION, 5322) \
    X(TXT_UI_TRIGGER_SECOND_BIT_CAPTION, 40485) \
    X(TXT_UI_TRIGGER_SECOND_CONDITION_CAPTION, 40486) \
    X(TXT_UI_TRIGGER_LAMP_GROUP, 40491) \
    X(TXT_UI_DATA_TYPE_BIN16, 68) \
    X(TXT_UI_DATA_TYPE_SIGNED16, 69) \
    X(TXT_UI_DATA_TYPE_BIN32, 70) \
    X(TXT_UI_DATA_TYPE_SIGNED32, 71) \
    X(TXT_UI_DATA_TYPE_BCD4, 5013) \
    X(TXT_UI_DATA_TYPE_BCD8, 238) \
    X(TXT_UI_DATA_TYPE_FLOAT32, 5022) \
    X(TXT_UI_CONDITION_OPERATOR_0, 5189) \
    X(TXT_UI_CONDITION_OPERATOR_1, 5190) \
    X(TXT_UI_CONDITION_OPERATOR_2, 5191) \
    X(TXT_UI_CONDITION_OPERATOR_3, 5192) \
    X(TXT_UI_CONDITION_OPERATOR_4, 5193) \
    X(TXT_UI_CONDITION_OPERATOR_5, 5194) \
    X(TXT_UI_CONDITION_OPERATOR_6, 5195) \
    X(TXT_UI_CONDITION_OPERATOR_7, 5196) \
    X(TXT_UI_CONDITION_OPERATOR_8, 5197) \
    X(TXT_UI_CONDITION_OPERATOR_9, 5198) \
    X(TXT_UI_CONDITION_OPERATOR_10, 5199) \
    X(TXT_UI_CONDITION_OPERATOR_11, 5200) \
    X(TXT_UI_CONDITION_OPERATOR_12, 5201) \
    X(TXT_UI_CONDITION_OPERATOR_13, 5202) \
    X(TXT_UI_CONDITION_OPERATOR_14, 129) \
    X(TXT_UI_CONDITION_OPERATOR_15, 128) \
    X(TXT_UI_CONDITION_OPERATOR_END, 5203) \
    X(TXT_UI_CONDITION_DEVICE_MISSING, 273) \
    X(TXT_UI_CONDITION_CONSTANT_MISSING, 5186) \
    X(TXT_UI_CONDITION_CONSTANT_UNREADABLE, 5207) \
    /* the message display's General page: the variable rows' label prefix, placeholder and columns; \
       the message language dialog's fixed labels of languages 1 to 32 */ \
    X(TXT_UI_MSGDISP_ROW_PREFIX, 51) \
    X(TXT_UI_MSGDISP_NO_ADDRESS, 52) \
    X(TXT_UI_MSGDISP_COLUMN_ROW, 48) \
    X(TXT_UI_MSGDISP_COLUMN_ADDRESS, 30) \
    X(TXT_UI_MSGDISP_COLUMN_WORDS, 50) \
    X(TXT_UI_LANGUAGE_LABEL_1, 40507) \
    X(TXT_UI_LANGUAGE_LABEL_2, 40508) \
    X(TXT_UI_LANGUAGE_LABEL_3, 40509) \
    X(TXT_UI_LANGUAGE_LABEL_4, 40510) \
    X(TXT_UI_LANGUAGE_LABEL_5, 40511) \
    X(TXT_UI_LANGUAGE_LABEL_6, 40512) \
    X(TXT_UI_LANGUAGE_LABEL_7, 40513) \
    X(TXT_UI_LANGUAGE_LABEL_8, 40514) \
    X(TXT_UI_LANGUAGE_LABEL_9, 40515) \
    X(TXT_UI_LANGUAGE_LABEL_10, 40516) \
    X(TXT_UI_LANGUAGE_LABEL_11, 40517) \
    X(TXT_UI_LANGUAGE_LABEL_12, 40518) \
    X(TXT_UI_LANGUAGE_LABEL_13, 40519) \
    X(TXT_UI_LANGUAGE_LABEL_14, 40520) \
    X(TXT_UI_LANGUAGE_LABEL_15, 40521) \
    X(TXT_UI_LANGUAGE_LABEL_16, 40522) \
    X(TXT_UI_LANGUAGE_LABEL_17, 40523) \
    X(TXT_UI_LANGUAGE_LABEL_18, 40524) \
    X(TXT_UI_LANGUAGE_LABEL_19, 40525) \
    X(TXT_UI_LANGUAGE_LABEL_20, 40526) \
    X(TXT_UI_LANGUAGE_LABEL_21, 40527) \
    X(TXT_UI_LANGUAGE_LABEL_22, 40528) \
    X(TXT_UI_LANGUAGE_LABEL_23, 40529) \
    X(TXT_UI_LANGUAGE_LABEL_24, 40530) \
    X(TXT_UI_LANGUAGE_LABEL_25, 40531) \
    X(TXT_UI_LANGUAGE_LABEL_26, 40532) \
    X(TXT_UI_LANGUAGE_LABEL_27, 40533) \
    X(TXT_UI_LANGUAGE_LABEL_28, 40534) \
    X(TXT_UI_LANGUAGE_LABEL_29, 40535) \
    X(TXT_UI_LANGUAGE_LABEL_30, 40536) \
    X(TXT_UI_LANGUAGE_LABEL_31, 40537) \
    X(TXT_UI_LANGUAGE_LABEL_32, 40538) \
    /* the script editor (346 a line too long; 137 line %d, column %d; 414 and 415 the panel button;
       435 the text-file filter) and the script browser's columns, states and new-number title */ \
    X(TXT_UI_SCRIPT_LINE_TOO_LONG, 346) \
    X(TXT_UI_SCRIPT_CARET_POSITION, 137) \
    X(TXT_UI_SCRIPT_HIDE_FUNCTIONS, 414) \
    X(TXT_UI_SCRIPT_SHOW_FUNCTIONS, 415) \
    X(TXT_UI_SCRIPT_FILE_FILTER, 435) \
    X(TXT_UI_SCRIPT_COLUMN_NUMBER, 360) \
    X(TXT_UI_SCRIPT_COLUMN_STATUS, 361) \
    X(TXT_UI_SCRIPT_COLUMN_NAME, 362) \
    X(TXT_UI_SCRIPT_COLUMN_USED_IN, 40481) \
    X(TXT_UI_SCRIPT_STATUS_COMPILED, 363) \
    X(TXT_UI_SCRIPT_STATUS_NOT_COMPILED, 364) \
    X(TXT_UI_SCRIPT_NEW_NUMBER_TITLE, 5440) \
    /* the alarm log display pages: the log grid's headers, row labels and formats, the screen modes */ \
    X(TXT_UI_ALOG_HEADER_ALARM_TIME, 5004) \
    X(TXT_UI_COLUMN_MESSAGE, 41) \
    X(TXT_UI_ALOG_HEADER_RECOVERY_TIME, 5061) \
    X(TXT_UI_ALOG_HEADER_CHECK_TIME, 5062) \
    X(TXT_UI_ALOG_ROW_TITLE, 105) \
    X(TXT_UI_ALOG_ROW_WIDTH, 5063) \
    X(TXT_UI_ALOG_ROW_DATE, 5064) \
    X(TXT_UI_ALOG_ROW_TIME, 5065) \
    X(TXT_UI_ALOG_WIDTH_UNIT, 5066) \
    X(TXT_UI_ALOG_DATE_YMD, 5067) \
    X(TXT_UI_ALOG_DATE_MDY, 5068) \
    X(TXT_UI_ALOG_DATE_DMY, 5069) \
    X(TXT_UI_ALOG_DATE_DM, 5070) \
    X(TXT_UI_ALOG_DATE_MD, 5071) \
    X(TXT_UI_ALOG_FORMAT_NONE, 5072) \
    X(TXT_UI_ALOG_TIME_HM, 5073) \
    X(TXT_UI_ALOG_TIME_HMS, 5088) \
    X(TXT_UI_ALOG_SCREEN_MODE_NONE, 34) \
    X(TXT_UI_ALOG_KIND_FIRST, 5039) \
    X(TXT_UI_ALOG_KIND_SECOND, 5040) \
    X(TXT_UI_ALOG_FONT_REGULAR, 72) \
    X(TXT_UI_ALOG_FONT_BOLD, 73) \
    /* the sound selection: the first list's label of a part */ \
    X(TXT_UI_SOUND_SELECT_FIRST_LABEL, 485) \
    /* the message import: the text column's header */ \
    /* the script command's and the project script's titles, the project script's switch, the colour \
       palette's caption while collapsed and while expanded, the drive dialog's preselected drive and the \
       text after a drive letter */ \
    X(TXT_UI_SCRIPT_COMMAND_TITLE, 5320) \
    X(TXT_UI_PROJECT_SCRIPT_TITLE, 5307) \
    X(TXT_UI_PROJECT_SCRIPT_ENABLE, 59426) \
    X(TXT_UI_PALETTE_EXPAND, 220) \
    X(TXT_UI_PALETTE_COLLAPSE, 221) \
    X(TXT_UI_DEFAULT_DRIVE, 24) \
    X(TXT_UI_DRIVE_SUFFIX, 25) \
    X(TXT_UI_METER_KIND_90, 65) \
    X(TXT_UI_METER_KIND_180, 66) \
    X(TXT_UI_METER_KIND_270, 67) \
    X(TXT_UI_PICTURE_INTERVAL_RANGE, 40392) \
    X(TXT_UI_PICVIEW_LINE_PREFIX, 5247) \
    X(TXT_UI_PICVIEW_EMPTY_SLOT, 52) \
    X(TXT_UI_MSGSWITCH_OWN_COLOURS, 62) \
    X(TXT_UI_MSGSWITCH_PART_COLOURS, 63) \
    X(TXT_UI_MSGSWITCH_ROW_PREFIX, 64) \
    X(TXT_UI_MSGSWITCH_COLUMN_COLOURS, 88) \
    X(TXT_UI_MSGSWITCH_COLUMN_TEXT_COLOUR, 310) \
    X(TXT_UI_MSGSWITCH_COLUMN_BACK_COLOUR, 61) \
    X(TXT_UI_VIDEOGEN_COLUMN_NAME, 40472) \
    X(TXT_UI_VIDEOGEN_COLUMN_NUMBER, 40477) \
    /* the first of the video display's hidden sizes; the others are magnifications 5351, 77, 78 */ \
    X(TXT_UI_VIDEOGEN_SIZE_QUARTER, 150) \
    /* the data settings dialog's pages and the user communication command's sub-command list: the device \
       data's option items and mode 0 format captions, the check code methods, the key tables' columns, \
       the length and the start and end codes */ \
    X(TXT_UI_SUBDEV_OPTION_0, 416) \
    X(TXT_UI_SUBDEV_OPTION_1, 417) \
    X(TXT_UI_SUBDEV_FORMAT_0_MODE_0, 443) \
    X(TXT_UI_SUBDEV_FORMAT_1_MODE_0, 444) \
    X(TXT_UI_CHECK_METHOD_0, 255) \
    X(TXT_UI_CHECK_METHOD_3, 477) \
    X(TXT_UI_CHECK_METHOD_4, 478) \
    X(TXT_UI_KEY_COLUMN_ROW, 5274) \
    X(TXT_UI_KEY_COLUMN_VALUE, 376) \
    X(TXT_UI_TABLE_COLUMN_DATA, 5273) \
    X(TXT_UI_UCMD_LENGTH, 429) \
    X(TXT_UI_UCMD_LENGTH_VARIABLE, 430) \
    X(TXT_UI_UCMD_START_CODE, 431) \
    X(TXT_UI_UCMD_END_CODE, 432) \
    X(TXT_UI_UCMD_NO_CODE, 7) \
    /* the save-screen-as dialog: a number outside 1 to the largest of the kind ("%d" twice) */ \
    X(TXT_UI_SAVE_AS_NUMBER_RANGE, 135) \
    /* the screen properties sheet: its titles, the overlay selection's entries (332 and one per row in \
       use) and the base screen's four choices */ \
    X(TXT_UI_SCREEN_PROPERTIES_TITLE, 47) \
    X(TXT_UI_SCREEN_RENUMBER_TITLE, 5439) \
    X(TXT_UI_OVERLAY_SELECTION_0, 332) \
    X(TXT_UI_OVERLAY_SELECTION_1, 333) \
    X(TXT_UI_OVERLAY_SELECTION_2, 334) \
    X(TXT_UI_OVERLAY_SELECTION_3, 335) \
    X(TXT_UI_OVERLAY_SELECTION_4, 336) \
    X(TXT_UI_OVERLAY_SELECTION_5, 337) \
    X(TXT_UI_BASE_CHOICE_0, 369) \
    X(TXT_UI_BASE_CHOICE_1, 486) \
    X(TXT_UI_BASE_CHOICE_2, 487) \
    X(TXT_UI_BASE_CHOICE_3, 488) \
    /* the colour palette's fold button: folded, unfolded (220 is the device manager's text) */ \
    X(TXT_UI_PALETTE_FOLDED, 5491) \
    X(TXT_UI_PALETTE_UNFOLDED, 5492) \
    /* the print-out settings sheet: its title, the Print page's button captions (printer properties, \
       document file) and its document entry; the Screen page's image variants (130 is the lamp's text) */ \
    X(TXT_UI_PRINT_SETTINGS_TITLE, 482) \
    X(TXT_UI_PRINT_PROPERTIES, 133) \
    X(TXT_UI_PRINT_DOCUMENT_FILE_BUTTON, 134) \
    X(TXT_UI_PRINT_DOCUMENT_ENTRY, 136) \
    X(TXT_UI_PRINT_IMAGE_FIRST, 5493) \
    X(TXT_UI_PRINT_IMAGE_SECOND, 5494) \
    X(TXT_UI_PRINT_IMAGE_BOTH, 5495) \
    /* the rectangle's corner kinds (369 the first base choice's text as well) and the frame effects (465 \
       is the lamp's text) */ \
    X(TXT_UI_CORNER_SQUARE, 369) \
    X(TXT_UI_CORNER_ROUNDED, 370) \
    X(TXT_UI_CORNER_CUT, 371) \
    X(TXT_UI_FRAME_EFFECT_NONE, 5496) \
    X(TXT_UI_FRAME_EFFECT_RAISED, 5497) \
    X(TXT_UI_FRAME_EFFECT_SUNKEN, 5498) \
    /* the trend chart channels: the eleven headers, the cells' words, the yes and none texts, and the
       question before a data width change of a channel with an address */ \
    X(TXT_UI_TREND_COLUMN_NUMBER, 42) \
    X(TXT_UI_TREND_COLUMN_USE, 43) \
    X(TXT_UI_TREND_COLUMN_WIDTH, 5470) \
    X(TXT_UI_TREND_COLUMN_SOURCE, 5081) \
    X(TXT_UI_TREND_COLUMN_METHOD, 45) \
    X(TXT_UI_TREND_COLUMN_PERIOD, 46) \
    X(TXT_UI_TREND_COLUMN_AUX_WORD, 372) \
    X(TXT_UI_TREND_COLUMN_AUX, 5277) \
    X(TXT_UI_TREND_COLUMN_OPTION, 5278) \
    X(TXT_UI_TREND_COLUMN_WORDS, 5413) \
    /* the older series' estimate label: samples in the allocated memory, or in the whole log memory */ \
    X(TXT_UI_TREND_ESTIMATE_ALLOCATED, 5415) \
    X(TXT_UI_TREND_ESTIMATE_WHOLE, 5416) \
    /* the older memory-card pages' notes: where the files go, and how each output names its files */ \
    X(TXT_UI_CARD_OUTPUT_FOLDER_NOTE, 330) \
    X(TXT_UI_CARD_TRIGGERED_FILE_PER_OUTPUT, 425) \
    X(TXT_UI_CARD_TRIGGERED_FILE_BY_WORD, 426) \
    X(TXT_UI_CARD_CONTINUOUS_ONE_FILE, 427) \
    X(TXT_UI_CARD_CONTINUOUS_FILE_BY_WORD, 428) \
    /* the older device log page's output labels, formatted with the log's number */ \
    X(TXT_UI_DEVICE_LOG_CARD_TRIGGERED_OUTPUT, 438) \
    X(TXT_UI_DEVICE_LOG_CARD_CONTINUOUS_OUTPUT, 439) \
    X(TXT_UI_DEVICE_LOG_CARD_TRIGGERED_BY_WORD, 440) \
    X(TXT_UI_DEVICE_LOG_CARD_CONTINUOUS_BY_WORD, 441) \
    X(TXT_UI_TREND_ONE_WORD, 510) \
    X(TXT_UI_TREND_TWO_WORDS, 511) \
    X(TXT_UI_TREND_FIXED_PERIOD, 49) \
    X(TXT_UI_TREND_EVENT_BIT, 54) \
    X(TXT_UI_TREND_EVENT_WORD, 55) \
    X(TXT_UI_TREND_YES, 5279) \
    X(TXT_UI_TREND_NONE, 5280) \
    X(TXT_UI_TREND_WIDTH_QUESTION, 4016) \
    /* the alarm list display's List and Options pages: the grids' headings, the screen kind "none", \
       the question for a missing popup screen and the input captions of a screen name */ \
    X(TXT_UI_ALARM_LIST_COLUMN_WORD, 5043) \
    X(TXT_UI_ALARM_LIST_COLUMN_ADDRESS, 5044) \
    X(TXT_UI_ALARM_LIST_COLUMN_BITS, 5045) \
    X(TXT_UI_ALARM_LIST_COLUMN_ALARM, 5046) \
    X(TXT_UI_ALARM_LIST_COLUMN_SCREEN, 5047) \
    X(TXT_UI_ALARM_LIST_CREATE_POPUP, 5051) \
    X(TXT_UI_ALARM_LIST_NAME_CAPTION, 5054) \
    X(TXT_UI_ALARM_LIST_NAME_PROMPT, 5055) \
    /* the pie chart's General page: the chart types and the colour columns */ \
    X(TXT_UI_PIE_TYPE_HORIZONTAL, 115) \
    X(TXT_UI_PIE_TYPE_VERTICAL, 116) \
    X(TXT_UI_PIE_TYPE_PIE, 117) \
    X(TXT_UI_PIE_COLUMN_COLOR_1, 121) \
    X(TXT_UI_PIE_COLUMN_COLOR_2, 122) \
    /* the project settings sheet's O/I link page (the master's entry, the slaves' prefix before their \
       number), printer page (the print size choices) and extended host communication page (the \
       sub-host table's columns; 501 is the main frame's "Device") */ \
    X(TXT_UI_OILINK_MASTER_STATION, 5248) \
    X(TXT_UI_OILINK_SLAVE_STATION, 93) \
    X(TXT_UI_PRINTER_CHOICE_0, 5285) \
    X(TXT_UI_PRINTER_CHOICE_1, 5286) \
    X(TXT_UI_PRINTER_CHOICE_2, 327) \
    X(TXT_UI_PRINTER_CHOICE_3, 328) \
    X(TXT_UI_SUBHOST_COLUMN_ROW, 500) \
    X(TXT_UI_SUBHOST_COLUMN_ADDRESS, 501) \
    X(TXT_UI_SUBHOST_COLUMN_KIND, 502) \
    /* the operation log settings sheet: its title, the memory-card output page's default file names, \
       the caption of options A1 and B1 on and off, the seven entries of its choice lists; the \
       column-title dialog's row captions (40057 and 40414 share their texts with the tag settings' \
       network label and the file name suffix) */ \
    X(TXT_UI_OPLOG_SHEET_TITLE, 40057) \
    X(TXT_UI_OPLOG_CARD_FILE_A, 40418) \
    X(TXT_UI_OPLOG_CARD_FILE_B, 40419) \
    X(TXT_UI_OPLOG_CARD_OPTION_ON, 40411) \
    X(TXT_UI_OPLOG_CARD_OPTION_OFF, 40414) \
    X(TXT_UI_OPLOG_CARD_SELECT_0, 377) \
    X(TXT_UI_OPLOG_CARD_SELECT_1, 166) \
    X(TXT_UI_OPLOG_CARD_SELECT_2, 167) \
    X(TXT_UI_OPLOG_CARD_SELECT_3, 168) \
    X(TXT_UI_OPLOG_CARD_SELECT_4, 170) \
    X(TXT_UI_OPLOG_CARD_SELECT_5, 171) \
    X(TXT_UI_OPLOG_CARD_SELECT_6, 172) \
    X(TXT_UI_OPLOG_TITLE_ROW, 40055) \
    X(TXT_UI_OPLOG_NUMBER_ROW, 40056) \
    /* the trend chart's General and pen pages: the data sources, the counts' unit, the pen styles and \
       widths (the texts the date and time cursor page shows for the cursor's line), the pen list's \
       columns and label, no pen in the first row, the sampling and second-count refusals */ \
    X(TXT_UI_TREND_SOURCE_LOG, 199) \
    X(TXT_UI_TREND_SOURCE_LOG_FILE, 200) \
    X(TXT_UI_TREND_SOURCE_DEVICE, 201) \
    X(TXT_UI_TREND_COUNT_UNIT, 5154) \
    X(TXT_UI_PEN_STYLE_0, 209) \
    X(TXT_UI_PEN_STYLE_1, 210) \
    X(TXT_UI_PEN_STYLE_2, 5165) \
    X(TXT_UI_PEN_STYLE_3, 5166) \
    X(TXT_UI_PEN_STYLE_4, 5167) \
    X(TXT_UI_PEN_STYLE_5, 5168) \
    X(TXT_UI_PEN_WIDTH_1, 5169) \
    X(TXT_UI_PEN_WIDTH_2, 5170) \
    X(TXT_UI_PEN_WIDTH_3, 5171) \
    X(TXT_UI_PEN_WIDTH_5, 5172) \
    X(TXT_UI_PEN_COLUMN_CHANNEL, 259) \
    X(TXT_UI_PEN_COLUMN_STYLE, 260) \
    X(TXT_UI_PEN_COLUMN_WIDTH, 261) \
    X(TXT_UI_PEN_COLUMN_COLOR, 262) \
    X(TXT_UI_PEN_COLUMN_ITEM, 263) \
    X(TXT_UI_PEN_LIST_LABEL, 257) \
    X(TXT_UI_PEN_FIRST_ROW_MISSING, 280) \
    X(TXT_UI_PEN_SAMPLING_DIFFERS, 322) \
    X(TXT_UI_TREND_SECOND_COUNT_RANGE, 204) \
    /* the Scale page: the line modes and styles (209, 5165 to 5168 the texts of the date and time \
       cursor's layouts), the label font's two options (the texts of 72 and 73) */ \
    X(TXT_UI_SCALE_LINE_MODE_GRID, 342) \
    X(TXT_UI_SCALE_LINE_MODE_LIMITS, 343) \
    X(TXT_UI_SCALE_LINE_STYLE_0, 209) \
    X(TXT_UI_SCALE_LINE_STYLE_1, 5155) \
    X(TXT_UI_SCALE_LINE_STYLE_2, 5165) \
    X(TXT_UI_SCALE_LINE_STYLE_3, 5166) \
    X(TXT_UI_SCALE_LINE_STYLE_4, 5167) \
    X(TXT_UI_SCALE_LINE_STYLE_5, 5168) \
    /* the older Scale page's Values group: where the values stand and how they are written (numbers of \
       their own, as 342, 343, 209 and 5155 to 5168 are the line modes' and line styles') */ \
    X(TXT_UI_SCALE_VALUE_POSITION_SCALE, 41361) \
    X(TXT_UI_SCALE_VALUE_POSITION_INSIDE, 41362) \
    X(TXT_UI_SCALE_VALUE_FORMAT_0, 41363) \
    X(TXT_UI_SCALE_VALUE_FORMAT_1, 41364) \
    X(TXT_UI_SCALE_VALUE_FORMAT_2, 41365) \
    X(TXT_UI_SCALE_VALUE_FORMAT_3, 41366) \
    X(TXT_UI_SCALE_VALUE_FORMAT_4, 41367) \
    X(TXT_UI_SCALE_VALUE_FORMAT_5, 41368) \
    X(TXT_UI_SCALE_FONT_OPTION_1, 72) \
    X(TXT_UI_SCALE_FONT_OPTION_2, 73) \
    /* the project settings sheet's O/I link page (the master's entry, the slaves' prefix before their \
       number), printer page (the print size choices) and extended host communication page (the \
       sub-host table's columns; 501 is the main frame's "Device") */ \
    /* the user communication page and the user protocol dialogs: the columns of the interface and command \
       lists, the command types, the file filter, the name dialog's texts, the empty name's stop text \
       and the name shown as none; the file details page's two size lines (%s the grouped sizes); the \
       memory card page's folder caption and default folder (5405, 20155, 20073 and 352 are texts of the \
       device manager's and the serializer's lists as well) */ \
    X(TXT_UI_UCOMM_COLUMN_INTERFACE, 5405) \
    X(TXT_UI_UCOMM_COLUMN_PROTOCOL, 5406) \
    X(TXT_UI_UCOMM_COLUMN_NUMBER, 48) \
    X(TXT_UI_UCOMM_COLUMN_TYPE, 90) \
    X(TXT_UI_UCOMM_COLUMN_ADDRESS_1, 5407) \
    X(TXT_UI_UCOMM_COLUMN_ADDRESS_2, 452) \
    X(TXT_UI_UCOMM_COLUMN_TRIGGER, 20155) \
    X(TXT_UI_UCOMM_COLUMN_CONDITION, 20073) \
    X(TXT_UI_UCOMM_COLUMN_COMMENT, 352) \
    X(TXT_UI_UCOMM_COLUMN_SIZE, 353) \
    X(TXT_UI_UCOMM_TYPE_0, 449) \
    X(TXT_UI_UCOMM_TYPE_1, 450) \
    X(TXT_UI_UCOMM_FILE_FILTER, 433) \
    X(TXT_UI_UCOMM_NAME_LABEL, 393) \
    X(TXT_UI_UCOMM_NAME_CAPTION, 394) \
    X(TXT_UI_UCOMM_NAME_EMPTY, 395) \
    X(TXT_UI_UCOMM_UNNAMED, 5409) \
    X(TXT_UI_FDET_FOLDER_SIZE, 442) \
    X(TXT_UI_FDET_SIZES, 5005) \
    X(TXT_UI_CARD_FOLDER_CAPTION, 329) \
    X(TXT_UI_CARD_DEFAULT_FOLDER, 5281) \
    /* the operation log settings sheet: its title, the memory-card output page's default file names, \
       the caption of options A1 and B1 on and off, the seven entries of its choice lists; the \
       column-title dialog's row captions (40057 and 40414 share their texts with the tag settings' \
       network label and the file name suffix) */ \
    /* the user settings: the title, the font list's face name column, the default project folder's name */ \
    X(TXT_UI_USER_SETTINGS_TITLE, 397) \
    X(TXT_UI_USER_SETTINGS_FACE_NAME, 344) \
    X(TXT_UI_USER_SETTINGS_PROJECT_FOLDER, 447) \
    /* the workspace settings' title */ \
    X(TXT_UI_WORKSPACE_SETTINGS_TITLE, 5421) \
    X(TXT_UI_OBJLIST_TYPE, 90) /* the object list's kind 1, the text of TXT_UI_SCREEN_LIST_TIP_TYPE */ \
    /* the operator account sheets: the title, the list's columns, the account sheet's titles, the three \
       built-in groups' names, the time unit and the group page's caption */ \
    X(TXT_UI_USER_ACCOUNTS_TITLE, 40504) \
    X(TXT_UI_USER_COLUMN_NUMBER, 468) \
    X(TXT_UI_USER_COLUMN_NAME, 469) \
    X(TXT_UI_USER_COLUMN_PASSWORD, 483) \
    X(TXT_UI_USER_COLUMN_GROUPS, 470) /* a text of the table's own row */ \
    X(TXT_UI_ACCOUNT_EDIT_TITLE, 5424) \
    X(TXT_UI_ACCOUNT_ADD_TITLE, 5425) \
    X(TXT_UI_GROUP_OPERATORS, 20356) \
    X(TXT_UI_GROUP_MAINTENANCE, 20357) \
    X(TXT_UI_GROUP_ADMINISTRATORS, 20358) \
    X(TXT_UI_DEFAULT_USER_NAME, 20359) /* the user entry an older project without accounts opens with */ \
    X(TXT_UI_LOGOUT_TIME_UNIT, 471) \
    X(TXT_UI_ACCOUNT_GROUPS_CAPTION, 5428) \
    /* the target-address list's columns */ \
    X(TXT_UI_WSU_COLUMN_IP_ADDRESS, 5316) \
    X(TXT_UI_WSU_COLUMN_ADDRESS, 5317) \
    X(TXT_UI_WSU_COLUMN_SUBNET_MASK, 5318) \
    X(TXT_UI_WSU_COLUMN_GATEWAY, 5319) \
    X(TXT_UI_WSU_COLUMN_PORT, 40029) \
    /* the text figure dialog: the shadowed style and the first of the two choices */ \
    X(TXT_UI_TXFIG_STYLE_SHADOW, 197) \
    X(TXT_UI_TXFIG_CHOICE_PLAIN, 31) \
    /* the recipe data settings: display formats, file namings, address modes and the grid's columns */ \
    X(TXT_UI_RECIPE_FORMAT_DECIMAL, 5266) \
    X(TXT_UI_RECIPE_FORMAT_HEX, 5267) \
    X(TXT_UI_RECIPE_FILES_NAMED, 5268) /* the text of TXT_UI_TAG_LOCATION_SCREEN_CHANGE */ \
    X(TXT_UI_RECIPE_FILES_NUMBERED, 5269) \
    X(TXT_UI_RECIPE_ADDRESS_MODE_1, 5270) \
    X(TXT_UI_RECIPE_ADDRESS_MODE_2, 5271) \
    X(TXT_UI_RECIPE_ADDRESS_MODE_3, 5272) \
    X(TXT_UI_RECIPE_COLUMN_CHANNEL, 5282) \
    X(TXT_UI_RECIPE_COLUMN_FILES, 5258) \
    X(TXT_UI_RECIPE_COLUMN_ADDRESS_MODE, 5255) \
    X(TXT_UI_RECIPE_COLUMN_FIRST_ADDRESS, 5256) \
    X(TXT_UI_RECIPE_COLUMN_SECOND_ADDRESS, 5257) \
    X(TXT_UI_RECIPE_COLUMN_USED, 5259) \
    X(TXT_UI_RECIPE_COLUMN_NAME, 5260) \
    X(TXT_UI_RECIPE_COLUMN_ADDRESS, 5261) \
    X(TXT_UI_RECIPE_COLUMN_TYPE, 5275) \
    X(TXT_UI_RECIPE_COLUMN_COUNT, 5262) \
    X(TXT_UI_RECIPE_COLUMN_FORMAT, 5263) \
    X(TXT_UI_RECIPE_CONTROL_TITLE, 318) \
    X(TXT_UI_RECIPE_CSV_FILTER, 434) \
    X(TXT_UI_RECIPE_VALUE_ADDRESS, 5276) \
    /* the address change dialog's first three scopes: all usages, all screens, the screens picked */ \
    X(TXT_UI_ACH_SCOPE_ALL, 400) \
    X(TXT_UI_ACH_SCOPE_ALL_SCREENS, 401) \
    X(TXT_UI_ACH_SCOPE_PICKED_SCREENS, 402) \
    /* the alarm-log settings sheet's title, the memory-card pages' default folder names (the device \
       log's take the log number, "%d") and the device log's empty trigger */ \
    X(TXT_UI_ALARM_LOG_SHEET_TITLE, 306) \
    X(TXT_UI_ALARM_CARD_TRIGGERED_FOLDER, 40412) \
    X(TXT_UI_ALARM_CARD_CONTINUOUS_FOLDER, 40413) \
    X(TXT_UI_DEVICE_LOG_CARD_TRIGGERED_FOLDER, 40415) \
    X(TXT_UI_DEVICE_LOG_CARD_CONTINUOUS_FOLDER, 40416) \
    X(TXT_UI_DEVICE_LOG_NO_TRIGGER, 5280) \
    /* the alarm channel page: the channel choice, the column headers and the value texts */ \
    X(TXT_UI_ALARM_CHANNEL_CHOICE_0, 34) \
    X(TXT_UI_ALARM_CHANNEL_CHOICE_1, 1) \
    X(TXT_UI_ALARM_CHANNEL_CHOICE_2, 2) \
    X(TXT_UI_ALARM_CHANNEL_COLUMN_BIT, 5080) \
    X(TXT_UI_ALARM_CHANNEL_COLUMN_ADDRESS, 5081) \
    X(TXT_UI_ALARM_CHANNEL_COLUMN_FLAG, 5082) \
    X(TXT_UI_ALARM_CHANNEL_COLUMN_EXCLUDED, 5084) \
    X(TXT_UI_ALARM_CHANNEL_COLUMN_OPTION_A, 5083) \
    X(TXT_UI_ALARM_CHANNEL_COLUMN_OPTION_B, 5089) \
    X(TXT_UI_ALARM_CHANNEL_COLUMN_NUMBER, 5086) \
    X(TXT_UI_ALARM_CHANNEL_COLUMN_MESSAGE, 5085) \
    X(TXT_UI_ALARM_CHANNEL_COLUMN_EXTRA, 5087) \
    X(TXT_UI_ALARM_CHANNEL_FLAG_ON, 5074) \
    X(TXT_UI_ALARM_CHANNEL_FLAG_OFF, 5075) \
    X(TXT_UI_ALARM_CHANNEL_USED, 5078) \
    X(TXT_UI_ALARM_CHANNEL_EXCLUDED, 5079) \
    X(TXT_UI_ALARM_CHANNEL_OPTION_A_OFF, 5076) \
    X(TXT_UI_ALARM_CHANNEL_OPTION_A_ON, 5077) \
    X(TXT_UI_ALARM_CHANNEL_OPTION_B_OFF, 5090) \
    X(TXT_UI_ALARM_CHANNEL_OPTION_B_ON, 5095) \
    /* the individual device log settings sheet: its title, the question on a count above the log's \
       records; the Options page's item columns and the two data types */ \
    X(TXT_UI_DEVLOG_SHEET_TITLE, 5293) \
    X(TXT_UI_DEVLOG_COUNT_QUESTION, 40070) \
    X(TXT_UI_DEVLOG_COLUMN_ITEM, 40112) \
    X(TXT_UI_DEVLOG_COLUMN_ADDRESS, 5276) \
    X(TXT_UI_DEVLOG_COLUMN_DATA_TYPE, 5418) \
    X(TXT_UI_DEVLOG_COLUMN_NAME, 506) \
    X(TXT_UI_DEVLOG_COLUMN_FORMAT, 5408) \
    X(TXT_UI_DEVLOG_TYPE_UNSIGNED, 423) \
    X(TXT_UI_DEVLOG_TYPE_SIGNED, 424) \
    /* the movie list page (its columns' number and path headings are the video display page's 40477 and \
       40472), the picker's OK button, and the recording page's three choices of four */ \
    X(TXT_UI_MOVIE_COLUMN_KIND, 40473) \
    X(TXT_UI_MOVIE_PICK_BUTTON, 40478) \
    X(TXT_UI_RECORD_CHOICE_1A, 40456) \
    X(TXT_UI_RECORD_CHOICE_1B, 40457) \
    X(TXT_UI_RECORD_CHOICE_1C, 40458) \
    X(TXT_UI_RECORD_CHOICE_1D, 40459) \
    X(TXT_UI_RECORD_CHOICE_2A, 40460) \
    X(TXT_UI_RECORD_CHOICE_2B, 40461) \
    X(TXT_UI_RECORD_CHOICE_2C, 40462) \
    X(TXT_UI_RECORD_CHOICE_2D, 40463) \
    X(TXT_UI_RECORD_CHOICE_3A, 40464) \
    X(TXT_UI_RECORD_CHOICE_3B, 40465) \
    X(TXT_UI_RECORD_CHOICE_3C, 40466) \
    X(TXT_UI_RECORD_CHOICE_3D, 40467) \
    /* the slave selection behind a master address: the note under the port */ \
    X(TXT_UI_WSU_SLAVES_NOTE, 5353) \
    /* the device browser's export file filters: the extended ones and the plain ones */ \
    X(TXT_UI_BROWSER_EXPORT_FILTER_EXTENDED, 5399) \
    X(TXT_UI_BROWSER_EXPORT_FILTER, 5436) \
    /* the tip of the device browser's Change... and Delete while an address field's browser greys them */ \
    X(TXT_UI_BROWSER_CHANGE_FROM_EDITOR, 41420) \
    /* the address import's file filters (without and with the extended file kinds) */ \
    X(TXT_UI_AIMP_FILTER, 5437) \
    X(TXT_UI_AIMP_FILTER_EXTENDED, 5400) \
    /* the download dialog: the restricted mode's caption, the screen list's columns, what the panel \
       is reached through (communicate-with 0, 2, 3), the web-server-unit port, the progress title of \
       the panel information */ \
    X(TXT_UI_DL_RESTRICTED_CAPTION, 457) \
    X(TXT_UI_DL_COLUMN_NUMBER, 48) \
    X(TXT_UI_DL_COLUMN_TITLE, 105) \
    X(TXT_UI_DL_COLUMN_KIND, 106) \
    X(TXT_UI_DL_COLUMN_NAME, 5146) \
    X(TXT_UI_DL_WITH_PANEL, 5314) \
    X(TXT_UI_DL_WITH_SLAVE, 5315) \
    X(TXT_UI_DL_WITH_CARD, 40421) \
    X(TXT_UI_DL_PORT_WEB_SERVER_UNIT, 498) \
    X(TXT_UI_DL_SCREEN_SELECTION_TITLE, 40422) /* the screen selection's title when it chooses screens to download */ \
    X(TXT_UI_DLO_PROGRESS_TITLE, 87) \
    /* the project database's chooser of the device browser's address comment file */ \
    X(TXT_UI_COMMENT_FILE_TITLE, 40591) \
    X(TXT_UI_COMMENT_FILE_FILTER, 40592) \
    /* the settings areas that the transfer check's refusal names (the last four the texts of the \
       device browser's labels) */ \
    X(TXT_UI_CHECK_AREA_SYSTEM, 5484) \
    X(TXT_UI_CHECK_AREA_MEMORY_CARD, 5485) \
    X(TXT_UI_CHECK_AREA_PROJECT_SETTINGS, 305) \
    X(TXT_UI_CHECK_AREA_ALARM_LOG, 306) \
    X(TXT_UI_CHECK_AREA_TREND_CHANNELS, 5305) \
    X(TXT_UI_CHECK_AREA_RECIPES, 5306) \
    /* the fields of those areas the refusal names with its area */ \
    X(TXT_UI_CHECK_FIELD_STATUS, 41262) \
    X(TXT_UI_CHECK_FIELD_OPERATION_CONTROL, 41263) \
    X(TXT_UI_CHECK_FIELD_SCREEN_NUMBER, 41264) \
    X(TXT_UI_CHECK_FIELD_BACKLIGHT, 41265) \
    X(TXT_UI_CHECK_FIELD_ALARM_ADDRESS_1, 41266) \
    X(TXT_UI_CHECK_FIELD_ALARM_ADDRESS_2, 41267) \
    X(TXT_UI_CHECK_FIELD_ALARM_ADDRESS_3, 41268) \
    X(TXT_UI_CHECK_FIELD_ALARM_ADDRESS_4, 41269) \
    X(TXT_UI_CHECK_FIELD_ALARM_CHANNEL, 41274) /* named with the channel's number */ \
    X(TXT_UI_CHECK_FIELD_TREND_CHANNEL, 41272) \
    X(TXT_UI_CHECK_FIELD_TREND_SHARED_BIT, 41273) \
    X(TXT_UI_CHECK_FIELD_MEMORY_CARD, 41278) \
    /* the note of the older print pages */ \
    X(TXT_UI_PRINT_PAGE_NOTE, 331) \
    X(TXT_UI_OLDER_RECIPE_BLOCK_NOTE, 331) /* the text of TXT_UI_PRINT_PAGE_NOTE */ \

#define VQ_MESSAGE_TEXTS(X) \
    /* the global scripts: a missing script, a refused condition */ \
    X(TXT_MSG_GLOBAL_SCRIPT_WITHOUT_SCRIPT, 584) \
    X(TXT_MSG_GLOBAL_SCRIPT_CONDITION_REFUSED, 5990) \
    /* the trigger-condition page: a condition the library did not keep */ \
    X(TXT_MSG_TRIGGER_CONDITION_NOT_KEPT, 5995) \
    /* the picture library browser: names for the card and for files, imports, deletions, library \
       names and the memory-card copy (525, 527, 529 and 524 take a name; 453 is the picture dialogs' TXT_MSG_PICTURE_NAME_RESERVED_START) */ \
    X(TXT_MSG_PICBROWSER_NAME_NOT_FOR_CARD, 510) \
    X(TXT_MSG_PICBROWSER_NMF_NOT_FOR_CARD, 576) \
    X(TXT_MSG_PICBROWSER_UNKNOWN_EXTENSION, 29) \
    X(TXT_MSG_PICBROWSER_REPLACE_PICTURE, 529) \
    X(TXT_MSG_PICBROWSER_DELETE_QUESTION, 527) \
    X(TXT_MSG_IN_USE_AND_KEPT, 525) \
    X(TXT_MSG_PICBROWSER_DELETE_UNUSED, 221) \
    X(TXT_MSG_PICBROWSER_NAME_INVALID, 224) \
    X(TXT_MSG_PICBROWSER_CARD_NOT_READY, 12) \
    X(TXT_MSG_PICBROWSER_CARD_FOLDER_FAILED, 5074) \
    X(TXT_MSG_NAME_TOO_LONG, 511) \
    X(TXT_MSG_PICBROWSER_CARD_NMF, 509) \
    X(TXT_MSG_PICBROWSER_CARD_COPY_FAILED, 5076) \
    X(TXT_MSG_PICBROWSER_LIBRARY_NAME_CHARACTER, 36) \
    X(TXT_MSG_PICBROWSER_LIBRARY_NAME_TAKEN, 35) \
    X(TXT_MSG_PICBROWSER_DELETE_LIBRARY_TITLE, 37) \
    X(TXT_MSG_PICBROWSER_LIBRARY_NOT_EMPTY, 524) \
    /* the movie file dialog, the clipboard picture and library screen dialogs */ \
    X(TXT_MSG_MOVIE_PATH_NOT_ASCII, 563) \
    X(TXT_MSG_MOVIE_PATH_ENDS_WITH_FOLDER, 564) \
    X(TXT_MSG_MOVIE_PATH_DOUBLE_BACKSLASH, 565) \
    X(TXT_MSG_MOVIE_PATH_BAD_CHARACTER, 566) \
    X(TXT_MSG_MOVIE_PATH_EMPTY, 567) \
    X(TXT_MSG_MOVIE_PATH_TOO_LONG, 568) \
    X(TXT_MSG_PICTURE_NAME_RESERVED_START, 453) \
    X(TXT_MSG_NAME_NOT_FILE_NAME, 260) \
    X(TXT_MSG_LIBRARY_NAME_REFUSED, 77) \
    X(TXT_MSG_LIBRARY_SCREEN_EXISTS_OPEN, 206) \
    X(TXT_MSG_LIBRARY_SCREEN_IN_PROJECT, 346) \
    X(TXT_MSG_LIBRARY_SCREEN_NAME_TAKEN, 347) \
    X(TXT_MSG_LIBRARY_FILE_EMPTY, 348) \
    /* the project settings sheet's communication interface page: refused uses and port numbers */ \
    X(TXT_MSG_COMM_USE_TWICE, 364) \
    X(TXT_MSG_COMM_HOST_AND_SLAVE, 546) \
    X(TXT_MSG_COMM_NO_HOST_OR_SLAVE, 545) \
    X(TXT_MSG_COMM_PORT_RANGE, 548) \
    X(TXT_MSG_COMM_PORT_CONFLICT, 573) \
    /* the project settings sheet's system and host interface driver pages: a number outside a range \
       (%d and %d), a station address block past its device's limit */ \
    X(TXT_MSG_NUMBER_OUTSIDE_RANGE, 50) \
    X(TXT_MSG_STATION_BLOCK_PAST_LIMIT, 4017) \
    /* the sound manager: the import checks, the questions and the address, file and clipboard refusals \
       (519 takes a file name, 523 a count) */ \
    X(TXT_MSG_SOUND_NOT_WAVE, 512) \
    X(TXT_MSG_SOUND_PLAY_FAILED, 513) \
    X(TXT_MSG_SOUND_TOO_LARGE, 514) \
    X(TXT_MSG_SOUND_NUMBER_USED, 515) \
    X(TXT_MSG_SOUND_OVERWRITE, 516) \
    X(TXT_MSG_SOUND_SHARED_OPTION, 518) \
    X(TXT_MSG_SOUND_NAME_IN_USE, 519) \
    X(TXT_MSG_SOUND_NAME_INVALID, 520) \
    X(TXT_MSG_SOUND_DELETE, 521) \
    X(TXT_MSG_SOUND_ADDRESS_A_INVALID, 522) \
    X(TXT_MSG_SOUND_FILES_BEYOND_TABLE, 5991) \
    X(TXT_MSG_SOUND_COPY_FAILED, 5992) \
    X(TXT_MSG_SOUND_PASTE_REFUSED, 5993) \
    X(TXT_MSG_SOUND_ADDRESS_B_INVALID, 530) \
    X(TXT_MSG_SOUND_DISCARD, 541) \
    X(TXT_MSG_SOUND_FILE_MISSING, 544) \
    /* the lamp and selector switch pages and their state and notch dialogs (25047 shares the \
       serializer's text of its number) */ \
    X(TXT_MSG_SELSW_NOTCH_ADDRESS_MISSING, 153) \
    X(TXT_MSG_SELSW_NOTCH_COLOUR_MISSING, 5088) \
    X(TXT_MSG_MLAMP_STATE_COUNT_RANGE, 25047) \
    X(TXT_MSG_MLAMP_STATE_WITHOUT_LOOK, 25048) \
    X(TXT_MSG_MLAMP_STATE_NEEDS_LOOK, 25049) \
    /* the Windows-font dialog: a width or height percentage outside 0 to 100 */ \
    X(TXT_MSG_FONT_WIDTH_PERCENT_RANGE, 5098) \
    X(TXT_MSG_FONT_HEIGHT_PERCENT_RANGE, 5099) \
    /* the register and screen monitors: addresses refused, already listed (215, 305: %s the address) or \
       out of range (558: %d, %d), a missing list file (212: %s the path), a screen the project lacks \
       (4006: %s the screen text) */ \
    X(TXT_MSG_MONITOR_ADDRESS_INVALID, 47) \
    X(TXT_MSG_MONITOR_ADDRESS_NOT_ADDED, 122) \
    X(TXT_MSG_MONITOR_DUPLICATE_CAPTION, 186) \
    X(TXT_MSG_MONITOR_LIST_MISSING, 212) /* the text of TXT_MSG_SER_FILE_MISSING */ \
    X(TXT_MSG_MONITOR_ADDRESS_LISTED, 215) \
    X(TXT_MSG_MONITOR_LIST_ADDRESS_REFUSED, 305) \
    X(TXT_MSG_MONITOR_ADDRESS_OUT_OF_RANGE, 558) \
    X(TXT_MSG_MONITOR_SCREEN_MISSING, 4006) /* the text of TXT_MSG_ONLINE_INVALID_SCREEN */ \
    X(TXT_MSG_MONITOR_LIST_NAME_REFUSED, 40701) /* %s the name */ \
    /* the structure diagram's refusals to open a screen */ \
    X(TXT_MSG_DIAGRAM_INVALID_SCREEN_NUMBER, 5095) /* the text of TXT_MSG_TREE_SCREEN_NUMBER_INVALID */ \
    X(TXT_MSG_DIAGRAM_SCREEN_ONLY_ON_PANEL, 5129) \
    /* a device chosen for reading that can only be written (also a bit tag's write-only device) */ \
    X(TXT_MSG_DM_DEVICE_WRITE_ONLY, 25093) \
    /* the project manager's checks before saving and transfer and its save sequence */ \
    X(TXT_MSG_NOT_ENOUGH_DISK_SPACE, 264) /* the text of TXT_MSG_SER_DISK_FULL */ \
    X(TXT_MSG_PROJECT_INCOMPLETE, 270) /* "%s": the settings area of the function */ \
    /* a switched-on function whose field holds an address of another kind than it takes: %s the field, \
       %s the settings area */ \
    X(TXT_MSG_PROJECT_ADDRESS_KIND_WRONG, 41260) \
    /* a switched-on function without its address, named by its field: %s the field, %s the area */ \
    X(TXT_MSG_PROJECT_FIELD_INCOMPLETE, 41270) \
    /* the same in one channel: %s the field, %u the channel's number, %s the area */ \
    X(TXT_MSG_PROJECT_CHANNEL_INCOMPLETE, 41279) \
    /* a typed text longer than its field takes ("%d" the characters) */ \
    X(TXT_MSG_TEXT_TOO_LONG, 41261) \
    X(TXT_MSG_SCREEN_NOT_SAVABLE, 306) /* "%s": the screen's name */ \
    X(TXT_MSG_NO_FREE_SCREEN_NUMBER, 41431) /* a screen pasted when every number of its kind is taken */ \
    X(TXT_MSG_PARENT_FOLDER_MISSING, 261) /* "%s": the folder */ \
    X(TXT_MSG_TRIGGER_CONDITION_INVALID, 392) \
    X(TXT_MSG_SCRIPT_ADDRESSES_EXCEEDED, 583) \
    X(TXT_MSG_SCRIPT_ADDRESSES_CAPTION, 585) \
    X(TXT_MSG_LINK_AREAS_INVALID, 588) \
    X(TXT_MSG_LIMIT_1_EXCEEDED, 5060) /* "%d %d": the count and the limit */ \
    X(TXT_MSG_LIMIT_2_EXCEEDED, 5061) /* "%d %d": the count and the limit */ \
    X(TXT_MSG_LIMIT_3_EXCEEDED, 5062) \
    X(TXT_MSG_SCRIPTS_NOT_COMPILED, 5093) \
    X(TXT_MSG_SCRIPT_NOT_COMPILED_NAMED, 41291) /* "%u %s": the first such script's number and name */ \
    X(TXT_MSG_IMPORT_NO_ROW_CHOSEN, 41292) \
    X(TXT_MSG_ADDRESS_NOT_STEPPED, 249) \
    /* a message display's applied text: too long, markers other than its values, a broken marker */ \
    X(TXT_MSG_DISPLAY_TEXT_TOO_LONG, 68) \
    X(TXT_MSG_DISPLAY_TEXT_MARKER_COUNT, 158) \
    X(TXT_MSG_DISPLAY_TEXT_MARKER_SYNTAX, 581) \
    /* the text a character input shows for the operator's input, repeated to the shown length */ \
    X(TXT_MSG_CHR_INPUT_SAMPLE, 242) \
    /* a copied timer's number would leave 0 to 31 */ \
    X(TXT_MSG_TIMER_NUMBER_OUT_OF_RANGE, 409) \
    /* a multi-function part lost the print actions the panel model cannot carry out */ \
    X(TXT_MSG_PRINT_ACTIONS_DROPPED, 4901) \
    /* "%d" print buttons and print commands a series without print parts left out of a load or paste */ \
    X(TXT_MSG_PRINT_PARTS_DROPPED, 4904) \
    /* the report's document file could not be written */ \
    X(TXT_MSG_REPORT_NOT_SAVED, 4902) \
    X(TXT_MSG_NO_LIST_NUMBER, 436) \
    X(TXT_MSG_PROGRAM_PATH_UNREADABLE, 1) \
    X(TXT_MSG_SAVE_CHANGES, 2) \
    X(TXT_MSG_SAME_PROJECT, 88) \
    /* a file of an older format: OK converts it before it is read */ \
    X(TXT_MSG_CONVERT_OLDER_FORMAT, 266) \
    /* a file of a format newer than the current one is not read */ \
    X(TXT_MSG_FILE_NEWER_THAN_FORMAT, 5109) \
    /* "%s" the other project's parent folder, "%s" its lock's text: the project is open elsewhere */ \
    X(TXT_MSG_LIBRARY_PROJECT_LOCKED, 5012) \
    /* a part's list number names no defined list */ \
    X(TXT_MSG_LIST_NUMBER_UNDEFINED, 438) \
    X(TXT_MSG_PROJECT_START_FAILED, 89) \
    X(TXT_MSG_COMPONENT_MISSING, 115) \
    X(TXT_MSG_PROJECT_FILES_NOT_READ, 25511) \
    X(TXT_MSG_LIBRARY_NOT_LOADED, 25512) /* "%s": the library's path */ \
    X(TXT_MSG_PROJECT_OPEN_FAILED, 121) /* "%s": the project path */ \
    X(TXT_MSG_SAVE_FAILED, 128) \
    X(TXT_MSG_PROJECT_FILE_NOT_WRITTEN, 40903) /* "%s": the project file's path */ \
    X(TXT_MSG_RECENT_FILE_MISSING, 40917) /* "%s": the recent entry's path */ \
    X(TXT_MSG_TRANSFER_DATA_NOT_OPENED, 40918) /* Open Transfer Data's question before the close */ \
    X(TXT_MSG_AUTOSAVE_PATH_INVALID, 154) \
    X(TXT_MSG_TRANSFER_DATA_NOT_BUILT, 160) \
    X(TXT_MSG_CONVERSION_NEEDS_SETTINGS, 209) \
    X(TXT_MSG_CONVERSION_CONFIRM, 210) \
    X(TXT_MSG_IMPORT_VERSION_MISMATCH, 219) \
    X(TXT_MSG_UNDO, 226) \
    X(TXT_MSG_REDO, 227) \
    X(TXT_MSG_UNDO_ADD, 228) \
    X(TXT_MSG_UNDO_DELETE, 229) \
    X(TXT_MSG_UNDO_GROUP, 230) \
    X(TXT_MSG_UNDO_UNGROUP, 231) \
    X(TXT_MSG_UNDO_PROPERTIES, 232) \
    X(TXT_MSG_UNDO_ORDER, 233) \
    X(TXT_MSG_UNDO_RESIZE, 234) \
    X(TXT_MSG_UNDO_MOVE, 235) \
    X(TXT_MSG_UNDO_ROTATE, 236) \
    X(TXT_MSG_UNDO_FLIP, 237) \
    X(TXT_MSG_UNDO_ALIGN, 238) \
    X(TXT_MSG_UNDO_SAME_SIZE, 239) \
    X(TXT_MSG_UNDO_DISTRIBUTE, 240) \
    X(TXT_MSG_CONVERSION_SAME_MODEL, 241) \
    X(TXT_MSG_CLOSE_CURRENT_PROJECT, 244) \
    X(TXT_MSG_UNDO_EDIT_POINTS, 263) \
    X(TXT_MSG_EXIT_EDITOR, 286) /* the command name of closing the editor */ \
    X(TXT_MSG_UNKNOWN_FILE_TYPE, 371) \
    X(TXT_MSG_CONVERSION_NOTHING_CHANGES, 374) \
    X(TXT_MSG_CAPACITY_WARNING, 375) /* "%d": the item count */ \
    X(TXT_MSG_CAPACITY_EXCEEDED, 412) \
    X(TXT_MSG_SAVE_RECOVERED_PROJECT, 413) \
    X(TXT_MSG_UNDO_REPLACE, 419) \
    X(TXT_MSG_COMMUNICATE_WITH_REFUSES_TRANSFER, 457) \
    X(TXT_MSG_CONVERSION_OTHER_MODEL, 462) \
    X(TXT_MSG_PROJECT_NAME_TOO_LONG, 504) \
    X(TXT_MSG_IMPORT_MODEL_MISMATCH, 505) \
    X(TXT_MSG_CONVERSION_NOT_POSSIBLE, 543) \
    X(TXT_MSG_IMPORT_PANEL_TYPE, 574) \
    X(TXT_MSG_NO_PROJECT_AT_PATH, 4090) /* "%s": the chosen path */ \
    X(TXT_MSG_PROJECT_NAME_INVALID, 4091) \
    X(TXT_MSG_PROJECT_FOLDER_MISSING, 4092) \
    X(TXT_MSG_MODEL_NOT_BUILT, 4093) /* "%s": the model's name */ \
    X(TXT_MSG_PATH_MISSING, 4094) /* "%s": the path */ \
    X(TXT_MSG_DEFAULT_FOLDER_INVALID, 4095) /* "%s": the folder typed */ \
    X(TXT_MSG_STOP_ONLINE_MODE, 4000) /* "%s": the command's name */ \
    /* the online window: a screen number ("%s": the number), the bar's title, a lost connection, a silent station */ \
    X(TXT_MSG_ONLINE_INVALID_SCREEN, 4006) \
    X(TXT_MSG_ONLINE_SCREEN_REFUSED, 4007) \
    X(TXT_MSG_ONLINE_BAR_TITLE, 4008) \
    X(TXT_MSG_ONLINE_CONNECTION_LOST, 4009) \
    X(TXT_MSG_ONLINE_STATION_SILENT, 4510) \
    /* the number-clash question of a paste or import: "%s%s%s", the lead text, the number, the question */ \
    X(TXT_MSG_NUMBER_CLASH_FORMAT, 5117) \
    X(TXT_MSG_MESSAGE_NUMBER_TAKEN, 5121) \
    X(TXT_MSG_MESSAGE_OVERWRITE, 5122) \
    X(TXT_MSG_SCRIPT_NUMBER_TAKEN, 5125) \
    X(TXT_MSG_SCRIPT_OVERWRITE, 5126) \
    /* the check of a conversion expression */ \
    X(TXT_MSG_EXPRESSION_OPERATOR, 4553) \
    X(TXT_MSG_EXPRESSION_VALUE_COUNT, 4554) /* "%d": how often the value is used */ \
    X(TXT_MSG_EXPRESSION_TILDE, 4555) \
    X(TXT_MSG_EXPRESSION_COMPARISON, 4556) \
    X(TXT_MSG_EXPRESSION_ASSIGNMENT, 4557) \
    X(TXT_MSG_PROJECT_SCRIPT_MISSING, 298) \
    /* the representation manager's design libraries */ \
    X(TXT_MSG_DESIGN_LIBRARY_MISSING, 134) \
    X(TXT_MSG_DESIGN_BOX_NOT_CREATED, 135) \
    X(TXT_MSG_DESIGN_ELLIPSE_NOT_CREATED, 137) \
    X(TXT_MSG_DESIGN_FAN_NOT_CREATED, 138) \
    X(TXT_MSG_DESIGN_LINE_NOT_CREATED, 139) \
    X(TXT_MSG_DESIGN_POLYGON_NOT_CREATED, 140) \
    X(TXT_MSG_DESIGN_POINTS_NOT_CREATED, 141) \
    X(TXT_MSG_DESIGN_SWITCH_NOT_CREATED, 142) \
    X(TXT_MSG_DESIGN_SHAPE_NOT_COPIED, 143) \
    X(TXT_MSG_DESIGN_LINE_FILL_COLOUR, 144) /* read as a colour text, not shown */ \
    /* the screen editing view's placing of parts */ \
    X(TXT_MSG_VIDEO_DISPLAY_REFUSED, 25075) \
    /* project renames, format conversion and save as */ \
    X(TXT_MSG_FOLDER_EXISTS, 42) \
    X(TXT_MSG_CONVERT_TO_VERSION, 207) \
    X(TXT_MSG_PROJECT_NOT_COPIED, 264) /* the text of TXT_MSG_NOT_ENOUGH_DISK_SPACE */ \
    X(TXT_MSG_CONVERSION_CANCELLED, 487) \
    X(TXT_MSG_PROJECT_FILE_NAME_TAKEN, 25901) \
    /* the editor frame's status-bar position labels and the layout edits' range errors ("%s" the \
       field's letter, then the smallest and the largest value) */ \
    X(TXT_MSG_POSITION_X_LABEL, 200) \
    X(TXT_MSG_POSITION_Y_LABEL, 201) \
    X(TXT_MSG_POSITION_OUT_OF_RANGE, 417) \
    X(TXT_MSG_SIZE_OUT_OF_RANGE, 418) \
    /* the picture save dialog's question before replacing a file ("%s" its path), and the picture \
       manager's report of a picture file it could not write ("%s" the path) */ \
    X(TXT_MSG_PICTURE_FILE_EXISTS, 5073) \
    X(TXT_MSG_PICTURE_NOT_WRITTEN, 4903) \
    /* the project tree: a screen whose number is invalid, and the rename checks (a label that is no \
       number, a title too long "%s" its limit, a number above the limit of popup and base screens \
       followed by the limit, below 1, an empty or invalid project name, a project file that exists \
       "%s" its name) */ \
    X(TXT_MSG_TREE_SCREEN_NUMBER_INVALID, 5095) \
    X(TXT_MSG_TREE_LABEL_NOT_A_NUMBER, 5082) \
    X(TXT_MSG_TREE_TITLE_TOO_LONG, 5083) \
    X(TXT_MSG_TREE_POPUP_NUMBER_ABOVE, 180) \
    X(TXT_MSG_TREE_BASE_NUMBER_ABOVE, 181) \
    X(TXT_MSG_TREE_NUMBER_BELOW_ONE, 129) \
    X(TXT_MSG_TREE_PROJECT_NAME_EMPTY, 293) \
    X(TXT_MSG_TREE_PROJECT_NAME_INVALID, 6) \
    X(TXT_MSG_TREE_PROJECT_FILE_EXISTS, 414) \
    /* the word-block monitor's station entry (191, an address it refuses, is TXT_MSG_SER_SUBHOST_ADDRESS_INVALID) */ \
    X(TXT_MSG_MONITOR_STATION_INVALID, 352) \
    /* the numeric fields' range error ("%d" the smallest, "%d" the largest value) */ \
    X(TXT_MSG_VALUE_OUT_OF_RANGE, 179) \
    /* the dialog library's frame: the extra button not made, the preview's close question, the simple \
       view's reset question, and the address checks of the pages (572: %d, %d the range) */ \
    X(TXT_MSG_EXTRA_BUTTON_FAILED, 79) \
    X(TXT_MSG_CLOSE_AFTER_PREVIEW, 367) \
    X(TXT_MSG_CONFIRM_SIMPLE_MODE, 5015) \
    /* the General pages of the bit, go-to-screen and print buttons and commands: a count outside 1 to \
       64, a screen number and a position outside their ranges */ \
    X(TXT_MSG_COUNT_RANGE_1_64, 168) \
    X(TXT_MSG_SCREEN_NUMBER_RANGE, 44) \
    X(TXT_MSG_POSITION_X_RANGE, 45) \
    X(TXT_MSG_POSITION_Y_RANGE, 46) \
    X(TXT_MSG_POSITION_OFF_GRID, 5003) \
    X(TXT_MSG_ADDRESS_EMPTY, 122) \
    X(TXT_MSG_ADDRESS_INVALID, 47) \
    X(TXT_MSG_ADDRESS_OUT_OF_RANGE, 572) \
    X(TXT_MSG_ADDRESS_STATION_INVALID, 352) \
    X(TXT_MSG_ADDRESS_RANGE_0_255, 558) \
    /* the common part pages: the options page's timed value outside 0 to 600 */ \
    X(TXT_MSG_TIMED_VALUE_RANGE, 5101) \
    /* the object list: its group rows (253, 254 figure groups, 255 a marked group's kind, 463 an unnamed \
       part group, 464, 465 a part group's ends), a refused name (5102) or group name (5116), address \
       (5208; 47 and 122 are the monitors' texts), condition (338) or value (44: %d, %d the range of \
       screen numbers; 162 a trend count; 299: %d, %d the script numbers; 25044 a message number), a \
       refused row move (5105) and a condition too involved for its dialog (342) */ \
    X(TXT_MSG_OBJLIST_FIGURE_GROUP_BEGIN, 253) \
    X(TXT_MSG_OBJLIST_FIGURE_GROUP_END, 254) \
    X(TXT_MSG_OBJLIST_MARKED_GROUP, 255) \
    X(TXT_MSG_OBJLIST_UNNAMED_GROUP, 463) \
    X(TXT_MSG_OBJLIST_PART_GROUP_BEGIN, 464) \
    X(TXT_MSG_OBJLIST_PART_GROUP_END, 465) \
    X(TXT_MSG_OBJLIST_NAME_REFUSED, 5102) \
    X(TXT_MSG_OBJLIST_GROUP_NAME_REFUSED, 5116) \
    X(TXT_MSG_STATION_FORM_REFUSED, 5208) \
    X(TXT_MSG_OBJLIST_CONDITION_EMPTY, 338) \
    X(TXT_MSG_OBJLIST_SCREEN_NUMBER_RANGE, 44) \
    X(TXT_MSG_OBJLIST_TREND_COUNT_RANGE, 162) \
    X(TXT_MSG_OBJLIST_SCRIPT_NUMBER_RANGE, 299) \
    X(TXT_MSG_OBJLIST_MESSAGE_NUMBER_RANGE, 25044) \
    X(TXT_MSG_OBJLIST_MOVE_REFUSED, 5105) \
    X(TXT_MSG_OBJLIST_CONDITION_INVOLVED, 342) \
    /* the common view page: a position or size outside its range */ \
    X(TXT_MSG_VALUE_RANGE_FORMAT, 48) \
    X(TXT_MSG_VIEW_NO_OFF_PICTURE, 5025) \
    X(TXT_MSG_VIEW_NO_ON_PICTURE, 5026) \
    /* the common view page: the bar value outside 0 to 100, a picture smaller than the part allows */ \
    X(TXT_MSG_VIEW_BAR_VALUE_RANGE, 446) \
    X(TXT_MSG_VIEW_PICTURE_TOO_SMALL, 25068) \
    /* the common part pages: the registered-text page's message number outside 1 to 32000 */ \
    X(TXT_MSG_MESSAGE_NUMBER_RANGE, 262) \
    /* the word button's General page: a constant, a count product or the lamp address refused (149 \
       shares the serializer's text of a value outside its range; a count outside 1 to 64 is \
       TXT_MSG_COUNT_RANGE_1_64) */ \
    X(TXT_MSG_WORD_CONSTANT_INVALID, 149) \
    X(TXT_MSG_WORD_FIRST_CONSTANT_INVALID, 448) \
    X(TXT_MSG_WORD_SECOND_CONSTANT_INVALID, 449) \
    X(TXT_MSG_WORD_COUNT_PRODUCT, 445) \
    X(TXT_MSG_LAMP_ADDRESS_CLEAR, 74) \
    /* the numerical input's General page */ \
    X(TXT_MSG_KEYPAD_SCREEN_MISSING, 76) \
    X(TXT_MSG_DIGIT_COUNT_INVALID, 127) \
    X(TXT_MSG_DECIMAL_PLACES_INVALID, 156) \
    /* the duplicate screens dialog, the value entry, the protocol file question and the station \
       choice (formats: %s the protocol file, %d the station) */ \
    X(TXT_MSG_DUPLICATE_FIRST_ZERO, 118) \
    X(TXT_MSG_DUPLICATE_COUNT_ZERO, 119) \
    X(TXT_MSG_DUPLICATE_NUMBER_RANGE, 120) \
    X(TXT_MSG_ENTERED_VALUE_INVALID, 150) \
    X(TXT_MSG_PROTOCOL_FILE_EXISTS, 391) \
    X(TXT_MSG_STATION_NOT_ANSWERING, 4317) \
    /* the key button's General page: labels replaced by a new key, no key chosen, the key parameter's \
       first line, the stations and the port of the controller keys (589, 5075: %d, %d the range), the \
       file keys' names (535: %s the extension), the IP address, and the label of the popup key */ \
    X(TXT_MSG_KEY_REPLACES_LABELS, 133) \
    X(TXT_MSG_NO_KEY_CHOSEN, 52) \
    X(TXT_MSG_KEY_SERIAL_STATION_RANGE, 542) \
    X(TXT_MSG_KEY_STATION_RANGE, 589) \
    X(TXT_MSG_KEY_PORT_RANGE, 5075) \
    X(TXT_MSG_KEY_FILE_NAME_EMPTY, 533) \
    X(TXT_MSG_KEY_NAME_LEADING_STOP, 536) \
    X(TXT_MSG_KEY_NAME_FORBIDDEN_CHARACTER, 532) \
    X(TXT_MSG_KEY_FILE_EXTENSION, 535) \
    X(TXT_MSG_KEY_IP_ADDRESS_INCOMPLETE, 582) \
    X(TXT_MSG_KEY_POPUP_LABEL, 65469) \
    /* the data-over page: a lower or upper limit refused, limits out of order (the serializer's texts of \
       the same checks) */ \
    X(TXT_MSG_LOWER_LIMIT_INVALID, 125) \
    X(TXT_MSG_UPPER_LIMIT_INVALID, 126) \
    X(TXT_MSG_LIMITS_OUT_OF_ORDER, 5063) \
    /* the bar graph, meter and trend chart ranges: the maximum is not above the minimum */ \
    X(TXT_MSG_UPPER_LIMIT_NOT_ABOVE_LOWER, 41341) \
    /* the trend chart's sample count outside the range the panel takes (%d to %d) */ \
    X(TXT_MSG_TREND_SAMPLE_COUNT_WANTED, 41342) \
    /* the multi-function button page: an action that cannot move up, a button without actions */ \
    X(TXT_MSG_CANNOT_MOVE_FURTHER, 58) \
    X(TXT_MSG_MBTN_NO_ACTION, 25020)                                                                                 \
    /* the small dialogs other components open: position and size, paint figure (81: %d, %d the \
       range), security groups, address parts, the link entry table's values (40090 to 40095 share the \
       serializer's texts of their numbers) and devices */ \
    X(TXT_MSG_POSITION_OUT_OF_SCREEN, 53) \
    X(TXT_MSG_POINT_OUT_OF_SCREEN, 78) \
    X(TXT_MSG_COORDINATE_EMPTY, 81) \
    X(TXT_MSG_SECGROUP_NAME_TAKEN, 427) \
    X(TXT_MSG_SECGROUP_NAME_RESERVED, 428) \
    X(TXT_MSG_ADDRPARTS_PART1_INVALID, 5112) \
    X(TXT_MSG_ADDRPARTS_PART2_INVALID, 5113) \
    X(TXT_MSG_ADDRPARTS_PART3_INVALID, 5114) \
    X(TXT_MSG_LINKTABLE_VALUE1_INVALID, 40090) \
    X(TXT_MSG_LINKTABLE_VALUE2_INVALID, 40091) \
    X(TXT_MSG_LINKTABLE_VALUE3_INVALID, 40092) \
    X(TXT_MSG_LINKTABLE_VALUE2_NOT_ABOVE_1, 40093) \
    X(TXT_MSG_LINKTABLE_VALUE3_NOT_ABOVE_1, 40094) \
    X(TXT_MSG_LINKTABLE_VALUE3_NOT_ABOVE_2, 40095) \
    X(TXT_MSG_LINKTABLE_TOO_MANY_DEVICES, 25065) \
    /* the message text browser: its checks and questions, delete, find and replace, the import */ \
    X(TXT_MSG_TB_NOT_FOUND, 43) \
    X(TXT_MSG_TB_TEXT_EMPTY, 64) \
    X(TXT_MSG_TB_OVERWRITE, 65) \
    X(TXT_MSG_TB_MESSAGE_IN_USE, 267) \
    X(TXT_MSG_TB_PURGE_QUESTION, 268) \
    X(TXT_MSG_TB_SAVE_QUESTION, 269) \
    X(TXT_MSG_TB_DELETE_CAPTION, 56) \
    X(TXT_MSG_TB_DELETE_QUESTION, 57) \
    X(TXT_MSG_TB_DELETE_QUESTION_END, 5091) \
    X(TXT_MSG_TB_REPLACE_CAPTION, 186) \
    X(TXT_MSG_TB_REPLACE_QUESTION, 60) \
    X(TXT_MSG_TB_IMPORT_CAPTION_1, 55) \
    X(TXT_MSG_TB_IMPORT_CAPTION_2, 61) \
    X(TXT_MSG_TB_IMPORT_REPLACE, 62) \
    X(TXT_MSG_TB_IMPORT_REPLACE_END, 63) \
    X(TXT_MSG_TB_IMPORT_ROWS_SKIPPED, 5094) \
    /* the calendar's Alarm page: a value out of range or an end before the start, no component chosen */ \
    X(TXT_MSG_CALENDAR_VALUE_INVALID, 166) \
    X(TXT_MSG_CALENDAR_NO_COMPONENT, 5019) \
    /* the character input's General page: the character count (127 shares its text with the digit count), the shown count */ \
    X(TXT_MSG_CHARACTER_COUNT_INVALID, 127) \
    X(TXT_MSG_DISPLAY_COUNT_INVALID, 5020) \
    /* the bar graph pages: a refused base value, a base outside the range, no bar */ \
    X(TXT_MSG_BAR_BASE_INVALID, 124) \
    X(TXT_MSG_BAR_BASE_OUTSIDE_RANGE, 259) \
    X(TXT_MSG_BAR_NONE, 123) \
    /* the host interface network page and the host station dialog: a refused port, address or \
       station value, the tag file questions and a chosen tag file that does not exist */ \
    X(TXT_MSG_HOST_PORT_RANGE, 48) \
    X(TXT_MSG_HOST_ADDRESS_INVALID, 450) \
    X(TXT_MSG_HOST_VALUE_RANGE, 452) \
    X(TXT_MSG_HOST_REPLACE_TAG_FILE, 557) \
    X(TXT_MSG_HOST_TAG_FILE_MISSING, 415) \
    /* a tag file import while the tag editor was closed and could not be started again */ \
    X(TXT_MSG_TAG_IMPORT_WITHOUT_EDITOR, 41391) \
    X(TXT_MSG_HOST_RESET_TAG_FILES, 5130) \
    /* the trigger-condition page: a condition too involved for the condition editor */ \
    X(TXT_MSG_CONDITION_TOO_INVOLVED, 342) \
    /* the message display pages, the message language dialog and the graph label page */ \
    X(TXT_MSG_WORD_COUNT_RANGE, 157) \
    X(TXT_MSG_VARIABLE_ADDRESS_INVALID, 497) \
    X(TXT_MSG_BIT_ADDRESS_CLEARS_OPTION, 456) \
    X(TXT_MSG_LANGUAGE_COUNT_RANGE, 591) \
    X(TXT_MSG_LANGUAGE_NAME_EMPTY, 5086) \
    X(TXT_MSG_LANGUAGES_REMOVED, 5092) \
    /* the script editor (4513: %d the line limit; 4508: %d the number; 5073: %s the file; 4519 a failed
       export: %s the file) and the script browser (25077 to 25092 the used-in texts with %s the base
       and popup screen lists; 296: %d the number) */ \
    X(TXT_MSG_SCRIPT_TOO_MANY_LINES, 4513) \
    X(TXT_MSG_SCRIPT_CHECK_PASSED, 301) \
    X(TXT_MSG_SCRIPT_CHECK_FAILED_HIDDEN, 385) \
    X(TXT_MSG_SCRIPT_CHECK_FAILED_CLOSE, 302) \
    X(TXT_MSG_SCRIPT_NUMBER_IN_LIST, 4508) \
    X(TXT_MSG_SCRIPT_HOST_ADDRESS_KIND, 554) \
    X(TXT_MSG_SCRIPT_IMPORT_FAILED, 4509) \
    X(TXT_MSG_SCRIPT_FILE_EXISTS, 5073) \
    X(TXT_MSG_SCRIPT_EXPORT_FAILED, 4519) \
    X(TXT_MSG_SCRIPT_USED_NOWHERE, 25077) \
    X(TXT_MSG_SCRIPT_USED_BASE_POPUP, 25078) \
    X(TXT_MSG_SCRIPT_USED_BASE, 25079) \
    X(TXT_MSG_SCRIPT_USED_POPUP, 25080) \
    X(TXT_MSG_SCRIPT_USED_BASE_POPUP_6_8, 25081) \
    X(TXT_MSG_SCRIPT_USED_BASE_6_8, 25082) \
    X(TXT_MSG_SCRIPT_USED_POPUP_6_8, 25083) \
    X(TXT_MSG_SCRIPT_USED_BASE_POPUP_6, 25084) \
    X(TXT_MSG_SCRIPT_USED_BASE_6, 25085) \
    X(TXT_MSG_SCRIPT_USED_POPUP_6, 25086) \
    X(TXT_MSG_SCRIPT_USED_BASE_POPUP_8, 25087) \
    X(TXT_MSG_SCRIPT_USED_BASE_8, 25088) \
    X(TXT_MSG_SCRIPT_USED_POPUP_8, 25089) \
    X(TXT_MSG_SCRIPT_USED_8, 25090) \
    X(TXT_MSG_SCRIPT_USED_6, 25091) \
    X(TXT_MSG_SCRIPT_USED_6_8, 25092) \
    X(TXT_MSG_SCRIPT_DELETE_TITLE, 294) \
    X(TXT_MSG_SCRIPT_DELETE_QUESTION, 295) \
    X(TXT_MSG_SCRIPT_IN_USE, 296) \
    X(TXT_MSG_SCRIPT_DELETE_UNUSED, 399) \
    /* the script compiler's refusal of a bracket without its partner or an empty one */ \
    X(TXT_MSG_SCRIPT_BRACKET_FAULT, 4520) \
    /* the script compiler's refusals of a text that breaks the language's grammar */ \
    X(TXT_MSG_SCRIPT_UNEXPECTED, 4521) \
    X(TXT_MSG_SCRIPT_MISSING, 4522) \
    X(TXT_MSG_SCRIPT_BAD_NUMBER, 4523) \
    X(TXT_MSG_SCRIPT_UNKNOWN_FUNCTION, 4524) \
    X(TXT_MSG_SCRIPT_PARAMETER_COUNT, 4525) \
    X(TXT_MSG_SCRIPT_NOT_ASSIGNABLE, 4526) \
    X(TXT_MSG_SCRIPT_BREAK_OUTSIDE, 4527) \
    X(TXT_MSG_SCRIPT_MISSING_AT_END, 4528) \
    X(TXT_MSG_SCRIPT_INCOMPLETE, 4529) \
    /* the alarm log display pages */ \
    X(TXT_MSG_ALOG_DISPLAY_NUMBER_RANGE, 5013) \
    X(TXT_MSG_ALOG_SNAP_LAYOUT, 447) \
    X(TXT_MSG_ALOG_ROW_HEIGHT_RANGE, 5103) \
    X(TXT_MSG_ALOG_LINE_COUNT_RANGE, 5104) \
    X(TXT_MSG_ALOG_POPUP_X_STEP, 71) \
    X(TXT_MSG_ALOG_POPUP_Y_STEP, 73) \
    X(TXT_MSG_ALOG_NUMBER_RANGE, 5002) \
    X(TXT_MSG_ALOG_LIST_EMPTY, 5004) \
    X(TXT_MSG_ALOG_LIST_TOO_LONG, 5007) \
    X(TXT_MSG_ALOG_LIST_BAD_CHARACTER, 5010) \
    X(TXT_MSG_ALOG_PLACE_X, 273) \
    X(TXT_MSG_ALOG_PLACE_Y, 274) \
    X(TXT_MSG_ALOG_PLACE_HEIGHT, 276) \
    X(TXT_MSG_ALOG_PLACE_WIDTH, 275) \
    /* the memory allocation: the log memory overfull, the link areas too small for their used
       addresses, and a project that did not take the new allocation */ \
    X(TXT_MSG_LOG_MEMORY_FULL, 489) \
    X(TXT_MSG_LOG_SAMPLES_CUT, 41275) \
    X(TXT_MSG_LK_AREA_IN_USE, 586) \
    X(TXT_MSG_LKR_AREA_IN_USE, 587) \
    X(TXT_MSG_ALLOCATION_NOT_TAKEN, 5190) \
    X(TXT_MSG_DATA_MEMORY_FULL, 474) \
    /* the trend chart channels: no samples for channels that are on, too many words a sample */ \
    X(TXT_MSG_TREND_NO_SAMPLES, 503) \
    X(TXT_MSG_TREND_TOO_MANY_WORDS, 5108) \
    /* the message box with own button texts: Yes, No and Cancel */ \
    X(TXT_MSG_BUTTON_YES, 5132) \
    X(TXT_MSG_BUTTON_NO, 5133) \
    X(TXT_MSG_BUTTON_CANCEL, 5134) \
    /* the message import: a record that breaks its layout's rule */ \
    X(TXT_MSG_IMPORT_FORMAT_ERROR, 54) \
    /* the timer page: the timer number outside 0 to 31, a time outside 1 to 65535 seconds; the format \
       options' tab size outside 1 to 20; the drive dialog: no drive list, an empty folder name, a folder \
       name of other characters than letters and digits */ \
    X(TXT_MSG_TIMER_NUMBER_RANGE, 167) \
    X(TXT_MSG_TIMER_TIME_RANGE, 345) \
    X(TXT_MSG_TAB_SIZE_RANGE, 350) \
    X(TXT_MSG_DRIVE_LIST_FAILED, 5) \
    X(TXT_MSG_FOLDER_NAME_EMPTY, 5074) \
    X(TXT_MSG_FOLDER_NAME_INVALID, 5066) \
    /* the meter's range boundaries */ \
    X(TXT_MSG_RANGE_BOUNDARY_INVALID, 282) \
    X(TXT_MSG_PICVIEW_FIRST_SLOT_EMPTY, 171) \
    X(TXT_MSG_MSGSWITCH_TEXT_EMPTY, 67) \
    X(TXT_MSG_MSGSWITCH_FIRST_ROW_EMPTY, 159) \
    X(TXT_MSG_MSGSWITCH_TEXT_TOO_LONG, 5030) \
    X(TXT_MSG_VIDEOGEN_ENTRY_RANGE, 25076) \
    /* the data settings dialog, its pages and the user communication command dialog */ \
    X(TXT_MSG_VALUE_RANGE, 81) \
    X(TXT_MSG_DATA_TEXT_INVALID, 149) \
    X(TXT_MSG_KEY_DUPLICATE, 376) \
    X(TXT_MSG_COMMAND_TOO_LONG, 377) \
    X(TXT_MSG_CHECK_CODE_FIRST, 378) \
    X(TXT_MSG_INTERVAL_VALUE_TOO_BIG, 379) \
    X(TXT_MSG_VARIABLE_LENGTH_DELIMITER, 380) \
    X(TXT_MSG_COMMAND_EMPTY, 393) \
    X(TXT_MSG_FORMAT_NAME_4, 395) \
    X(TXT_MSG_BYTE_COUNT_IN_MODE_0, 400) \
    X(TXT_MSG_DEVICE_DATA_MODE, 401) \
    X(TXT_MSG_RECEIVE_COMMAND_TOO_LONG, 471) \
    X(TXT_MSG_DATA_RECORD_INVALID, 5901) \
    /* the screen properties sheet: an open screen with unsaved changes may not change its number ("%s" \
       the screen's number, name and kind); an overlay row naming no other base screen, or one twice */ \
    X(TXT_MSG_SCREEN_UNSAVED_RENUMBER, 5081) \
    X(TXT_MSG_OVERLAY_SCREEN_INVALID, 131) \
    /* the number entry dialog: an empty number or one outside 0 to 999 */ \
    X(TXT_MSG_NUMBER_ENTRY_RANGE, 5106) \
    /* the print-out settings sheet: a copies count or scale outside its range ("%d" twice), the printers \
       that cannot be listed, and the printer status texts (one status bit each, 114 for none or several) */ \
    X(TXT_MSG_PRINT_VALUE_RANGE, 81) \
    X(TXT_MSG_PRINTERS_NOT_LISTED, 90) \
    X(TXT_MSG_PRINTER_PAUSED, 91) \
    X(TXT_MSG_PRINTER_ERROR, 95) \
    X(TXT_MSG_PRINTER_PENDING_DELETION, 92) \
    X(TXT_MSG_PRINTER_PAPER_JAM, 105) \
    X(TXT_MSG_PRINTER_PAPER_OUT, 106) \
    X(TXT_MSG_PRINTER_MANUAL_FEED, 98) \
    X(TXT_MSG_PRINTER_PAPER_PROBLEM, 107) \
    X(TXT_MSG_PRINTER_OFFLINE, 101) \
    X(TXT_MSG_PRINTER_IO_ACTIVE, 97) \
    X(TXT_MSG_PRINTER_BUSY, 93) \
    X(TXT_MSG_PRINTER_PRINTING, 108) \
    X(TXT_MSG_PRINTER_OUTPUT_BIN_FULL, 103) \
    X(TXT_MSG_PRINTER_NOT_AVAILABLE, 100) \
    X(TXT_MSG_PRINTER_WAITING, 112) \
    X(TXT_MSG_PRINTER_PROCESSING, 109) \
    X(TXT_MSG_PRINTER_INITIALIZING, 96) \
    X(TXT_MSG_PRINTER_WARMING_UP, 113) \
    X(TXT_MSG_PRINTER_TONER_LOW, 110) \
    X(TXT_MSG_PRINTER_NO_TONER, 99) \
    X(TXT_MSG_PRINTER_PAGE_PUNT, 104) \
    X(TXT_MSG_PRINTER_USER_INTERVENTION, 111) \
    X(TXT_MSG_PRINTER_OUT_OF_MEMORY, 102) \
    X(TXT_MSG_PRINTER_DOOR_OPEN, 94) \
    X(TXT_MSG_PRINTER_READY, 114) \
    /* the figure dialogs: a width or height below 1, a corner radius too large or outside 1 to 200 */ \
    X(TXT_MSG_FIGURE_SIZE_BELOW_ONE, 303) \
    X(TXT_MSG_CORNER_RADIUS_TOO_LARGE, 341) \
    /* the alarm list display's Format, List and Options pages: the row height's multiple and dots, \
       the number of words, the first message number, the popup position (454, 455: %d, %d the range) and \
       the question for a missing base screen; 5006 is the serializer's text of a word count above 64 */ \
    X(TXT_MSG_ALARM_LIST_WORD_COUNT_RANGE, 5006) \
    X(TXT_MSG_ALARM_LIST_FIRST_MESSAGE_RANGE, 5005) \
    X(TXT_MSG_ALARM_LIST_POPUP_X_RANGE, 454) \
    X(TXT_MSG_ALARM_LIST_POPUP_Y_RANGE, 455) \
    X(TXT_MSG_ALARM_LIST_CREATE_BASE_SCREEN, 5008) \
    /* the alarm batch entry's start numbers outside their ranges (the text of TXT_MSG_COUNT_RANGE_1_64) */ \
    X(TXT_MSG_ALARM_START_NUMBER_RANGE, 168) \
    /* the pie chart's General page: no channel in the first row */ \
    X(TXT_MSG_PIE_FIRST_CHANNEL_MISSING, 165) \
    /* the picture library names dialog: a library whose pictures are not all deletable */ \
    X(TXT_MSG_PICLIB_PICTURES_NOT_DELETABLE, 38) \
    /* the operation log settings page: group A's number above the log size (question), group B's \
       number outside 0 to 100, the log on without an operation kind, group A's number outside 1 to \
       4310; the memory-card output page's file name with a forbidden character; the column-title \
       dialog's message number outside 1 to 32000 (the text of the serializer's number range) */ \
    X(TXT_MSG_OPLOG_NUMBER_ABOVE_LOG_SIZE, 492) \
    X(TXT_MSG_OPLOG_B_NUMBER_RANGE, 493) \
    X(TXT_MSG_OPLOG_NO_OPERATION_KIND, 495) \
    X(TXT_MSG_OPLOG_A_NUMBER_RANGE, 496) \
    X(TXT_MSG_OPLOG_FILE_NAME_CHARACTER, 532) \
    X(TXT_MSG_OPLOG_MESSAGE_NUMBER_RANGE, 25044) \
    /* the trend chart's pages: the first count outside its range, the second above the first, dropping \
       the date and time cursor page, a pen's item outside 1 to 128, pens of one- and two-word channels */ \
    X(TXT_MSG_TREND_FIRST_COUNT_RANGE, 5032) \
    X(TXT_MSG_TREND_SECOND_ABOVE_FIRST, 5033) \
    X(TXT_MSG_TREND_OLDER_MINIMUM_INVALID, 277) \
    X(TXT_MSG_TREND_OLDER_MAXIMUM_INVALID, 278) \
    /* the older builds' picture browser: delete a picture (its name), in use (after the name), replace one */ \
    X(TXT_MSG_OLDER_PICBROWSER_DELETE_QUESTION, 216) \
    X(TXT_MSG_OLDER_PICBROWSER_IN_USE, 217) \
    X(TXT_MSG_OLDER_PICBROWSER_REPLACE, 222) \
    X(TXT_MSG_TREND_DROP_CURSOR_PAGE, 25069) \
    X(TXT_MSG_TREND_ITEM_RANGE, 488) \
    X(TXT_MSG_TREND_VALUE_SIZES_DIFFER, 555) \
    X(TXT_MSG_TREND_CHANNEL_RANGE, 162) /* the text of TXT_MSG_OBJLIST_TREND_COUNT_RANGE */ \
    /* the Scale page: main and sub-divisions outside 1 to 20 */ \
    X(TXT_MSG_SCALE_MAIN_DIVISIONS_RANGE, 280) \
    X(TXT_MSG_SCALE_SUB_DIVISIONS_RANGE, 281) \
    /* the project settings sheet's host port extension page (an empty value, a text over its limit: %d \
       the limit; a refused text and a number outside its bounds have the texts of 5076 and 5075), \
       expansion module page (the script number and the value, %d, %d the range; a missing script has the \
       text of 298; a script that cannot run), USB memory page (its values have the texts of 44 to 46, \
       %d, %d the range) and web server page (the value, %d, %d the range; the port of the host port \
       extension; a port the panel keeps) */ \
    X(TXT_MSG_EXTENSION_VALUE_EMPTY, 5079) \
    X(TXT_MSG_EXTENSION_TEXT_TOO_LONG, 5077) \
    X(TXT_MSG_EXTENSION_TEXT_REFUSED, 5076) \
    X(TXT_MSG_EXTENSION_NUMBER_RANGE, 5075) \
    X(TXT_MSG_EXPANSION_SCRIPT_RANGE, 551) \
    X(TXT_MSG_EXPANSION_VALUE_RANGE, 552) \
    X(TXT_MSG_EXPANSION_SCRIPT_MISSING, 298) \
    X(TXT_MSG_EXPANSION_SCRIPT_REFUSED, 553) \
    X(TXT_MSG_USB_VALUE1_RANGE, 44) \
    X(TXT_MSG_USB_VALUE2_RANGE, 45) \
    X(TXT_MSG_USB_VALUE3_RANGE, 46) \
    X(TXT_MSG_WEB_VALUE_RANGE, 547) \
    X(TXT_MSG_WEB_PORT_OF_EXTENSION, 549) \
    X(TXT_MSG_WEB_PORT_RESERVED, 550) \
    /* the user communication page and the user protocol dialogs: a protocol given twice, a used \
       interface without protocol, a name that is no file path or no file name, an unreadable protocol file; \
       the memory card page without an option */ \
    X(TXT_MSG_UCOMM_DUPLICATE_PROTOCOL, 384) \
    X(TXT_MSG_UCOMM_PROTOCOL_MISSING, 390) \
    X(TXT_MSG_UCOMM_PROTOCOL_MISSING_AT, 41300) /* "%s %s": the port and the interface it is used for */ \
    X(TXT_MSG_UCOMM_NAME_NOT_A_PATH, 381) \
    X(TXT_MSG_UCOMM_NAME_INVALID, 353) \
    X(TXT_MSG_UCOMM_FILE_UNREADABLE, 387) \
    X(TXT_MSG_UCOMM_PROTOCOL_VALUE_RANGE, 81) \
    X(TXT_MSG_CARD_NO_OPTION, 5097) \
    /* the operation log settings page: group A's number above the log size (question), group B's \
       number outside 0 to 100, the log on without an operation kind, group A's number outside 1 to \
       4310; the memory-card output page's file name with a forbidden character; the column-title \
       dialog's message number outside 1 to 32000 (the text of the serializer's number range) */ \
    /* the user settings: the auto-save folder is the project file's, or none was chosen; the zoom \
       dialog's range */ \
    X(TXT_MSG_AUTOSAVE_FOLDER_IS_PROJECT_FOLDER, 148) \
    X(TXT_MSG_AUTOSAVE_FOLDER_NEEDED, 41222) \
    X(TXT_MSG_ZOOM_PERCENT_RANGE, 416) \
    /* the operator account sheets: no account, no administrator, a name or password of the wrong form, \
       a number taken or out of range, a name taken, the time out of range, the groups' descriptions */ \
    X(TXT_MSG_NO_ACCOUNT, 429) \
    X(TXT_MSG_NO_ADMINISTRATOR_ACCOUNT, 430) \
    X(TXT_MSG_ACCOUNT_NAME_FORM, 432) \
    X(TXT_MSG_PASSWORD_FORM, 421) \
    X(TXT_MSG_ACCOUNT_NUMBER_TAKEN, 431) \
    X(TXT_MSG_ACCOUNT_NAME_TAKEN, 433) \
    X(TXT_MSG_ACCOUNT_LEVEL_USED, 41221) \
    X(TXT_MSG_ACCOUNT_NUMBER_RANGE, 5075) /* the text of TXT_MSG_KEY_PORT_RANGE */ \
    X(TXT_MSG_LOGOUT_TIME_RANGE, 5110) \
    X(TXT_MSG_GROUP_ADMINISTRATORS_DESCRIPTION, 423) \
    X(TXT_MSG_GROUP_MAINTENANCE_DESCRIPTION, 424) \
    X(TXT_MSG_GROUP_OPERATORS_DESCRIPTION, 425) \
    X(TXT_MSG_GROUP_OWN_DESCRIPTION, 426) \
    /* the target-address list: a malformed address, a duplicate, too many targets */ \
    X(TXT_MSG_WSU_ADDRESS_INCOMPLETE, 284) \
    X(TXT_MSG_WSU_DUPLICATE_ADDRESS, 287) \
    X(TXT_MSG_WSU_TOO_MANY_TARGETS, 289) \
    /* the picture library names dialog: a library whose pictures are not all deletable */ \
    /* the trend chart's pages: the first count outside its range, the second above the first, dropping \
       the date and time cursor page, a pen's item outside 1 to 128, pens of one- and two-word channels */ \
    /* the Scale page: main and sub-divisions outside 1 to 20 */ \
    /* the device browser's close question: pending address changes, and the same after a replacement */ \
    X(TXT_MSG_BROWSER_APPLY_CHANGES, 187) \
    X(TXT_MSG_BROWSER_APPLY_AFTER_REPLACEMENT, 245) \
    /* the recipe data settings: a file or card folder name a memory card refuses, a failed export */ \
    X(TXT_MSG_RECIPE_BLOCK_COUNT_RANGE, 48) \
    X(TXT_MSG_RECIPE_ADDRESS_EMPTY, 122) \
    X(TXT_MSG_RECIPE_BLOCKS_DROPPED, 40941) /* "%s": the numbers of the blocks left out that hold recipes */ \
    X(TXT_MSG_RECIPE_CARD_NOT_READY, 12) \
    X(TXT_MSG_RECIPE_FOLDER_FAILED, 5074) \
    X(TXT_MSG_RECIPE_FILE_EXISTS, 5073) \
    X(TXT_MSG_RECIPE_EXPORT_FAILED, 25981) \
    X(TXT_MSG_RECIPE_CARD_NAME_REFUSED, 25982) \
    X(TXT_MSG_RECIPE_COUNT_8192, 5068) \
    X(TXT_MSG_RECIPE_COUNT_4096, 5069) \
    X(TXT_MSG_RECIPE_VALUE_REFUSED, 5071) \
    X(TXT_MSG_RECIPE_CSV_REFUSED, 5072) \
    X(TXT_MSG_RECIPE_FILE_NAME_CHARACTER, 532) /* the text of TXT_MSG_KEY_NAME_FORBIDDEN_CHARACTER */ \
    X(TXT_MSG_RECIPE_CHANNEL_OUTSIDE, 25983) \
    /* the address change dialog: an invalid address, the count and offset outside their ranges (%d, %d), \
       a last address below the first, the question's caption (the text of 186) and question (six %s), \
       the completion, the completion when nothing moved, an unused address (%s), a shift step that \
       fails */ \
    X(TXT_MSG_ACH_INVALID_ADDRESS, 191) /* the text of TXT_MSG_SER_SUBHOST_ADDRESS_INVALID */ \
    X(TXT_MSG_ACH_COUNT_RANGE, 388) \
    X(TXT_MSG_ACH_OFFSET_RANGE, 192) \
    X(TXT_MSG_ACH_LAST_BELOW_FIRST, 461) \
    X(TXT_MSG_ACH_QUESTION_CAPTION, 186) \
    X(TXT_MSG_ACH_QUESTION, 506) \
    X(TXT_MSG_ACH_DONE, 507) \
    X(TXT_MSG_ACH_NOTHING_CHANGED, 41251) \
    X(TXT_MSG_ACH_ADDRESS_UNUSED, 508) \
    X(TXT_MSG_ACH_STEP_FAILED, 247) \
    /* the alarm-log settings: the count ("%d" "%d": 6 and 500), the popup number, the memory size, a \
       continuous output without an event kind (and the printing page's options); forbidden folder bytes */ \
    X(TXT_MSG_ALARM_LOG_COUNT_RANGE, 5017) \
    X(TXT_MSG_ALARM_LOG_POPUP_NUMBER_RANGE, 5018) \
    X(TXT_MSG_ALARM_LOG_ALLOCATED_SIZE, 279) \
    X(TXT_MSG_ALARM_LOG_EVENT_MISSING, 5067) \
    X(TXT_MSG_CARD_FOLDER_NAME_CHARACTER, 532) \
    /* the alarm channel page: the channel count, a message number, a second number */ \
    X(TXT_MSG_ALARM_CHANNEL_COUNT_RANGE, 5115) \
    X(TXT_MSG_OLDER_ALARM_CHANNEL_COUNT_RANGE, 5100) \
    X(TXT_MSG_ALARM_CHANNEL_MESSAGE_RANGE, 25044) \
    X(TXT_MSG_ALARM_CHANNEL_EXTRA_RANGE, 150) \
    /* the individual device log pages: the period (%d, %d), the copy count, last and first item numbers, \
       a copy without a range, a first item above the last, the item count; the entry dialog's number and \
       its groups */ \
    X(TXT_MSG_DEVLOG_PERIOD_RANGE, 59) \
    X(TXT_MSG_DEVLOG_COPY_COUNT_RANGE, 498) \
    X(TXT_MSG_DEVLOG_COPY_LAST_RANGE, 499) \
    X(TXT_MSG_DEVLOG_COPY_FIRST_RANGE, 500) \
    X(TXT_MSG_DEVLOG_COPY_NO_RANGE, 501) \
    X(TXT_MSG_DEVLOG_COPY_FIRST_ABOVE_LAST, 502) \
    X(TXT_MSG_DEVLOG_ITEM_COUNT_RANGE, 5107) \
    X(TXT_MSG_LOGENTRY_NUMBER_RANGE, 40096) \
    X(TXT_MSG_LOGENTRY_NO_GROUP, 40089) \
    /* the movie list's import: the failing line (%d) before its fault, a line off the card's drive; the \
       recording page's four numbers outside their ranges */ \
    X(TXT_MSG_MOVIE_LINE_PREFIX, 569) \
    X(TXT_MSG_MOVIE_LINE_NOT_ON_CARD, 570) \
    X(TXT_MSG_RECORD_VALUE_1_RANGE, 559) \
    X(TXT_MSG_RECORD_VALUE_2_RANGE, 560) \
    X(TXT_MSG_RECORD_VALUE_3_RANGE, 561) \
    X(TXT_MSG_RECORD_VALUE_4_RANGE, 562) \
    /* the movie list file that cannot be read or written (%s the path) */ \
    X(TXT_MSG_MOVIE_LIST_READ_FAILED, 25985) \
    X(TXT_MSG_MOVIE_LIST_WRITE_FAILED, 25986) \
    /* the slave selection behind a master address: a station number outside 1 to 15, a port outside \
       0 to 65535 */ \
    X(TXT_MSG_WSU_SLAVE_NUMBER_RANGE, 5084) \
    X(TXT_MSG_WSU_PORT_RANGE, 469) \
    /* the device browser's usage list: its column titles, the register and delete commands' refusals and \
       questions (213 with the address, %s), an imported address without area, the replacement's \
       question (two %s: the old and the new address) */ \
    X(TXT_MSG_USAGE_COLUMN_ADDRESS, 188) \
    X(TXT_MSG_USAGE_COLUMN_KIND, 189) \
    X(TXT_MSG_USAGE_COLUMN_COMMENT, 190) \
    X(TXT_MSG_BROWSER_ALREADY_REGISTERED, 172) \
    X(TXT_MSG_BROWSER_DELETE_QUESTION, 213) \
    X(TXT_MSG_BROWSER_NOT_REGISTERED, 185) \
    X(TXT_MSG_BROWSER_IN_USE, 183) \
    X(TXT_MSG_BROWSER_DELETE_UNUSED, 214) \
    X(TXT_MSG_BROWSER_IMPORT_NO_AREA, 220) \
    X(TXT_MSG_BROWSER_MOVE_USES, 246) \
    /* the register monitor's list-file name dialog: a refused name, the overwrite question's end (after \
       the path), no project folder, and the folder (%s), the file (%s) not written or not renamed */ \
    X(TXT_MSG_REGMON_NAME_INVALID, 351) \
    X(TXT_MSG_REGMON_OVERWRITE, 63) /* the text of TXT_MSG_TB_IMPORT_REPLACE_END */ \
    X(TXT_MSG_REGMON_NO_PROJECT_FOLDER, 25961) \
    X(TXT_MSG_REGMON_FOLDER_FAILED, 25962) \
    X(TXT_MSG_REGMON_NOT_WRITTEN, 25963) \
    X(TXT_MSG_REGMON_NOT_RENAMED, 25964) \
    /* the address import: a refused extension (without, with the extended file kinds), a file not read */ \
    X(TXT_MSG_AIMP_EXTENSION, 444) \
    X(TXT_MSG_AIMP_EXTENSION_EXTENDED, 193) \
    X(TXT_MSG_AIMP_NOT_READ, 307) \
    /* the download dialogs: refused downloads, the memory refusal (%u the minimum, %u the free memory), \
       the recipe question */ \
    X(TXT_MSG_DL_ETHERNET_REFUSED, 291) \
    X(TXT_MSG_DL_SLAVE_REFUSED, 5094) /* the text of TXT_MSG_TB_IMPORT_ROWS_SKIPPED */ \
    X(TXT_MSG_DLO_MEMORY_SHORT, 5062) /* the text of TXT_MSG_LIMIT_3_EXCEEDED */ \
    X(TXT_MSG_DLO_RECIPE_QUESTION, 285) \
    /* the device browser's picks: an address not accepted, an index outside its tag's size, a bit or a \
       word required, a member bit outside its type, the manual point text and its bit number */ \
    X(TXT_MSG_BROWSER_ADDRESS_NOT_ACCEPTED, 178) \
    X(TXT_MSG_BROWSER_INDEX_OUT_OF_RANGE, 575) \
    X(TXT_MSG_BROWSER_BIT_REQUIRED, 577) \
    X(TXT_MSG_BROWSER_WORD_REQUIRED, 578) \
    X(TXT_MSG_BROWSER_MEMBER_BIT_INVALID, 590) \
    X(TXT_MSG_BROWSER_MANUAL_POINT_INVALID, 40505) \
    X(TXT_MSG_BROWSER_MANUAL_BIT_INVALID, 40506) \
    /* a user communication command's address on a device other than the panel's own memory */ \
    X(TXT_MSG_UCMD_PANEL_MEMORY_ONLY, 40541) \
    /* a popup screen's width or height off the older panels' grid of 20 */ \
    X(TXT_MSG_POPUP_SIZE_OFF_GRID, 5027) \

#define VQ_TEXTS3(X) \
    X(TXT3_FILE_NOT_TRANSFERRED, 108) \
    X(TXT3_PANEL_REFUSES_FILE, 139) \
    /* the string list's heading */ \
    X(TXT3_STRING_LIST_HEADING, 143)
// clang-format on

#define VQ_TEXT_NUMBER_ENUM(name, number) name = number,
enum UiTextNumber
{
    VQ_UI_TEXTS(VQ_TEXT_NUMBER_ENUM)
};
enum MessageTextNumber
{
    VQ_MESSAGE_TEXTS(VQ_TEXT_NUMBER_ENUM)
};
enum Text3Number
{
    VQ_TEXTS3(VQ_TEXT_NUMBER_ENUM)
};
#undef VQ_TEXT_NUMBER_ENUM
