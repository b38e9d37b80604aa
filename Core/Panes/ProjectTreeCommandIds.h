// The commands of the project tree's context menus beside the shared screen commands.
#pragma once
#include "Panes/ScreenCommandIds.h"

constexpr UINT ID_TREE_OPEN = 32889;
constexpr UINT ID_TREE_SAVE_PROJECT = 25313;
constexpr UINT ID_TREE_SAVE_AS_TAG_PROJECT = 32865;
constexpr UINT ID_TREE_RENAME = 32882;
constexpr UINT ID_TREE_NEW_SCREEN = 33018;
constexpr UINT ID_TREE_CLOSE_SCREENS = 33019;
constexpr UINT ID_TREE_SAVE_SCREENS = 33012;
constexpr UINT ID_TREE_SAVE_SCREEN_AS = 33013;
constexpr UINT ID_TREE_DUPLICATE_SCREENS = 33014;
constexpr UINT ID_TREE_DELETE_SCREENS = 33015;
constexpr UINT ID_TREE_TRANSFER_DATA = 33016;
constexpr UINT ID_TREE_COPY_SCREENS = 32883;
constexpr UINT ID_TREE_PASTE_SCREENS = 32884;
constexpr UINT ID_TREE_EXPORT_TEXT_TABLE = 32942;
constexpr UINT ID_TREE_IMPORT_TEXT_TABLE = 32943;
constexpr UINT ID_TREE_TAG_BROWSER = 33058;
constexpr UINT ID_TREE_REFRESH_ALL = 33041;
// The command a folder's Save As sends the active screen frame.
constexpr UINT ID_FRAME_SAVE_SCREEN_AS = 32863;
