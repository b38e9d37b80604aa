// The screen commands that the project tree, the screen list and the structure diagram share, each
// acting on the screen picked in that view.
#pragma once
#include <windows.h>

constexpr UINT ID_SCREEN_OPEN = 33011;
constexpr UINT ID_SCREEN_PROPERTIES = 33017;
constexpr UINT ID_SCREEN_SET_ATTRIBUTE = 32977;
constexpr UINT ID_SCREEN_EXPORT_0 = 32881;
constexpr UINT ID_SCREEN_EXPORT_1 = 32886;
constexpr UINT ID_SCREEN_EXPORT_2 = 32891;
constexpr UINT ID_SCREEN_IMPORT_0 = 32885;
constexpr UINT ID_SCREEN_IMPORT_1 = 59422;
constexpr UINT ID_SCREEN_IMPORT_2 = 59421;
constexpr UINT ID_SCREEN_STRUCTURE_DIAGRAM = 33027;
