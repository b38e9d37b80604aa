// What a tree list control (CTreeListGridCtrl) asks its parent window, synchronously.
#pragma once
#include <windows.h>

// A double-clicked row that does not toggle: wParam TREELIST_ACTIVATE_CODE, lParam the reflected
// double-click notification; the parent acts on the selected row's node.
constexpr UINT WM_TREELIST_ACTIVATE_ITEM = 1025;
constexpr WPARAM TREELIST_ACTIVATE_CODE = 1280;
// While sorting by column 0: wParam 0, lParam CString* sort text, which the parent may rewrite; 1.
constexpr UINT WM_TREELIST_PREPARE_SORT_TEXT = 1029;
// On a double click: wParam 0, lParam int32_t* (preset 0) the parent sets to its mode;
// TREELIST_MODE_TOGGLE lets rows with children fold and unfold.
constexpr UINT WM_TREELIST_GET_OWNER_MODE = 1031;
constexpr int32_t TREELIST_MODE_TOGGLE = 34;
