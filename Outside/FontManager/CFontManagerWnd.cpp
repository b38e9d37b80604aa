/*
 * Turns font requests that arrive as window messages into calls on the FontManager member m_fonts.
 * The message map picks the handler, the handler casts wParam and lParam to the numbers or
 * pointers the request carries, and the answer goes back as the message result. Many requests
 * carry the address of an object of the sender, which the handler reads or fills in place, so they
 * have to be sent rather than posted: the object must live until the handler returns. Loaded
 * settings, edited fonts and the announced number stay in m_fonts, so a later message sees what an
 * earlier one changed.
 */
#include "CFontManagerWnd.h"

#include "CStringArray.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/FontManager/PanelFontInfo.h"
#include "MessageParam.h"
#include "Records/Fonts/CFontEntryList.h"
#include "Records/Screens/ScreenRecord.h"
#include "SlotTable.h"

// clang-format off
BEGIN_MESSAGE_MAP(CFontManagerWnd, CComponentWnd)
    ON_MESSAGE(WM_FONT_LOAD_SETTINGS, OnLoadSettings)
    ON_MESSAGE(WM_FONT_RELOAD_SETTINGS, OnReloadSettings)
    ON_MESSAGE(WM_FONT_LOAD_EDITOR_FONTS, OnLoadEditorFonts)
    ON_MESSAGE(WM_FONT_GET_PANEL_FONT, OnGetPanelFont)
    ON_MESSAGE(WM_FONT_GET_NUMERIC_DISPLAY_FONT, OnGetPanelFont)
    ON_MESSAGE(WM_FONT_GET_ALARM_LIST_FONT, OnGetPanelFont)
    ON_MESSAGE(WM_FONT_GET_ALARM_LOG_FONT, OnGetPanelFont)
    ON_MESSAGE(WM_FONT_GET_NUMERIC_INPUT_FONT, OnGetPanelFont)
    ON_MESSAGE(WM_FONT_GET_CHARACTER_INPUT_FONT, OnGetPanelFont)
    ON_MESSAGE(WM_FONT_GET_CALENDAR_FONT, OnGetPanelFont)
    ON_MESSAGE(WM_FONT_GET_LOGFONT, OnGetLogFont)
    ON_MESSAGE(WM_FONT_CHECK_FACE, OnCheckFace)
    ON_MESSAGE(WM_FONT_FIND_NUMBER_OF_TYPE, OnFindNumberOfType)
    ON_MESSAGE(WM_FONT_DESCRIBE_FONT_TYPE, OnDescribeFontType)
    ON_MESSAGE(WM_FONT_DESCRIBE_FONT_KIND, OnDescribeFontKind)
    ON_MESSAGE(WM_FONT_GET_FONT_CODE_PAGE, OnGetFontCodePage)
    ON_MESSAGE(WM_FONT_GET_CODE_PAGE, OnGetCodePage)
    ON_MESSAGE(WM_FONT_GET_DEFAULT_NUMBER, OnGetDefaultNumber)
    ON_MESSAGE(WM_FONT_GET_SYSTEM_FONT_KIND, OnGetSystemFontKind)
    ON_MESSAGE(WM_FONT_GET_CELL_FONT_SIZE, OnGetCellFontSize)
    ON_MESSAGE(WM_FONT_NUMBER_OF_VALUES, OnNumberOfValues)
    ON_MESSAGE(WM_FONT_VALUES_OF_NUMBER, OnValuesOfNumber)
    ON_MESSAGE(WM_FONT_TAKE_WINDOWS_FONT, OnTakeWindowsFont)
    ON_MESSAGE(WM_FONT_GET_WINDOWS_FONT, OnGetWindowsFont)
    ON_MESSAGE(WM_FONT_ANNOUNCE_NUMBER, OnAnnounceNumber)
    ON_MESSAGE(WM_FONT_LIST_NAMES, OnListNames)
    ON_MESSAGE(WM_FONT_GET_NAME, OnGetName)
    ON_MESSAGE(WM_FONT_GET_FONT_LIST, OnGetFontList)
    ON_MESSAGE(WM_FONT_SET_FONT_LIST, OnSetFontList)
    ON_MESSAGE(WM_FONT_GET_FACE_NAMES, OnGetFaceNames)
    ON_MESSAGE(WM_FONT_GET_CHARSET_FONT, OnGetCharacterSetFont)
    ON_MESSAGE(WM_FONT_GET_SIZE, OnGetSize)
    ON_MESSAGE(WM_FONT_GET_UI_FONT, OnGetUserInterfaceFont)
    ON_MESSAGE(WM_FONT_GET_LIST_FACE_NAME, OnGetListFaceName)
    ON_MESSAGE(WM_FONT_TAKE_CURRENT_WINDOWS_FONT, OnTakeCurrentWindowsFont)
    ON_MESSAGE(WM_FONT_GET_CURRENT_WINDOWS_FONT, OnGetCurrentWindowsFont)
END_MESSAGE_MAP()
// clang-format on

int CFontManagerWnd::Initialize()
{
    // A repeated call finds the window in place and reports success, so the slot is not created a
    // second time.
    if (GetSafeHwnd() != nullptr)
        return TRUE;
    return Create(SLOT_FONT_MANAGER);
}

// lParam points to the path of the settings file. For a null path or a file that does not exist
// the answer is 0 and the settings read before stay in force.
LRESULT CFontManagerWnd::OnLoadSettings(WPARAM, LPARAM lParam)
{
    return m_fonts.LoadSettings(ParamAs<const CString>(lParam));
}

// Uses neither parameter: the path is the one m_fonts kept from the last load that found its file,
// and without one the answer is 0.
LRESULT CFontManagerWnd::OnReloadSettings(WPARAM, LPARAM)
{
    return m_fonts.ReloadSettings();
}

// Reads the edited fonts but not the "MiscFont" face; the file named here also becomes the one
// that a reload reads and an edited font list is written to.
LRESULT CFontManagerWnd::OnLoadEditorFonts(WPARAM, LPARAM lParam)
{
    return m_fonts.LoadEditorFonts(ParamAs<const CString>(lParam));
}

// Serves seven message numbers of the map. The handler does not learn which of them arrived, so
// the answer depends on the font number in the request alone; a message that needs a different
// answer needs a handler of its own.
LRESULT CFontManagerWnd::OnGetPanelFont(WPARAM, LPARAM lParam)
{
    return m_fonts.DescribePanelFont(ParamAs<ScreenRecord>(lParam));
}

LRESULT CFontManagerWnd::OnGetLogFont(WPARAM, LPARAM lParam)
{
    return m_fonts.FillLogFont(ParamAs<ScreenRecord>(lParam));
}

// wParam packs two bytes: the stored type in the low one and the font code in the high one. 0x0302
// asks for stored type 2 with code 3.
LRESULT CFontManagerWnd::OnFindNumberOfType(WPARAM wParam, LPARAM lParam)
{
    return m_fonts.FindNumberOfType(static_cast<uint32_t>(wParam), ParamAs<int32_t>(lParam));
}

// Differs from OnDescribeFontKind in the type byte written last: here it is the stored form, there
// the table's own type.
LRESULT CFontManagerWnd::OnDescribeFontType(WPARAM, LPARAM lParam)
{
    return m_fonts.DescribeFontType(ParamAs<ScreenRecord>(lParam));
}

LRESULT CFontManagerWnd::OnDescribeFontKind(WPARAM, LPARAM lParam)
{
    return m_fonts.DescribeFontKind(ParamAs<ScreenRecord>(lParam));
}

// wParam is a font number here, whereas OnGetCodePage takes a character set in the same place.
LRESULT CFontManagerWnd::OnGetFontCodePage(WPARAM wParam, LPARAM lParam)
{
    return m_fonts.GetFontCodePage(static_cast<int32_t>(wParam), ParamAs<int32_t>(lParam));
}

// The string is both input and output: "MiscFont" is overwritten with the face it stands for,
// while other names are only checked.
LRESULT CFontManagerWnd::OnCheckFace(WPARAM, LPARAM lParam)
{
    return m_fonts.CheckFace(ParamAs<CString>(lParam));
}

LRESULT CFontManagerWnd::OnGetCodePage(WPARAM wParam, LPARAM lParam)
{
    return FontManager::GetCodePage(static_cast<uint32_t>(wParam), ParamAs<int32_t>(lParam));
}

LRESULT CFontManagerWnd::OnGetSystemFontKind(WPARAM, LPARAM lParam)
{
    return FontManager::GetSystemFontKind(ParamAs<uint8_t>(lParam));
}

LRESULT CFontManagerWnd::OnGetCellFontSize(WPARAM, LPARAM lParam)
{
    auto* size = ParamAs<int32_t>(lParam);
    // The size is a constant, so a null pointer is the one way this request can fail.
    if (size == nullptr)
        return 0;
    *size = FontManager::kCellFontPointSize;
    return 1;
}

LRESULT CFontManagerWnd::OnNumberOfValues(WPARAM, LPARAM lParam)
{
    return m_fonts.NumberOfValues(ParamAs<const FontValuesRequest>(lParam));
}

// The counterpart of OnNumberOfValues: the request is not const because both font values are
// written into it.
LRESULT CFontManagerWnd::OnValuesOfNumber(WPARAM, LPARAM lParam)
{
    return m_fonts.ValuesOfNumber(ParamAs<FontValuesRequest>(lParam));
}

LRESULT CFontManagerWnd::OnGetDefaultNumber(WPARAM, LPARAM lParam)
{
    return m_fonts.GetDefaultNumber(ParamAs<int32_t>(lParam));
}

LRESULT CFontManagerWnd::OnTakeWindowsFont(WPARAM wParam, LPARAM lParam)
{
    return m_fonts.WindowsFonts().Take(static_cast<int32_t>(wParam), ParamAs<const WindowsFontEntry>(lParam));
}

// Both parameters are pointers: wParam the LOGFONT to look up, lParam the entry that receives the
// description.
LRESULT CFontManagerWnd::OnGetWindowsFont(WPARAM wParam, LPARAM lParam)
{
    return m_fonts.WindowsFonts().Describe(reinterpret_cast<const LOGFONTA*>(wParam),
                                           ParamAs<WindowsFontEntry>(lParam));
}

// Here the LOGFONT comes in wParam and lParam is ignored, so a sender that puts the pointer in
// lParam passes null or garbage as the font.
LRESULT CFontManagerWnd::OnTakeCurrentWindowsFont(WPARAM wParam, LPARAM)
{
    return m_fonts.WindowsFonts().TakeCurrent(reinterpret_cast<const LOGFONTA*>(wParam));
}

LRESULT CFontManagerWnd::OnGetCurrentWindowsFont(WPARAM wParam, LPARAM)
{
    return m_fonts.WindowsFonts().GetCurrent(reinterpret_cast<LOGFONTA*>(wParam));
}

// A number accepted here changes what OnGetDefaultNumber answers from then on.
LRESULT CFontManagerWnd::OnAnnounceNumber(WPARAM, LPARAM lParam)
{
    return m_fonts.AnnounceNumber(ParamAs<const int32_t>(lParam));
}

LRESULT CFontManagerWnd::OnListNames(WPARAM, LPARAM lParam)
{
    return m_fonts.ListNames(ParamAs<CStringArray>(lParam));
}

// wParam holds the request that selects the font and lParam the string for its name; if either is
// null, the answer is 0.
LRESULT CFontManagerWnd::OnGetName(WPARAM wParam, LPARAM lParam)
{
    return m_fonts.GetName(reinterpret_cast<const ScreenRecord*>(wParam), ParamAs<CString>(lParam));
}

LRESULT CFontManagerWnd::OnGetFontList(WPARAM, LPARAM lParam)
{
    return m_fonts.ListFonts(ParamAs<CFontEntryList>(lParam));
}

// The list is read and not changed; the edited faces show up in later answers to the panel font,
// LOGFONT and font list requests.
LRESULT CFontManagerWnd::OnSetFontList(WPARAM, LPARAM lParam)
{
    return m_fonts.TakeFontList(ParamAs<const CFontEntryList>(lParam));
}

LRESULT CFontManagerWnd::OnGetFaceNames(WPARAM, LPARAM lParam)
{
    return m_fonts.ListFaceNames(ParamAs<CStringArray>(lParam));
}

LRESULT CFontManagerWnd::OnGetCharacterSetFont(WPARAM, LPARAM lParam)
{
    return m_fonts.GetCharacterSetFont(ParamAs<PanelFontInfo>(lParam));
}

LRESULT CFontManagerWnd::OnGetSize(WPARAM, LPARAM lParam)
{
    return m_fonts.GetSize(ParamAs<PanelFontInfo>(lParam));
}

LRESULT CFontManagerWnd::OnGetUserInterfaceFont(WPARAM, LPARAM lParam)
{
    return FontManager::FillUserInterfaceFont(ParamAs<ScreenRecord>(lParam));
}

LRESULT CFontManagerWnd::OnGetListFaceName(WPARAM, LPARAM lParam)
{
    CString* faceName = ParamAs<CString>(lParam);
    // SystemParametersInfo refuses the structure unless cbSize holds its size, so it is set before
    // the call.
    NONCLIENTMETRICSA metrics = {};
    metrics.cbSize = sizeof metrics;
    // The pointer is tested first, so a null one skips the system call; on either failure the
    // caller's string keeps its text.
    if (faceName == nullptr || !::SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0))
        return 0;
    *faceName = metrics.lfMessageFont.lfFaceName;
    return 1;
}
