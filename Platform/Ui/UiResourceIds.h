// The numbers of what the kit finds in its resource library: the templates of its property sheet,
// its ribbon customize page and its keyboard dialog with their controls, and its own texts. Shared
// by the kit's code and the resource script, so both name one thing alike.
#pragma once

// templates
#define IDD_UI_PROPERTY_SHEET 30700
#define IDD_UI_RIBBON_CUSTOMIZE_PAGE 30701
#define IDD_UI_RIBBON_KEYBOARD 30702

// the property sheet
#define IDC_UI_SHEET_TABS 12320
#define IDC_UI_SHEET_APPLY 12321

// the ribbon customize page
#define IDC_UI_CATEGORY_BOX 16601
#define IDC_UI_TOOLBAR_RESET 16613
#define IDC_UI_COMMAND_LIST 16641
#define IDC_UI_REMOVE 16646
#define IDC_UI_KEYBOARD_LABEL 16996
#define IDC_UI_MOVE_UP 17025
#define IDC_UI_MOVE_DOWN 17026
#define IDC_UI_ADD 17075
#define IDC_UI_QUICK_ACCESS_LIST 17077
#define IDC_UI_TOOLBAR_BELOW 17078
#define IDC_UI_KEYBOARD 17079

// the keyboard dialog
#define IDC_UI_KEY_CATEGORY 30710
#define IDC_UI_KEY_COMMANDS 30711
#define IDC_UI_KEY_CURRENT 30712
#define IDC_UI_KEY_DESCRIPTION 30713
#define IDC_UI_KEY_NEW 30714
#define IDC_UI_KEY_ASSIGN 30715
#define IDC_UI_KEY_REMOVE 30716

// texts
#define IDS_UI_CLOSE 61001
#define IDS_UI_AUTO_HIDE 61002
#define IDS_UI_CUSTOMIZE 61003
#define IDS_UI_SEPARATOR 61004
#define IDS_UI_NO_KEYS 61005

// The standard images of the kit's buttons (CBCGPButton::SetStdImage).
#define UI_STD_IMAGE_ARROW_DOWN 13
#define UI_STD_IMAGE_ARROW_UP 24
