// The project-level sequences of the Seva workspace: open, save, save as, close, the transfer data
// and transfers, the transfer-project import, the file transfer, the comparison and printing. The
// workspace routes its project commands here and hands over the core requests that run them.
#pragma once
#include "CCmdTarget.h"

class CSevaWorkspace;

class CSevaProjectOperations : public CCmdTarget
{
public:
    // construction
    explicit CSevaProjectOperations(CSevaWorkspace& workspace);

protected:
    DECLARE_MESSAGE_MAP()

private:
    CSevaWorkspace& m_workspace;
};
