// The view of the structure diagram window: shows the diagram of its document's current screen.
#pragma once
#include "CView.h"

class CSevaStructureDiagramView : public CView
{
    DECLARE_DYNCREATE(CSevaStructureDiagramView)
public:
    CSevaStructureDiagramView() = default;

    // attributes
    // How often the document asked the view to rebuild its diagram.
    int GetRebuildCount() const { return m_rebuildCount; }

protected:
    afx_msg LRESULT OnRebuild(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    int m_rebuildCount = 0;
};
