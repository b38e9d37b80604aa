/*
 * Merges two fonts into one for a node: size, weight and slant stay the tree's, while the fields
 * that select the typeface come from the title.
 */
#include "Panes/TreeNodeFonts.h"

#include <cstring>

#include "CWnd.h"

LOGFONTA TreeFontWithTitleFace(const CWnd& tree, const LOGFONTA& titleFont)
{
    return WithTitleFace(TreeFontOf(tree), titleFont);
}

LOGFONTA TreeFontOf(const CWnd& tree)
{
    LOGFONTA font = {};
    HFONT treeFont = reinterpret_cast<HFONT>(::SendMessageA(tree.GetSafeHwnd(), WM_GETFONT, 0, 0));
    // WM_GETFONT answers null for a control that uses the system font, and GetObject needs a real
    // handle to fill the structure.
    if (treeFont == nullptr)
        treeFont = static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));
    ::GetObjectA(treeFont, sizeof font, &font);
    return font;
}

LOGFONTA WithTitleFace(LOGFONTA font, const LOGFONTA& titleFont)
{
    std::memcpy(font.lfFaceName, titleFont.lfFaceName, sizeof font.lfFaceName);
    font.lfCharSet = titleFont.lfCharSet;
    font.lfOutPrecision = titleFont.lfOutPrecision;
    font.lfClipPrecision = titleFont.lfClipPrecision;
    font.lfQuality = titleFont.lfQuality;
    font.lfPitchAndFamily = titleFont.lfPitchAndFamily;
    return font;
}
