// Numbers of the requests that the protocol manager answers in SLOT_PROTOCOL_MANAGER.
#pragma once
#include <windows.h>

constexpr UINT WM_PROTO_EDIT = 1032; // wParam PROTO_EDIT_MODE
constexpr WPARAM PROTO_EDIT_MODE = 146;
