// Numbers of the requests that the message manager answers in SLOT_MESSAGE_MANAGER.
#pragma once
#include <windows.h>

// wParam MSGM_EDIT_MODE, MSGM_EDIT_FIRST or MSGM_EDIT_SECOND.
constexpr UINT WM_MSGM_EDIT_MESSAGE = 1025;
constexpr UINT WM_MSGM_SELECT_LANGUAGE = 1052;   // 1 when applied
constexpr UINT WM_MSGM_CAN_STEP_LANGUAGE = 1053; // 1 when available
constexpr WPARAM MSGM_EDIT_MODE = 28;
constexpr WPARAM MSGM_EDIT_FIRST = 121;
constexpr WPARAM MSGM_EDIT_SECOND = 122;
