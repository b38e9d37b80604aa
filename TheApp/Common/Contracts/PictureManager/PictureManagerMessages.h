// Requests to the picture manager (SLOT_PICTURE_MANAGER) about the pictures that screen objects
// refer to. The record in lParam is a copy of the referring object's ScreenObjectRecord.
#pragma once
#include <windows.h>

// wParam int32_t* the picture number (the manager may write back a renumbered one).
constexpr UINT WM_PIC_ADD_REFERENCE = 1034;
// wParam the picture number.
constexpr UINT WM_PIC_RELEASE_REFERENCE = 1035;
// wParam the picture number; nonzero when the manager knows the picture.
constexpr UINT WM_PIC_EXISTS = 1044;
