/*
 * Supplies the workspace that the base class creates, holds and deletes.
 */
#include "CSevaCoreHostWnd.h"

#include "CSevaWorkspace.h"

CWorkspace* CSevaCoreHostWnd::CreateWorkspace()
{
    return new CSevaWorkspace;
}
