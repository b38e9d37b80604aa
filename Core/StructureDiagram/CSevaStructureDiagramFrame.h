// The child frame of the structure diagram window; the workspace forgets the diagram when it goes.
#pragma once
#include "CMDIChildWnd.h"

class CSevaStructureDiagramFrame : public CMDIChildWnd
{
    DECLARE_DYNCREATE(CSevaStructureDiagramFrame)
public:
    CSevaStructureDiagramFrame() = default;

protected:
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()
};
