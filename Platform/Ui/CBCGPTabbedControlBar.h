// The tab style that tab groups of docking panes use, set once by the frame.
#pragma once

class CBCGPTabbedControlBar
{
public:
    static int m_StyleTabWnd;
};
