// The colour palette (code 14, template 108): the 232 colours of the panel palette and three special
// cells (the default colour, the button face and a near-white), as the project database describes
// them. A pick writes the colour and its entry and ends the dialog with IDOK; Cancel changes nothing.
// The lower part of the dialog folds away; whether it opens folded lasts for the loaded library.
#pragma once
#include <cstdint>
#include <memory>

#include "Frame/CBaseDlg.h"
#include "CustomControls/CColorButton.h"

class StyledTextItemRecord;

class CColorPaletteDlg : public CBaseDlg
{
public:
    static constexpr int kCells = 232;
    static constexpr uint32_t kDefaultColour = 0xFF000000u;
    static constexpr uint32_t kFaceColour = 0xC8D0D4u;
    static constexpr uint32_t kNearWhite = 0xFEFEFEu;

    explicit CColorPaletteDlg(StyledTextItemRecord* record, CWnd* pParentWnd = nullptr);
    ~CColorPaletteDlg() override;

    // Whether the next run opens folded (1 while the library is loaded, until unfolded).
    static int& OpensFolded();
    // The cell of a control id (the palette's, then the special ones); null for another id.
    CColorButton* CellOf(int id) const;
    int SelectedCell() const { return m_selected; }

    BOOL OnInitDialog() override;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    static constexpr DWORD kHelpContext = 196716;
    void Resize(int height);
    void Mark(int id);
    void PickPalette(int index);
    void PickSpecial(uint32_t colour, bool colourFromEntry);
    void OnFold();

    StyledTextItemRecord* m_record;
    uint32_t m_colour = kDefaultColour;
    std::unique_ptr<CColorButton> m_cells[kCells];
    std::unique_ptr<CColorButton> m_defaultCell;
    std::unique_ptr<CColorButton> m_faceCell;
    std::unique_ptr<CColorButton> m_whiteCell;
    int m_selected = 0;
    int m_width = 0;
    int m_fullHeight = 0;
    int m_foldedHeight = 0;
};
