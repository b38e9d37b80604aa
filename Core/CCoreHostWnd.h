// The hidden service window through which a series core is reached in SLOT_CORE. It names the series'
// table for the whole core, owns the series' workspace and passes it every request first; the system
// broadcasts reach neither of them, and its own map answers the project-close post, the model-core
// question and the command routing.
#pragma once
#include "CComponentWnd.h"
#include "SeriesTable.h"

class CWorkspace;

class CCoreHostWnd : public CComponentWnd
{
public:
    // construction: the core's windows ask the series' table from now on.
    explicit CCoreHostWnd(const SeriesTable& series);
    ~CCoreHostWnd() override;

    // attributes
    CWorkspace* Workspace() const { return m_workspace; }
    const SeriesTable& Series() const { return m_series; }

    // overridables
    // Creates the window in SLOT_CORE once and, when it exists, the workspace; always 1, so that a
    // failed creation does not fail the library load.
    int Initialize() override;
    // Clears the slot and deletes the workspace (which frees the component libraries); always 1.
    LRESULT Unregister() override;
    virtual CWorkspace* CreateWorkspace() = 0;
    virtual int IsModelCore() = 0;

protected:
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    LRESULT OnPostCloseProject(WPARAM wParam, LPARAM lParam);
    LRESULT OnIsModelCore(WPARAM wParam, LPARAM lParam);
    LRESULT OnRouteCommand(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    void DeleteWorkspace();

    const SeriesTable& m_series;
    CWorkspace* m_workspace = nullptr;
};
