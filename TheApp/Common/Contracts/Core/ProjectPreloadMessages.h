// The device manager's request of the short-lived component load for a project about to be opened,
// until that manager's contract holds it; the serializer's and the project manager's requests of
// that load are in their contracts.
#pragma once
#include <windows.h>

// SLOT_DEVICE_MANAGER: wParam the project's model value.
constexpr UINT WM_DM_SET_MODEL = 1064;
