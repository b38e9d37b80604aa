// The swatch palette (dialog code 63, and code 12 when the project database does not ask for the colour
// palette of code 14): sixteen swatches of the project's palette and the automatic, button-face and special
// choices the request asks for, with a button that folds the lower part away. A click on a choice ends
// the dialog with IDOK and the choice in the request; the fold state holds for the whole process. A
// monochrome model's palette has two swatches, black and white.
#pragma once
#include <windows.h>

#include <array>
#include <cstdint>

#include "Frame/CBaseDlg.h"

class CColorButton;
class StyledTextItemRecord;
class TextItemRecord;

class CSwatchPaletteDlg : public CBaseDlg
{
public:
    static constexpr DWORD kHelpContext = 196709;
    static constexpr int kSwatches = 16;
    static constexpr uint32_t kAutomaticColour = 0xFF000000;
    static constexpr uint32_t kButtonFaceColour = 0xC8D0D4;
    static constexpr uint32_t kSpecialColour = 0xFEFEFE;
    // The palette entry each swatch shows, in control order.
    static const std::array<int, kSwatches> kSwatchEntries;

    explicit CSwatchPaletteDlg(StyledTextItemRecord* record, CWnd* pParentWnd = nullptr);
    ~CSwatchPaletteDlg() override;

    BOOL OnInitDialog() override;
    // Whether the next opening starts folded.
    static bool IsFolded();

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void Fold(bool folded);
    void Choose(uint32_t colour, const TextItemRecord& entry);
    TextItemRecord SwatchEntry(int swatch) const;

    StyledTextItemRecord* m_record;
    uint32_t m_colour = 0;
    bool m_showAutomatic = true;
    bool m_showButtonFace = true;
    bool m_showSpecial = true;
    bool m_monochrome = false;
    std::array<CColorButton*, kSwatches> m_swatches = {};
    CColorButton* m_automatic = nullptr;
    CColorButton* m_buttonFace = nullptr;
    CColorButton* m_selected = nullptr;
    int m_fullWidth = 0;
    int m_fullHeight = 0;
    int m_foldedHeight = 0;
};
