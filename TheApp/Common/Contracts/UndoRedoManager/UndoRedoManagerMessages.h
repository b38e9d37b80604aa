// Numbers of the requests that the undo/redo manager answers in SLOT_UNDO_REDO. The key is the core's
// screen key of one screen document; a key without a stack makes every request but
// WM_UNDO_CREATE_STACK answer 0 without any effect.
#pragma once
#include <windows.h>

constexpr UINT WM_UNDO_CREATE_STACK = 1025;     // lParam the key; 0 when the key has a stack
constexpr UINT WM_UNDO_DELETE_STACK = 1026;     // lParam the key; 0 for an unknown key
constexpr UINT WM_UNDO_UNDO = 1027;             // wParam the key, lParam CObjectGroupList*: an outcome code
constexpr UINT WM_UNDO_REDO = 1028;             // as WM_UNDO_UNDO
constexpr UINT WM_UNDO_PUSH = 1029;             // wParam an operation code, lParam ScreenObjectRecord*
constexpr UINT WM_UNDO_DROP_NEWEST = 1030;      // wParam the key: the newest undo entry goes
constexpr UINT WM_UNDO_GET_UNDO_CAPTION = 1031; // wParam the key, lParam CString*; answers 0
constexpr UINT WM_UNDO_GET_REDO_CAPTION = 1032; // wParam the key, lParam CString*; answers 0
constexpr UINT WM_UNDO_GET_UNDO_COUNT = 1033;   // wParam the key, lParam int32_t*
constexpr UINT WM_UNDO_GET_REDO_COUNT = 1034;   // wParam the key, lParam int32_t*
constexpr UINT WM_UNDO_CLOSE_PENDING = 1035;    // wParam the key, lParam ScreenObjectRecord* for the snapshot
constexpr UINT WM_UNDO_REFRESH_CAPTIONS = 1036; // wParam the key: both menu texts go to the core again

// Operation codes of WM_UNDO_PUSH: what the core did, or is about to do, to the listed objects.
enum UndoOperationCode : UINT
{
    UNDO_OP_ADD_OBJECTS = 1,
    UNDO_OP_DELETE_OBJECTS = 2,
    UNDO_OP_GROUP = 3,
    UNDO_OP_UNGROUP = 4,
    UNDO_OP_PROPERTIES = 5,
    UNDO_OP_ORDER = 6,
    UNDO_OP_RESIZE = 7,
    UNDO_OP_MOVE = 8,
    UNDO_OP_ROTATE = 9,
    UNDO_OP_FLIP = 10,
    UNDO_OP_ALIGN = 11,
    UNDO_OP_SAME_SIZE = 12,
    UNDO_OP_DISTRIBUTE = 13,
    UNDO_OP_EDIT_POINTS = 14,
    UNDO_OP_KEYPAD_PROPERTIES = 15,
    UNDO_OP_COMPOSITE_PROPERTIES = 16,
    UNDO_OP_REPLACE_OBJECTS = 17,
    UNDO_OP_RENAME_GROUP = 18,
    UNDO_OP_COMPOSITE_PROPERTIES_2 = 19,
};

// Outcomes of WM_UNDO_UNDO and WM_UNDO_REDO: what the caller does next.
enum UndoOutcome : LRESULT
{
    UNDO_NOTHING = 0,          // nothing to do
    UNDO_OBJECTS_RETURNED = 2, // put the objects of lParam back into the document and select them
    UNDO_OBJECTS_LEFT = 3,     // take the objects of lParam out of the document
    UNDO_RECORDS_RESTORED = 4, // select the objects of lParam
    UNDO_PENDING = 5,          // send WM_UNDO_CLOSE_PENDING, take its list, check the parts, select
    UNDO_OBJECTS_REPLACED = 6, // swap the two halves of lParam in the document, select the second
    UNDO_PENDING_RENAME = 7,   // as UNDO_PENDING without the parts check
};
