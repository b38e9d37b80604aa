// The editor commands of the Seva workspace other than the project sequences: commands forwarded to
// the components, the grid, view, workspace-value and online-monitor commands, the object file and
// window commands, with the rules that enable and check them.
#pragma once
#include "CCmdTarget.h"

class CSevaWorkspace;

class CSevaEditorCommands : public CCmdTarget
{
public:
    // construction
    explicit CSevaEditorCommands(CSevaWorkspace& workspace);

protected:
    DECLARE_MESSAGE_MAP()

private:
    CSevaWorkspace& m_workspace;
};
