// The window that hosts ribbon elements (the ribbon bar and the ribbon status bar): it lays them
// out, paints them in the kit's look, hands mouse presses to the element under the cursor and asks
// the owner frame's command-update handlers for their states on idle. Commands go to the frame the
// host is a child of.
#pragma once
#include <vector>

#include "CRect.h"
#include "CString.h"
#include "CWnd.h"

class CBCGPBaseRibbonElement;
class CCmdTarget;
class CDC;

class CBCGPRibbonElementHost : public CWnd
{
    DECLARE_DYNAMIC(CBCGPRibbonElementHost)
public:
    CBCGPRibbonElementHost() = default;

    // The frame that receives the elements' commands: the host's parent window.
    HWND GetCommandWindow() const;
    // The height the host takes in its frame's layout.
    virtual int CalcFixedHeight() = 0;
    // Places every shown element in the client area.
    virtual void RecalcLayout() = 0;
    // Whether the layout depends on nothing of the elements but their regular sizes, so that a change
    // that keeps an element's regular size keeps the layout.
    virtual BOOL LaysOutByRegularSizes() const { return FALSE; }
    // The elements now shown and placed, in drawing order (tested for the mouse in reverse).
    virtual void GetShownElements(std::vector<CBCGPBaseRibbonElement*>& elements) = 0;
    // Every element whose state the idle update asks for.
    virtual void GetUpdatedElements(std::vector<CBCGPBaseRibbonElement*>& elements) = 0;
    // One command-update pass over every updated element.
    void UpdateElementStates(CCmdTarget* target, BOOL disableIfNoHandler);
    // The shown element under a point of the client area; null when none.
    CBCGPBaseRibbonElement* HitTest(CPoint point);
    void InvalidateElement(const CBCGPBaseRibbonElement* element);
    // The elements invalidated between these are drawn again as one rectangle around them all, asked
    // for at the end: each invalidation is a request to the window system, and a status bar's panes
    // may change together on every mouse move. They nest.
    void BeginJoinedInvalidation() { ++m_joining; }
    void EndJoinedInvalidation();
    // Called by an element's destructor, so that no pointer to it stays.
    void ForgetElement(const CBCGPBaseRibbonElement* element);
    CBCGPBaseRibbonElement* GetPressed() const { return m_pPressed; }
    // The tip window shown for the highlighted element (null before the first tip), and its text.
    HWND GetToolTipWindow() const { return m_hToolTip; }
    const CString& GetShownTip() const { return m_shownTip; }
    // After an element's menu closed: the highlight goes when the pointer is no longer over the bar.
    void LeaveUnlessPointerInside();
    CBCGPBaseRibbonElement* GetHighlighted() const { return m_pHighlighted; }
    // A menu text as a tip shows it: a single '&' dropped, a doubled one kept once.
    static CString WithoutMnemonic(const CString& text);
    // The tip part of a command's string resource (after its line break); empty when there is none.
    static CString CommandTip(UINT id);

protected:
    // Paints the background and everything that is not an element.
    virtual void OnDrawBackground(CDC* dc, const CRect& client);
    // Whether the host shows tips, and the tip of an element: its tooltip text, else its text, else its
    // command's tip, without the mnemonic marker.
    virtual BOOL AreToolTipsEnabled() const { return FALSE; }
    virtual CString ToolTipOf(const CBCGPBaseRibbonElement& element) const;
    // A press outside every element (tabs, the main button).
    virtual BOOL OnClickOutsideElements(CPoint point) { (void)point; return FALSE; }

    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* dc);
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg void OnLButtonDown(UINT flags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT flags, CPoint point);
    afx_msg void OnLButtonUp(UINT flags, CPoint point);
    afx_msg void OnMouseMove(UINT flags, CPoint point);
    afx_msg LRESULT OnMouseLeave(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    void ShowTip(const CBCGPBaseRibbonElement* element);
    POINT TipPlace(const CRect& element, SIZE tip) const;
    static constexpr int kTipGap = 2; // between an element and its tip

    CBCGPBaseRibbonElement* m_pPressed = nullptr;
    HWND m_hToolTip = nullptr;
    CString m_shownTip;
    CBCGPBaseRibbonElement* m_pHighlighted = nullptr;
    int m_joining = 0;
    RECT m_joined = {0, 0, 0, 0};
};
