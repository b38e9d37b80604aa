// What the workspace tests share: the stand-in hub of the shared test helpers, recording windows in
// the other slots that answer by the test's script, and a workspace whose project start the tests
// never run.
#pragma once
#include "CWorkspace.h"
#include "WorkspaceHost.h"

// The workspace base with its one abstract operation filled in.
class TestWorkspace : public CWorkspace
{
public:
    int OpenProject(int, ProjectOpenRecord*) override { return 0; }
};
