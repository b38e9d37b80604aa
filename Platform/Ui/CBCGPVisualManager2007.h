// The 2007 style of the kit's look: its style value and resource prefix are kept, the drawing is
// the one look of CBCGPVisualManager.
#pragma once
#include "CBCGPVisualManager.h"

class CBCGPVisualManager2007 : public CBCGPVisualManager
{
    DECLARE_DYNCREATE(CBCGPVisualManager2007)
public:
    CBCGPVisualManager2007() = default;

    static void SetStyle(int style, LPCSTR resourcePrefix = nullptr);
    static int GetStyle() { return s_style; }

private:
    static int s_style;
};
