// A docking pane that hosts one view filling it: the view is made, when the pane is constructed,
// from the run-time class registered under the view class's name, so a pane whose view class is not
// part of the program stays empty. The view sits inside a one-pixel frame in the button-shadow
// colour; once its window exists it deletes itself with that window, as views do.
#pragma once
#include "CBCGPDockingControlBar.h"

struct CCreateContext;

class CViewPaneBar : public CBCGPDockingControlBar
{
public:
    static constexpr int kViewInset = 1;

    // construction
    explicit CViewPaneBar(const char* viewClassName);
    ~CViewPaneBar() override; // deletes a view whose window was never made

    // attributes
    CWnd* GetView() const { return m_pView; }
    BOOL HasViewWindow() const { return m_bViewWindowMade; }
    // The context handed to the view's creation (null unless the frame sets one).
    void SetCreateContext(CCreateContext* pContext) { m_pContext = pContext; }

protected:
    afx_msg int OnCreate(LPCREATESTRUCTA lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    CWnd* m_pView = nullptr;
    CCreateContext* m_pContext = nullptr;
    BOOL m_bViewWindowMade = FALSE;
};
