// Numbers of the messages that the core's own screen and diagram windows answer among themselves.
#pragma once
#include <windows.h>

// To the views of the structure diagram: rebuild the diagram from the document.
constexpr UINT WM_CORE_DIAGRAM_REBUILD = 1110;
