// A status bar whose owner-drawn panes fit their text: drawing a pane sets its width to the text's
// and centres the text on one line.
#pragma once
#include "CStatusBar.h"

class CTextFitStatusBar : public CStatusBar
{
public:
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
};
