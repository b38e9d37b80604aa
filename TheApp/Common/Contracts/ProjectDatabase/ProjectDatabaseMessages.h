// Numbers of the requests that the project database ("PLUGINS\Ambrel.dll", SLOT_PROJECT_DB) answers.
// Every caller names these constants. Pointers in wParam and lParam belong to the caller; the database
// fills them and answers 1, or answers 0 and fills nothing (unknown model, unknown protocol, null pointer).
// A caller that adds a request adds its number here.
#pragma once
#include <windows.h>

#include <cstdint>

constexpr UINT WM_PDB_GET_KIND_TEXT = 1037;             // wParam a screen kind, lParam CString*
constexpr UINT WM_PDB_GET_SCREEN_SIZE = 1041;           // lParam int32_t[2]: panel width and height
constexpr UINT WM_PDB_GET_VERTEX_LIMIT = 1052;          // wParam screen kind, lParam int32_t*: most vertices
constexpr UINT WM_PDB_GET_CONTROLLER_MODEL_TEXT = 1054; // wParam BYTE* option byte, lParam CString* text
constexpr UINT WM_PDB_IS_COLOUR_DISPLAY = 1058;         // lParam int32_t*: 1 colour, 0 monochrome
constexpr UINT WM_PDB_CHECK_HOST_PROTOCOL = 1061;       // wParam CString* protocol, lParam ProjectOpenRecord*
constexpr UINT WM_PDB_GET_OI_LINK_CODE = 1066;          // wParam CString* protocol, lParam BYTE*
constexpr UINT WM_PDB_GET_DEVICE_DEFINITION_FILE = 1071; // wParam CString* protocol, lParam CString*
constexpr UINT WM_PDB_SELECT_PROJECT_MODEL = 1079;       // lParam ProjectSettings*
constexpr UINT WM_PDB_GET_FRAME_DEFINITION_FILE = 1080; // lParam CString*: the current model's; 1 counts as success
constexpr UINT WM_PDB_SET_MODEL_TEXTS = 1081; // wParam CString* model-type text, lParam CString* description
constexpr UINT WM_PDB_GET_LANGUAGE_TEXT = 1125; // wParam a display-language index, lParam CString*
constexpr UINT WM_PDB_GET_MODEL_FROM_DESCRIPTION = 1084; // wParam CString* description, lParam int32_t* model
constexpr UINT WM_PDB_GET_MODEL_DESCRIPTION = 1085;      // wParam model code, lParam CString*
constexpr UINT WM_PDB_GET_SETTINGS_FILE_NAME = 1087;     // wParam model code, lParam CString* file name
// wParam CString* a model's settings file name (as 1087 gives it), lParam int32_t*: its model code.
constexpr UINT WM_PDB_GET_MODEL_OF_SETTINGS_FILE = 1057;
constexpr UINT WM_PDB_SET_DEFAULT_MODEL = 1088;          // wParam model code, lParam model variant (int16)
// The project-file renames and the format conversion.
// lParam CString*: the extension, without the dot, of the file that takes the name 1125 gives
// (WM_PDB_GET_LANGUAGE_TEXT with wParam 0).
constexpr UINT WM_PDB_GET_EXTRA_FILE_EXTENSION = 1035;
// wParam a model code, lParam CString*: the text the save-as dialog's default file name ends with; 1
// when the model has one.
constexpr UINT WM_PDB_GET_SAVE_AS_EXTENSION_TEXT = 1187;
// lParam int32_t*: nonzero when converting an older project must be confirmed.
constexpr UINT WM_PDB_MUST_CONFIRM_CONVERSION = 1186;
// The structure diagram: lParam CDWordArray* (empty on the call) that receives up to six pixel widths of
// its option boxes (all, callers, callees, popups, overlays, names) for the user-interface language;
// 1 when widths were given.
constexpr UINT WM_PDB_GET_DIAGRAM_BOX_WIDTHS = 1185;
constexpr UINT WM_PDB_GET_MODEL = 1089;                  // lParam int32_t*: current model, 999 for none
constexpr UINT WM_PDB_SET_MODEL = 1090;                  // wParam model code of the core being loaded
// lParam int32_t*: the text kind of key buttons, character inputs, popup titles and message-number
// texts: 1 on colour panels (font code 1), else 0.
constexpr UINT WM_PDB_GET_TEXT_KIND = 1095;
constexpr UINT WM_PDB_GET_HELP_FILE = 1096;              // lParam CString*: relative to the program folder
constexpr UINT WM_PDB_GET_VERSION = 1099;                // lParam float*: the format version written
constexpr UINT WM_PDB_GET_LIBRARY_FOLDER = 1100;         // lParam CString*: part-design library folder
// lParam int32_t[2]: drawing size of library pictures; with wParam 1 the smallest size of a popup screen.
constexpr UINT WM_PDB_GET_LIBRARY_PICTURE_SIZE = 1101;
constexpr UINT WM_PDB_BEGIN_PROJECT_START = 1103;        // opens the bracket around a project start
constexpr UINT WM_PDB_END_PROJECT_START = 1104;          // closes it
constexpr UINT WM_PDB_COLOUR_TO_RGB = 1105;              // wParam palette colour number, lParam COLORREF*
constexpr UINT WM_PDB_RGB_TO_COLOUR = 1106;       // wParam COLORREF, lParam uint32_t*: low byte the number
constexpr UINT WM_PDB_GET_MODEL_VARIANT = 1111;   // lParam int16_t*
constexpr UINT WM_PDB_GET_MODEL_TYPE_TEXT = 1112; // lParam CString*: of the selected model
constexpr UINT WM_PDB_CHECK_CONVERSION =
    1113; // wParam ProjectOpenRecord* target, lParam ProjectOpenRecord* source
constexpr UINT WM_PDB_GET_TRANSFER_TEXT = 1120;         // lParam CString*
constexpr UINT WM_PDB_GET_TEMPLATE_FOLDER = 1130;       // wParam source number, lParam CString* folder
constexpr UINT WM_PDB_GET_PROTOCOL_TYPES = 1138;       // wParam 0, lParam OwnedRecordArray*: number lists
constexpr UINT WM_PDB_GET_USER_PROTOCOL_FOLDER = 1140; // lParam CString*
constexpr UINT WM_PDB_GET_RECIPE_SETTINGS_EXTENSION = 1118; // lParam CString*: the recipe settings file's extension
constexpr UINT WM_PDB_GET_COMM_SETTINGS_EXTENSION = 1142; // lParam CString*: the communication settings file's
constexpr UINT WM_PDB_GET_PROTOCOL_FILE_EXTENSION = 1143; // lParam CString*: without the dot
constexpr UINT WM_PDB_GET_NATIVE_TAG_TABLE_EXTENSION = 1434; // wParam 0, lParam CString*: without the dot
constexpr UINT WM_PDB_GET_MOVIE_SETTINGS_EXTENSION = 1437;   // wParam 0, lParam CString*: without the dot
// lParam CString*: the extension, without the dot, of the archive the tag files are packed into.
constexpr UINT WM_PDB_GET_TAG_ARCHIVE_EXTENSION = 1036;
constexpr UINT WM_PDB_GET_SCRIPT_CATALOG_FILE = 1126;    // lParam CString*: the script function catalogue's path
// lParam CString*: the extension, without the dot, of the part designs' side file.
constexpr UINT WM_PDB_GET_DESIGN_FILE_EXTENSION = 1030;
constexpr UINT WM_PDB_GET_SCRIPT_FILE_EXTENSION = 1127;   // lParam CString*: the script code file's, without the dot
// wParam 0, lParam CString*: the picture containers' extensions, without the dot: the picture
// container, the card picture container, and the compressed copy of each.
constexpr UINT WM_PDB_GET_PICTURE_CONTAINER_EXTENSION = 1031;
constexpr UINT WM_PDB_GET_CARD_CONTAINER_EXTENSION = 1165;
constexpr UINT WM_PDB_GET_PACKED_CONTAINER_EXTENSION = 1032;
constexpr UINT WM_PDB_GET_PACKED_CARD_CONTAINER_EXTENSION = 1166;
constexpr UINT WM_PDB_GET_LOG_LABEL_FILE = 1189; // lParam CString*: the section/key file of the log-file labels
constexpr UINT WM_PDB_GET_USER_LIBRARY_FOLDER = 1148;   // lParam CString*: second library folder
// The hosts 16-31 of the network settings: 1149 wParam CString* the network key text (or a host type:
// nonzero when it has a network of stations), lParam the HostTextEntry every such host gets; 1157
// lParam uint32_t* holding an index 1-4 whose first byte becomes the radix of that value (8, 10 or 16);
// 1155 lParam CString* holding the index in decimal, replaced by the value's text.
constexpr UINT WM_PDB_GET_HOST_TEXT = 1149;
constexpr UINT WM_PDB_GET_HOST_VALUE_TEXT = 1155;
constexpr UINT WM_PDB_GET_HOST_VALUE_RADIX = 1157;
// wParam CString* a sub-host type text, lParam CString* the path of its device-definition file.
constexpr UINT WM_PDB_GET_SUBHOST_FILE = 1175;
// The sub-host controller kinds' protocol values, wParam CString* the controller name: 1176 lParam
// int32_t* the protocol code, 1177 and 1178 lParam uint8_t* its two option bytes; 1179 wParam int32_t*
// the station radix (8, 10 or 16; left as preset for a file the database does not know), lParam
// CString* the path of the controller's definition file.
constexpr UINT WM_PDB_GET_SUBHOST_CODE = 1176;
constexpr UINT WM_PDB_GET_SUBHOST_OPTION1 = 1177;
constexpr UINT WM_PDB_GET_SUBHOST_OPTION2 = 1178;
constexpr UINT WM_PDB_GET_SUBHOST_RADIX = 1179;
constexpr UINT WM_PDB_GET_APP_TITLE = 1150;             // lParam CString*
constexpr UINT WM_PDB_GET_DOCUMENT_PATH = 1163;         // wParam document 1 to 5, lParam CString*
constexpr UINT WM_PDB_LOAD_GRID_SETTINGS = 1226;  // lParam GridFrameSettings*: filled with the project's
constexpr UINT WM_PDB_STORE_GRID_SETTINGS = 1227; // lParam GridFrameSettings*: kept as the project's
constexpr UINT WM_PDB_SET_NEW_PROJECT = 1228;           // lParam int32_t*: 1 new project, 0 open
constexpr UINT WM_PDB_GET_CONFIG_PATH = 1231;           // lParam CString*: configuration folder
constexpr UINT WM_PDB_GET_EXCHANGE_FOLDER = 1232;       // lParam CString*: with a trailing backslash
constexpr UINT WM_PDB_GET_TAG_EDITOR_PATH = 1233;       // lParam CString*: the tag editor's program
constexpr UINT WM_PDB_IS_SINGLE_DEVICE_PROTOCOL = 1234; // wParam CString* protocol, lParam int32_t*
constexpr UINT WM_PDB_GET_CSV_FILE_NAME = 1235;         // lParam CString*: tag file of a template project
constexpr UINT WM_PDB_GET_PROJECT_EXTENSIONS = 1426;    // wParam model or 999 for all, lParam CStringArray*
// wParam model, lParam CStringArray*: the model's transfer archive extensions, without the dot, first the one written.
constexpr UINT WM_PDB_GET_ARCHIVE_EXTENSIONS = 1428;
constexpr UINT WM_PDB_GET_TOOL_COMMAND =
    1430;                                  // wParam tool number, lParam CStringArray*: program, parameters
constexpr UINT WM_PDB_GET_LANGUAGE = 1431; // lParam CString*

// The model code of "no project": the model-independent core.
constexpr int MODEL_NONE = 999;
// The screen list's requests.
constexpr UINT WM_PDB_GET_SCREEN_EXTENSION = 1029; // lParam CString*: the screen file extension
constexpr UINT WM_PDB_GET_SCREEN_NUMBER_LIMIT = 1043; // wParam 0 base, 1 popup; lParam int32_t*
// The two numbers of the dialog library's code 66: wParam 0, lParam a TwoNumbersRecord to fill;
// nonzero when filled.
constexpr UINT WM_PDB_GET_TWO_NUMBERS = 1115;
struct TwoNumbersRecord
{
    int32_t m_First = 0;
    int32_t m_Second = 0;
};
// The printer page's printers and the script editor's settings: wParam 0, lParam the PrinterList to
// append the model's printers to (Records/Project/PrinterList.h), or the ScriptEditorSettings to fill
// or to keep as the project's (Records/Scripts/ScriptEditorSettings.h); 1 when done.
constexpr UINT WM_PDB_GET_PRINTERS = 1116;
constexpr UINT WM_PDB_LOAD_SCRIPT_EDITOR_SETTINGS = 1128;
constexpr UINT WM_PDB_STORE_SCRIPT_EDITOR_SETTINGS = 1134;
// The limits a screen's object counts are checked against: wParam the screen kind, lParam int32_t*.
constexpr UINT WM_PDB_GET_PART_LIMIT = 1044;
constexpr UINT WM_PDB_GET_READ_WORD_LIMIT = 1045;
constexpr UINT WM_PDB_GET_WRITE_WORD_LIMIT = 1046;
constexpr UINT WM_PDB_GET_PART_MARK_LIMIT = 1047;
constexpr UINT WM_PDB_GET_NUMBER_DISPLAY_LIMIT = 1049;
constexpr UINT WM_PDB_GET_INPUT_LIMIT = 1050;
constexpr UINT WM_PDB_GET_RESERVED_POPUP_COUNT = 1135; // wParam 1, lParam int32_t*
constexpr UINT WM_PDB_GET_LIBRARY_EXTENSION = 1034; // wParam a screen kind, lParam CString*: the library file extension
// lParam CString* holding the default: the recipe file extension.
constexpr UINT WM_PDB_GET_RECIPE_EXTENSION = 1117;
constexpr UINT WM_PDB_GET_SOUND_LIBRARY_EXTENSION = 1433;   // lParam CString*: without the dot
// lParam CString*: the part library's folder name under the program folder, with its backslash.
constexpr UINT WM_PDB_GET_PART_LIBRARY_FOLDER = 1159;
constexpr UINT WM_PDB_GET_LIBRARY_SUBFOLDER = 1190; // lParam CString*: the series folder under the library folder

// The project's colour palette.
constexpr UINT WM_PDB_GET_COLOUR_TEXT = 1107;   // wParam colour number, lParam CString* its text
constexpr UINT WM_PDB_GET_COLOUR_NAME = 1108;   // wParam colour value, lParam TextItemRecord*: name, m_TextColour its text colour
// wParam a palette index 0 to PDB_PALETTE_ENTRIES - 1, lParam TextItemRecord*: the entry's colour value,
// name and text colour; 0 for an index outside the palette.
constexpr UINT WM_PDB_GET_PALETTE_ENTRY = 1109;
constexpr int PDB_PALETTE_ENTRIES = 233;
// the picture browser's symbol editor: wParam 0, lParam CString* that receives the program's path; 1
// when there is one
constexpr UINT WM_PDB_GET_SYMBOL_EDITOR_PATH = 1119;
constexpr UINT WM_PDB_FIND_COLOUR_TEXT = 1129;  // wParam CString* text, lParam int32_t* number, -1 unknown

// wParam a picture file kind (1 BMP, 12 NMF, 13 SBP), lParam COLORREF*: the colour that an imported
// picture of that kind shows as transparent; 1 when the kind has one, 0 and nothing written otherwise.
constexpr UINT WM_PDB_GET_IMPORT_TRANSPARENT_COLOUR = 1333;
// lParam int32_t*: the width of the printed report's label column, in characters.
constexpr UINT WM_PDB_GET_LABEL_COLUMN_WIDTH = 1098;
// wParam a font slot 0 to 17, lParam CString* that receives the path of the slot's panel font file.
constexpr UINT WM_PDB_GET_FONT_FILE = 1225;
// lParam CString* that receives the path of the definition file whose "<controller>_IMPORT" and
// "<controller>_EXPORT" sections translate device names of the address comment files.
constexpr UINT WM_PDB_GET_DEVICE_NAME_FILE = 1147;

// The controller connection as the project report prints it; wParam CString* the protocol name unless said.
constexpr UINT WM_PDB_GET_CONTROLLER_TEXT = 1086;           // wParam ProjectSettings*, lParam CString*
constexpr UINT WM_PDB_GET_PROTOCOL_PARAMETER_LABELS = 1076; // lParam CStringArray*: at least four labels
constexpr UINT WM_PDB_GET_PROTOCOL_PARAMETER_RADIX = 1137;  // lParam BYTE*: in parameter 1-3, out 8, 10 or 16
constexpr UINT WM_PDB_HAS_PROTOCOL_OPTION = 1133;           // lParam int32_t*: nonzero when it has one
constexpr UINT WM_PDB_GET_STATION_PARAMETER_LABELS = 1154;  // lParam CStringArray*: four labels
// The project settings pages; wParam CString* the host type (the protocol name).
// lParam int32_t*: the system page's kind of the host type (2 native tags; 6, 9, 10 no operation control).
constexpr UINT WM_PDB_GET_HOST_KIND = 1064;
// The host interface driver page. 1055: wParam CString* a controller model text (as 1054 gives it),
// lParam BYTE* its code. 1065 and 1069: lParam BYTE* the protocol's class and number. 1075: lParam a
// ProjectSettings whose four parameter words become 1 for each parameter the host type uses, else 0.
// 1229: wParam 0, lParam int32_t*: 1 when the option default (1133) is offered.
constexpr UINT WM_PDB_GET_CONTROLLER_MODEL_CODE = 1055;
constexpr UINT WM_PDB_GET_PROTOCOL_CLASS = 1065;
constexpr UINT WM_PDB_GET_PROTOCOL_NUMBER = 1069;
constexpr UINT WM_PDB_FILL_PARAMETER_USE = 1075;
constexpr UINT WM_PDB_HAS_OPTION_DEFAULT = 1229;

// The panel options as the project report prints them; wParam CString* the protocol name unless said.
constexpr UINT WM_PDB_QUERY_OI_LINK = 1067;         // lParam int32_t*: set to 0 when the protocol has no O/I link
constexpr UINT WM_PDB_GET_PROTOCOL_TEXT = 1146;      // lParam CString*: the protocol's description
constexpr UINT WM_PDB_GET_LINK_DEVICE_NAMES = 1174;  // wParam 0, lParam CStringArray*: by link device index

// Port assignments. 1138 (WM_PDB_GET_PROTOCOL_TYPES) fills an empty port list with the current model's
// ports, each of its port kind with the functions it allows in its number list. 1139
// (WM_PDB_GET_PROTOCOL_LIST_MODE) takes the list mode and sub-mode bytes. 1073 wParam CString* the host
// protocol name, lParam LinkSetting1* (a SERIAL1 port) whose offered block and list of offered choices
// it fills.
constexpr UINT WM_PDB_GET_OFFERED_PORT_VALUES = 1073;
// The runtime files of a transfer (lParam the CommunicationSettings transfer record; each fills one
// member): the driver of the project's host link (wParam the ProjectSettings), the runtime version
// text, the runtime folder, the system program and the loader, full paths under the program folder.
constexpr UINT WM_PDB_GET_DRIVER_FILE = 1072;
constexpr UINT WM_PDB_GET_RUNTIME_VERSION = 1091;
constexpr UINT WM_PDB_GET_RUNTIME_FOLDER = 1092;
constexpr UINT WM_PDB_GET_SYSTEM_FILE = 1093;
constexpr UINT WM_PDB_GET_LOADER_FILE = 1094;
// The model limits that the checks before saving and transfer compare with; lParam int32_t*.
constexpr UINT WM_PDB_GET_SCREEN_TOTAL_LIMIT = 1048; // the project's base and popup screens
constexpr UINT WM_PDB_GET_PART_TOTAL_LIMIT = 1051;   // the parts on them
constexpr UINT WM_PDB_GET_MEMORY_LIMIT = 1114;       // the settings' limit-three count
// Applying and showing a project: the settings fills and facts the project manager asks.
constexpr UINT WM_PDB_GET_PROTOCOL_MODEL_BYTE = 1070;   // wParam CString* protocol, lParam BYTE*: the model byte
constexpr UINT WM_PDB_FILL_DEVICE_SETTINGS = 1123;      // wParam CString* protocol, lParam ProjectSettings*
// wParam CString* protocol, lParam uint8_t[2]: the port list's list mode and sub-mode (the port list's
// m_PortListVariant byte and the sub-mode byte after it)
constexpr UINT WM_PDB_GET_PROTOCOL_LIST_MODE = 1139;
constexpr UINT WM_PDB_GET_LINK_RADIX = 1144;            // wParam CString* protocol, lParam BYTE* holding 16
constexpr UINT WM_PDB_FILL_SHOWN_SETTINGS = 1164;       // lParam ProjectSettings*
constexpr UINT WM_PDB_NOTE_NEW_PROJECT = 1180;          // lParam CString*
// The device browser's comment import has the user choose the address comment file: wParam 0, lParam
// CString* that receives the file's path; 1 when one was chosen. A number of its own: 1180 is sent on
// every new project, and must never open a file dialog.
constexpr UINT WM_PDB_CHOOSE_COMMENT_FILE = 1181;
constexpr UINT WM_PDB_GET_CONVERSION_WAIT = 1188;       // lParam int16_t*: milliseconds to wait
constexpr UINT WM_PDB_SET_TAG_SOURCE = 1438;            // wParam the tag source kind (2)
// Adapting a project to another model or protocol; wParam CString* the protocol name unless said.
constexpr UINT WM_PDB_GET_PROTOCOL_ITEM_TEXT = 1153;    // lParam CString*: the item number in, its default text out
// The two import colours of the picture file and clipboard picture dialogs, which the model conversion
// also stores: wParam 0, lParam ImportColourPair*. 1332 stores the pair, 1334 fills it with the pair
// last stored (1; 0 and the record untouched before any pair was stored). The reading has a number of
// its own because 1333 is already the picture kinds' transparent colour above.
struct ImportColourPair
{
    uint32_t m_ColourA = 0;
    uint32_t m_ColourB = 0;
};
static_assert(sizeof(ImportColourPair) == 8, "ImportColourPair: two colour values");
constexpr UINT WM_PDB_SET_IMPORT_COLOURS = 1332;
constexpr UINT WM_PDB_GET_IMPORT_COLOURS = 1334;
// The register monitor's address lists.
constexpr UINT WM_PDB_GET_REG_MONITOR_EXTENSION = 1325; // lParam CString*: the list files' extension, without the point
// The online monitors: their window placements by name and the connection modes of a protocol.
// lParam MonitorPlacementRecord* (Records/Monitor): 1330 fills it from the placement stored under its
// name (1; 0 and the record untouched when none is stored), 1331 stores it under its name (1).
constexpr UINT WM_PDB_LOAD_MONITOR_PLACEMENT = 1330;
constexpr UINT WM_PDB_STORE_MONITOR_PLACEMENT = 1331;
// wParam CString* protocol, lParam int32_t*: 1 when the protocol offers the monitors only connection
// mode 1 (a protocol of one device), else 0; 1 when the protocol is known.
constexpr UINT WM_PDB_GET_CONNECTION_MODE = 1063;
// The four values of a host station on the host interface network page and the host station dialog;
// wParam CString* the host type unless said. 1156: lParam CDWordArray* that receives the kind of
// each value (0 number, 1 ON/OFF, 2 choice). 1158: lParam the ProjectSettings whose shown flags and
// number bases of the values become the host type's. 1160: wParam CStringArray* holding the host type
// as its first entry, lParam const char* the value's number ("1" to "4"): the list is replaced by
// the names of the value's choices. 1161: lParam CDWordArray* holding the value's number as its first
// entry: replaced by the choices' values. 1192: as 1160, the names being the lowest and highest
// value, in decimal. 1193: lParam int32_t*: 1 when each station has a controller tag file.
constexpr UINT WM_PDB_GET_HOST_VALUE_KINDS = 1156;
constexpr UINT WM_PDB_FILL_HOST_VALUES = 1158;
constexpr UINT WM_PDB_GET_HOST_VALUE_NAMES = 1160;
constexpr UINT WM_PDB_GET_HOST_VALUE_CHOICES = 1161;
constexpr UINT WM_PDB_GET_HOST_VALUE_BOUNDS = 1192;
constexpr UINT WM_PDB_USES_HOST_TAG_FILE = 1193;
// The 20-dot layout conversion of a part: lParam CString* that receives the number the project hands out.
constexpr UINT WM_PDB_GET_SNAP_LAYOUT_VALUE = 1152;
// The list of the list choice dialog (dialog code 116). 1167: wParam 0, lParam CStringArray* that
// receives the names. 1168 to 1172: wParam CString* a name, lParam CString* that receives its
// description, its values (single characters separated by commas and blanks, or "None"), the source
// text of its number, and its two further texts. Each answers 1 for a name of the list.
constexpr UINT WM_PDB_GET_LIST_NAMES = 1167;
constexpr UINT WM_PDB_GET_LIST_DESCRIPTION = 1168;
constexpr UINT WM_PDB_GET_LIST_VALUES = 1169;
constexpr UINT WM_PDB_GET_LIST_SOURCE = 1170;
constexpr UINT WM_PDB_GET_LIST_TEXT_B = 1171;
constexpr UINT WM_PDB_GET_LIST_TEXT_C = 1172;
// The report font of the print-out: 1121 stores the LOGFONTA* of wParam; 1122 fills the LOGFONTA* of
// wParam with the stored one and answers 1, or leaves it and answers 0 while none was stored.
constexpr UINT WM_PDB_SET_REPORT_FONT = 1121;
constexpr UINT WM_PDB_GET_REPORT_FONT = 1122;
// The user communication page: lParam int32_t* preset 0, set to 1 when the project's model offers the
// protocol settings dialog (code 84) on the page.
constexpr UINT WM_PDB_OFFERS_PROTOCOL_SETTINGS = 1141;
// The file details page in step mode: lParam uint8_t* that receives the model's default panel-font
// number; 1 when the selected model has one.
constexpr UINT WM_PDB_GET_DEFAULT_FONT_NUMBER = 1132;
// lParam an int*: the highest number of transfer targets of the project's model (left as it was when
// the database does not know).
constexpr UINT WM_PDB_GET_TARGET_LIMIT = 1425;
