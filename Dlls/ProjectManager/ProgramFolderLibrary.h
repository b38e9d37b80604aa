// A library of the installation (a serializer of an older file format, the archive packer), loaded for
// one operation and freed with the object. It is loaded only by its full path in a folder of the
// program, and the current folder (often a project folder that anyone could have filled) is kept out
// of the search for it and its imports.
#pragma once

#include <windows.h>

#include "CString.h"

class ProgramFolderLibrary
{
public:
    // construction
    // Loads folder + name; nothing is loaded for a name that is not a plain file name.
    ProgramFolderLibrary(const CString& folder, const CString& name);
    ~ProgramFolderLibrary();
    ProgramFolderLibrary(const ProgramFolderLibrary&) = delete;
    ProgramFolderLibrary& operator=(const ProgramFolderLibrary&) = delete;

    // attributes
    bool IsLoaded() const { return m_module != nullptr; }
    // The program's folder, then the folder name (a series' folder, "PLUGINS") and a backslash.
    static CString Subfolder(const char* folderName);

private:
    HMODULE m_module = nullptr;
};
