// Numbers of the requests that the outside user manager answers in SLOT_USER_MANAGER: the project's
// security groups as the editor commands send them, and the numbered lists that parts name by their
// two list numbers. Its inner working is its own; only these answers are used.
#pragma once
#include <windows.h>
#include <cstdint>

constexpr UINT WM_SEC_EDIT = 1025;      // nonzero when changed
constexpr UINT WM_SEC_IS_ACTIVE = 1050; // nonzero when the security groups are in use
// No parameters: the project's security groups edited in the group dialog (request code
// UM_MANAGE_GROUPS_REQUEST: add, rename and delete); nonzero when it ended with OK.
constexpr UINT WM_SEC_SETTINGS = 1051;
// lParam CStringArray*: emptied and filled with the names of the project's security groups, in
// their order (group 0 first); 1, or 0 without an array.
constexpr UINT WM_SEC_GET_GROUP_NAMES = 1037;
// wParam CString* a security group's name, lParam int32_t* preset by the caller (-1, or the owner screen
// key on a library screen): receives the group's number (the list number of that name, else the
// security record's entry of that name); unchanged for an unknown name. Nonzero when found.
constexpr UINT WM_SEC_GET_GROUP_NUMBER = 1045;
constexpr UINT WM_SEC_GET_MODIFIED = 1031; // wParam 0, lParam int32_t*: set to 1 with unsaved changes
// wParam 1, lParam the security record to fill (the AddressListSetting of a ProjectSettingsBundle).
constexpr UINT WM_SEC_GET_SECURITY_RECORD = 1026;
// lParam the security record (as 1026 fills it) that replaces the project's: a project's security data
// read, or a text-table import.
constexpr UINT WM_SEC_SET_SECURITY_RECORD = 1027;
constexpr UINT WM_SEC_SET_MODIFIED = 1032; // lParam int32_t* holding the flag
// lParam a SecurityGroupTable: the project's group slots, read and written back whole.
constexpr UINT WM_SEC_GET_GROUP_TABLE = 1043;
constexpr UINT WM_SEC_SET_GROUP_TABLE = 1044;
constexpr UINT WM_SEC_REGISTER_USES = 1036; // no parameters: registers the address uses it owns
// wParam the project manager's group selector, lParam its DeviceReplacementNotice: the addresses it
// owns take their new handles; 1 when done.
constexpr UINT WM_SEC_REMAP_ADDRESSES = 1033;
// lParam int32_t*: set to 1 when every address of the security data is set, 0 when one is faulty.
constexpr UINT WM_SEC_CHECK_ADDRESSES = 1053;
// wParam 0, lParam an empty SecurityDataRecord: filled with the groups, their names and uses; nonzero done.
constexpr UINT WM_SEC_GET_SECURITY_DATA = 1040;

// The numbered lists (the security groups). A use travels as wParam the list number and lParam either a
// copy of the using object's ScreenObjectRecord (its screen key and first object reference) or, for a
// whole screen in a group, a SecurityGroupUse (its first word 5); 0 is no list and is never sent.
constexpr UINT WM_UM_ADD_LIST_USE = 1034;     // nonzero when the list exists
constexpr UINT WM_UM_RELEASE_LIST_USE = 1035; // nonzero when a use was counted
// wParam int16_t* the view's list filter, lParam the list number: 1 when a part of that list shows.
constexpr UINT WM_UM_IS_LIST_VISIBLE = 1038;
// wParam the list number (inside a library-screen bracket: number << 16 | screen key & 0xFFFF),
// lParam CString*: receives the list's text; nonzero when known.
constexpr UINT WM_UM_GET_LIST_TEXT = 1029;
// wParam 1, lParam 0: open and close a library-screen bracket, in which list texts are asked with the
// library screen's key in the low 16 bits.
constexpr UINT WM_UM_BEGIN_LIBRARY_SCREEN = 1048;
constexpr UINT WM_UM_END_LIBRARY_SCREEN = 1049;
// wParam the target library screen's key (0 when the part comes from a library screen to another kind),
// lParam the list-number record (ListNumberExchange.h): its list numbers become those the pasted part
// keeps; nonzero when done.
constexpr UINT WM_UM_EXCHANGE_LIST_NUMBERS = 1052;
// lParam CDWordArray*: filled with the numbers of the defined lists that parts' list numbers name.
constexpr UINT WM_SEC_GET_LIST_NUMBERS = 1042;
// wParam a screen key, lParam a SecurityGroupTable: 1046 fills it with the groups the screen names,
// 1047 gives the manager the groups a screen's file named.
constexpr UINT WM_SEC_GET_SCREEN_GROUPS = 1046;
constexpr UINT WM_SEC_TAKE_SCREEN_GROUPS = 1047;
// lParam the ScreenObjectRecord of a screen the serializer just stored; its answer is not relied on.
constexpr UINT WM_UM_SCREEN_SAVED = 1041;

// Applying a project: the project's security data loaded (after 1027 handed it over); 1 on success.
constexpr UINT WM_SEC_LOAD_PROJECT = 1039;

// The options page of the dialog library (the user groups a part is bound to). The group list comes
// with WM_SEC_GET_SECURITY_RECORD (its m_Names: one entry per group, its number and name); the
// library-screen bracket is WM_UM_BEGIN_LIBRARY_SCREEN / WM_UM_END_LIBRARY_SCREEN, a group's name on a
// library screen WM_UM_GET_LIST_TEXT, and WM_SEC_IS_ACTIVE with lParam int32_t* says whether groups can
// be assigned.
// wParam the owner screen key, lParam an AddressListSetting whose mode (m_ListFlag5) is
// UM_EDIT_GROUPS_REQUEST and whose m_GroupChoiceName names the selected group (empty for none): the
// user manager's group dialog (the dialog library's code 106 on the project's groups); 1 when a group
// was chosen, its name and number then in m_GroupChoiceName and m_GroupChoiceNumber.
constexpr UINT WM_UM_EDIT_GROUPS = 1028;
constexpr uint32_t UM_EDIT_GROUPS_REQUEST = 163;
constexpr uint32_t UM_MANAGE_GROUPS_REQUEST = 167;
