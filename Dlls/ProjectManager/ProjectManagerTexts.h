// The numbers of the texts that the project manager shows, fetched from the string resources; its message
// texts are in Contracts/ProjectManager/ProjectManagerMessageTexts.h.
#pragma once
#include <windows.h>

#include "Contracts/ProjectManager/ProjectManagerMessageTexts.h"
#include "Contracts/ProjectManager/ScreenWarningTexts.h"

// The warnings before a screen is stored: Contracts/ProjectManager/ScreenWarningTexts.h.

// The user-interface texts of the screen conversions' progress window.
constexpr UINT TXT_UI_SCREEN_FAILED = 118;
constexpr UINT TXT_UI_SCREEN_LOADING = 120;
constexpr UINT TXT_UI_SCREEN_CONVERTED = 125;
constexpr UINT TXT_UI_CONVERTING_SCREEN = 126;
constexpr UINT TXT_UI_CONVERSION_CANCELLED = 323;

// Transfers to the panel.
// User-interface texts: the progress window's title and first line, the download dialog's title,
// and the titles of the panel operations.
constexpr UINT TXT_UI_TRANSFER_PROGRESS_TITLE = 269;
constexpr UINT TXT_UI_TRANSFER_PROGRESS_LINE = 270;
constexpr UINT TXT_UI_DOWNLOAD_TITLE = 271;
constexpr UINT TXT_UI_ALL_PANEL_DATA = 56;
constexpr UINT TXT_UI_PORT_SETTINGS = 57;
constexpr UINT TXT_UI_CONNECTION_TEST = 357;
constexpr UINT TXT_UI_PANEL_CLOCK = 40071;
constexpr UINT TXT_UI_READ_PANEL_INFORMATION = 40072;
// The transfer folder, package and archive builds: the auxiliary texts (TXT_AUX_).
constexpr UINT TXT_AUX_TRANSFER_OPEN_FAILED = 42; // followed by TXT_AUX_TRANSFER_OPEN_REASON and the cause
constexpr UINT TXT_AUX_TRANSFER_OPEN_REASON = 43;
constexpr UINT TXT_AUX_TRANSFER_FINISHED = 4305;
// Applying a project.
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
// lines, "%s" the project being converted.
constexpr UINT TXT_UI_CONVERSION_TITLE = 269;
constexpr UINT TXT_UI_CONVERSION_FIRST_LINE = 270;
constexpr UINT TXT_UI_MODEL_CHANGE_SECOND_LINE = 127;
constexpr UINT TXT_UI_MODEL_CONVERSION_SECOND_LINE = 59;
constexpr UINT TXT_UI_CONVERTING_PROJECT = 104;
