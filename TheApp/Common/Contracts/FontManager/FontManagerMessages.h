// Numbers of the requests that the series' font manager (SLOT_FONT_MANAGER) answers. Pointers in
// wParam and lParam belong to the caller; the manager fills them and answers nonzero, or answers 0 and
// leaves them as the caller set them.
#pragma once
#include <windows.h>

#include <cstdint>

// lParam CString* settings file of the project's model; 1 when it was read.
constexpr UINT WM_FONT_LOAD_SETTINGS = 1025;
// lParam CString* settings file: the editor fonts the user chose for the panel fonts (1046) are read
// from it, and a font list edited later is kept there; 1 when it was read, 0 (nothing changed) when
// it cannot be. The Rask core sends it after WM_FONT_LOAD_SETTINGS with the same file.
constexpr UINT WM_FONT_LOAD_EDITOR_FONTS = 1059;
// lParam a panel-font request (PanelFontRequest.h): fills the panel font's description.
constexpr UINT WM_FONT_GET_PANEL_FONT = 1028;
// The alarm list's sample font and the alarm log's titles and date columns: lParam a panel-font
// request; answered as WM_FONT_GET_PANEL_FONT.
constexpr UINT WM_FONT_GET_ALARM_LIST_FONT = 1029;
constexpr UINT WM_FONT_GET_ALARM_LOG_FONT = 1030;
// The value fonts of the numeric display and the numeric input: lParam a panel-font request whose font
// number is the part's font size code; answered as WM_FONT_GET_PANEL_FONT.
// The character input's text font: lParam a panel-font request whose font number is the part's font
// size code; answered as WM_FONT_GET_PANEL_FONT.
constexpr UINT WM_FONT_GET_CHARACTER_INPUT_FONT = 1033;
// The calendar's sample font: lParam a panel-font request as for the numeric display's font.
constexpr UINT WM_FONT_GET_CALENDAR_FONT = 1032;
constexpr UINT WM_FONT_GET_NUMERIC_DISPLAY_FONT = 1034;
constexpr UINT WM_FONT_GET_NUMERIC_INPUT_FONT = 1035;
// lParam a panel-font request: fills its LOGFONT, ready to create, and its character-set byte.
constexpr UINT WM_FONT_GET_LOGFONT = 1036;
// lParam CString* face name; nonzero when the face may be used, the text then names the face to use.
constexpr UINT WM_FONT_CHECK_FACE = 1037;
// No parameters: reads the settings file of the last WM_FONT_LOAD_SETTINGS again.
constexpr UINT WM_FONT_RELOAD_SETTINGS = 1047;
// wParam a panel-font request (PanelFontRequest: kind word, font number), lParam CString*: with the
// kind word 2 (own texts) the font's type name, where FONT_TYPE_NAME_WINDOWS marks a number that stands
// for a Windows font; with the kind word 0 the font's name. 0 for a number the table lacks.
constexpr UINT WM_FONT_GET_NAME = 1044;
// lParam a FontValuesRequest (FontValuesRequest.h) holding the two font values: answers the stored font
// number of that font, 0 for a pair the manager does not know.
constexpr UINT WM_FONT_NUMBER_OF_VALUES = 1042;
// lParam a FontValuesRequest holding a stored font number and a font code: fills the two font values;
// 1 when the number is known.
constexpr UINT WM_FONT_VALUES_OF_NUMBER = 1043;
// lParam uint8_t*: the font kind byte that marks the system font; 1 when answered.
constexpr UINT WM_FONT_GET_SYSTEM_FONT_KIND = 1051;
// lParam int32_t* preset to 0: the point size with which panel fonts are shown on the PC (grid cells,
// the input Format page's message preview).
constexpr UINT WM_FONT_GET_CELL_FONT_SIZE = 1052;
// lParam CStringArray* that receives the face names offered for the standard panel font (font number
// 1), in their order; 1 when filled.
constexpr UINT WM_FONT_GET_FACE_NAMES = 1041;
constexpr const char FONT_TYPE_NAME_WINDOWS[] = "Windows";
// The font kinds the manager answers the pages (WM_FONT_DESCRIBE_FONT_KIND) for fonts sized in points:
// texts in them take a point size instead of magnifications.
constexpr bool IsPointSizedFontType(int type)
{
    return type == 9 || type == 10;
}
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
// wParam a font type byte as the records store it (WM_FONT_DESCRIBE_FONT_TYPE's answer, or the font's
// own type, as files of earlier builds keep it), and in the byte above it the font's code as the records
// store it (8 as 2; 0 for any code), lParam int32_t* font number: the number of the font of that type
// and code, of the first font of the type when none has the code; the system font kind (1051) finds the
// number that stands for a Windows font; 1 when found.
constexpr UINT WM_FONT_FIND_NUMBER_OF_TYPE = 1038;
constexpr WPARAM FontTypeAndCode(uint8_t type, uint8_t code)
{
    return static_cast<WPARAM>(type) | static_cast<WPARAM>(code) << 8;
}
// A font code as the records store it: the code 8 is stored as 2.
constexpr uint8_t StoredFontCode(uint8_t code)
{
    return code == 8 ? 2 : code;
}
// The part records' request. lParam a panel-font request with its font number: the font's description
// (code, cell size, character set) and the type byte the records store for it, which the series' layouts
// may give a code of their own (Seva's part records keep its fonts sized in points as 34 and 50); 1 when
// the font is known. 1038 answers the reverse, the number of the font of a stored type.
constexpr UINT WM_FONT_DESCRIBE_FONT_TYPE = 1027;
// The pages' request. lParam a panel-font request with its font number: the font's description and its
// own type byte, the pages' font kind (9 and 10 mark a font sized in points, IsPointSizedFontType); 1
// when the font is known. The property dialogs and pages (the text figure, the registered-text and
// display pages) ask a font's kind through it. No numbered request of the font manager's own definition
// tells the kind apart from the stored type, so the number is one it leaves free.
constexpr UINT WM_FONT_DESCRIBE_FONT_KIND = 1071;
// wParam a font number, lParam int32_t*: the font's code page; 1 when the font is known.
constexpr UINT WM_FONT_GET_FONT_CODE_PAGE = 1048;
// The report's requests; lParam a PanelFontInfo (PanelFontInfo.h) unless said otherwise.
// wParam 2, lParam CStringArray* that receives the names of the panel fonts.
constexpr UINT WM_FONT_LIST_NAMES = 1026;
// wParam 0, lParam CFontEntryList* (Records/Fonts/CFontEntryList.h): one FontEntry appended per panel
// font, in font-number order: its name (as 1026 lists it), its face name, its LOGFONT, its 8-bit font
// number and its code page as the 16-bit font value.
constexpr UINT WM_FONT_GET_FONT_LIST = 1045;
// lParam CFontEntryList*: the entries (as 1045 gave them, the face names and LOGFONTs edited) become the
// manager's; 1.
constexpr UINT WM_FONT_SET_FONT_LIST = 1046;
// lParam PanelFontInfo* with the character-set number set: the face name and LOGFONT character set.
constexpr UINT WM_FONT_GET_CHARSET_FONT = 1054;
// lParam PanelFontInfo* with the font or the size number set: the two size values of that font, or (font
// number 0) of the first font of the face at the size number's place of the face list. No numbered request of
// the font manager's own definition gives the size, so the number is one it leaves free.
constexpr UINT WM_FONT_GET_SIZE = 1070;
// lParam a panel-font request: fills its LOGFONT and its character-set byte with the font of the
// editor's own windows (the system's message font); nonzero when filled, 0 when it cannot be read.
constexpr UINT WM_FONT_GET_UI_FONT = 1060;
// lParam CString*: the face name the dialogs' lists draw their cells in (the face of the editor's own
// windows); nonzero when filled.
constexpr UINT WM_FONT_GET_LIST_FACE_NAME = 1039;
// wParam LOGFONTA*: the manager keeps it as the current Windows font of the message texts; 1.
constexpr UINT WM_FONT_TAKE_CURRENT_WINDOWS_FONT = 1049;
// wParam LOGFONTA*: filled with the current Windows font of the message texts; 0 while none is kept.
constexpr UINT WM_FONT_GET_CURRENT_WINDOWS_FONT = 1050;
// lParam a panel-font request of kind 2: fills the LOGFONT in which the alarm log page's grid shows its
// plain cells (widths and formats).
constexpr UINT WM_FONT_GET_PLAIN_CELL_FONT = 1031;
