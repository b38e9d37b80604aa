// What the grid and monitor list controls send their owner, and the registered messages and the
// notice record with which the in-place editors report to the control that hosts them. Records
// travel by address and live only for the duration of the send.
#pragma once
#include "CString.h"
#include <cstdint>
#include <windows.h>

// Grid list control -> owner.
constexpr UINT WM_LISTCTRL_HSCROLLED = 1025;        // before a horizontal scroll; answer ignored
constexpr UINT WM_LISTGRID_GET_TIP_TEXT = 6083;     // lParam GridTipRequest*; 1: show its text
constexpr UINT WM_LISTGRID_CELL_EDITED = 6110;      // wParam edited row, lParam edited column
constexpr UINT WM_LISTGRID_GET_COMBO_ITEMS = 6111;  // wParam CStringArray* (emptied), lParam column

// Monitor list control -> owner.
constexpr UINT WM_MONLIST_VSCROLLED = 2024;    // a vertical scroll changed the position
constexpr UINT WM_MONLIST_CELL_CHANGED = 2025; // wParam CString* old text, lParam CString* new text
constexpr UINT WM_MONLIST_EDIT_BUTTON = 2026;  // lParam CString* the edited cell's text; 1: take it back
constexpr UINT WM_MONLIST_MOUSE_OVER = 2027;   // the mouse is over the list's client area

// Text-view grid -> owner view.
constexpr UINT WM_TEXTVIEW_CURSOR_KEY = 6120;            // an arrow key went up: refresh the selection
constexpr UINT WM_TEXTVIEW_GET_FORMATTED_COLUMN = 6121;  // wParam 8, lParam int32_t*: the device-text column

struct GridTipRequest
{
    int16_t row = 0;
    int16_t column = 0;
    CString text; // preset to the cell's stored tool-tip text
};

// In-place editor -> host, "ipc_CtrlMsg": lParam InPlaceNotify*; nonzero answer ends the edit.
constexpr char IPC_CTRL_MSG_NAME[] = "ipc_CtrlMsg";
// "ipc_KeyCtrlMsg": a key went down with Ctrl held; nonzero: the edit does clipboard keys itself.
constexpr char IPC_KEY_CTRL_MSG_NAME[] = "ipc_KeyCtrlMsg";
// "ComboSelEndOK": posted by the in-place combo box to itself after a confirmed selection.
constexpr char COMBO_SEL_END_OK_NAME[] = "ComboSelEndOK";

// The numbers every module shares, registered as the module is loaded.
inline const UINT WM_IPC_CTRLMSG = ::RegisterWindowMessageA(IPC_CTRL_MSG_NAME);
inline const UINT WM_IPC_KEYCTRLMSG = ::RegisterWindowMessageA(IPC_KEY_CTRL_MSG_NAME);
inline const UINT WM_COMBO_SEL_END_OK = ::RegisterWindowMessageA(COMBO_SEL_END_OK_NAME);

constexpr int32_t IPN_KEY = 1;
constexpr int32_t IPN_BUTTON_CLICKED = 2;
constexpr int32_t IPN_FOCUS_LOST = 3;

struct InPlaceNotify
{
    HWND sender;   // the sending editor, or 0
    int32_t code;  // IPN_KEY, IPN_BUTTON_CLICKED, IPN_FOCUS_LOST
    int32_t value; // the key; the button's control id; the window receiving the focus
    int32_t x;     // screen point of the message being handled (the message position for a click)
    int32_t y;
};
static_assert(sizeof(InPlaceNotify) == 20, "five 32-bit words");
