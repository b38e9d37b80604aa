#include "CSevaEditorCommands.h"

#include "CSevaWorkspace.h"

// clang-format off
BEGIN_MESSAGE_MAP(CSevaEditorCommands, CCmdTarget)
END_MESSAGE_MAP()
// clang-format on

CSevaEditorCommands::CSevaEditorCommands(CSevaWorkspace& workspace) : m_workspace(workspace) {}
