// The host window of the model-independent core in SLOT_CORE while no project is open: it makes
// the main frame, routes the frame's project commands to the application thread, and answers the
// project requests of the main program by asking the user (new, open, choose) or by reading the
// project folder the record names, so that the main program can load the project's series core.
#pragma once
#include <cstdint>

#include "CComponentWnd.h"

class ProjectOpenRecord;

class COsmarinCoreWnd : public CComponentWnd
{
public:
    // construction
    COsmarinCoreWnd() = default;

    // overridables: creates the window in SLOT_CORE once.
    int Initialize() override;

private:
    // The main frame and the commands.
    LRESULT OnCreateMainFrame(WPARAM wParam, LPARAM lParam);
    LRESULT OnRouteCommand(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetLaunched(WPARAM wParam, LPARAM lParam);
    LRESULT OnUpdateTitle(WPARAM wParam, LPARAM lParam);
    LRESULT OnUpdateMainFrame(WPARAM wParam, LPARAM lParam);
    // The project requests.
    LRESULT OnOpenProject(WPARAM wParam, LPARAM lParam);
    LRESULT OnChooseProject(WPARAM wParam, LPARAM lParam);
    LRESULT OnCloseProject(WPARAM wParam, LPARAM lParam);
    LRESULT OnReadProjectDat(WPARAM wParam, LPARAM lParam);
    LRESULT OnForwardProjectDb(WPARAM wParam, LPARAM lParam);

    int RunCommand(UINT commandId);
    int ChooseProject(ProjectOpenRecord& record);
    int CreateNewProject(ProjectOpenRecord& record, BOOL external);
    BOOL PostToApplication(UINT message, WPARAM wParam, LPARAM lParam);

    int32_t m_launched = 0;

    DECLARE_MESSAGE_MAP()
};
