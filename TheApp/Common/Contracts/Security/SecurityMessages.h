// Numbers of the requests that the outside security component answers in SLOT_SECURITY, as the
// editor commands send them. Its inner working is its own; only these answers are used.
#pragma once
#include <windows.h>

constexpr UINT WM_SEC_EDIT = 1025;      // nonzero when changed
constexpr UINT WM_SEC_IS_ACTIVE = 1050; // nonzero when the security groups are in use
constexpr UINT WM_SEC_SETTINGS = 1051;
constexpr UINT WM_SEC_GET_MODIFIED = 1031; // wParam 0, lParam int32_t*: set to 1 with unsaved changes
// wParam 1, lParam the security record to fill (the AddressListSetting of a ProjectSettingsBundle).
constexpr UINT WM_SEC_GET_SECURITY_RECORD = 1026;
constexpr UINT WM_SEC_SET_MODIFIED = 1032; // lParam int32_t* holding the flag
// wParam a security group, lParam a SecurityGroupUse: one more or one fewer screen uses the group.
constexpr UINT WM_SEC_ADD_GROUP_USE = 1034;
constexpr UINT WM_SEC_REMOVE_GROUP_USE = 1035;
// lParam a SecurityGroupTable: the project's group slots, read and written back whole.
constexpr UINT WM_SEC_GET_GROUP_TABLE = 1043;
constexpr UINT WM_SEC_SET_GROUP_TABLE = 1044;
constexpr UINT WM_SEC_REGISTER_USES = 1036; // no parameters: registers the address uses it owns
