// The editing view base of the core's screens: the operations that change the document's objects
// and selection, each bracketed by the undo/redo manager.
#pragma once
#include <cstdint>

#include "CView.h"

class CObjectGroupItem;
class CObjectGroupList;
class FigureRecord;
class ScreenObjectRecord;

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
    // Creates the object the record describes with the record's tool code and enters it in the
    // document's figures; item receives its reference. 1.
    int ApplyObjectRecord(CObjectGroupItem* item, FigureRecord* record);
    // Removes the document's top-level object that the list's first item names; the removal's
    // answer, 0 when there is none.
    int RemoveObjectOfList(int unused, CObjectGroupList* list);
    // Pushes an undo entry of the screen with the record; the undo manager's answer.
    int PushUndoEntry(uint32_t operation, ScreenObjectRecord& record);

    // the mouse mode (0 to 17) and the scroll sizes
    virtual void SetMouseMode(int mode) { m_mouseMode = mode; }
    int GetMouseMode() const { return m_mouseMode; }
    // The size of the scrollable area in view coordinates; unscaled takes the zoom as 1.0.
    virtual SIZE GetScreenExtent(BOOL unscaled) const;
    // Fits the scroll sizes to GetScreenExtent.
    virtual void UpdateScrollSizes() {}

private:
    int32_t m_undoState = 0;
    int m_mouseMode = 0;
};
