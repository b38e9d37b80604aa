// A progress bar of the status bar with its text drawn over it (the project size): the owner sets the
// element's text, which is also the bar's tip.
#pragma once
#include "CBCGPRibbonProgressBar.h"

class CTextRibbonProgressBar : public CBCGPRibbonProgressBar
{
public:
    CTextRibbonProgressBar(UINT id, int width, int height) : CBCGPRibbonProgressBar(id, width, height) {}

    void OnDraw(CDC* dc) override;
    void OnUpdateCmdUI(CCmdTarget*, BOOL) override {}
};
