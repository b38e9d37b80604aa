// Numbers of the requests that the device manager answers in SLOT_DEVICE_MANAGER, the scope kinds
// that other components announce with WM_DM_ENTER_SCOPE, and the answers of the address checks.
// Every call site names these constants; a caller that adds a request adds its number here.
#pragma once
#include <windows.h>

constexpr UINT WM_DM_OPEN = 1025;
constexpr UINT WM_DM_ENTER_SCOPE = 1026;
constexpr UINT WM_DM_LEAVE_SCOPE = 1027;
constexpr UINT WM_DM_PARSE_ADDRESS_RECORD = 1028;
constexpr UINT WM_DM_PARSE_ADDRESS_TEXT = 1029;
constexpr UINT WM_DM_GET_AREA_INFO = 1030;
constexpr UINT WM_DM_GET_ADDRESS = 1031;
constexpr UINT WM_DM_VALIDATE_ADDRESS = 1032;
constexpr UINT WM_DM_FIND_TAG = 1033;
constexpr UINT WM_DM_CHECK_NUMBER_TEXT = 1034;
constexpr UINT WM_DM_GET_DEVICE_UNIT = 1035;
constexpr UINT WM_DM_CHECK_ADDRESS_DEVICE = 1036;
constexpr UINT WM_DM_NEXT_ADDRESS = 1037;
constexpr UINT WM_DM_SHOW_ADDRESS_HELP = 1038;
constexpr UINT WM_DM_GET_ADDRESS_DEVICE_UNIT = 1039;
// wParam AddressHandle, lParam ReferenceUse* (Contracts/DeviceManager/ReferenceUse.h), from every
// sender alike: see that header.
constexpr UINT WM_DM_ADD_ADDRESS_USE = 1040;
constexpr UINT WM_DM_REMOVE_ADDRESS_USE = 1041;
constexpr UINT WM_DM_NEXT_ADDRESS_TEXT = 1042;
constexpr UINT WM_DM_UPDATE_DEVICE = 1044;
constexpr UINT WM_DM_REFRESH_CROSS_REFERENCE = 1045;
constexpr UINT WM_DM_REPLACE_DEVICE = 1046;
constexpr UINT WM_DM_TAG_NAME_EXISTS = 1047;
constexpr UINT WM_DM_RESOLVE_BRACKETED_TAGS = 1048;
constexpr UINT WM_DM_IMPORT_LEGACY_DEVICES = 1049;
constexpr UINT WM_DM_CLEAR_TAG_EDITOR_SHOWN = 1050;
constexpr UINT WM_DM_APPLY_OFFLINE_REPLACEMENT = 1051;
constexpr UINT WM_DM_MERGE_DEVICE_TAG_DATA = 1052;
constexpr UINT WM_DM_IS_FOREIGN_ADDRESS = 1053;
constexpr UINT WM_DM_FILL_BROWSER_REQUEST = 1054;
constexpr UINT WM_DM_IS_ADDRESS_IN_USE = 1055;
constexpr UINT WM_DM_FILL_ENTRY_TAG_TEXTS = 1056;
constexpr UINT WM_DM_SHOW_DEVICE_TYPE = 1057;
constexpr UINT WM_DM_GET_STATION_COUNT = 1059;
constexpr UINT WM_DM_SUSPEND_UPDATES = 1060;
constexpr UINT WM_DM_RESUME_UPDATES = 1061;
constexpr UINT WM_DM_SET_PROJECT_SETTINGS = 1062;
constexpr UINT WM_DM_LOAD_ROC_TAGS = 1063;
constexpr UINT WM_DM_SET_NOTATION = 1064;
constexpr UINT WM_DM_FORMAT_ADDRESS_TEXT = 1065;
constexpr UINT WM_DM_GET_ADDRESS_TEXT = 1078;
constexpr UINT WM_DM_FORMAT_ADDRESS = 1079;
constexpr UINT WM_DM_REGISTER_ADDRESS = 1080;
constexpr UINT WM_DM_ADD_OBJECT_ADDRESS_USE = 1081;
constexpr UINT WM_DM_REMOVE_OBJECT_ADDRESS_USE = 1082;
constexpr UINT WM_DM_PREVIOUS_ADDRESS = 1083;
constexpr UINT WM_DM_NEXT_BIT = 1084;
constexpr UINT WM_DM_PREVIOUS_BIT = 1085;
constexpr UINT WM_DM_GET_MODIFIED = 1086;
constexpr UINT WM_DM_SET_MODIFIED = 1087;
constexpr UINT WM_DM_COLLECT_DEVICE_DATA = 1088;
constexpr UINT WM_DM_SET_OBJECT_NUMBERS = 1089;
constexpr UINT WM_DM_TAKE_OVER_DEVICE_FILE = 1090;
constexpr UINT WM_DM_STEP_STATION = 1091;
constexpr UINT WM_DM_CAN_STEP_ADDRESS = 1092;
constexpr UINT WM_DM_IMPORT_ADDRESS_LIST = 1093;
constexpr UINT WM_DM_EXPORT_ADDRESS_LIST = 1094;
constexpr UINT WM_DM_APPLY_BROWSER_EDITS = 1095;
constexpr UINT WM_DM_SET_TAKEOVER_MODE = 1096;
constexpr UINT WM_DM_GET_STATE_FLAG = 1097;
constexpr UINT WM_DM_LIST_ALL_ADDRESSES = 1098;
constexpr UINT WM_DM_STEP_ADDRESS = 1099;
constexpr UINT WM_DM_GET_DEVICE_RADIX = 1100;
constexpr UINT WM_DM_GET_HOST_NUMBER = 1101;
constexpr UINT WM_DM_SET_HOST_NUMBER = 1102;
constexpr UINT WM_DM_LIST_USED_ADDRESSES = 1103;
constexpr UINT WM_DM_LIST_DEVICES = 1104;
constexpr UINT WM_DM_LIST_FOLLOWING_ADDRESSES = 1105;
constexpr UINT WM_DM_LIST_ADDRESS_TEXTS = 1106;
constexpr UINT WM_DM_RELEASE_ADDRESS = 1107;
constexpr UINT WM_DM_PARSE_AND_REGISTER = 1108;
constexpr UINT WM_DM_IMPORT_TAG_LIST = 1109;
constexpr UINT WM_DM_EXPORT_TAG_LIST = 1110;
constexpr UINT WM_DM_GET_ADDRESS_COMMENT = 1111;
constexpr UINT WM_DM_SET_ADDRESS_STATIONS = 1112;
constexpr UINT WM_DM_NEXT_STATION = 1113;
constexpr UINT WM_DM_PREVIOUS_STATION = 1114;
constexpr UINT WM_DM_STEP_ADDRESS_FORWARD = 1115;
constexpr UINT WM_DM_CLEAR_ADDRESS_USES = 1116;
constexpr UINT WM_DM_REBUILD_REFERENCE_LINES = 1117;
constexpr UINT WM_DM_GET_ADDRESS_LIMIT = 1118;
constexpr UINT WM_DM_COLLECT_STATIONS = 1119;
constexpr UINT WM_DM_IS_AT_ADDRESS_LIMIT = 1120;
constexpr UINT WM_DM_GET_BROWSER_DEVICES = 1121;
constexpr UINT WM_DM_GET_BROWSER_SCREEN_DEVICES = 1122;
constexpr UINT WM_DM_GET_DISPLAY_RULES = 1123;
constexpr UINT WM_DM_TO_DISPLAY_NOTATION = 1124;
constexpr UINT WM_DM_FROM_DISPLAY_NOTATION = 1125;
constexpr UINT WM_DM_GET_DEVICE_ACCESS = 1126;
constexpr UINT WM_DM_MOVE_ADDRESS_BLOCK = 1127;
constexpr UINT WM_DM_SUBHOST_OPEN = 1128;
constexpr UINT WM_DM_SUBHOST_FORMAT_ADDRESS = 1129;
constexpr UINT WM_DM_SUBHOST_APPLY_BROWSER_EDITS = 1130;
constexpr UINT WM_DM_SUBHOST_FILL_BROWSER_REQUEST = 1131;
constexpr UINT WM_DM_SUBHOST_REGISTER_ADDRESS = 1132;
constexpr UINT WM_DM_SUBHOST_CLEAR = 1133;
constexpr UINT WM_DM_IGNORED_1134 = 1134; // nothing here sends it; answers 1, changes nothing
constexpr UINT WM_DM_SUBHOST_GET_ADDRESS = 1135;
constexpr UINT WM_DM_SUBHOST_GET_DEVICE_UNIT = 1136;
constexpr UINT WM_DM_SUBHOST_CHECK_ADDRESS = 1137;
constexpr UINT WM_DM_SET_LINK_AREA_SIZES = 1138;
constexpr UINT WM_DM_CHECK_LINK_AREA_ADDRESSES = 1139;
constexpr UINT WM_DM_SUBHOST_GET_ADDRESS_LIMIT = 1140;
constexpr UINT WM_DM_SUBHOST_NEXT_ADDRESS = 1141;
constexpr UINT WM_DM_SUBHOST_PREVIOUS_ADDRESS = 1142;
constexpr UINT WM_DM_SUBHOST_NEXT_STATION = 1143;
constexpr UINT WM_DM_SUBHOST_PREVIOUS_STATION = 1144;
constexpr UINT WM_DM_SUBHOST_NEXT_BIT = 1145;
constexpr UINT WM_DM_SUBHOST_PREVIOUS_BIT = 1146;
constexpr UINT WM_DM_APPLY_ADDRESS_LIST_FILE = 1148;
constexpr UINT WM_DM_SUBHOST_VALIDATE = 1149;
constexpr UINT WM_DM_SET_SUBHOST_RADIX = 1150;
constexpr UINT WM_DM_FORMAT_ADDRESS_COMPACT = 1151;
constexpr UINT WM_DM_LIST_DEVICES_FOR_BROWSER = 1152;
constexpr UINT WM_DM_GET_TAG_NAME = 1153;
// Nothing here sends them; each answers 1 and changes nothing (1214 too).
constexpr UINT WM_DM_IGNORED_1154 = 1154;
constexpr UINT WM_DM_IGNORED_1155 = 1155;
constexpr UINT WM_DM_GET_PERMIT_NO_SPACE = 1156;
constexpr UINT WM_DM_GET_DEVICE_DIGIT_COUNT = 1157;
constexpr UINT WM_DM_GET_DEVICE_ADDRESS_KIND = 1158;
constexpr UINT WM_DM_CHECK_DEVICE_READABLE = 1159;
constexpr UINT WM_DM_REGISTER_ROC_TAG = 1160;
constexpr UINT WM_DM_FIND_ROC_TAG = 1161;
constexpr UINT WM_DM_GET_ROC_HOST_DOCUMENT = 1162;
constexpr UINT WM_DM_GET_ROC_DEFAULT_DOCUMENT = 1163;
constexpr UINT WM_DM_DROP_ROC_HOST_DOCUMENT = 1164;
constexpr UINT WM_DM_GET_DEVICE_KIND = 1165;
constexpr UINT WM_DM_CLEAR_ADDRESS_STATIONS = 1167;
constexpr UINT WM_DM_CHECK_CONTROLLER_TAG = 1168;
constexpr UINT WM_DM_CHECK_LINK_AREA_LIMIT = 1169;
constexpr UINT WM_DM_TAG_ADDRESS_MODE = 1170;
constexpr UINT WM_DM_SORT_HOST_TAGS = 1171;
constexpr UINT WM_DM_OPEN_TAG_FILE = 1194;
constexpr UINT WM_DM_SET_TAG_PROTOCOL_KIND = 1195;
constexpr UINT WM_DM_GET_HOST_TAG_DOCUMENT = 1196;
constexpr UINT WM_DM_ADD_HOST_TAG = 1197;
constexpr UINT WM_DM_GET_TAG_PROTOCOL_KIND = 1198;
constexpr UINT WM_DM_SET_TAG_PROTOCOL_KIND_B = 1199;
constexpr UINT WM_DM_SET_TAG_RECORD = 1200;
constexpr UINT WM_DM_GET_HOST_TAG_LIST = 1203;
constexpr UINT WM_DM_NORMALIZE_ADDRESS_NUMBER = 1204;
constexpr UINT WM_DM_RELOAD_HOST_TAG_FILE = 1206;
constexpr UINT WM_DM_RENAME_HOST_TAGS = 1207;
constexpr UINT WM_DM_CHECK_TAG_DEVICE_USE = 1208;
constexpr UINT WM_DM_TEST_OR_RELEASE_HOST_TAGS = 1209;
constexpr UINT WM_DM_GET_LISTED_TAG = 1212;
constexpr UINT WM_DM_IGNORED_1214 = 1214; // nothing here sends it; answers 1, changes nothing
constexpr UINT WM_DM_MARK_MODIFIED = 1215;
constexpr UINT WM_DM_REQUEST_LEGACY_DEVICE_FILE = 1217;
constexpr UINT WM_DM_GET_TAG_EDITOR_SHOWN = 2051;
// lParam ObjectAddressUses* (Contracts/DeviceManager/ObjectAddressUses.h): the address uses of a loaded
// screen's objects, registered in their order as as many WM_DM_ADD_OBJECT_ADDRESS_USE would; answers 1.
constexpr UINT WM_DM_ADD_OBJECT_ADDRESS_USES = 2052;

// The kinds of work announced with WM_DM_ENTER_SCOPE and WM_DM_LEAVE_SCOPE (wParam).
constexpr int DM_SCOPE_DIALOG = 0;             // a dialog or property sheet is open
constexpr int DM_SCOPE_READING = 1;            // a project or screen file is being read
constexpr int DM_SCOPE_SCREEN_IMPORT = 2;      // screens are imported from another project
constexpr int DM_SCOPE_DEVICE_REPLACEMENT = 3; // the device manager applies a replacement
constexpr int DM_SCOPE_PROJECT_COPY = 4;       // a serializer copies the project
constexpr int DM_SCOPE_STATION_RENUMBER = 6;   // the project manager renumbers stations
constexpr int DM_SCOPE_BULK_CHANGE = 7;        // no device browser refresh notice is posted
constexpr int DM_SCOPE_UNUSED = 8;             // counted only

// Answers of the address checks besides 1 (valid) and 0 (invalid): negated text numbers.
constexpr int DM_OUTSIDE_RANGE = -102;        // outside the device's ranges or off its step grid
constexpr int DM_BAD_BIT_NUMBER = -103;       // bit number out of range
constexpr int DM_BAD_STATION_SHAPE = -5208;   // the negated TXT_UI_DM_BAD_STATION_SHAPE
constexpr int DM_STATION_OUT_OF_RANGE = -352; // the negated TXT_UI_DM_STATION_OUT_OF_RANGE

// WM_DM_SHOW_ADDRESS_HELP with this wParam shows the tag editor in place of the device browser.
constexpr WPARAM DM_ADDRESS_HELP_MODE = 191;

// WM_DM_SET_HOST_NUMBER with this wParam leaves the modified flag alone.
constexpr WPARAM DM_HOST_NUMBER_KEEP_MODIFIED = 196;
