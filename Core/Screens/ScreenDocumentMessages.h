// Numbers of the messages that the core's own screen and diagram windows answer among themselves.
#pragma once
#include <windows.h>

// To the views of the structure diagram: rebuild the diagram from the document.
constexpr UINT WM_CORE_DIAGRAM_REBUILD = 1110;
// From the diagram's frame to its view: wParam an option code 1 to 6, lParam 1 on or 0 off.
constexpr UINT WM_CORE_DIAGRAM_SET_OPTION = 1109;

// To the pane views (project tree, object list, part representation, screen list): rebuild from
// the project and the document they are attached to; wParam 0 or 1 (the screen list's full rebuild).
constexpr UINT WM_PANE_REFRESH = 6044;
// To a pane view before it leaves a closing screen's document; only the object list acts on it.
constexpr UINT WM_TEXTVIEW_DETACH = 6045;
