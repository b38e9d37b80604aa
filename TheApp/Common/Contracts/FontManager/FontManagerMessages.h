// Numbers of the requests that the series' font manager (SLOT_FONT_MANAGER) answers. Pointers in
// wParam and lParam belong to the caller; the manager fills them and answers nonzero, or answers 0 and
// leaves them as the caller set them.
#pragma once
#include <windows.h>

// lParam CString* settings file of the project's model; 1 when it was read.
constexpr UINT WM_FONT_LOAD_SETTINGS = 1025;
// lParam a panel-font request (PanelFontRequest.h): fills the panel font's description.
constexpr UINT WM_FONT_GET_PANEL_FONT = 1028;
// lParam a panel-font request: fills its LOGFONT, ready to create.
constexpr UINT WM_FONT_GET_LOGFONT = 1036;
// lParam CString* face name; nonzero when the face may be used, the text then names the face to use.
constexpr UINT WM_FONT_CHECK_FACE = 1037;
// No parameters: reads the settings file of the last WM_FONT_LOAD_SETTINGS again.
constexpr UINT WM_FONT_RELOAD_SETTINGS = 1047;
// wParam a panel-font request (PanelFontRequest: kind word, font number), lParam CString*: with the
// kind word 2 (own texts) the font's type name, where FONT_TYPE_NAME_WINDOWS marks a number that stands
// for a Windows font; with the kind word 0 the font's name. 0 for a number the table lacks.
constexpr UINT WM_FONT_GET_NAME = 1044;
// lParam uint8_t*: the font kind byte that marks the system font; 1 when answered.
constexpr UINT WM_FONT_GET_SYSTEM_FONT_KIND = 1051;
constexpr const char FONT_TYPE_NAME_WINDOWS[] = "Windows";
// wParam a character set, lParam int32_t* code page.
constexpr UINT WM_FONT_GET_CODE_PAGE = 1053;
// lParam int32_t*: the panel-font number new texts start with.
constexpr UINT WM_FONT_GET_DEFAULT_NUMBER = 1057;
// wParam the font height (lfHeight), lParam WindowsFontEntry*: the manager keeps the font described.
constexpr UINT WM_FONT_TAKE_WINDOWS_FONT = 1055;
// wParam LOGFONTA*, lParam WindowsFontEntry*: face, character set, style name and spacings of the font
// the manager keeps for that face.
constexpr UINT WM_FONT_GET_WINDOWS_FONT = 1056;
// lParam int32_t* the panel-font number that an object now uses.
constexpr UINT WM_FONT_ANNOUNCE_NUMBER = 1058;
// wParam a font number, lParam uint8_t* font type byte: the one-byte code a popup's title stores.
constexpr UINT WM_FONT_GET_TYPE_OF_NUMBER = 1027;
// wParam a font type byte, lParam int32_t* font number: the number of the font of that type; 1 when found.
constexpr UINT WM_FONT_FIND_NUMBER_OF_TYPE = 1038;
// The report's requests; lParam a PanelFontInfo (PanelFontInfo.h) unless said otherwise.
// wParam 2, lParam CStringArray* that receives the names of the panel fonts.
constexpr UINT WM_FONT_LIST_NAMES = 1026;
// lParam RecordArrayHolder*: one MonitorAddressEntry per character set, its name in m_AddressText and its
// number in m_DeviceNumber.
constexpr UINT WM_FONT_LIST_CHARSETS = 1045;
// lParam PanelFontInfo* with the character-set number set: the face name and LOGFONT character set.
constexpr UINT WM_FONT_GET_CHARSET_FONT = 1054;
// lParam PanelFontInfo* with the font and size numbers set: the two size values. No numbered request of
// the font manager's own definition gives the size, so the number is one it leaves free.
constexpr UINT WM_FONT_GET_SIZE = 1070;
