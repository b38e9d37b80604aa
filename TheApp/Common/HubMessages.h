// Numbers of the messages by which component windows register with the hub and claim slots.
// Every call site names these constants; the hub's other requests join this table as they are built.
#pragma once
#include <windows.h>

// To SLOT_HUB: wParam the slot index, lParam the window handle; answers RegisterSlot's result.
constexpr UINT WM_HUB_REGISTER_SLOT = 1043;
// To SLOT_HUB: wParam ignored, lParam the window handle; answers UnregisterSlot's result.
constexpr UINT WM_HUB_UNREGISTER_SLOT = 1044;

// To any component window: lParam SLOT_CURRENT_OWNER makes it register there as well.
constexpr UINT WM_COMPONENT_CLAIM_CURRENT_SLOT = 0x83FF;
