// The core's requests to the project manager under the numbers of the series' project manager: a
// series whose manager numbers a request otherwise has it sent under that number, so the core keeps
// no numbers of its own. Without a project-manager table every request goes under its contract number.
#pragma once
#include <windows.h>

#include "ProjectManagerSeries.h"
#include "SeriesTable.h"
#include "SlotTable.h"

inline UINT ProjectManagerNumber(UINT contractMessage)
{
    const ProjectManagerSeries* projectManager = CoreSeries().workspace.projectManager;
    return projectManager != nullptr ? projectManager->messages.SeriesNumberOf(contractMessage) : contractMessage;
}

inline LRESULT SendToProjectManager(UINT contractMessage, WPARAM wParam, LPARAM lParam)
{
    return SendToSlot(SLOT_PROJECT_MANAGER, ProjectManagerNumber(contractMessage), wParam, lParam);
}
