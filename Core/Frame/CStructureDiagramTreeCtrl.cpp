#include "Frame/CStructureDiagramTreeCtrl.h"

IMPLEMENT_DYNAMIC(CStructureDiagramTreeCtrl, CTreeCtrl)

BEGIN_MESSAGE_MAP(CStructureDiagramTreeCtrl, CTreeCtrl)
    ON_WM_CREATE()
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

int CStructureDiagramTreeCtrl::OnCreate(LPCREATESTRUCTA lpCreateStruct)
{
    return CTreeCtrl::OnCreate(lpCreateStruct) == -1 ? -1 : 0;
}

BOOL CStructureDiagramTreeCtrl::OnEraseBkgnd(CDC*)
{
    return FALSE;
}
