// The undo/redo manager's service window in SLOT_UNDO_REDO: one undo stack per screen document, filed
// under the core's screen key. Its message map binds each request number to a handler that finds the
// key's stack; an unknown key answers 0 and changes nothing.
#pragma once
#include <cstdint>

#include "CComponentWnd.h"
#include "CMap.h"
#include "CUndoStack.h"
#include "UndoRedoSeries.h"

class CUndoRedoWnd : public CComponentWnd
{
public:
    // Construction
    explicit CUndoRedoWnd(const UndoRedoSeries& series) : m_series(series) {}
    ~CUndoRedoWnd() override;

    // Overridables: creates the window in SLOT_UNDO_REDO; 0 when it exists already.
    int Initialize() override;

private:
    CUndoStack* StackOf(uint32_t key) const;

    LRESULT OnCreateStack(WPARAM wParam, LPARAM lParam);
    LRESULT OnDeleteStack(WPARAM wParam, LPARAM lParam);
    LRESULT OnUndo(WPARAM wParam, LPARAM lParam);
    LRESULT OnRedo(WPARAM wParam, LPARAM lParam);
    LRESULT OnPush(WPARAM wParam, LPARAM lParam);
    LRESULT OnDropNewest(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetUndoCaption(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetRedoCaption(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetUndoCount(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetRedoCount(WPARAM wParam, LPARAM lParam);
    LRESULT OnClosePending(WPARAM wParam, LPARAM lParam);
    LRESULT OnRefreshCaptions(WPARAM wParam, LPARAM lParam);

    const UndoRedoSeries& m_series;
    CMap<uint32_t, uint32_t, CUndoStack*, CUndoStack*> m_stacks;

    DECLARE_MESSAGE_MAP()
};
