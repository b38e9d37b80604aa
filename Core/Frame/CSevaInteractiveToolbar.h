// A tool bar of the classic frames whose buttons show the current drawing attributes: two colour
// swatches (images 14 and 15), the fill pattern (image 13) and three line colours (images 16 to 18);
// every other button is drawn from the bar's image strip. Colour numbers are drawn as the RGB value
// they hold. Pressing a button tells the owner its prompt (WM_SETMESSAGESTRING with the command),
// releasing it over the same button sends the command; leaving it brings the idle prompt back.
// The button size is asked through GetButtonWidth and GetButtonHeight wherever buttons are placed.
#pragma once
#include <vector>

#include "CControlBar.h"
#include "CString.h"

class CSevaInteractiveToolbar : public CControlBar
{
    DECLARE_DYNAMIC(CSevaInteractiveToolbar)
public:
    enum Attribute
    {
        SwatchColour1,
        SwatchColour2,
        Pattern,
        LineColour1,
        LineColour2,
        LineColour3,
        AttributeCount,
    };
    static constexpr UINT kAttributeCommands[AttributeCount] = {32774, 32775, 32772, 25660, 32833, 32834};
    static constexpr int kAttributeImages[AttributeCount] = {14, 15, 13, 16, 17, 18};
    static constexpr UINT kSetMessageString = 866;
    static constexpr UINT kIdleMessage = 57345;
    static constexpr UINT kStandardToolbarId = 59392;
    static constexpr int kSeparatorWidth = 8;

    CSevaInteractiveToolbar() = default;
    ~CSevaInteractiveToolbar() override;

    BOOL Create(CWnd* parent, DWORD style = WS_CHILD | WS_VISIBLE | CBRS_TOP, UINT id = kStandardToolbarId);
    void SetSizes(CSize button, CSize image);
    void SetHeight(int height) { m_height = height; }
    // The strip of button images, its standard greys in the system's colours; FALSE when missing.
    BOOL LoadBitmap(UINT resourceId);
    // One button a command id in order (0 a separator); the i-th command button shows image i.
    BOOL SetButtons(const UINT* ids, int count);
    virtual int GetButtonWidth() const { return m_buttonSize.cx; }
    virtual int GetButtonHeight() const { return m_buttonSize.cy; }
    int GetCount() const { return static_cast<int>(m_buttons.size()); }
    CRect GetItemRect(int index) const;
    int HitTest(CPoint point) const;

    int GetAttribute(Attribute attribute) const { return m_attributes[attribute]; }
    void SetAttribute(Attribute attribute, const int* value);
    // The text of a button's tip: a colour's name, the pattern's list index as "%03d", else "None".
    BOOL GetToolTipText(UINT command, CString& text) const;
    CSize CalcFixedLayout(BOOL stretch, BOOL horz) override;
    // Draws one button's face and picture into the context at the rectangle.
    void DrawButton(HDC dc, int index, const CRect& rect) const;

protected:
    afx_msg void OnPaint();
    afx_msg void OnLButtonDown(UINT flags, CPoint point);
    afx_msg void OnMouseMove(UINT flags, CPoint point);
    afx_msg void OnLButtonUp(UINT flags, CPoint point);
    DECLARE_MESSAGE_MAP()

    struct Button
    {
        UINT id;
        UINT style;
        int image;
    };
    void SendToOwner(UINT message, WPARAM wParam) const;
    void DrawAttribute(HDC dc, int image, const CRect& imageRect) const;

    std::vector<Button> m_buttons;
    CSize m_buttonSize = CSize(23, 22);
    CSize m_imageSize = CSize(16, 15);
    int m_height = 0;
    int m_pressed = -1;
    HBITMAP m_strip = nullptr;
    int m_attributes[AttributeCount] = {};
};
