// An owner-drawn list box whose items are drawn in the text colour kept as their item data (0: the
// system's text colours). Setting an item's colour redraws the list at once.
#pragma once
#include "CListBox.h"

class CColorListBox : public CListBox
{
public:
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct) override;
    int SetItemData(int nIndex, DWORD_PTR dwItemData) override;

    // The colour an item's text is drawn in, from its item colour and state.
    static COLORREF TextColourOf(COLORREF itemColour, bool selected, bool disabled);

    static constexpr COLORREF kSelectedBackground = 0x772D00;
};
