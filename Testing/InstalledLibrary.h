// A library of the installation folder, loaded for the length of a test and freed at its end; a
// component library takes its slot while it is loaded.
#pragma once
#include <windows.h>

#include <string>

#include "InstallationFolder.h"
#include "Module.h"

class InstalledLibrary
{
public:
    explicit InstalledLibrary(const std::string& relativePath)
        : m_handle(AfxLoadLibrary(InstalledFile(relativePath).c_str()))
    {
    }
    ~InstalledLibrary()
    {
        if (m_handle != nullptr)
            AfxFreeLibrary(m_handle);
    }
    InstalledLibrary(const InstalledLibrary&) = delete;
    InstalledLibrary& operator=(const InstalledLibrary&) = delete;

    bool IsLoaded() const { return m_handle != nullptr; }

private:
    HINSTANCE m_handle;
};
