// Numbers of the requests that the representation manager ("Seva\\SevaRepresentationManager.dll")
// answers in SLOT_REPRESENTATION. wParam and lParam are pointers or values of the sender, valid during
// the call; a request answers 1 when done and 0 when not, and on 0 leaves the sender's record as it was.
// The numbers not listed (1030, 1032, 1036, 1044, 1072, 1074, 1104) are not answered.
#pragma once
#include <windows.h>

// wParam 1 sets BatchMode
constexpr UINT WM_REP_SET_BATCH_MODE = 1025;
// wParam 1 clears BatchMode
constexpr UINT WM_REP_CLEAR_BATCH_MODE = 1026;
// name of a design number of the current library into a string
constexpr UINT WM_REP_GET_DESIGN_NAME = 1027;
// ProjectModifiedFrozen := 1
constexpr UINT WM_REP_FREEZE_MODIFIED = 1028;
// ProjectModifiedFrozen := 0
constexpr UINT WM_REP_UNFREEZE_MODIFIED = 1029;
// draws the first design of the record type's library into a device context
constexpr UINT WM_REP_DRAW_DESIGN = 1031;
// makes the given drawing settings current and returns the previous ones
constexpr UINT WM_REP_EXCHANGE_DRAW_SETTINGS = 1033;
// draws a record's design stretched into its zoomed rectangle
constexpr UINT WM_REP_DRAW_PART_DESIGN = 1034;
// reads the design-library folder and the switch-id tables
constexpr UINT WM_REP_LOAD_LIBRARIES = 1035;
// fills a thumbnail request with the categories and thumbnails of the type's library
constexpr UINT WM_REP_FILL_THUMBNAIL_LISTS = 1037;
// copies the default colours of the record's first design into the record
constexpr UINT WM_REP_APPLY_DESIGN_COLOURS = 1038;
// releases the preview and builds it for the record
constexpr UINT WM_REP_REBUILD_PREVIEW = 1039;
// deletes the preview
constexpr UINT WM_REP_RELEASE_PREVIEW = 1040;
// builds the preview when missing and draws it
constexpr UINT WM_REP_DRAW_PREVIEW = 1041;
// rectangle of the plate-colour shape under the current scale
constexpr UINT WM_REP_GET_PLATE_RECT = 1042;
// lays the record's design out into its rectangle
constexpr UINT WM_REP_LAYOUT_DESIGN = 1043;
// the integer zoom (at least 1) for the record's design
constexpr UINT WM_REP_GET_ZOOM_PEN_WIDTH = 1045;
// counts one more use of a design
constexpr UINT WM_REP_ADD_DESIGN_USE = 1046;
// counts one use less
constexpr UINT WM_REP_REMOVE_DESIGN_USE = 1047;
// as WM_REP_REBUILD_PREVIEW (one handler)
constexpr UINT WM_REP_REBUILD_PREVIEW_FOR_GROUP = 1048;
// wParam the part record, lParam CString* design name: the number of the design of that name in the
// record's type library into the record's second design number; 0 for an unknown name
constexpr UINT WM_REP_RESOLVE_DESIGN_NAME = 1049;
// wParam a DesignNameRequest (Contracts/RepresentationManager/DesignNameRequest.h), lParam unused: the
// name of the request's second design into its design name; 0 for design number 0, an unknown design or
// an empty name
constexpr UINT WM_REP_FILL_DESIGN_NAME = 1050;
// lParam SingleLayerRequest*: whether its design has no ON or no OFF shapes, into its first word
constexpr UINT WM_REP_IS_SINGLE_LAYER_DESIGN = 1051;
// gives the record the default design, its colours and its size
constexpr UINT WM_REP_APPLY_DEFAULT_DESIGN = 1052;
// smallest size of a part with its design
constexpr UINT WM_REP_GET_DESIGN_MIN_SIZE = 1053;
// layer colours of the record's design into a layer-attribute record
constexpr UINT WM_REP_GET_DESIGN_ATTRIBUTES = 1054;
// layer colours of a layer-attribute record into the part record
constexpr UINT WM_REP_APPLY_DESIGN = 1055;
// as 1054 for the list layer of an alarm log with a list
constexpr UINT WM_REP_GET_LAYER_ATTRIBUTES = 1056;
// as 1055 for that layer
constexpr UINT WM_REP_APPLY_LAYER_DESIGN = 1057;
// fills a layer-attribute record for design item "A1" of the record's second design
constexpr UINT WM_REP_GET_ITEM_A1_ATTRIBUTES = 1058;
// the record's ON colours from design item "A1"
constexpr UINT WM_REP_SET_ITEM_A1_ATTRIBUTES = 1059;
// as 1058 for item "A0"
constexpr UINT WM_REP_GET_ITEM_A0_ATTRIBUTES = 1060;
// as 1059 for item "A0"
constexpr UINT WM_REP_SET_ITEM_A0_ATTRIBUTES = 1061;
// layout of the design after looking up an item area
constexpr UINT WM_REP_LAYOUT_DESIGN_ITEMS = 1062;
// area of a design item of the object's part layout
constexpr UINT WM_REP_GET_DESIGN_ITEM = 1063;
// rectangle of the area of item "A1"
constexpr UINT WM_REP_GET_ITEM_A1_RECT = 1064;
// rectangle of the area of item "A0"
constexpr UINT WM_REP_GET_ITEM_A0_RECT = 1065;
// the design's default colour lists by name
constexpr UINT WM_REP_GET_DESIGN_COLOR_SETS = 1066;
// numbers of all used designs
constexpr UINT WM_REP_LIST_USED_DESIGNS = 1067;
// one design's exchange record for the side file
constexpr UINT WM_REP_GET_DESIGN_RECORD = 1068;
// one design's shapes as figure records
constexpr UINT WM_REP_GET_DESIGN_FIGURES = 1069;
// stores the design group and the pending flag
constexpr UINT WM_REP_SELECT_DESIGN_GROUP = 1070;
// rebuilds the preview from the default design when a group change is pending
constexpr UINT WM_REP_APPLY_DESIGN_GROUP = 1071;
// enables every area of the object's part layout
constexpr UINT WM_REP_ENABLE_DESIGN_AREAS = 1073;
// builds the part layout of a placed part from its design
constexpr UINT WM_REP_BUILD_PART_LAYOUT = 1075;
// as 1077, wParam ignored
constexpr UINT WM_REP_RESCALE_LAYOUT = 1076;
// scales the part layout to the part's rectangle
constexpr UINT WM_REP_SCALE_LAYOUT = 1077;
// refills the part layout from the design and scales it
constexpr UINT WM_REP_REBUILD_LAYOUT = 1078;
// tests a point against the enabled areas of the part layout
constexpr UINT WM_REP_HIT_TEST_DESIGN = 1079;
// enabled areas of the part layout into a DesignRectList
constexpr UINT WM_REP_GET_DESIGN_RECTS = 1080;
// sets the areas of the part layout from a DesignRectList
constexpr UINT WM_REP_SET_DESIGN_RECTS = 1081;
// all areas of the part layout into a DesignRectList
constexpr UINT WM_REP_GET_ALL_DESIGN_RECTS = 1082;
// builds a part layout from given area rectangles
constexpr UINT WM_REP_BUILD_LAYOUT_FROM_RECTS = 1083;
// answers 1 and changes nothing
constexpr UINT WM_REP_DISABLE_DESIGN_AREAS = 1084;
// ProjectModified into an integer
constexpr UINT WM_REP_GET_MODIFIED = 1085;
// ProjectModified := lParam unless frozen
constexpr UINT WM_REP_SET_MODIFIED = 1086;
// item capacity of the first design of a type's library
constexpr UINT WM_REP_GET_DEFAULT_ITEM_COUNT = 1087;
// fills the key-button records of a keypad design
constexpr UINT WM_REP_BUILD_KEYPAD_KEYS = 1088;
// draws a complex design whole into the zoomed rectangle
constexpr UINT WM_REP_DRAW_COMPLEX_DESIGN = 1089;
// as 1043 for the list layer
constexpr UINT WM_REP_LAYOUT_DESIGN_LAYER = 1090;
// name of the record's design into a string
constexpr UINT WM_REP_GET_DESIGN_TITLE = 1091;
// four metrics of the record's first design
constexpr UINT WM_REP_GET_DESIGN_METRICS = 1092;
// item capacity of the record's second design
constexpr UINT WM_REP_GET_ITEM_COUNT = 1093;
// key-button records of the record's second design
constexpr UINT WM_REP_BUILD_DESIGN_KEYS = 1094;
// whether the record's design has a flange
constexpr UINT WM_REP_HAS_FLANGE = 1095;
// horizontal or vertical potentiometer design
constexpr UINT WM_REP_GET_POTENTIOMETER_ORIENTATION = 1096;
// creates or overwrites an entry of DesignUses
constexpr UINT WM_REP_SET_DESIGN_USE = 1097;
// identifier point of the record's second design
constexpr UINT WM_REP_GET_DESIGN_ID_POINT = 1098;
// copies the object's part layout to the caller
constexpr UINT WM_REP_GET_PART_LAYOUT = 1099;
// copies the caller's part layout to the object
constexpr UINT WM_REP_SET_PART_LAYOUT = 1100;
// keeps copies of the part layouts of listed objects
constexpr UINT WM_REP_SAVE_PART_LAYOUTS = 1101;
// a kept part layout becomes that of a new object
constexpr UINT WM_REP_RESTORE_PART_LAYOUT = 1102;
// copies part layouts from listed objects to others
constexpr UINT WM_REP_COPY_PART_LAYOUTS = 1103;
// fills the thumbnail set of the request's selected category
constexpr UINT WM_REP_FILL_CATEGORY_THUMBNAILS = 1105;
// design-name and picture-name lists of a thumbnail request
constexpr UINT WM_REP_FILL_DESIGN_NAME_LISTS = 1106;
// item capacity of a numbered design
constexpr UINT WM_REP_GET_DESIGN_ITEM_COUNT = 1107;
// reads the picture-library folder
constexpr UINT WM_REP_SCAN_LIBRARY_FOLDER = 1108;
// picture lists of the selected category from the picture libraries
constexpr UINT WM_REP_FILL_PICTURE_LISTS = 1109;
// width and height of the type's first design
constexpr UINT WM_REP_GET_DEFAULT_DESIGN_SIZE = 1110;
// A paint pass of one view: a view sends 1111 before drawing its parts and 1112 after them. Between
// the two the manager asks the project database and the core each palette colour and pattern once
// and gives the same answer to every part (neither can change within one paint); outside a pass it
// asks them at every drawing. Passes nest: the answers are forgotten at the end of the outermost one.
// 1112 answers 0 when no pass is open and changes nothing.
constexpr UINT WM_REP_BEGIN_PAINT_PASS = 1111;
constexpr UINT WM_REP_END_PAINT_PASS = 1112;
