// A document window of a ribbon frame: an MDI child whose commands the frame routes first.
#pragma once
#include "CMDIChildWnd.h"

class CBCGPMDIChildWnd : public CMDIChildWnd
{
    DECLARE_DYNCREATE(CBCGPMDIChildWnd)
public:
    CBCGPMDIChildWnd() = default;
};
