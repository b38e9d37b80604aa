// The undo and redo history of one screen document. An undo first builds the opposite entry on the
// redo side from the screen as it is now, then puts the screen back to the recorded state; redo is
// the same the other way. Objects are named by reference only and leave and return through the
// screen-object service; the core is asked for the screen's object list and applies the lists that
// come back. An undo or redo that must replace the screen's list pends until ClosePending.
#pragma once
#include <cstdint>

#include "CString.h"
#include "CUndoSide.h"
#include "Records/ScreenObjects/ScreenObjectRecord.h"

class CUndoStack
{
public:
    // Construction
    CUndoStack(uint32_t key, int depth) : m_key(key), m_depth(depth) {}
    virtual ~CUndoStack();
    CUndoStack(const CUndoStack&) = delete;
    CUndoStack& operator=(const CUndoStack&) = delete;

    // Attributes
    int GetUndoCount() const { return m_undo.GetCount(); }
    int GetRedoCount() const { return m_redo.GetCount(); }
    BOOL IsPending() const { return m_pending; }
    // The Undo (undoSide) or Redo menu text: the bare text, or with the newest entry's name and key.
    void GetCaption(bool undoSide, CString& caption) const;

    // Operations: the answers are those of the undo/redo manager's requests
    LRESULT Push(uint32_t code, const ScreenObjectRecord& record);
    LRESULT Undo(CObjectGroupList* objects);
    LRESULT Redo(CObjectGroupList* objects);
    LRESULT ClosePending(ScreenObjectRecord* snapshot);
    LRESULT DropNewest();
    void RefreshCaptions() const;
    void ClearAll();

private:
    LRESULT Step(CUndoSide& source, CUndoSide& destination, bool undoing, CObjectGroupList* objects);
    void BuildOpposite(UndoEntry& entry, CUndoSide& destination);
    LRESULT Apply(UndoEntry& entry, bool onUndoSide, bool undoing, CObjectGroupList* objects);
    LRESULT ApplyGrouping(UndoEntry& entry, bool reform);
    LRESULT ApplyReplacement(UndoEntry& entry, bool undoing);
    ScreenObjectRecord* TakeSnapshot(const CString& name) const;
    void SendObjects(UINT message, const CObjectGroupList& objects) const;
    // An entry that moved its records to the other side and was never closed would leave both sides
    // owning them: it goes from its side, its records staying with the other.
    void DropSharedPendingEntry();
    CUndoSide& PendingSide() { return m_pendingOnUndoSide ? m_undo : m_redo; }
    void Trim();

    uint32_t m_key;
    int m_depth;
    BOOL m_pending = FALSE;
    bool m_pendingOnUndoSide = true;
    CUndoSide m_undo;
    CUndoSide m_redo;
};
