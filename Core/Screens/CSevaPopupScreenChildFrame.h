// The child frame of a popup screen's editing window: created and sized as a base screen's, with its
// own icon, and a caption that shows the screen's part of the text in the screen's title font
// (frame message 6073).
#pragma once
#include "CString.h"
#include "Screens/CSevaChildFrame.h"

class CSevaPopupScreenChildFrame : public CSevaChildFrame
{
    DECLARE_DYNCREATE(CSevaPopupScreenChildFrame)
public:
    CSevaPopupScreenChildFrame() = default;

    // attributes
    const CString& GetCaptionText() const { return m_CaptionText; }

protected:
    afx_msg int OnCreate(LPCREATESTRUCTA createStruct);
    afx_msg void OnSize(UINT type, int cx, int cy);
    // The window text is kept as the caption's source; 1.
    afx_msg LRESULT OnSetText(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnPaintCaption(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    CString m_CaptionText;
};
