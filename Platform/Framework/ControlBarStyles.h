// The style bits of the frames' control bars (the tool bars of the framework and the docking bars of
// the docking layer): the side a bar docks to (its CBRS_ALIGN_* bits and the border it draws towards
// the frame's centre), its sizing and floating switches, and the docking bars' own switches and tabs.
#pragma once
#include <windows.h>

// where a bar docks
constexpr DWORD CBRS_ALIGN_LEFT = 0x1000;
constexpr DWORD CBRS_ALIGN_TOP = 0x2000;
constexpr DWORD CBRS_ALIGN_RIGHT = 0x4000;
constexpr DWORD CBRS_ALIGN_BOTTOM = 0x8000;
constexpr DWORD CBRS_ALIGN_ANY = 0xF000;
constexpr DWORD CBRS_ORIENT_HORZ = CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM;
constexpr DWORD CBRS_ORIENT_VERT = CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT;

constexpr DWORD CBRS_BORDER_LEFT = 0x0100;
constexpr DWORD CBRS_BORDER_TOP = 0x0200;
constexpr DWORD CBRS_BORDER_RIGHT = 0x0400;
constexpr DWORD CBRS_BORDER_BOTTOM = 0x0800;

constexpr DWORD CBRS_LEFT = CBRS_ALIGN_LEFT | CBRS_BORDER_RIGHT;     // 0x1400
constexpr DWORD CBRS_TOP = CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM;      // 0x2800
constexpr DWORD CBRS_RIGHT = CBRS_ALIGN_RIGHT | CBRS_BORDER_LEFT;    // 0x4100
constexpr DWORD CBRS_BOTTOM = CBRS_ALIGN_BOTTOM | CBRS_BORDER_TOP;   // 0x8200

// how a bar sizes and floats
constexpr DWORD CBRS_FLOATING = 0x0001;
constexpr DWORD CBRS_SIZE_FIXED = 0x0002;
constexpr DWORD CBRS_SIZE_DYNAMIC = 0x0004;
constexpr DWORD CBRS_HIDE_INPLACE = 0x0008;
constexpr DWORD CBRS_TOOLTIPS = 0x0010;
constexpr DWORD CBRS_FLYBY = 0x0020;
constexpr DWORD CBRS_FLOAT_MULTI = 0x0040;
constexpr DWORD CBRS_GRIPPER = 0x00400000;

// what the user may do with a docking bar (its bar style)
constexpr DWORD UI_BAR_CAN_FLOAT = 0x1;
constexpr DWORD UI_BAR_CAN_AUTOHIDE = 0x2;
constexpr DWORD UI_BAR_CAN_RESIZE = 0x4;
constexpr DWORD UI_BAR_CAN_CLOSE = 0x8;
constexpr DWORD UI_BAR_ALL = UI_BAR_CAN_FLOAT | UI_BAR_CAN_AUTOHIDE | UI_BAR_CAN_RESIZE | UI_BAR_CAN_CLOSE; // 15

// how a tab group of docking bars shows its tabs (the tabbed style)
constexpr DWORD UI_TABS_REGULAR = 32;
