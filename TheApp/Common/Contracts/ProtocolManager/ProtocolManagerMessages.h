// Numbers of the requests that the protocol manager answers in SLOT_PROTOCOL_MANAGER. Records passed
// by pointer belong to the sender and are valid during the call.
#pragma once
#include <windows.h>

#include <cstdint>

#include "Records/Devices/AddressHandleMap.h"

constexpr UINT WM_PROTO_GET_TABLE = 1025;     // lParam ProjectArraySetting* that takes a copy of the table
constexpr UINT WM_PROTO_REPLACE_TABLE = 1026; // wParam ProjectArraySetting*: addresses moved to the new table
constexpr UINT WM_PROTO_LOAD_FILES = 1027;    // wParam 0 or 1 (lParam the older format's record): the serializer's answer
constexpr UINT WM_PROTO_LOOKUP = 1028;        // wParam CString* name, lParam CommInterfaceSetting* to fill
constexpr UINT WM_PROTO_EDIT = 1032;          // wParam a PROTO_EDIT_ mode, lParam by mode
constexpr UINT WM_PROTO_SAVE_FILE = 1033;     // lParam CommInterfaceSetting*: 1 written
constexpr UINT WM_PROTO_READ_FILES = 1034;    // wParam and lParam passed on to the current serializer
constexpr UINT WM_PROTO_REMAP_ADDRESSES = 1035;       // lParam DeviceReplacementNotice*: its map old -> new handle
constexpr UINT WM_PROTO_SET_TABLE = 1036;             // lParam ProjectArraySetting*, no address work
constexpr UINT WM_PROTO_REREGISTER_ADDRESSES = 1037;  // registers the table's addresses again
constexpr UINT WM_PROTO_GET_COMMAND_LENGTH = 1038;    // wParam UserCommSetting*, lParam uint32_t*: the bytes

// Modes of WM_PROTO_EDIT: choose one (lParam CommInterfaceSetting*, in: the preselected name), choose
// several (lParam ProtocolChoiceRecord*), or only edit the files (lParam unused).
constexpr WPARAM PROTO_EDIT_CHOOSE_ONE = 147;
constexpr WPARAM PROTO_EDIT_CHOOSE_SEVERAL = 85;
constexpr WPARAM PROTO_EDIT_FILES_ONLY = 146;

// The mark of a protocol entry that was taken from the protocol-file map.
constexpr uint32_t PROTO_MARK_FROM_FILE_MAP = 147;

