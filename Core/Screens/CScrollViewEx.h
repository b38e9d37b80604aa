// The editing view base of the core's screens: the operations that change the document's objects
// and selection, each bracketed by the undo/redo manager.
#pragma once
#include <cstdint>

#include "CView.h"

class CScreenDocBase;

class CScrollViewEx : public CView
{
    DECLARE_DYNAMIC(CScrollViewEx)
public:
    // The undo codes of the view's edits.
    static constexpr uint32_t kUndoDelete = 2;
    // A delete without an undo entry (a placement the library refused).
    static constexpr int kDeleteWithoutUndo = 39;

    // construction
    CScrollViewEx() = default;

    // attributes
    CScreenDocBase* GetScreenDocument() const;
    int32_t GetUndoState() const { return m_undoState; }
    void SetUndoState(int32_t state) { m_undoState = state; }

    // operations
    // Releases the selected objects from the screen (code 1 the user's delete) and takes them out
    // of the document's object list.
    void DeleteSelection(int code);
    // Empties a non-empty selection.
    void ClearSelection();

private:
    int32_t m_undoState = 0;
};
