// The paint figure dialog (dialog code 41, template 7968): the seed point against the screen's size,
// the fill colour, the second colour and the fill pattern, with a preview on the screen. The record
// is written only when the point lies on the screen.
#pragma once
#include <cstdint>
#include <memory>

#include "Frame/CBaseDlg.h"

class CColorButton;
class ColouredFigureRecord;

class CPaintFigureDlg : public CBaseDlg
{
public:
    explicit CPaintFigureDlg(ColouredFigureRecord* record, CWnd* pParentWnd = nullptr);
    ~CPaintFigureDlg() override;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    static constexpr UINT kHelpContext = 204576;
    static constexpr int kFieldLength = 3;
    static constexpr int32_t kDefaultWidth = 320;
    static constexpr int32_t kDefaultHeight = 240;

    void ReadScreenSize();
    void ShowPoint(int32_t x, int32_t y);
    void ShowPatternIcon();
    bool Validate();
    void Store();
    void Preview();
    void ChooseColour(CColorButton& swatch, uint32_t& colour);
    void ChoosePattern();

    ColouredFigureRecord* m_record;
    int32_t m_x = 0;
    int32_t m_y = 0;
    uint32_t m_fillColour = 0;
    uint32_t m_secondColour = 0;
    int32_t m_pattern = 1;
    int32_t m_screenWidth = kDefaultWidth;
    int32_t m_screenHeight = kDefaultHeight;
    std::unique_ptr<CColorButton> m_fillSwatch;
    std::unique_ptr<CColorButton> m_secondSwatch;
};
