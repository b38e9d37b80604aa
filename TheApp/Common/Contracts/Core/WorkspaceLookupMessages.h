// Numbers of the core's lookup and value requests that the series workspace answers: the grid flag,
// help topics, list-index and pattern lookups, the echo, the address increment and the diagram options.
#pragma once
#include <windows.h>

constexpr UINT WM_CORE_GET_GRID_FRAME_VALUE = 1038;  // lParam int32_t*: the grid-display flag
constexpr UINT WM_CORE_GET_HELP_CONTEXT = 1050;      // wParam dialog kind, lParam int32_t* topic
constexpr UINT WM_CORE_INDEX_TO_CODE = 1051;         // wParam list index, lParam int32_t* code
constexpr UINT WM_CORE_CODE_TO_INDEX = 1052;         // wParam int32_t* code, lParam int32_t* index
constexpr UINT WM_CORE_GET_PATTERN_BITMAP_ID = 1053; // wParam int32_t* pattern, lParam int32_t* id
constexpr UINT WM_CORE_GET_PATTERN_ICON_ID = 1054;   // wParam int32_t* pattern, lParam int32_t* id
constexpr UINT WM_CORE_SET_TOOLBAR_STATE = 1075;     // lParam the address increment
constexpr UINT WM_CORE_ECHO = 1105;                  // answers lParam
constexpr UINT WM_CORE_GET_DIAGRAM_OPTIONS = 1130;   // lParam StructureDiagramOptions* to fill
constexpr UINT WM_CORE_SET_DIAGRAM_OPTIONS = 1131;   // lParam StructureDiagramOptions* to take
constexpr UINT WM_CORE_NOP_6116 = 6116;              // answers 0
