// Numbers of the requests that the protocol manager answers in SLOT_PROTOCOL_MANAGER. Every call
// site names these constants; a caller that adds a request adds its number here.
#pragma once
#include <windows.h>

constexpr UINT WM_PROTO_GET_TABLE = 1025; // lParam ProjectArraySetting* that takes a copy of the table
