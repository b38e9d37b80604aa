// A static text control with settable colours for its text and background, each of which can blink
// between two colours on one shared timer; a notification window may be told of every phase that
// turns on. The dialog's control-colour notice is reflected to it (drawing needs no paint of its own).
#pragma once
#include <windows.h>

#include "CWnd.h"

class CColorStatic : public CWnd
{
public:
    static constexpr UINT kDefaultNotifyMessage = 1024;
    static constexpr UINT_PTR kTimerId = 1;

    // construction: the system's button text and face colours, no blinking, no notification
    CColorStatic();
    ~CColorStatic() override;

    // attributes
    // -1 stands for the system colour (button text, button face).
    void SetTextColor(COLORREF colour);
    COLORREF GetTextColor() const { return m_textColour; }
    void SetBkColor(COLORREF colour);
    COLORREF GetBkColor() const { return m_bkColour; }
    void SetTextBlinkColors(COLORREF first, COLORREF second);
    void SetBkBlinkColors(COLORREF first, COLORREF second);
    // Period 0, 1 and 2 are 2000, 1000 and 500 ms; any other value is the period in milliseconds.
    void SetTextBlink(BOOL on, UINT period);
    void SetBkBlink(BOOL on, UINT period);
    void SetNotify(HWND window, UINT message = kDefaultNotifyMessage);
    bool IsTextBlinking() const { return m_textBlink; }
    bool IsBkBlinking() const { return m_bkBlink; }
    int TextPhase() const { return m_textPhase; }
    int BkPhase() const { return m_bkPhase; }
    UINT_PTR Timer() const { return m_timer; }
    // The colours and brush the control draws with now.
    COLORREF DrawnTextColor() const;
    COLORREF DrawnBkColor() const;
    HBRUSH DrawnBrush() const;

    static UINT PeriodOf(UINT period);

    // overridables
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

protected:
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    static HBRUSH MakeBrush(HBRUSH& brush, COLORREF colour);
    void Restart(BOOL on, UINT period);
    void Redraw();

    UINT_PTR m_timer = 0;
    COLORREF m_textColour;
    COLORREF m_textBlinkColours[2];
    bool m_textBlink = false;
    int m_textPhase = 0;
    COLORREF m_bkColour;
    COLORREF m_bkBlinkColours[2];
    bool m_bkBlink = false;
    int m_bkPhase = 0;
    HBRUSH m_bkBrush = nullptr;
    HBRUSH m_blinkBrushes[2] = {nullptr, nullptr};
    HWND m_notifyWindow = nullptr;
    UINT m_notifyMessage = kDefaultNotifyMessage;
};
