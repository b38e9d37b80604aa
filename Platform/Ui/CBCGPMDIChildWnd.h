// A document window of a ribbon frame: an MDI child whose commands the frame routes first. Its frame
// hears when it comes, goes, is activated or retitled, so that the MDI tabs follow.
#pragma once
#include "CMDIChildWnd.h"

class CBCGPMDIChildWnd : public CMDIChildWnd
{
    DECLARE_DYNCREATE(CBCGPMDIChildWnd)
public:
    CBCGPMDIChildWnd() = default;

protected:
    afx_msg LRESULT OnMDIActivateNotice(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetTextNotice(WPARAM wParam, LPARAM lParam);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    void TellFrame();
};
