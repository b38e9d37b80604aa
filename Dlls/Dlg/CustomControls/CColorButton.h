// A push button whose face is a swatch of one colour of the project's colour table, with the
// colour's name drawn on it. The button owns its colour entry; the page opens the colour chooser
// through it (ChooseColor) and redraws it afterwards.
#pragma once
#include <cstdint>

#include "CButton.h"
#include "Records/Values/TextItemRecord.h"

class CColorButton : public CButton
{
public:
    // The entry of that colour number from the project database (left at its defaults without one).
    CColorButton(uint32_t colourNumber, int keepSpecialColours);
    // A copy of the given entry; with none the button has no entry and must not be drawn.
    CColorButton(const TextItemRecord* entry, int keepSpecialColours);
    ~CColorButton() override;

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    // Stores the colour and empties the entry's name.
    virtual void SetColor(uint32_t colour, BOOL redraw);

    // Refills the entry from the project database; with the grey-name flag at 1 the name turns grey.
    void Refresh(uint32_t colourNumber, BOOL redraw);
    uint32_t GetColor() const;
    TextItemRecord* GetColorEntry() const { return m_entry; }
    void SetGreyName(uint8_t grey) { m_greyName = grey; }
    void SetHighlight(uint8_t highlight) { m_highlight = highlight; }
    uint8_t GetHighlight() const { return m_highlight; }
    // Runs the colour chooser that the project database names (code 63, or 14 for a nonzero answer)
    // with the four option bytes; the chooser's entry comes back into the button's whatever it answered.
    void ChooseColor(uint8_t optionA, uint8_t optionB, uint8_t optionC, uint8_t optionD);

    // The colour values the colour table keeps for "no colour" and the like.
    static bool IsSpecialColour(uint32_t colour);

private:
    void FillEntry(uint32_t colourNumber);
    void Redraw(BOOL redraw);
    void DrawName(HDC dc, const RECT& area) const;

    uint8_t m_highlight = 0;
    TextItemRecord* m_entry = nullptr;
    int m_keepSpecialColours;
    int m_greyName = -1;
};
