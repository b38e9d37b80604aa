// The base of the figure property dialogs (codes 17, 18, 76): position and size within the screen, line
// width and style (width kind 3 or 5 only solid, a broken style only width 1 or 2), line colour, and
// as the dialog has them fill colour, pattern, frame effect and corners; OK and Preview check the
// bounds (and the corners) before anything reaches the record. A dialog gives its controls and rules
// in one layout.
#pragma once
#include <windows.h>

#include <cstdint>

#include "CAcceleratorTable.h"
#include "Frame/CBaseDlg.h"

class CColorButton;
class ColouredFigureRecord;
class RectangleFigureRecord;

class CFigurePropertiesDlg : public CBaseDlg
{
public:
    enum class Family
    {
        Rectangle,
        Closed,
        Line
    };
    struct Layout
    {
        UINT templateId;
        Family family;
        DWORD helpContext;
        int x, xSpin, y, ySpin, width, widthSpin, height, heightSpin;
        int heightExtra;            // disabled with the height for fixed polygons; 0 for none
        int firstWidthButton;       // the four width kinds 1, 2, 3, 5 in a row of ids
        int firstStyleButton;       // the six styles 0 to 5 in a row of ids
        int lineSwatch, fillSwatch; // fillSwatch 0 for none
        int pattern;
        int cornerKind, radius, radiusSpin; // 0 for none
        int option;
        int frameEffect, frameLabel; // 0 for none
        UINT keys;                   // the key table of the resource library
    };
    static constexpr int kDefaultScreenWidth = 320;
    static constexpr int kDefaultScreenHeight = 240;
    static constexpr int kLargestRadius = 200;

    CFigurePropertiesDlg(const Layout& layout, ColouredFigureRecord* record, CWnd* pParentWnd = nullptr);
    ~CFigurePropertiesDlg() override;

    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void OnOK() override;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    RectangleFigureRecord* Rectangle() const;
    bool IsFixedPolygon() const;
    void EnableLineButtons();
    void PushButtons();
    void EnableFrameEffect(bool enable);
    void OnWidthButton(int index);
    void OnStyleButton(int style);
    void OnColour(CColorButton* swatch, uint32_t& colour);
    void OnPattern();
    void ShowPatternIcon();
    void OnWidthTextChange();
    void ShowValues();
    bool Refuse(int text, int editId, bool focus);
    bool ValidateBounds();
    bool ValidateCorner();
    void StoreRecord();
    void OnPreview();
    // A key of the table acts as a click on its role's control, where the dialog has one that is
    // enabled; FALSE for a command that is no key of the table.
    BOOL OnKey(int command);

    Layout m_layout;
    ColouredFigureRecord* m_record;
    int32_t m_x = 0, m_y = 0, m_width = 0, m_height = 0;
    RECT m_opened = {};
    int32_t m_widthKind = 1, m_style = 0, m_pattern = 1, m_radius = 10;
    uint32_t m_lineColour = 0, m_fillColour = 0, m_option = 0;
    bool m_heightFollowsWidth = false;
    bool m_refilling = false;
    int32_t m_screenWidth = kDefaultScreenWidth, m_screenHeight = kDefaultScreenHeight;
    CColorButton* m_lineButton = nullptr;
    CColorButton* m_fillButton = nullptr;
    HICON m_patternIcon = nullptr;
    CAcceleratorTable m_keys;
};
