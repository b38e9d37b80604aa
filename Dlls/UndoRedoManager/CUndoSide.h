// The entries of one side of an undo stack, oldest first. Each entry keeps its own records, so that
// dropping the oldest entry past the depth costs only that entry's records.
#pragma once
#include "CPtrArray.h"
#include "UndoEntry.h"

class CUndoSide
{
public:
    // Construction
    CUndoSide() = default;
    ~CUndoSide();
    CUndoSide(const CUndoSide&) = delete;
    CUndoSide& operator=(const CUndoSide&) = delete;

    // Attributes
    int GetCount() const { return m_entries.GetSize(); }
    BOOL IsEmpty() const { return GetCount() == 0; }
    UndoEntry* EntryAt(int index) const { return static_cast<UndoEntry*>(m_entries.GetAt(index)); }
    UndoEntry* Newest() const { return EntryAt(GetCount() - 1); }

    // Operations
    void Append(UndoEntry* entry) { m_entries.Add(entry); }
    // Removes entry index, deleting its records and list when asked; 0 for an index outside the side.
    BOOL RemoveAt(int index, bool deleteContents);
    // Drops the oldest entries, with their records, until at most depth remain.
    void TrimTo(int depth);
    // Deletes every entry with its records and lists.
    void Empty();

private:
    CPtrArray m_entries; // UndoEntry*, owned
};
