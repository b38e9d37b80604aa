// The component libraries a series core holds while a project is open: loaded by their absolute path
// below the program folder in the series' order, and freed exactly once in the series' free order. A
// library the series loads at every start is loaded again and its new load replaces the held one; any
// other is loaded only while none is held, which is also the only kind another holder may hand over.
// A library's slot answers while it is held.
#pragma once
#include <windows.h>

#include <vector>

#include "CString.h"
#include "SeriesTable.h"

class ComponentLibraries
{
public:
    // construction: nothing is loaded yet; the folder ends with a backslash.
    ComponentLibraries(const SeriesTable& series, const CString& programFolder);
    ~ComponentLibraries();
    ComponentLibraries(const ComponentLibraries&) = delete;
    ComponentLibraries& operator=(const ComponentLibraries&) = delete;

    // attributes
    // The folder of the running program, with a trailing backslash.
    int Count() const { return static_cast<int>(m_handles.size()); }
    HINSTANCE Handle(int index) const { return m_handles[index]; }
    BOOL IsHeld(int index) const { return m_handles[index] != nullptr; }
    BOOL AreAllHeld() const;
    // The full path of the first library in load order that is not held; empty when all are.
    CString FirstMissingPath() const;

    // operations
    // Loads the libraries in load order; TRUE when all are held afterwards. A library held already is
    // loaded again only when the series says so, and still counted once; a missing one leaves the others
    // held.
    BOOL Load();
    // Frees every held library once, in free order, and forgets its handle.
    void Free();
    // The short-lived load for a project about to be opened: loads the series' list of libraries not
    // yet held; TRUE when the required ones are held afterwards.
    BOOL LoadTemporary();
    // Frees what the short-lived load loaded itself, in its free list; the others stay held.
    void FreeTemporary();
    // Takes over a library another holder loaded (the hub, for a conversion) at the series' position
    // of the takeover list, with a load count of its own, so that each holder frees its own load; a
    // library the series loads at every start is never taken over.
    void TakeOver(int position, HINSTANCE handle);

private:
    CString PathOf(int index) const;
    void LoadAt(int index);
    void LoadAgainAt(int index);
    void FreeAt(int index);

    // A copy: a caller may hand in a table made for the call (the lists it points to are static).
    const SeriesTable m_series;
    CString m_programFolder;
    std::vector<HINSTANCE> m_handles;
    std::vector<bool> m_loadedTemporarily;
};
