// A plain tree control of the structure-diagram view, which fills it itself; it leaves its
// background unerased, so that the view's repaints do not flicker.
#pragma once
#include "CTreeCtrl.h"

class CStructureDiagramTreeCtrl : public CTreeCtrl
{
    DECLARE_DYNAMIC(CStructureDiagramTreeCtrl)
public:
    CStructureDiagramTreeCtrl() = default;
    ~CStructureDiagramTreeCtrl() override = default;

protected:
    afx_msg int OnCreate(LPCREATESTRUCTA lpCreateStruct);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    DECLARE_MESSAGE_MAP()
};
