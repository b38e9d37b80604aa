// The child frame of a base screen's editing window: its window icon from the current resource
// library, the project manager told its window when it is created, and the view's scroll sizes
// fitted to the screen whenever it is sized.
#pragma once
#include "Screens/CSevaChildFrame.h"

class CSevaBaseScreenChildFrame : public CSevaChildFrame
{
    DECLARE_DYNCREATE(CSevaBaseScreenChildFrame)
public:
    CSevaBaseScreenChildFrame() = default;

protected:
    afx_msg int OnCreate(LPCREATESTRUCTA createStruct);
    afx_msg void OnSize(UINT type, int cx, int cy);
    DECLARE_MESSAGE_MAP()
};
