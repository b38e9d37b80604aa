// The user-interface texts of the device manager's answers and lists: a negative address-check
// answer is the negated number of the text the caller shows.
#pragma once
#include <windows.h>

constexpr UINT TXT_UI_DM_BAD_STATION_SHAPE = 5208;     // the station part is missing, misplaced or unreadable
constexpr UINT TXT_UI_DM_STATION_OUT_OF_RANGE = 352;   // the station lies outside the project's stations
constexpr UINT TXT_UI_DM_FILTER_DEVICE_SYMBOL = 40088; // the symbol of the devices of device filter kind 11

// The refusals of a controller tag's device for a bit or a word part: message texts the string
// resources hold under these numbers, which other components' messages share.
constexpr UINT TXT_MSG_DM_TAG_BIT_NOT_READABLE = 25093;  // the bit tag's device cannot be read
constexpr UINT TXT_MSG_DM_TAG_NOT_A_BIT = 25094;         // the tag is no bit
constexpr UINT TXT_MSG_DM_TAG_WORD_NOT_READABLE = 25095; // the word tag's device cannot be read
constexpr UINT TXT_MSG_DM_TAG_NOT_A_WORD = 25096;        // the tag is no word

// The labels of settings uses in the device browser's reference lines, by the use's sub-kind.
constexpr UINT TXT_UI_DM_LABEL_PROJECT_SETTINGS = 305;   // sub-kinds 1, 14, 15, 16, 25, 28
constexpr UINT TXT_UI_DM_LABEL_ALARM_LOG_SETTINGS = 306; // sub-kinds 2, 17, 18, 19, 20
constexpr UINT TXT_UI_DM_LABEL_LOG_SETTINGS = 5305;      // sub-kinds 3, 21
constexpr UINT TXT_UI_DM_LABEL_RECIPE_SETTINGS = 5306;   // sub-kind 4
constexpr UINT TXT_UI_DM_LABEL_TREND_SETTINGS = 5311;    // sub-kind 6
constexpr UINT TXT_UI_DM_LABEL_GLOBAL_SCRIPT = 20149;    // sub-kind 7
constexpr UINT TXT_UI_DM_LABEL_OPERATION_LOG = 20148;    // sub-kind 8
constexpr UINT TXT_UI_DM_LABEL_ALARM_SETTINGS = 5405;    // sub-kind 9
constexpr UINT TXT_UI_DM_LABEL_SECURITY_SETTINGS = 5429; // sub-kind 10
constexpr UINT TXT_UI_DM_LABEL_SCREEN_CHANGE = 40069;    // sub-kind 12
constexpr UINT TXT_UI_DM_LABEL_PRINTER_SETTINGS = 40087; // sub-kind 13

// The labels the reference filter modes 3 to 10 of an address replacement compare with (mode 11 takes
// the printer settings' label); modes 3 to 9 are 400 plus the mode, mostly the settings labels of
// the tag-information files.
constexpr UINT TXT_UI_DM_FILTER_LABEL_MODE_3 = 403;
constexpr UINT TXT_UI_DM_FILTER_LABEL_MODE_4 = 404;
constexpr UINT TXT_UI_DM_FILTER_LABEL_MODE_5 = 405;
constexpr UINT TXT_UI_DM_FILTER_LABEL_MODE_6 = 406;
constexpr UINT TXT_UI_DM_FILTER_LABEL_MODE_7 = 407;
constexpr UINT TXT_UI_DM_FILTER_LABEL_MODE_8 = 408;
constexpr UINT TXT_UI_DM_FILTER_LABEL_MODE_9 = 409;
constexpr UINT TXT_UI_DM_FILTER_LABEL_MODE_10 = 40057;
constexpr UINT TXT_UI_DM_IMPORTED_ENTRY_WITHOUT_DEVICE = 339; // an address list entry names no device
