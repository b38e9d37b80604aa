#include "ComponentLibraries.h"

#include "ProgramFolder.h"

#include "Module.h"

#include <algorithm>

ComponentLibraries::ComponentLibraries(const SeriesTable& series, const CString& programFolder)
    : m_series(series), m_programFolder(programFolder), m_handles(series.libraryCount, nullptr),
      m_loadedTemporarily(series.libraryCount, false)
{
}

ComponentLibraries::~ComponentLibraries()
{
    Free();
}

BOOL ComponentLibraries::AreAllHeld() const
{
    for (HINSTANCE handle : m_handles)
    {
        if (handle == nullptr)
            return FALSE;
    }
    return TRUE;
}

CString ComponentLibraries::FirstMissingPath() const
{
    for (int index = 0; index < Count(); ++index)
    {
        if (m_handles[index] == nullptr)
            return PathOf(index);
    }
    return CString();
}

// Loading a held library again would count it up a second time while only one free follows, so its
// window would outlive the core.
// Every library by its full path: a path relative to the current folder would load whatever file of
// that name the process happens to find.
CString ComponentLibraries::PathOf(int index) const
{
    return m_programFolder + m_series.libraries[index].file;
}

void ComponentLibraries::LoadAt(int index)
{
    if (m_handles[index] == nullptr)
        m_handles[index] = AfxLoadLibrary(PathOf(index));
}

// The new load replaces the held one, which is given back, so that one free still unloads the library.
// When the new load fails the held library stays: its windows are in use.
void ComponentLibraries::LoadAgainAt(int index)
{
    if (m_handles[index] == nullptr || !m_series.libraries[index].loadedAlways)
    {
        LoadAt(index);
        return;
    }
    HINSTANCE again = AfxLoadLibrary(PathOf(index));
    if (again == nullptr)
        return;
    AfxFreeLibrary(m_handles[index]);
    m_handles[index] = again;
}

void ComponentLibraries::FreeAt(int index)
{
    if (m_handles[index] != nullptr && AfxFreeLibrary(m_handles[index]))
        m_handles[index] = nullptr;
}

BOOL ComponentLibraries::Load()
{
    for (int index = 0; index < Count(); ++index)
        LoadAgainAt(index);
    return AreAllHeld();
}

void ComponentLibraries::Free()
{
    for (int position = 0; position < Count(); ++position)
        FreeAt(m_series.freeOrder[position]);
}

BOOL ComponentLibraries::LoadTemporary()
{
    for (int position = 0; position < m_series.temporaryLoadCount; ++position)
    {
        int index = m_series.temporaryLoad[position];
        bool heldBefore = IsHeld(index) != FALSE;
        LoadAt(index);
        if (!heldBefore && IsHeld(index))
            m_loadedTemporarily[index] = true;
    }
    for (int position = 0; position < m_series.temporaryRequiredCount; ++position)
    {
        if (!IsHeld(m_series.temporaryRequired[position]))
            return FALSE;
    }
    return TRUE;
}

// A library held before the short-lived load (by a project start of this workspace) stays held.
void ComponentLibraries::FreeTemporary()
{
    for (int position = 0; position < m_series.temporaryFreeCount; ++position)
    {
        int index = m_series.temporaryFree[position];
        if (m_loadedTemporarily[index])
            FreeAt(index);
    }
    std::fill(m_loadedTemporarily.begin(), m_loadedTemporarily.end(), false);
}

void ComponentLibraries::TakeOver(int position, HINSTANCE handle)
{
    if (handle == nullptr || position < 0 || position >= m_series.takenFromHubCount)
        return;
    int index = m_series.takenFromHub[position];
    char path[MAX_PATH] = {};
    if (m_series.libraries[index].loadedAlways)
        return;
    if (m_handles[index] == nullptr && ::GetModuleFileNameA(handle, path, MAX_PATH) != 0)
        m_handles[index] = AfxLoadLibrary(path);
}
