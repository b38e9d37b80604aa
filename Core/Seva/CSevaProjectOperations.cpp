#include "CSevaProjectOperations.h"

#include "CSevaWorkspace.h"

// clang-format off
BEGIN_MESSAGE_MAP(CSevaProjectOperations, CCmdTarget)
END_MESSAGE_MAP()
// clang-format on

CSevaProjectOperations::CSevaProjectOperations(CSevaWorkspace& workspace) : m_workspace(workspace) {}
