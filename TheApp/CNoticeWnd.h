// The notice box: a topmost popup that shows one or two lines of message text from the string
// resources, centred over the main window, without ever taking the activation. Each show makes a
// new window; a double click hides it. The hub owns the one object of the process.
#pragma once
#include "CString.h"
#include "CWnd.h"

class CNoticeWnd : public CWnd
{
public:
    // Construction
    CNoticeWnd() = default;

    // Attributes
    const CString& GetFirstText() const { return m_firstText; }
    const CString& GetSecondText() const { return m_secondText; }

    // Operations
    // Shows a new window with the upper line of the first message and the body of the second.
    void ShowTexts(UINT firstMessageId, UINT secondMessageId);
    // Shows a new window with the body text only.
    void ShowText(UINT messageId);
    // Forgets the font and the texts and destroys the window.
    void Close();

protected:
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    void Show(bool measureFirstText);
    bool CreateNoticeWindow();
    SIZE MeasureBox(bool measureFirstText) const;
    void PlaceOverMainWindow(SIZE box);

    CString m_firstText;
    CString m_secondText;
    HFONT m_font = nullptr;
};
