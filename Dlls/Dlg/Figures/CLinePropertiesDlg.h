// The line figure's properties (dialog code 16), on a copy of the line's record: the two end points,
// the width (1, 2, 3 or 5) and the dash style (0 to 5) on two groups of picture buttons, the colour
// and the option box. The wide widths draw solid only, so a dash style gives the line width 1. Apply
// shows the change on the screen while the dialog stays open; a refused coordinate goes back to the
// record's value, never to a clamped one.
#pragma once
#include "CAcceleratorTable.h"
#include "Frame/CBaseDlg.h"
#include "Records/ScreenObjects/ColouredFigureRecord.h"

class CColorButton;

class CLinePropertiesDlg : public CBaseDlg
{
public:
    explicit CLinePropertiesDlg(ColouredFigureRecord* record, CWnd* pParentWnd = nullptr);
    ~CLinePropertiesDlg() override;

    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;

protected:
    afx_msg void OnApply();
    DECLARE_MESSAGE_MAP()

private:
    void ChooseWidth(int button);
    void ChooseDash(int button);
    void ShowPressed();
    void ApplyEnablingRules();
    void ChooseColour();
    void ReadScreenSize();
    bool CheckCoordinates();
    void WriteBack();

    ColouredFigureRecord* m_record;
    int32_t m_width;
    int32_t m_dash;
    uint32_t m_colour;
    int32_t m_option;
    int32_t m_screenWidth = 320;
    int32_t m_screenHeight = 240;
    CColorButton* m_colourButton = nullptr;
    CAcceleratorTable m_keys;
};
