// The numbers of the message texts that the project manager shows, fetched from the string resources.
#pragma once
#include <windows.h>

// "%s" the picture file: it is in the library folder already; OK overwrites it.
constexpr UINT TXT_MSG_PICTURE_EXISTS = 222;
// "%s" the screen's file: save the changes before closing?
constexpr UINT TXT_MSG_SAVE_SCREEN_CHANGES = 145;
// The editor reports errors in the screen: it is not stored.
constexpr UINT TXT_MSG_SCREEN_HAS_ERRORS = 25020;
// The warnings before a screen is stored; each formatted with the screen's label first.
constexpr UINT TXT_MSG_WARN_OUT_OF_SCREEN = 5014;
constexpr UINT TXT_MSG_WARN_READ_WRITE_WORDS = 5016;
constexpr UINT TXT_MSG_WARN_PARTS = 5021;
constexpr UINT TXT_MSG_WARN_ALARM_DISPLAYS = 5022;
constexpr UINT TXT_MSG_WARN_INPUT_ENTRIES = 5044;
constexpr UINT TXT_MSG_WARN_PART_MARKS = 5045;
constexpr UINT TXT_MSG_WARN_POLYGON_POINTS = 5046;
constexpr UINT TXT_MSG_WARN_NUMBER_DISPLAYS = 5047;
constexpr UINT TXT_MSG_WARN_INPUTS = 5048;
constexpr UINT TXT_MSG_WARN_SCRIPT_USES = 5136;
constexpr UINT TXT_MSG_WARN_VIDEO_DISPLAYS = 25071;
constexpr UINT TXT_MSG_WARN_LINKED_VIDEO_DISPLAYS = 25073;

// The user-interface texts of the screen conversions' progress window.
constexpr UINT TXT_UI_SCREEN_FAILED = 118;
constexpr UINT TXT_UI_SCREEN_LOADING = 120;
constexpr UINT TXT_UI_SCREEN_CONVERTED = 125;
constexpr UINT TXT_UI_CONVERTING_SCREEN = 126;
constexpr UINT TXT_UI_CONVERSION_CANCELLED = 323;
// "%d %s" the screen's number and name: delete it?
constexpr UINT TXT_MSG_DELETE_SCREEN = 5065;
// The screen could not be deleted.
constexpr UINT TXT_MSG_SCREEN_NOT_DELETED = 5064;
// Follows the occupying screen's label: replace it with the duplicate?
constexpr UINT TXT_MSG_REPLACE_SCREEN = 63;
// "%s" the screens with unsaved changes: save them before duplicating.
constexpr UINT TXT_MSG_DUPLICATE_UNSAVED = 146;
// Taking screens over from another project: "%s" the kind text, "%d" the number is taken here,
// followed by the replace question.
constexpr UINT TXT_MSG_IMPORT_NUMBER_TAKEN = 5117;
constexpr UINT TXT_MSG_IMPORT_BASE_KIND = 5118;
constexpr UINT TXT_MSG_IMPORT_POPUP_KIND = 5119;
constexpr UINT TXT_MSG_IMPORT_REPLACE = 5120;
// The screen's security group has no place in this project: the screen has none now.
constexpr UINT TXT_MSG_IMPORT_GROUP_DROPPED = 441;
// "%s" the library screen's name and kind: delete it?
constexpr UINT TXT_MSG_DELETE_LIBRARY_SCREEN = 5096;

// Adapting a project to another model and completing a conversion: the progress window's title and
// lines, "%s" the project being converted, "%d" tags left unresolved, and the model change done.
constexpr UINT TXT_UI_CONVERSION_TITLE = 269;
constexpr UINT TXT_UI_CONVERSION_FIRST_LINE = 270;
constexpr UINT TXT_UI_MODEL_CHANGE_SECOND_LINE = 127;
constexpr UINT TXT_UI_MODEL_CONVERSION_SECOND_LINE = 59;
constexpr UINT TXT_UI_CONVERTING_PROJECT = 104;
constexpr UINT TXT_MSG_UNRESOLVED_TAGS = 211;
constexpr UINT TXT_MSG_MODEL_CHANGED = 248;
