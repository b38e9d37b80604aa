// Numbers of the requests that the undo/redo manager answers in SLOT_UNDO_REDO, as the screen
// documents send them.
#pragma once
#include <windows.h>

constexpr UINT WM_UNDO_CREATE_STACK = 1025; // lParam the screen key
constexpr UINT WM_UNDO_PUSH = 1029;
constexpr UINT WM_UNDO_DROP_NEWEST = 1030;
