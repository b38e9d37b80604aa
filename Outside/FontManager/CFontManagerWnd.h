// The font manager's service window in SLOT_FONT_MANAGER: its message map binds each request number to
// a handler that unpacks wParam and lParam and asks the FontManager.
#pragma once
#include "CComponentWnd.h"
#include "FontManager.h"

// Every handler has the same signature because ON_MESSAGE demands it. A handler declared here is
// reached only through its line in the message map, so a new request needs a declaration, a
// definition and a map entry.
class CFontManagerWnd : public CComponentWnd
{
public:
    // Construction
    explicit CFontManagerWnd(const PanelFontTable& table, StoredFontKinds storedKinds = {})
        : m_fonts(table, storedKinds)
    {
    }

    // Overridables: creates the window in SLOT_FONT_MANAGER once.
    int Initialize() override;

private:
    LRESULT OnLoadSettings(WPARAM wParam, LPARAM lParam);
    LRESULT OnReloadSettings(WPARAM wParam, LPARAM lParam);
    LRESULT OnLoadEditorFonts(WPARAM wParam, LPARAM lParam);
    // Bound to several message numbers at once, so a change here alters the answer to each of
    // them.
    LRESULT OnGetPanelFont(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetLogFont(WPARAM wParam, LPARAM lParam);
    LRESULT OnCheckFace(WPARAM wParam, LPARAM lParam);
    LRESULT OnFindNumberOfType(WPARAM wParam, LPARAM lParam);
    LRESULT OnDescribeFontType(WPARAM wParam, LPARAM lParam);
    LRESULT OnDescribeFontKind(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetFontCodePage(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetCodePage(WPARAM wParam, LPARAM lParam);
    LRESULT OnListNames(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetName(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetFontList(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetFontList(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetFaceNames(WPARAM wParam, LPARAM lParam);
    // Reads the character set number from a PanelFontInfo and writes the font found into the same
    // object.
    LRESULT OnGetCharacterSetFont(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetSize(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetUserInterfaceFont(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetListFaceName(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetDefaultNumber(WPARAM wParam, LPARAM lParam);
    LRESULT OnNumberOfValues(WPARAM wParam, LPARAM lParam);
    LRESULT OnValuesOfNumber(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetSystemFontKind(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetCellFontSize(WPARAM wParam, LPARAM lParam);
    // The four Windows font handlers go to the WindowsFontStore inside m_fonts and do not touch
    // the panel font table.
    LRESULT OnTakeWindowsFont(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetWindowsFont(WPARAM wParam, LPARAM lParam);
    LRESULT OnTakeCurrentWindowsFont(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetCurrentWindowsFont(WPARAM wParam, LPARAM lParam);
    LRESULT OnAnnounceNumber(WPARAM wParam, LPARAM lParam);

    // Holds the table by reference, so the PanelFontTable given to the constructor must outlive
    // this window. The stored kinds are held by value.
    FontManager m_fonts;

    DECLARE_MESSAGE_MAP()
};
