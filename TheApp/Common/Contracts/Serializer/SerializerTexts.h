// The text numbers of the serializer's object CSV sheets: the labels before every value and the
// texts of coded values (user-interface texts), and the import errors (message texts). The sheets
// compare labels and value texts exactly, so every text here is distinct.
#pragma once

// clang-format off
#define VQ_SERIALIZER_UI_TEXTS(X) \
    /* label of a figure's kind */ \
    /* the name of user group 0 in the binary project file */ \
    X(TXT_UI_SER_FIRST_GROUP_NAME, 7) \
    X(TXT_UI_SER_LABEL_FIGURE_KIND, 20041) \
    X(TXT_UI_SER_LABEL_FIGURE_KIND_AGAIN, 20059) \
    /* the figure kinds, and the labels of the rows of lines and pictures */ \
    X(TXT_UI_SER_KIND_LINE, 20042) \
    X(TXT_UI_SER_KIND_ELLIPSE, 20046) \
    X(TXT_UI_SER_KIND_ARC, 20047) \
    X(TXT_UI_SER_KIND_TRIANGLE, 20049) \
    X(TXT_UI_SER_KIND_DIAMOND, 20050) \
    X(TXT_UI_SER_KIND_PENTAGON, 20051) \
    X(TXT_UI_SER_KIND_HEXAGON, 20052) \
    X(TXT_UI_SER_KIND_OCTAGON, 20053) \
    X(TXT_UI_SER_KIND_PAINT, 20054) \
    X(TXT_UI_SER_KIND_PICTURE, 20055) \
    X(TXT_UI_SER_KIND_POLYLINE, 20043) \
    X(TXT_UI_SER_KIND_POLYGON, 20044) \
    X(TXT_UI_SER_KIND_RECTANGLE, 20045) \
    X(TXT_UI_SER_KIND_PIE, 20048) \
    X(TXT_UI_SER_KIND_TEXT, 20056) \
    /* the text figure's row: its text, background and shadow colours */ \
    X(TXT_UI_SER_LABEL_FIGURE_TEXT, 20128) \
    X(TXT_UI_SER_LABEL_TEXT_BACKGROUND, 20104) \
    X(TXT_UI_SER_LABEL_TEXT_SHADOW, 20140) \
    X(TXT_UI_SER_LABEL_START_POINT, 20095) \
    X(TXT_UI_SER_LABEL_END_POINT, 20096) \
    X(TXT_UI_SER_LABEL_PICTURE_NAME, 20113) \
    X(TXT_UI_SER_LABEL_LINE_WIDTH, 20097) \
    X(TXT_UI_SER_LABEL_LINE_STYLE, 20098) \
    X(TXT_UI_SER_LABEL_COLOUR, 20099) \
    X(TXT_UI_SER_LABEL_POSITION, 20100) \
    X(TXT_UI_SER_LABEL_SIZE, 20101) \
    X(TXT_UI_SER_LABEL_FIGURE_COLOUR, 20102) \
    X(TXT_UI_SER_LABEL_FIGURE_SECOND_COLOUR, 20103) \
    X(TXT_UI_SER_LABEL_FIGURE_PATTERN, 20105) \
    X(TXT_UI_SER_LABEL_SECOND_COLOUR, 20136) \
    X(TXT_UI_SER_LABEL_FONT_FACE, 20283) \
    X(TXT_UI_SER_LABEL_CHARSET, 20284) \
    /* the part blocks: identity, one colour, the addresses of fixed labels */ \
    X(TXT_UI_SER_LABEL_OBJECT_NAME, 20012) \
    X(TXT_UI_SER_LABEL_OBJECT_KIND, 20013) \
    X(TXT_UI_SER_LABEL_PART_COLOUR, 20119) \
    X(TXT_UI_SER_LABEL_ADDRESS_7, 20060) \
    X(TXT_UI_SER_LABEL_ADDRESS_10, 20080) \
    X(TXT_UI_SER_LABEL_ADDRESS_11, 20069) \
    X(TXT_UI_SER_LABEL_ADDRESS_12, 20090) \
    X(TXT_UI_SER_LABEL_ADDRESS_13, 20063) \
    X(TXT_UI_SER_LABEL_ADDRESS_17, 20281) \
    X(TXT_UI_SER_LABEL_SHOWN_ADDRESS, 20067) \
    X(TXT_UI_SER_LABEL_INPUT_SECOND_ADDRESS, 20269) \
    X(TXT_UI_SER_LABEL_DISPLAY_SECOND_ADDRESS, 20270) \
    /* the two limits */ \
    X(TXT_UI_SER_LABEL_FIRST_LIMIT, 20079) \
    X(TXT_UI_SER_LABEL_SECOND_LIMIT, 20078) \
    /* the second colour set of a part */ \
    X(TXT_UI_SER_LABEL_DESIGN, 20106) \
    X(TXT_UI_SER_LABEL_FIRST_COLOUR_1, 20107) \
    X(TXT_UI_SER_LABEL_FIRST_COLOUR_2, 20108) \
    X(TXT_UI_SER_LABEL_FIRST_PATTERN, 20109) \
    X(TXT_UI_SER_LABEL_SECOND_COLOUR_1, 20110) \
    X(TXT_UI_SER_LABEL_SECOND_COLOUR_2, 20111) \
    X(TXT_UI_SER_LABEL_SECOND_PATTERN, 20112) \
    X(TXT_UI_SER_DESIGN_TYPE_LIBRARY, 20202) \
    X(TXT_UI_SER_DESIGN_TYPE_PICTURES, 20203) \
    X(TXT_UI_SER_LABEL_FIRST_LABEL, 20129) \
    X(TXT_UI_SER_LABEL_SECOND_LABEL, 20141) \
    X(TXT_UI_SER_LABEL_FONT_LIST, 20126) \
    X(TXT_UI_SER_LABEL_FIRST_SET_COLOUR_1, 20221) \
    X(TXT_UI_SER_LABEL_FIRST_SET_COLOUR_2, 20115) \
    X(TXT_UI_SER_LABEL_FIRST_SET_PATTERN, 20116) \
    X(TXT_UI_SER_LABEL_SECOND_SET_COLOUR_1, 20118) \
    X(TXT_UI_SER_LABEL_SECOND_SET_COLOUR_2, 20117) \
    X(TXT_UI_SER_LABEL_SECOND_SET_PATTERN, 20121) \
    /* the condition blocks: labels and the condition types by editor type */ \
    X(TXT_UI_SER_LABEL_CONDITION_TYPE, 20073) \
    X(TXT_UI_SER_LABEL_CONDITION, 20077) \
    /* the screen change of the go-to-screen parts, the rows of a multi-object part's items */ \
    /* the screen number: a screen text table's first row and the target of a screen change */ \
    X(TXT_UI_SER_LABEL_SCREEN_NUMBER, 20008) \
    X(TXT_UI_SER_LABEL_POPUP_X, 20319) \
    X(TXT_UI_SER_LABEL_POPUP_Y, 20320) \
    X(TXT_UI_SER_LABEL_ITEM_NAME, 5450) \
    X(TXT_UI_SER_LABEL_ITEM_KIND, 5449) \
    /* the kind texts of the object sheets' word and video parts */ \
    X(TXT_UI_SER_KIND_WORD_BUTTON, 20015) \
    X(TXT_UI_SER_KIND_WORD_COMMAND, 20036) \
    X(TXT_UI_SER_KIND_VIDEO_DISPLAY, 20418) \
    /* the word operations: operand, written values, extra addresses */ \
    X(TXT_UI_SER_LABEL_OPERAND_ADDRESS, 20081) \
    X(TXT_UI_SER_LABEL_WRITE_VALUE, 20086) \
    X(TXT_UI_SER_LABEL_SECOND_VALUE, 20164) \
    X(TXT_UI_SER_LABEL_FIRST_EXTRA_ADDRESS, 20093) \
    X(TXT_UI_SER_LABEL_SECOND_EXTRA_ADDRESS, 20094) \
    /* the operation parts: their kind names, the script number and the timer's time */ \
    X(TXT_UI_SER_KIND_PRINT_BUTTON, 20017) \
    X(TXT_UI_SER_KIND_PRINT_COMMAND, 20038) \
    X(TXT_UI_SER_KIND_SCRIPT_COMMAND, 20039) \
    X(TXT_UI_SER_KIND_TIMER, 20040) \
    X(TXT_UI_SER_KIND_SCRIPT_BUTTON, 20403) \
    X(TXT_UI_SER_LABEL_SCRIPT_NUMBER, 20071) \
    X(TXT_UI_SER_LABEL_TIME, 20072) \
    /* the potentiometer: its kind name and the label of its second colour */ \
    X(TXT_UI_SER_KIND_POTENTIO_METER, 20020) \
    X(TXT_UI_SER_LABEL_KNOB_COLOUR, 20123) \
    /* the selector switch: its kind name, its positions' addresses and texts, its colour */ \
    X(TXT_UI_SER_KIND_SELECTOR_SWITCH, 20019) \
    X(TXT_UI_SER_LABEL_POSITION_ADDRESS_1, 20061) \
    X(TXT_UI_SER_LABEL_POSITION_ADDRESS_2, 20082) \
    X(TXT_UI_SER_LABEL_POSITION_ADDRESS_3, 20087) \
    X(TXT_UI_SER_LABEL_POSITION_TEXT_1, 20230) \
    X(TXT_UI_SER_LABEL_POSITION_TEXT_2, 20142) \
    X(TXT_UI_SER_LABEL_POSITION_TEXT_3, 20143) \
    X(TXT_UI_SER_LABEL_SWITCH_COLOUR, 20122) \
    /* the picture display's address pairs and its picture list */ \
    X(TXT_UI_SER_LABEL_PAIR1_FIRST, 20074) \
    X(TXT_UI_SER_LABEL_PAIR1_SECOND, 20075) \
    X(TXT_UI_SER_LABEL_PAIR2_FIRST, 20083) \
    X(TXT_UI_SER_LABEL_PAIR2_SECOND, 20088) \
    X(TXT_UI_SER_LABEL_PICTURES, 20114) \
    X(TXT_UI_SER_LABEL_SECTOR_ADDRESSES, 20068) \
    /* the lamp's state address; the message display's embedded values, control addresses, message */ \
    X(TXT_UI_SER_LABEL_STATE_ADDRESS, 20062) \
    X(TXT_UI_SER_LABEL_EMBEDDED_VALUES, 20065) \
    X(TXT_UI_SER_LABEL_CONTROL_ADDRESS_1, 20084) \
    X(TXT_UI_SER_LABEL_CONTROL_ADDRESS_2, 20089) \
    /* the trend chart's kind and channel addresses */ \
    X(TXT_UI_SER_KIND_TREND_CHART, 20031) \
    X(TXT_UI_SER_LABEL_CHANNEL_ADDRESS_1, 20085) \
    X(TXT_UI_SER_LABEL_CHANNEL_ADDRESS_2, 20091) \
    X(TXT_UI_SER_LABEL_CHANNEL_ADDRESS_3, 20092) \
    /* the trend chart's two scale texts: font, text and colour of each */ \
    X(TXT_UI_SER_LABEL_SCALE1_FONT, 20231) \
    X(TXT_UI_SER_LABEL_SCALE2_FONT, 20232) \
    X(TXT_UI_SER_LABEL_SCALE1_TEXT, 20134) \
    X(TXT_UI_SER_LABEL_SCALE2_TEXT, 20135) \
    X(TXT_UI_SER_LABEL_SCALE1_COLOUR, 20138) \
    X(TXT_UI_SER_LABEL_SCALE2_COLOUR, 20139) \
    X(TXT_UI_SER_LABEL_MESSAGE, 20130) \
    /* kind texts of the part records */ \
    X(TXT_UI_SER_KIND_LAMP, 20023) \
    X(TXT_UI_SER_KIND_MESSAGE_DISPLAY, 20025) \
    X(TXT_UI_SER_KIND_MESSAGE_SWITCH, 20026) \
    X(TXT_UI_SER_KIND_METER, 20033) \
    X(TXT_UI_SER_LABEL_MESSAGES, 20131) \
    /* the calendar: its kind, clock address and the component addresses of its two settings */ \
    X(TXT_UI_SER_KIND_CALENDAR, 20034) \
    X(TXT_UI_SER_LABEL_CALENDAR_ADDRESS, 20070) \
    X(TXT_UI_SER_LABEL_YEAR_ADDRESS_1, 20388) \
    X(TXT_UI_SER_LABEL_MONTH_ADDRESS_1, 20389) \
    X(TXT_UI_SER_LABEL_DAY_ADDRESS_1, 20390) \
    X(TXT_UI_SER_LABEL_WEEKDAY_ADDRESS_1, 20391) \
    X(TXT_UI_SER_LABEL_HOUR_ADDRESS_1, 20392) \
    X(TXT_UI_SER_LABEL_MINUTE_ADDRESS_1, 20393) \
    X(TXT_UI_SER_LABEL_SECOND_ADDRESS_1, 20394) \
    X(TXT_UI_SER_LABEL_YEAR_ADDRESS_2, 20395) \
    X(TXT_UI_SER_LABEL_MONTH_ADDRESS_2, 20396) \
    X(TXT_UI_SER_LABEL_DAY_ADDRESS_2, 20397) \
    X(TXT_UI_SER_LABEL_WEEKDAY_ADDRESS_2, 20398) \
    X(TXT_UI_SER_LABEL_HOUR_ADDRESS_2, 20399) \
    X(TXT_UI_SER_LABEL_MINUTE_ADDRESS_2, 20400) \
    X(TXT_UI_SER_LABEL_SECOND_ADDRESS_2, 20401) \
    X(TXT_UI_SER_LABEL_AREA_COLOUR, 20120) \
    /* the alarm list display, the alarm log and the bar graph: kind names and row labels */ \
    X(TXT_UI_SER_KIND_ALARM_LIST_DISPLAY, 20027) \
    X(TXT_UI_SER_KIND_ALARM_LOG, 20028) \
    X(TXT_UI_SER_KIND_BAR_GRAPH, 20030) \
    X(TXT_UI_SER_LABEL_NOTIFY_ADDRESS, 20066) \
    X(TXT_UI_SER_LABEL_ALARM_WORD_COUNT, 20076) \
    X(TXT_UI_SER_LABEL_ALARM_WORDS, 20064) \
    X(TXT_UI_SER_LABEL_FIRST_MESSAGE, 20125) \
    X(TXT_UI_SER_LABEL_COLUMN_CAPTIONS, 20132) \
    X(TXT_UI_SER_LABEL_TITLE_COLOUR, 20167) \
    X(TXT_UI_SER_LABEL_BASE_VALUE, 20364) \
    X(TXT_UI_SER_LABEL_MINIMUM, 20365) \
    X(TXT_UI_SER_LABEL_MAXIMUM, 20366) \
    X(TXT_UI_SER_LABEL_SCALE_CAPTION, 20133) \
    X(TXT_UI_SER_LABEL_SCALE_CAPTION_COLOUR, 20137) \
    X(TXT_UI_SER_CONDITION_TYPE_0, 20191) \
    X(TXT_UI_SER_CONDITION_TYPE_1, 20192) \
    X(TXT_UI_SER_CONDITION_TYPE_2, 20193) \
    X(TXT_UI_SER_CONDITION_TYPE_3, 20190) \
    X(TXT_UI_SER_CONDITION_TYPE_4, 20188) \
    X(TXT_UI_SER_CONDITION_TYPE_5, 20189) \
    X(TXT_UI_SER_CONDITION_TYPE_6, 20194) \
    X(TXT_UI_SER_CONDITION_TYPE_7, 20195) \
    X(TXT_UI_SER_CONDITION_TYPE_64, 20404) \
    /* the colour text looked up as it stands */ \
    X(TXT_UI_SER_COLOUR_UNPADDED, 465) \
    /* fill patterns 1 to 11 */ \
    X(TXT_UI_SER_PATTERN_1, 20211) \
    X(TXT_UI_SER_PATTERN_2, 20187) \
    X(TXT_UI_SER_PATTERN_3, 20212) \
    X(TXT_UI_SER_PATTERN_4, 20213) \
    X(TXT_UI_SER_PATTERN_5, 20214) \
    X(TXT_UI_SER_PATTERN_6, 20215) \
    X(TXT_UI_SER_PATTERN_7, 20216) \
    X(TXT_UI_SER_PATTERN_8, 20217) \
    X(TXT_UI_SER_PATTERN_9, 20218) \
    X(TXT_UI_SER_PATTERN_10, 20219) \
    X(TXT_UI_SER_PATTERN_11, 20220) \
    /* the two states */ \
    X(TXT_UI_SER_STATE_OFF, 20222) \
    X(TXT_UI_SER_STATE_ON, 20223) \
    /* font type bytes 1 to 8 and 16 */ \
    X(TXT_UI_SER_FONT_TYPE_1, 20224) \
    X(TXT_UI_SER_FONT_TYPE_2, 20225) \
    X(TXT_UI_SER_FONT_TYPE_3, 20226) \
    X(TXT_UI_SER_FONT_TYPE_4, 20227) \
    X(TXT_UI_SER_FONT_TYPE_5, 20228) \
    X(TXT_UI_SER_FONT_TYPE_6, 20229) \
    X(TXT_UI_SER_FONT_TYPE_7, 20315) \
    X(TXT_UI_SER_FONT_TYPE_8, 20316) \
    X(TXT_UI_SER_FONT_TYPE_16, 20296) \
    /* character sets; any set not listed has the first text */ \
    X(TXT_UI_SER_CHARSET_OTHER, 20297) \
    X(TXT_UI_SER_CHARSET_128, 20298) \
    X(TXT_UI_SER_CHARSET_129, 20299) \
    X(TXT_UI_SER_CHARSET_130, 20300) \
    X(TXT_UI_SER_CHARSET_134, 20301) \
    X(TXT_UI_SER_CHARSET_136, 20302) \
    X(TXT_UI_SER_CHARSET_161, 20303) \
    X(TXT_UI_SER_CHARSET_162, 20304) \
    X(TXT_UI_SER_CHARSET_163, 20305) \
    X(TXT_UI_SER_CHARSET_177, 20306) \
    X(TXT_UI_SER_CHARSET_178, 20307) \
    X(TXT_UI_SER_CHARSET_186, 20308) \
    X(TXT_UI_SER_CHARSET_204, 20309) \
    X(TXT_UI_SER_CHARSET_222, 20310) \
    X(TXT_UI_SER_CHARSET_238, 20311) \
    /* line widths 1, 2, 3 and 5 */ \
    X(TXT_UI_SER_LINE_WIDTH_1, 20207) \
    X(TXT_UI_SER_LINE_WIDTH_2, 20208) \
    X(TXT_UI_SER_LINE_WIDTH_3, 20209) \
    X(TXT_UI_SER_LINE_WIDTH_5, 20210) \
    /* line styles 0 to 5 */ \
    X(TXT_UI_SER_LINE_STYLE_0, 20196) \
    X(TXT_UI_SER_LINE_STYLE_1, 20197) \
    X(TXT_UI_SER_LINE_STYLE_2, 20198) \
    X(TXT_UI_SER_LINE_STYLE_3, 20199) \
    X(TXT_UI_SER_LINE_STYLE_4, 20200) \
    X(TXT_UI_SER_LINE_STYLE_5, 20201) \
    /* the check methods of a user-communication command's check value */ \
    X(TXT_UI_SER_CHECK_METHOD_0, 255) \
    X(TXT_UI_SER_CHECK_METHOD_1, 374) \
    X(TXT_UI_SER_CHECK_METHOD_2, 375) \
    X(TXT_UI_SER_CHECK_METHOD_3, 479) \
    X(TXT_UI_SER_CHECK_METHOD_4, 480) \
    /* the popup title's labels and the column titles of the screens' text tables */ \
    X(TXT_UI_SER_LABEL_TITLE_MESSAGE, 20011) \
    X(TXT_UI_SER_HEADING_TEXT_TITLE, 20241) \
    X(TXT_UI_SER_HEADING_MESSAGE_TITLE, 20242) \
    X(TXT_UI_SER_HEADING_CONDITION_1, 20233) \
    X(TXT_UI_SER_HEADING_CONDITION_2, 20234) \
    X(TXT_UI_SER_HEADING_CONDITION_3, 20235) \
    X(TXT_UI_SER_HEADING_CONDITION_4, 20236) \
    X(TXT_UI_SER_HEADING_CONDITION_5, 20237) \
    X(TXT_UI_SER_HEADING_CONDITION_6, 20238) \
    X(TXT_UI_SER_HEADING_CONDITION_7, 20239) \
    X(TXT_UI_SER_HEADING_CONDITION_8, 20240) \
    X(TXT_UI_SER_HEADING_FONT_KIND_1, 20258) \
    X(TXT_UI_SER_HEADING_FONT_KIND_2, 20259) \
    X(TXT_UI_SER_HEADING_FONT_KIND_3, 20260) \
    X(TXT_UI_SER_HEADING_FONT_KIND_4, 20261) \
    X(TXT_UI_SER_HEADING_FONT_KIND_5, 20262) \
    X(TXT_UI_SER_HEADING_FONT_KIND_6, 20263) \
    X(TXT_UI_SER_HEADING_FONT_KIND_7, 20317) \
    X(TXT_UI_SER_HEADING_FONT_KIND_8, 20318) \
    X(TXT_UI_SER_HEADING_FONT_KIND_9, 20295) \
    X(TXT_UI_SER_HEADING_FIGURE_DESIGN, 20176) \
    X(TXT_UI_SER_HEADING_PART_DESIGN, 20177) \
    X(TXT_UI_SER_HEADING_LINE_WIDTH_1, 20243) \
    X(TXT_UI_SER_HEADING_LINE_WIDTH_2, 20244) \
    X(TXT_UI_SER_HEADING_LINE_WIDTH_3, 20245) \
    X(TXT_UI_SER_HEADING_LINE_WIDTH_4, 20246) \
    X(TXT_UI_SER_HEADING_LINE_STYLE_0, 20180) \
    X(TXT_UI_SER_HEADING_LINE_STYLE_1, 20181) \
    X(TXT_UI_SER_HEADING_LINE_STYLE_2, 20182) \
    X(TXT_UI_SER_HEADING_LINE_STYLE_3, 20183) \
    X(TXT_UI_SER_HEADING_LINE_STYLE_4, 20184) \
    X(TXT_UI_SER_HEADING_LINE_STYLE_5, 20185) \
    X(TXT_UI_SER_HEADING_PATTERN_1, 20247) \
    X(TXT_UI_SER_HEADING_PATTERN_2, 20248) \
    X(TXT_UI_SER_HEADING_PATTERN_3, 20249) \
    X(TXT_UI_SER_HEADING_PATTERN_4, 20250) \
    X(TXT_UI_SER_HEADING_PATTERN_5, 20251) \
    X(TXT_UI_SER_HEADING_PATTERN_6, 20252) \
    X(TXT_UI_SER_HEADING_PATTERN_7, 20253) \
    X(TXT_UI_SER_HEADING_PATTERN_8, 20254) \
    X(TXT_UI_SER_HEADING_PATTERN_9, 20255) \
    X(TXT_UI_SER_HEADING_PATTERN_10, 20256) \
    X(TXT_UI_SER_HEADING_PATTERN_11, 20257) \
    /* the head of a text table file: the project, the table's format by its name */ \
    X(TXT_UI_SER_TABLE_PROJECT, 20000) \
    X(TXT_UI_SER_TABLE_FORMAT, 20001) \
    X(TXT_UI_SER_TABLE_FORMAT_0, 20002) \
    X(TXT_UI_SER_TABLE_FORMAT_1, 20003) \
    X(TXT_UI_SER_TABLE_FORMAT_2, 20004) \
    /* the first row of a screen's table: the screen kind and its number */ \
    X(TXT_UI_SER_TABLE_SCREEN, 20005) \
    X(TXT_UI_SER_TABLE_BASE_SCREEN, 20006) \
    X(TXT_UI_SER_TABLE_POPUP_SCREEN, 20007) \
    /* the rows of a group: its begin and its end */ \
    X(TXT_UI_SER_GROUP_BEGIN, 20057) \
    X(TXT_UI_SER_GROUP_END, 20058) \
    X(TXT_UI_SER_NAMED_GROUP_BEGIN, 464) \
    /* the multi lamp's state rows: their number, their texts, their designs */ \
    X(TXT_UI_SER_LABEL_STATE_COUNT, 20285) \
    X(TXT_UI_SER_LABEL_STATE_TEXTS, 20286) \
    X(TXT_UI_SER_LABEL_STATE_DESIGNS, 20287) \
    /* the link register table's file dialogs: the file types (comma, semicolon, tab), the titles, \
       which the other table files' dialogs share */ \
    X(TXT_UI_SER_COMMA_FILE_TYPE, 20264) \
    X(TXT_UI_SER_SEMICOLON_FILE_TYPE, 20265) \
    X(TXT_UI_SER_TAB_FILE_TYPE, 20294) \
    X(TXT_UI_SER_LINK_REGISTER_IMPORT_TITLE, 20205) \
    X(TXT_UI_SER_LINK_REGISTER_EXPORT_TITLE, 20206) \
    /* the logging-settings file: the ten fixed alarm-log texts, the default file names (a format \
       with the group number for a logging group) and the suffix every file name gets */ \
    X(TXT_UI_SER_ALARM_LOG_TEXT_1, 40059) \
    X(TXT_UI_SER_ALARM_LOG_TEXT_2, 40060) \
    X(TXT_UI_SER_ALARM_LOG_TEXT_3, 40061) \
    X(TXT_UI_SER_ALARM_LOG_TEXT_4, 40062) \
    X(TXT_UI_SER_ALARM_LOG_TEXT_5, 40063) \
    X(TXT_UI_SER_ALARM_LOG_TEXT_6, 40064) \
    X(TXT_UI_SER_ALARM_LOG_TEXT_7, 40065) \
    X(TXT_UI_SER_ALARM_LOG_TEXT_8, 40066) \
    X(TXT_UI_SER_ALARM_LOG_TEXT_9, 40067) \
    X(TXT_UI_SER_ALARM_LOG_TEXT_10, 40068) \
    X(TXT_UI_SER_ALARM_LOG_FILE_1, 40412) \
    X(TXT_UI_SER_ALARM_LOG_FILE_2, 40413) \
    X(TXT_UI_SER_FILE_NAME_SUFFIX, 40414) \
    X(TXT_UI_SER_LOGGING_FILE_1, 40415) \
    X(TXT_UI_SER_LOGGING_FILE_2, 40416) \
    /* the project settings table: the captions of its blocks, the labels of its pairs */ \
    X(TXT_UI_SER_SETTINGS_TITLE, 20155) \
    X(TXT_UI_SER_SETTINGS_SYSTEM, 20144) \
    X(TXT_UI_SER_SETTINGS_RECIPES, 20147) \
    X(TXT_UI_SER_SETTINGS_PASSWORDS, 20367) \
    X(TXT_UI_SER_SETTINGS_OPTIONS, 40106) \
    X(TXT_UI_SER_SETTINGS_ENTRIES, 40151) \
    X(TXT_UI_SER_SETTINGS_GROUP_A, 40152) \
    X(TXT_UI_SER_SETTINGS_GROUP_B, 40161) \
    X(TXT_UI_SER_SETTINGS_SYSTEM_1, 20387) \
    X(TXT_UI_SER_SETTINGS_SYSTEM_2, 20150) \
    X(TXT_UI_SER_SETTINGS_SYSTEM_3, 20156) \
    X(TXT_UI_SER_SETTINGS_SYSTEM_4, 20160) \
    X(TXT_UI_SER_SETTINGS_SYSTEM_6, 20409) \
    X(TXT_UI_SER_SETTINGS_SYSTEM_7, 20410) \
    X(TXT_UI_SER_SETTINGS_SCRIPT, 20154) \
    X(TXT_UI_SER_SETTINGS_CHANNELS, 20161) \
    X(TXT_UI_SER_SETTINGS_PASSWORD_1, 20368) \
    X(TXT_UI_SER_SETTINGS_PASSWORD_2, 20369) \
    /* the logging-settings blocks of that table: the alarm log's row and the device logs' row */ \
    X(TXT_UI_SER_ALARM_ROW, 20145) \
    X(TXT_UI_SER_ALARM_ADDRESS_1, 20151) \
    X(TXT_UI_SER_ALARM_ADDRESS_2, 20312) \
    X(TXT_UI_SER_ALARM_ADDRESS_3, 20157) \
    X(TXT_UI_SER_ALARM_ADDRESS_4, 20383) \
    X(TXT_UI_SER_ALARM_ITEM_BITS, 20288) \
    X(TXT_UI_SER_ALARM_ITEMS, 20172) \
    X(TXT_UI_SER_ALARM_ADDRESS_5, 20175) \
    X(TXT_UI_SER_ALARM_ADDRESS_6, 20178) \
    X(TXT_UI_SER_ALARM_ADDRESS_7, 20321) \
    X(TXT_UI_SER_ALARM_ADDRESS_8, 20322) \
    X(TXT_UI_SER_DEVICE_LOG_ROW, 20146) \
    X(TXT_UI_SER_DEVICE_LOG_ADDRESS, 20171)

#define VQ_SERIALIZER_MESSAGE_TEXTS(X) \
    X(TXT_MSG_SER_UNREADABLE, 25010) \
    X(TXT_MSG_SER_ROW_NUMBER, 25011) \
    X(TXT_MSG_SER_LABEL, 25012) \
    X(TXT_MSG_SER_OBJECT_NAME, 25013) \
    X(TXT_MSG_SER_OBJECT_KIND, 25014) \
    X(TXT_MSG_SER_ADDRESS, 25015) \
    X(TXT_MSG_SER_CONDITION_TYPE, 25016) \
    X(TXT_MSG_SER_VALUE_NOT_TAKEN, 25017) \
    X(TXT_MSG_SER_EXTRA_DATA, 25018) \
    X(TXT_MSG_SER_CONDITION, 25019) \
    X(TXT_MSG_SER_TEXT_SOURCE, 25021) \
    X(TXT_MSG_SER_FONT_LIST, 25022) \
    X(TXT_MSG_SER_COLOUR, 25023) \
    X(TXT_MSG_SER_POSITION, 25024) \
    X(TXT_MSG_SER_VALUE_FOR_OTHER_KIND, 25035) \
    /* a format with the lowest and the highest screen number */ \
    X(TXT_MSG_SER_SCREEN_NUMBER_RANGE, 44) \
    X(TXT_MSG_SER_FIGURE_KIND, 25029) \
    X(TXT_MSG_SER_FIGURE_KIND_AGAIN, 25030) \
    X(TXT_MSG_SER_LINE_WIDTH, 25031) \
    X(TXT_MSG_SER_LINE_STYLE, 25032) \
    X(TXT_MSG_SER_PATTERN, 25033) \
    X(TXT_MSG_SER_DESIGN_NAME, 25028) \
    X(TXT_MSG_SER_DESIGN_TYPE, 25025) \
    X(TXT_MSG_SER_PICTURE_NAME, 25026) \
    X(TXT_MSG_SER_SECOND_PATTERN, 25027) \
    X(TXT_MSG_SER_NUMBER_RANGE, 25044) \
    X(TXT_MSG_SER_FIRST_LIMIT_RANGE, 125) \
    X(TXT_MSG_SER_SECOND_LIMIT_RANGE, 126) \
    X(TXT_MSG_SER_VALUE_RANGE, 149) \
    X(TXT_MSG_SER_LIMITS_REVERSED, 5063) \
    /* more alarm words than a list holds; a base value outside the range */ \
    X(TXT_MSG_SER_ALARM_WORD_COUNT, 5006) \
    X(TXT_MSG_SER_BASE_OUTSIDE_RANGE, 5111) \
    X(TXT_MSG_SER_TEXT_LENGTH, 25046) \
    X(TXT_MSG_SER_TIME_RANGE, 25045) \
    X(TXT_MSG_SER_MESSAGE_COUNT, 25034) \
    X(TXT_MSG_SER_PART_TOO_LONG, 25099) \
    X(TXT_MSG_SER_TABLE_TOO_LONG, 25098) \
    X(TXT_MSG_SER_EXPRESSION_FAILED, 25100) \
    /* format 4.10: a group number that does not fit the half byte a base or popup screen stores; the */ \
    /* words after a named part group's name in its begin and end rows */ \
    X(TXT_MSG_SER_GROUP_NUMBER_TOO_HIGH, 25240) \
    X(TXT_MSG_SER_NAMED_GROUP_BEGIN, 464) \
    X(TXT_MSG_SER_NAMED_GROUP_END, 465) \
    /* format 4.10: an operation code the bit button and the bit command have no layout for */ \
    X(TXT_MSG_SER_UNKNOWN_OPERATION, 25245) \
    /* format 4.10 figures: a polygon without a vertex, which its record cannot store */ \
    X(TXT_MSG_SER_POLYGON_WITHOUT_VERTEX, 25250) \
    /* format 4.10 pictures: a number the transfer files cannot keep or given twice, a name that would */ \
    /* leave the picture folder (each with the number or name), a damaged transfer file (its path) */ \
    X(TXT_MSG_SER_PICTURE_NUMBER_RANGE, 25270) \
    X(TXT_MSG_SER_PICTURE_NUMBER_TWICE, 25271) \
    X(TXT_MSG_SER_PICTURE_NAME_UNSAFE, 25272) \
    X(TXT_MSG_SER_PICTURE_FILE_DAMAGED, 25273) \
    /* format 4.10 display parts: a meter scale text the screen file does not keep */ \
    X(TXT_MSG_SER_METER_SCALE_TEXT_LOST, 25292) \
    /* format 4.10 logging settings taken into the current format: the addresses whose uses it keeps */ \
    /* nowhere, those the device manager refused (each with their list), and one refused address */ \
    /* (device, station, address number) */ \
    X(TXT_MSG_SER_LOGGING_ADDRESSES_DROPPED, 25294) \
    X(TXT_MSG_SER_STORED_ADDRESS, 25295) \
    /* format 3.30: a part's data type the screen file has no code for */ \
    X(TXT_MSG_SER_DATA_TYPE_NOT_STORED, 25296) \
    /* the files: a missing file (with its path), too little disk space; two cells of the tables */ \
    X(TXT_MSG_SER_FILE_MISSING, 212) \
    X(TXT_MSG_SER_DISK_FULL, 264) \
    X(TXT_MSG_SER_TOO_MANY_ACCOUNTS, 25190) \
    X(TXT_MSG_SER_SIDE_FILE_DISK_FULL, 283) \
    /* a list file of a project whose counts or spans its contents do not bear out (with its path) */ \
    X(TXT_MSG_SER_LIST_FILE_DAMAGED, 25320) \
    /* the project rebuild: a screen file left out of the screen list, a file that could not be read */ \
    X(TXT_MSG_SER_SCREEN_LEFT_OUT, 25211) \
    X(TXT_MSG_SER_REBUILD_FILE_UNREADABLE, 25212) \
    /* a register-monitor list held open by another program, with its path: read it again? */ \
    X(TXT_MSG_SER_LIST_FILE_IN_USE, 4012) \
    /* the screen documents: a damaged file, a save refused or not written */ \
    X(TXT_MSG_SER_SCREEN_DAMAGED, 25101) \
    X(TXT_MSG_SER_KIND_NOT_STORED, 25102) \
    X(TXT_MSG_SER_TOO_MANY_LINKED_SCREENS, 25103) \
    X(TXT_MSG_SER_SCREEN_NOT_WRITTEN, 25104) \
    /* a user-communication key table whose byte keys differ in length */ \
    X(TXT_MSG_SER_HEX_KEYS_DIFFER, 25105) \
    /* the descriptions of a user-communication command's sub-commands and their parts */ \
    X(TXT_MSG_SER_UC_CHECK_VALUE, 354) \
    X(TXT_MSG_SER_UC_CODE_1, 355) \
    X(TXT_MSG_SER_UC_CODE_0, 356) \
    X(TXT_MSG_SER_UC_BYTE_COUNT, 357) \
    X(TXT_MSG_SER_UC_KEY_TABLE, 358) \
    X(TXT_MSG_SER_UC_DATA_VARIABLE, 359) \
    X(TXT_MSG_SER_UC_DATA_TWO_VARIABLE, 360) \
    X(TXT_MSG_SER_UC_CODE_3, 361) \
    X(TXT_MSG_SER_UC_CODE_2, 362) \
    X(TXT_MSG_SER_UC_VARIABLE, 363) \
    X(TXT_MSG_SER_UC_DATA, 365) \
    X(TXT_MSG_SER_UC_DATA_TWO, 366) \
    X(TXT_MSG_SER_UC_LOW_FIRST, 382) \
    X(TXT_MSG_SER_UC_HIGH_FIRST, 383) \
    X(TXT_MSG_SER_UC_DATA_LENGTH_ADDRESS, 437) \
    X(TXT_MSG_SER_UC_DATA_TWO_LENGTH_ADDRESS, 442) \
    X(TXT_MSG_SER_UC_NO_LENGTH_ADDRESS, 443) \
    /* the two sub-host types, as the project database names their device files */ \
    X(TXT_MSG_SER_SUBHOST_TYPE_0, 472) \
    X(TXT_MSG_SER_SUBHOST_TYPE_1, 473) \
    /* a group whose members' rectangle the screen-object library did not give */ \
    X(TXT_MSG_SER_GROUP_NOT_MEASURED, 25097) \
    /* a multi lamp's state rows read back for another number of states than the part has */ \
    X(TXT_MSG_SER_STATE_COUNT, 25047) \
    /* a screen's text table: write it? (the format name, the screen kind, the number) */ \
    X(TXT_MSG_SER_EXPORT_SCREEN_TEXTS, 25000) \
    X(TXT_MSG_SER_IMPORT_SCREEN_TEXTS, 25001) \
    /* a screen's text table read back: its first row, its head, what follows the table */ \
    X(TXT_MSG_SER_TABLE_SCREEN_KIND, 25038) \
    X(TXT_MSG_SER_TABLE_SCREEN_NUMBER, 25039) \
    X(TXT_MSG_SER_TABLE_PROJECT, 25040) \
    X(TXT_MSG_SER_TABLE_FORMAT_UNKNOWN, 25041) \
    X(TXT_MSG_SER_TABLE_FORMAT_OTHER, 25042) \
    X(TXT_MSG_SER_TABLE_DATA_AFTER, 25043) \
    /* the link register table: write it? read it? a file of another length, an invalid address */ \
    X(TXT_MSG_SER_EXPORT_LINK_REGISTERS, 25004) \
    X(TXT_MSG_SER_IMPORT_LINK_REGISTERS, 25005) \
    X(TXT_MSG_SER_LINK_REGISTER_LINES, 5128) \
    X(TXT_MSG_SER_SUBHOST_ADDRESS_INVALID, 191) \
    /* the project settings table: write it? take it over? a count, a script, entry-list numbers */ \
    X(TXT_MSG_SER_EXPORT_SETTINGS_TABLE, 25002) \
    X(TXT_MSG_SER_IMPORT_SETTINGS_TABLE, 25003) \
    X(TXT_MSG_SER_ITEM_COUNT, 25036) \
    X(TXT_MSG_SER_SCRIPT_NUMBER, 25037) \
    X(TXT_MSG_SER_ENTRY_NUMBER_1, 40090) \
    X(TXT_MSG_SER_ENTRY_NUMBER_2, 40091) \
    X(TXT_MSG_SER_ENTRY_NUMBER_3, 40092) \
    X(TXT_MSG_SER_ENTRY_ORDER_1_2, 40093) \
    X(TXT_MSG_SER_ENTRY_ORDER_1_3, 40094) \
    X(TXT_MSG_SER_ENTRY_ORDER_2_3, 40095)

// Texts that one table writes under one number and another reads back under the other, so both numbers
// hold the same words: the text-source label (the export writes 20009, the import compares 20124), the
// rows of an unnamed group.
// The two states and the font kinds 1 to 6 also come from the third text table (SLOT_STRING_RESOURCES
// message 1027) under the numbers the user-interface texts give them.
#define VQ_SERIALIZER_PAIRED_UI_TEXTS(X) \
    X(TXT_UI_SER_LABEL_TEXT_SOURCE_WRITTEN, 20009) \
    X(TXT_UI_SER_LABEL_TEXT_SOURCE, 20124) \
    /* the rows of a group without a name: written as 20057 and 20058, read back as these */ \
    X(TXT_UI_SER_GROUP_BEGIN_READ, 253) \
    X(TXT_UI_SER_GROUP_END_READ, 254)
constexpr unsigned TXT3_SER_FIRST_STATE_OR_FONT_KIND = 20222;
constexpr unsigned TXT3_SER_LAST_STATE_OR_FONT_KIND = 20229;
// clang-format on

#define VQ_SERIALIZER_TEXT_ENUM(name, number) name = number,
enum SerializerUiText
{
    VQ_SERIALIZER_UI_TEXTS(VQ_SERIALIZER_TEXT_ENUM)
};
enum SerializerPairedUiText
{
    VQ_SERIALIZER_PAIRED_UI_TEXTS(VQ_SERIALIZER_TEXT_ENUM)
};
enum SerializerMessageText
{
    VQ_SERIALIZER_MESSAGE_TEXTS(VQ_SERIALIZER_TEXT_ENUM)
};
#undef VQ_SERIALIZER_TEXT_ENUM

// The font-list block writes its label under TXT_UI_SER_LABEL_FONT_LIST and checks it, when read, under
// this number: the string resources give both numbers one text, so a written row reads back. The popup
// title's font row is labelled with it too.
constexpr unsigned TXT_UI_SER_LABEL_FONT_LIST_READ = 20010;
// The end row of a named group: its name, a colon and the text of this number, which also names the
// colour text looked up as it stands.
constexpr unsigned TXT_UI_SER_NAMED_GROUP_END = TXT_UI_SER_COLOUR_UNPADDED;
