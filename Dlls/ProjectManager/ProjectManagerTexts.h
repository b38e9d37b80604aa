// The numbers of the message texts that the project manager shows, fetched from the string resources.
#pragma once
#include <windows.h>

#include "Contracts/ProjectManager/ScreenWarningTexts.h"

// "%s" the picture file: it is in the library folder already; OK overwrites it.
constexpr UINT TXT_MSG_PICTURE_EXISTS = 222;
// "%s" the screen's file: save the changes before closing?
constexpr UINT TXT_MSG_SAVE_SCREEN_CHANGES = 145;
// The editor reports errors in the screen: it is not stored.
constexpr UINT TXT_MSG_SCREEN_HAS_ERRORS = 25020;
// The warnings before a screen is stored: Contracts/ProjectManager/ScreenWarningTexts.h.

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

// Transfers to the panel.
// Nothing was saved since the last download: there is nothing to send.
constexpr UINT TXT_MSG_NOTHING_TO_TRANSFER = 243;
// "%s" a file that the transfer should send is missing.
constexpr UINT TXT_MSG_TRANSFER_FILE_MISSING = 212;
// The panel's folder transfer replaces what the panel holds: continue?
constexpr UINT TXT_MSG_CONFIRM_FOLDER_TRANSFER = 25070;
// User-interface texts: the progress window's title and first line, the download dialog's title,
// and the titles of the panel operations.
constexpr UINT TXT_UI_TRANSFER_PROGRESS_TITLE = 269;
constexpr UINT TXT_UI_TRANSFER_PROGRESS_LINE = 270;
constexpr UINT TXT_UI_DOWNLOAD_TITLE = 271;
constexpr UINT TXT_UI_TRANSFER_DOWNLOAD = 56;
constexpr UINT TXT_UI_TRANSFER_UPLOAD = 57;
constexpr UINT TXT_UI_TRANSFER_OPERATION_3 = 357;
constexpr UINT TXT_UI_TRANSFER_OPERATION_4 = 40071;
constexpr UINT TXT_UI_TRANSFER_OPERATION_5 = 40072;
// The transfer folder, package and archive builds: message texts, and the auxiliary texts (TXT_AUX_).
constexpr UINT TXT_MSG_TRANSFER_DEVICE_NOT_READY = 12; // shown after the folder's path
constexpr UINT TXT_MSG_TRANSFER_NO_SPACE = 283;
constexpr UINT TXT_MSG_TRANSFER_REPLACE_FOLDERS = 4300; // "%s" the transfer folder: replace its contents?
constexpr UINT TXT_MSG_TRANSFER_COPYING_FILE = 4301;
constexpr UINT TXT_MSG_TRANSFER_FILE_STARTED = 4302;
constexpr UINT TXT_MSG_TRANSFER_FILE_DONE = 4303;
constexpr UINT TXT_MSG_TRANSFER_FILE_FAILED = 4304;
constexpr UINT TXT_MSG_TRANSFER_SUCCEEDED = 4306;
constexpr UINT TXT_MSG_TRANSFER_COMPLETE = 4307;
constexpr UINT TXT_MSG_TRANSFER_START = 4316; // start writing the transfer data?
constexpr UINT TXT_AUX_TRANSFER_OPEN_FAILED = 42; // followed by TXT_AUX_TRANSFER_OPEN_REASON and the cause
constexpr UINT TXT_AUX_TRANSFER_OPEN_REASON = 43;
constexpr UINT TXT_AUX_TRANSFER_FINISHED = 4305;
// Applying a project.
// "%s" the project's format version: the project is newer than this editor reads.
constexpr UINT TXT_MSG_PROJECT_NEWER_FORMAT = 208;
// The older project could not be read, or its conversion was cancelled.
constexpr UINT TXT_MSG_PROJECT_CONVERSION_FAILED = 487;
// The status line while an existing project is opened: the frame text and its steps.
constexpr int TXT_STATUS_APPLY_KIND = 26;
constexpr int TXT_STATUS_APPLY_FRAME = 402;
constexpr int TXT_STATUS_APPLY_SCREENS = 403;
constexpr int TXT_STATUS_APPLY_DEVICES = 404;
constexpr int TXT_STATUS_APPLY_MESSAGES = 405;
constexpr int TXT_STATUS_APPLY_SCRIPTS = 406;
constexpr int TXT_STATUS_APPLY_SCREEN_LIST = 407;
constexpr int TXT_STATUS_APPLY_PICTURES = 408;
// Adapting a project to another model and completing a conversion: the progress window's title and
// lines, "%s" the project being converted, "%d" tags left unresolved, and the model change done.
constexpr UINT TXT_UI_CONVERSION_TITLE = 269;
constexpr UINT TXT_UI_CONVERSION_FIRST_LINE = 270;
constexpr UINT TXT_UI_MODEL_CHANGE_SECOND_LINE = 127;
constexpr UINT TXT_UI_MODEL_CONVERSION_SECOND_LINE = 59;
constexpr UINT TXT_UI_CONVERTING_PROJECT = 104;
constexpr UINT TXT_MSG_UNRESOLVED_TAGS = 211;
// A project converted from a format the series warns about (see its table's bounds).
constexpr UINT TXT_MSG_CONVERTED_FROM_OLD_FORMAT = 579;
constexpr UINT TXT_MSG_MODEL_CHANGED = 248;
