// The kit's look: one clean, flat look for every ribbon, status-bar and docking element. The
// style calls of the frames (a manager class, a 2007 style) are accepted and remembered; the
// colours stay the same whatever they name.
#pragma once
#include <windows.h>

#include "CObject.h"

class CDC;

class CBCGPVisualManager : public CObject
{
    DECLARE_DYNCREATE(CBCGPVisualManager)
public:
    CBCGPVisualManager() = default;

    // The manager class the frame chose; the drawing stays the one look.
    static void SetDefaultManager(CRuntimeClass* managerClass);
    static CRuntimeClass* GetDefaultManager();

    // colours of the look
    static COLORREF BarFace() { return RGB(232, 238, 247); }
    static COLORREF PanelFace() { return RGB(245, 248, 252); }
    static COLORREF Frame() { return RGB(160, 178, 204); }
    static COLORREF Highlight() { return RGB(255, 226, 150); }
    static COLORREF Checked() { return RGB(255, 200, 110); }
    static COLORREF Text() { return RGB(20, 30, 60); }
    static COLORREF DisabledText() { return RGB(150, 150, 150); }
    static COLORREF ActiveTab() { return RGB(252, 253, 255); }
    static COLORREF EditFace() { return RGB(255, 255, 255); }

    // A filled rectangle with a one-pixel frame in the look's frame colour.
    static void FillFramed(CDC* dc, const RECT& rect, COLORREF face);
    static void Fill(CDC* dc, const RECT& rect, COLORREF face);
    // The font every element draws with.
    static HFONT Font();
    // A context of the display with that font selected, kept for the process, to measure texts on
    // (getting a window's context for it asks the display server each time).
    static CDC* MeasuringDC();
};
