// Numbers of the requests the screen documents, frames and views of the core send, and of the
// frame and view messages they answer.
#pragma once
#include <windows.h>

// SLOT_PROJECT_MANAGER
constexpr UINT WM_PM_GET_CURRENT_SCREEN_SIZE = 1117; // lParam int32_t[2]: width, height of the current screen
constexpr UINT WM_PM_FILL_STRUCTURE_DIAGRAM = 1075;  // lParam StructureDiagramRecord* whose root is given

// SLOT_PROJECT_DB
constexpr UINT WM_PDB_GET_KIND_TEXT = 1037; // wParam a screen kind, lParam CString*

// SLOT_UNDO_REDO
constexpr UINT WM_UNDO_CREATE_STACK = 1025; // lParam the screen key

// To the views of the structure diagram: rebuild the diagram from the document.
constexpr UINT WM_CORE_DIAGRAM_REBUILD = 1110;

// SLOT_PROJECT_MANAGER: wParam a screen key, lParam passed on from the caller.
constexpr UINT WM_PM_GET_SCREEN_NUMBER_FIELD = 1043;
