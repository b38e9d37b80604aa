// The message set of the screen-object library (SLOT_SCREEN_ENTITIES): every number it answers or
// leaves to the default procedure, one name each. wParam and lParam carry pointers to records, packets
// and lists owned by the sender for the duration of the call; 1 is success and 0 failure unless a line
// says otherwise. 1084, 1094, 1095, 1097 and 1110 are not part of the set and answer 0.
#pragma once
#include <cstdint>
#include <windows.h>

// Edits the properties of the selection: one object opens its own property dialog, a group or a multiple
// selection the matching group property sheet.
constexpr UINT WM_SE_EDIT_SELECTION = 1025;
// Swaps the window's EditorViewOptions with the one in lParam.
constexpr UINT WM_SE_EXCHANGE_VIEW_SCALE = 1026;
// Creates a new object of type code wParam from the packet in lParam (creation mode 1, or 78 while a part
// is rebuilt); figures take the current style.
constexpr UINT WM_SE_APPLY_RECORD = 1027;
// Draws the selection handles (trackers) of the listed objects at zoom 1.0.
constexpr UINT WM_SE_DRAW_TRACKERS = 1028;
// Reduces the list to the objects hit at the point; drives the input-order setting mode.
constexpr UINT WM_SE_PICK_AT_POINT = 1029;
// Keeps only the listed objects whose bounding rectangle lies inside a rectangle.
constexpr UINT WM_SE_TEST_CORNERS_IN_RECT = 1030;
// Answers the selection handle under a point for the one listed object or group.
constexpr UINT WM_SE_HIT_TEST = 1031;
// Draws the outlines of the listed objects.
constexpr UINT WM_SE_DRAW_DRAG_OUTLINE = 1032;
// Moves the listed objects and groups to a rectangle.
constexpr UINT WM_SE_MOVE_OBJECTS = 1033;
// Draws the preview of one object or one group being resized.
constexpr UINT WM_SE_DRAW_MOVE_PREVIEW = 1034;
// Resizes one object or one group to a rectangle.
constexpr UINT WM_SE_RESIZE_OBJECTS = 1035;
// The listed objects leave the screen: input-order numbers are given back, references released.
constexpr UINT WM_SE_RELEASE_OBJECTS = 1036;
// The listed objects return to the screen: input-order numbers taken again, references registered.
constexpr UINT WM_SE_REGISTER_OBJECTS = 1037;
// Re-applies part designs to the listed objects.
constexpr UINT WM_SE_REFRESH_DESIGNS = 1038;
// Draws the listed objects and groups at the current zoom (wParam a CDC*); answers 1 unless a listed
// reference is missing from the table, also when an object could draw only part of itself.
constexpr UINT WM_SE_DRAW_OBJECTS = 1039;
// Query with code 5 on the object with reference wParam.
constexpr UINT WM_SE_QUERY_OBJECT = 1040;
// Switches one point-list figure into vertex editing.
constexpr UINT WM_SE_BEGIN_POINT_EDIT = 1041;
// Ends vertex editing.
constexpr UINT WM_SE_END_POINT_EDIT = 1042;
// Passes one vertex operation to the figure.
constexpr UINT WM_SE_EDIT_POINT = 1043;
// For objects just placed: applies update code 20 from the lParam record, then opens their properties
// unless the edit code is 159.
constexpr UINT WM_SE_EDIT_NEW_OBJECTS = 1044;
// Makes design-entry objects (creation mode 4) from the listed objects and passes them to the
// representation manager.
constexpr UINT WM_SE_ATTACH_DESIGN = 1045;
// Notify on every listed object, the code being the second word of the wParam record.
constexpr UINT WM_SE_NOTIFY_OBJECT = 1046;
// Builds a display or keypad part and its key buttons from its design's key layout.
constexpr UINT WM_SE_REBUILD_PART = 1047;
// Forwards the design-library request to the representation manager (plus 1 for 513, 514, 543).
constexpr UINT WM_SE_GET_DESIGN_LIBRARY = 1048;
// Nonzero when the selection is a key group or objects of one kind that can be edited as one group.
constexpr UINT WM_SE_IS_GROUP_EDITABLE = 1049;
// Sets flag bit wParam on the listed objects and anchors them in the rectangle of the group members.
constexpr UINT WM_SE_MARK_OBJECTS = 1050;
// Makes each listed object keep a copy of its record before an edit.
constexpr UINT WM_SE_SAVE_STATE = 1051;
// Checks the listed objects, restores them from their saved state, numbers the list items and hands the
// list to the device manager.
constexpr UINT WM_SE_REGISTER_ADDRESSES = 1052;
// Increments the lock count (wParam 2).
constexpr UINT WM_SE_LOCK = 1053;
// Decrements the lock count (wParam 2).
constexpr UINT WM_SE_UNLOCK = 1054;
// Writes the lock count into lParam when wParam is 2; answers 0.
constexpr UINT WM_SE_GET_LOCK_COUNT = 1055;
// WM_SE_DRAW_OBJECTS with the zoom forced to 1.0 for the call.
constexpr UINT WM_SE_DRAW_OBJECTS_UNSCALED = 1056;
// Applies the record of a property dialog: code 95 group property edit, 169 key-group edit, any other code
// a plain apply.
constexpr UINT WM_SE_APPLY_DIALOG_CHANGES = 1057;
// Deletes the listed objects and their table entries.
constexpr UINT WM_SE_DELETE_OBJECTS = 1058;
// lParam CObjectGroupList*: takes its first top-level composite object (type code 16) out.
constexpr UINT WM_SE_DROP_COMPOSITE_ITEM = 1059;
// Copies an object's data record into lParam.
constexpr UINT WM_SE_GET_RECORD = 1060;
// Replaces an object's data record from lParam.
constexpr UINT WM_SE_SET_RECORD = 1061;
// Sets a display state on one object or on the listed alarm list, alarm log and video display objects.
constexpr UINT WM_SE_SET_STATE = 1062;
// Draws the listed objects into a device context with the window's drawing options.
constexpr UINT WM_SE_DRAW_OBJECTS_TO = 1063;
// Stores lParam as the context value.
constexpr UINT WM_SE_SET_CONTEXT_VALUE = 1064;
// Empties the input-order pick list and returns the context value.
constexpr UINT WM_SE_TAKE_CONTEXT_VALUE = 1065;
// Type code of every listed item, 15 for group markers.
constexpr UINT WM_SE_GET_TYPE_CODES = 1066;
// Makes temporary copies of listed figures in the figure-copy table.
constexpr UINT WM_SE_COPY_FIGURES = 1067;
// Draws the listed figure copies stretched to the clip box of a device context.
constexpr UINT WM_SE_DRAW_FITTED = 1068;
// Creates a figure of the figure-copy table from a record and returns its reference.
constexpr UINT WM_SE_CREATE_FIGURE_FROM_RECORD = 1069;
// Type code of each listed object of the figure-copy table.
constexpr UINT WM_SE_GET_TYPE_CODE = 1070;
// Fills the records of the listed references of the figure-copy table.
constexpr UINT WM_SE_GET_RECORDS = 1071;
// Deletes the listed figures of the figure-copy table.
constexpr UINT WM_SE_DELETE_LISTED = 1072;
// Forgets the input-order counters of a screen.
constexpr UINT WM_SE_FORGET_INPUT_ORDER = 1073;
// Creates a part from a record with its name and comment (creation mode 159).
constexpr UINT WM_SE_APPLY_NAMED_RECORD = 1074;
// Rebuilds a part for another design.
constexpr UINT WM_SE_CHANGE_PART_DESIGN = 1075;
// Forwards a design request by number to the representation manager (plus 1 for 513, 514, 543).
constexpr UINT WM_SE_FORWARD_DESIGN_QUERY = 1076;
// wParam uint32_t* an object's reference, lParam int32_t* that receives its type code (-1 for a reference
// the table does not hold): 1 when the object is known.
constexpr UINT WM_SE_GET_OBJECT_TYPE = 1077;
// Replaces the listed parts by new objects of the same kind built from their records.
constexpr UINT WM_SE_RECREATE_PARTS = 1078;
// Tells whether listed parts use list numbers.
constexpr UINT WM_SE_TEST_LIST_OPTION = 1079;
// Edits the list numbers of one part or of several at once (dialog code 108).
constexpr UINT WM_SE_EDIT_LIST_NUMBERS = 1080;
// Checks that the list numbers of the listed parts name existing lists; reports with a message box.
constexpr UINT WM_SE_CHECK_LIST_NUMBERS = 1081;
// List option of one object.
constexpr UINT WM_SE_GET_LIST_OPTION = 1082;
// Loads the objects of a library screen file into a list.
constexpr UINT WM_SE_LOAD_LIBRARY_SCREEN = 1083;
// The same handler as 1050.
constexpr UINT WM_SE_MARK_OBJECTS_2 = 1085;
// Apply operation on the object with reference wParam.
constexpr UINT WM_SE_APPLY_TO_OBJECT = 1086;
// Tells whether the listed objects link a given screen.
constexpr UINT WM_SE_IS_SCREEN_LINKED = 1087;
// Lists every screen that the listed objects link, with display texts.
constexpr UINT WM_SE_LIST_SCREEN_LINKS = 1088;
// Union of the listed objects' bounding rectangles.
constexpr UINT WM_SE_GET_LIST_RECT = 1089;
// Mirrors the listed objects with angle 90.
constexpr UINT WM_SE_FLIP_90 = 1090;
// Mirrors the listed objects with angle 0.
constexpr UINT WM_SE_FLIP_0 = 1091;
// Rotates the listed objects by -90 degrees.
constexpr UINT WM_SE_ROTATE_MINUS_90 = 1092;
// Rotates the listed objects by +90 degrees.
constexpr UINT WM_SE_ROTATE_PLUS_90 = 1093;
// GetRecord of every listed object into the record pointers of the lParam record.
constexpr UINT WM_SE_GET_RECORD_OF_ITEM = 1096;
// Aligns left edges.
constexpr UINT WM_SE_ALIGN_LEFT = 1098;
// Centres horizontally.
constexpr UINT WM_SE_ALIGN_CENTER = 1099;
// Aligns right edges.
constexpr UINT WM_SE_ALIGN_RIGHT = 1100;
// Aligns top edges.
constexpr UINT WM_SE_ALIGN_TOP = 1101;
// Centres vertically.
constexpr UINT WM_SE_ALIGN_MIDDLE = 1102;
// Aligns bottom edges.
constexpr UINT WM_SE_ALIGN_BOTTOM = 1103;
// Spaces the listed objects evenly from left to right.
constexpr UINT WM_SE_DISTRIBUTE_HORIZONTALLY = 1104;
// Spaces the listed objects evenly from top to bottom.
constexpr UINT WM_SE_DISTRIBUTE_VERTICALLY = 1105;
// Gives the listed objects one width.
constexpr UINT WM_SE_SAME_WIDTH = 1106;
// Gives the listed objects one height.
constexpr UINT WM_SE_SAME_HEIGHT = 1107;
// Creates an object from the packet in wParam (creation mode 2) and returns its reference in lParam.
constexpr UINT WM_SE_CREATE_FROM_RECORD = 1108;
// Query with code 27 on the object of the lParam record's first item.
constexpr UINT WM_SE_QUERY_OBJECT_AT = 1109;
// Sets style property 12 on the listed figures and in the current style.
constexpr UINT WM_SE_SET_STYLE_12 = 1111;
// Style property 13.
constexpr UINT WM_SE_SET_STYLE_13 = 1112;
// Style property 9.
constexpr UINT WM_SE_SET_STYLE_9 = 1113;
// Style property 10.
constexpr UINT WM_SE_SET_STYLE_10 = 1114;
// Style property 11.
constexpr UINT WM_SE_SET_STYLE_11 = 1115;
// Style property 14.
constexpr UINT WM_SE_SET_STYLE_14 = 1116;
// Style property 15.
constexpr UINT WM_SE_SET_STYLE_15 = 1117;
// Style property 16.
constexpr UINT WM_SE_SET_STYLE_16 = 1118;
// Tells whether the last listed object takes style property wParam.
constexpr UINT WM_SE_TEST_STYLE_APPLIES = 1119;
// Reads style property wParam from the listed objects.
constexpr UINT WM_SE_GET_STYLE = 1120;
// Style property 17.
constexpr UINT WM_SE_SET_STYLE_17 = 1121;
// Tells by the listed objects' types whether a style command applies.
constexpr UINT WM_SE_GET_STYLE_OF_TYPE = 1122;
// Clears flag bit wParam on the listed objects and the first-key word of a KeyButton listed first.
constexpr UINT WM_SE_REFRESH_KEYPAD = 1123;
// CollectReferences of the listed parts: wParam AddressHandleMap* (old handle to new), lParam
// ScreenObjectRecord*.
constexpr UINT WM_SE_COLLECT_REFERENCES = 1124;
// Writes the kind of key group (504, 514, 513, 543) that the selection is.
constexpr UINT WM_SE_GET_KEY_GROUP_KIND = 1125;
// Tells whether any listed object takes style property wParam.
constexpr UINT WM_SE_TEST_STYLE_APPLIES_2 = 1126;
// WM_SE_CREATE_FROM_RECORD in creation mode 7.
constexpr UINT WM_SE_CREATE_FROM_RECORD_7 = 1127;
// SetRecord of every listed object from the record pointers of the lParam record.
constexpr UINT WM_SE_SET_RECORDS = 1128;
// Query with code 18 on the object with reference wParam.
constexpr UINT WM_SE_QUERY_18 = 1129;
// EditStateFont on item 0 of the lParam list (wParam the state).
constexpr UINT WM_SE_EDIT_STATE_FONT = 1130;
// PickStateMessage on item 0 of the lParam list (wParam the state).
constexpr UINT WM_SE_PICK_STATE_MESSAGE = 1131;
// Query code 19 on exactly one listed button, lamp, multi-button or text figure.
constexpr UINT WM_SE_QUERY_19 = 1132;
// Query code 23 on item 0 of the lParam list.
constexpr UINT WM_SE_QUERY_23 = 1133;
// SetValue operation on the listed objects.
constexpr UINT WM_SE_SET_VALUE = 1134;
// Bounding rectangle and name text of an object.
constexpr UINT WM_SE_GET_RECT_AND_NAME = 1135;
// wParam a ValueTargetRequest, lParam a ScreenObjectRecord listing the objects: 1136 answers nonzero
// when a listed object supports the request; 1137 applies operation and value (mode 1) to the first
// object that takes it.
constexpr UINT WM_SE_LIST_BY_KIND = 1136;
constexpr UINT WM_SE_SET_VALUE_AND_TARGET = 1137;
#pragma pack(push, 4)
struct ValueTargetRequest
{
    int32_t m_Mode = 0;
    int32_t m_Operation = 3;
    int32_t m_Value = 0;
};
#pragma pack(pop)
static_assert(sizeof(ValueTargetRequest) == 12, "ValueTargetRequest layout");
// Recalculate on the listed objects.
constexpr UINT WM_SE_RECALCULATE = 1138;
// Union of the bounding rectangles of listed figures of the figure-copy table.
constexpr UINT WM_SE_GET_OBJECT_RECT = 1139;
// Prepare on the listed objects.
constexpr UINT WM_SE_PREPARE_OBJECTS = 1140;
// Validate on the listed objects.
constexpr UINT WM_SE_VALIDATE_OBJECTS = 1141;
// Puts the standard design of every kind into the kind defaults and takes the keypad default from the
// keypad design.
constexpr UINT WM_SE_RESET_KIND_DESIGNS = 1142;
// Stores settings of the lParam record as the default of its part kind.
constexpr UINT WM_SE_SET_KIND_DEFAULTS = 1143;
// Copies the settings of the kind's default into the lParam record.
constexpr UINT WM_SE_GET_KIND_DEFAULTS = 1144;
// Aligns the design words of the lParam record with the kind's default and tells whether anything changed.
constexpr UINT WM_SE_SYNC_KIND_DEFAULTS = 1145;
// Reports the rectangle common to the listed objects.
constexpr UINT WM_SE_GET_COMMON_RECT = 1146;
// The answer of WM_SE_GET_COMMON_RECT: whether a line is listed, whether the one listed object is a
// line, and the common words (left, top, right, bottom; -1 where the objects differ).
struct CommonRectAnswer
{
    int32_t m_LineListed = 0;
    int32_t m_OnlyLine = 0;
    RECT m_Rect = {0, 0, 0, 0};
};
static_assert(sizeof(CommonRectAnswer) == 24, "CommonRectAnswer layout");
// Places the listed objects at a position and size.
constexpr UINT WM_SE_SET_POSITION = 1147;
// Query code 168 on the listed objects: two size values.
constexpr UINT WM_SE_QUERY_168 = 1148;
// 1146 with the arguments swapped.
constexpr UINT WM_SE_GET_COMMON_RECT_2 = 1149;
// Moves the listed objects to a point keeping their sizes.
constexpr UINT WM_SE_MOVE_TO = 1150;
// Numbers the input order of the listed numeric and character inputs by their positions.
constexpr UINT WM_SE_RENUMBER_INPUTS = 1151;
// Moves the listed objects while dragging, snapping to the grid.
constexpr UINT WM_SE_DRAG_OBJECTS = 1525;
// wParam 1 opens and 0 closes a run of requests in which no screen's size changes (the records an undo
// step writes back): inside it the library asks the project manager for each screen's size once.
// Runs nest; answers 1.
constexpr UINT WM_SE_HOLD_SCREEN_SIZES = 1526;
// The view's paste: new objects from the copy buffer into the target list.
constexpr UINT WM_SE_PASTE_OBJECTS = 6024;
// The view's copy: records of the listed objects into the copy buffer; tells the representation manager
// unless wParam is 39.
constexpr UINT WM_SE_COPY_OBJECTS = 6025;
// The view's cut: WM_SE_COPY_OBJECTS, then WM_SE_RELEASE_OBJECTS on the same list.
constexpr UINT WM_SE_CUT_OBJECTS = 6026;
// Number of entries in the copy buffer.
constexpr UINT WM_SE_GET_COPIED_COUNT = 6027;
// Drag-copy start: stores the copy origin, then WM_SE_COPY_OBJECTS.
constexpr UINT WM_SE_COPY_OBJECTS_AT = 6028;
// Drag-copy drop: stores the paste origin, then a paste in mode 159.
constexpr UINT WM_SE_PASTE_OBJECTS_AT = 6029;
// Makes the objects of one loaded screen, lParam LoadedScreenObjects*
// (Contracts/ScreenEntities/LoadedScreenObjects.h), in its order as as many WM_SE_CREATE_FROM_RECORD
// (wParam 0) or WM_SE_CREATE_FROM_RECORD_7 (wParam 1) would, and answers each reference; the objects'
// address uses go to the device manager in one request. Answers 1.
constexpr UINT WM_SE_CREATE_FROM_RECORDS = 6031;

// The release mode of WM_SE_RELEASE_OBJECTS that a cut or a delete of the view sends.
constexpr WPARAM SE_RELEASE_MODE = 39;
// wParam an address handle: the library lets go of it; 0 refuses.
constexpr UINT WM_SE_RELEASE_ADDRESS_HANDLE = 1110;
