// A progress bar of the status bar with a text drawn over it (the project size).
#pragma once
#include "CBCGPRibbonProgressBar.h"

class CTextRibbonProgressBar : public CBCGPRibbonProgressBar
{
public:
    CTextRibbonProgressBar(UINT id, int width, int height) : CBCGPRibbonProgressBar(id, width, height) {}

    void OnDraw(CDC* dc) override;
    void OnUpdateCmdUI(CCmdTarget*, BOOL) override {}

    CString m_strText; // set by the owner
};
