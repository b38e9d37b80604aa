// The grid-frame manager's service window in SLOT_GRID_FRAME. At start-up it reads the current model's
// frame definitions (the project database names the file) and takes the project's grid settings over;
// it refuses to start when there are no definitions and the database does not answer 1. Its message map
// binds each request number to a handler that unpacks wParam and lParam for the CGridFrameManager; a
// null pointer where a request needs one answers 0 and changes nothing.
#pragma once
#include <memory>
#include <utility>

#include "CComponentWnd.h"
#include "CFrameCatalog.h"
#include "CGridFrameManager.h"
#include "GridFrameSeries.h"
#include "Records/Editor/EditorViewOptions.h"

class CGridFrameWnd : public CComponentWnd
{
public:
    // Construction
    explicit CGridFrameWnd(const GridFrameSeries& series) : m_series(series) {}

    // Overridables: creates the window in SLOT_GRID_FRAME and starts the manager; 0 when the window
    // exists already or start-up fails.
    int Initialize() override;

private:
    LRESULT LoadFrameDefinitions();
    void StartManager();
    void LoadProjectSettings(GridFrameSettings& settings);

    LRESULT OnSnapPoint(WPARAM wParam, LPARAM lParam);
    LRESULT OnDrawFrame(WPARAM wParam, LPARAM lParam);
    LRESULT OnIsFrameShown(WPARAM wParam, LPARAM lParam);
    LRESULT OnDrawGrid(WPARAM wParam, LPARAM lParam);
    LRESULT OnSwapViewOptions(WPARAM wParam, LPARAM lParam);
    LRESULT OnToggleFrame(WPARAM wParam, LPARAM lParam);
    LRESULT OnSuspendSnap(WPARAM wParam, LPARAM lParam);
    LRESULT OnResumeSnap(WPARAM wParam, LPARAM lParam);
    LRESULT OnIsSnapSuspended(WPARAM wParam, LPARAM lParam);
    LRESULT OnIsSnapOn(WPARAM wParam, LPARAM lParam);
    LRESULT OnToggleSnap(WPARAM wParam, LPARAM lParam);
    LRESULT OnLoadSettings(WPARAM wParam, LPARAM lParam);
    LRESULT OnStoreSettings(WPARAM wParam, LPARAM lParam);
    LRESULT OnReadSettings(WPARAM wParam, LPARAM lParam);
    LRESULT OnApplySettings(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetPitch(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetUnitSize(WPARAM wParam, LPARAM lParam);

    const GridFrameSeries& m_series;
    std::unique_ptr<CFrameCatalog> m_catalog;
    std::unique_ptr<CGridFrameManager> m_manager;
    EditorViewOptions m_viewOptions;

    DECLARE_MESSAGE_MAP()
};
