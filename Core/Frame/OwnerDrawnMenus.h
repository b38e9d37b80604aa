// The frame's menus drawn in a flat style: a tinted icon column, a highlight frame around the
// selected item, tool bar images beside the commands, check marks in a framed box, and a 4-pixel
// shadow at the right and bottom of every popup menu window (which a thread hook subclasses while
// it is installed). A frame takes part by carrying the window property "XPWndProp_MenuXP"; its
// handlers of WM_INITMENUPOPUP, WM_MEASUREITEM, WM_DRAWITEM and WM_MENUCHAR come here. The texts and
// images of the prepared items are kept in tables for the whole process.
//
// The item data of a prepared popup item (one 32-bit word): bits 0-7 the item height, bits 8-15
// the widest accelerator text (its low 8 bits), bits 16-31 the widest item text; a separator's is
// its height alone. A menu-bar item carries its text width in bits 16-31 and a height byte of 0.
#pragma once
#include <windows.h>

#include <commctrl.h>

#include "CString.h"

class CWnd;

struct MenuItemDescription
{
    MENUITEMINFOA m_info = {};
    CString m_text;
    HIMAGELIST m_imageList = nullptr;
    int m_imageIndex = -1;

    BOOL IsSeparator() const { return (m_info.fType & MFT_SEPARATOR) != 0; }
    BOOL IsChecked() const { return (m_info.fState & MFS_CHECKED) != 0; }
    BOOL IsDisabled() const { return (m_info.fState & 0x3) == 0x3; }
    BOOL IsDefault() const { return (m_info.fState & MFS_DEFAULT) != 0; }
    // The parts before and after the first tab.
    CString TextPart() const;
    CString AcceleratorPart() const;
};

namespace OwnerDrawnMenus
{
constexpr char kFrameProperty[] = "XPWndProp_MenuXP";
constexpr char kOldProcProperty[] = "XPWndProp_OldProc";
constexpr int kIconColumn = 22;
constexpr int kTextLeft = 30;
constexpr int kShadow = 4;

void SetMenuXP(HWND window, BOOL on);
BOOL IsMenuXP(HWND window);
// Makes the menu's items owner-drawn and keeps their texts and images; answers enable.
BOOL PrepareMenu(CWnd* frame, HMENU menu, BOOL enable, BOOL barMode);
BOOL PrepareMenuBar(CWnd* frame);
// The item of the menu by command id (by position when byPosition) with its kept text and image.
BOOL DescribeItem(HMENU menu, UINT item, BOOL byPosition, MenuItemDescription& description);
// Item height and separator height for a text height of the default GUI font.
int ItemHeight(int textHeight);
int SeparatorHeight(int textHeight);
UINT PackItemData(int textWidth, int acceleratorWidth, int height);
void MeasureMenuItem(MEASUREITEMSTRUCT* measure);
void DrawMenuItem(DRAWITEMSTRUCT* draw, HWND frame);
BOOL IsOwnerDrawnMenu(HMENU menu);
// The WM_MENUCHAR answer: the position of the item whose mnemonic is ch, with the execute code.
LRESULT FindMenuMnemonic(HMENU menu, char ch, UINT flags);
// The owner's answer to the measure, draw and mnemonic messages of prepared menu items; FALSE for
// a message about anything else, which the owner handles as before.
BOOL HandleItemMessage(HWND owner, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
void InstallMenuHook();
void RemoveMenuHook();
BOOL IsMenuHookInstalled();
int HookUsers();
// The percentage a shadow pixel keeps: 93 - 5k, k from its distance to the band's outer edge and
// its position along the band.
int ShadowPercent(int distance, int position);
// Shades the right and bottom bands of a window of width by height from source into target.
void ShadeShadow(HDC source, HDC target, int width, int height);
// How many items were drawn since the process started.
int DrawCount();
} // namespace OwnerDrawnMenus
