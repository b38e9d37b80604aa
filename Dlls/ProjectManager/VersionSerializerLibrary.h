// A serializer library of an older file format, loaded for one conversion and freed with the object.
// It is loaded only by its full path in the program's series folder, and the current folder (often a
// project folder that anyone could have filled) is kept out of the search for it and its imports.
#pragma once

#include <windows.h>

#include "CString.h"

class VersionSerializerLibrary
{
public:
    // construction
    // Loads seriesFolder + name; nothing is loaded for a name that is not a plain file name.
    VersionSerializerLibrary(const CString& seriesFolder, const CString& name);
    ~VersionSerializerLibrary();
    VersionSerializerLibrary(const VersionSerializerLibrary&) = delete;
    VersionSerializerLibrary& operator=(const VersionSerializerLibrary&) = delete;

    // attributes
    bool IsLoaded() const { return m_module != nullptr; }
    // The program's folder, then the series' folder name and a backslash.
    static CString SeriesFolder(const char* seriesName);

private:
    HMODULE m_module = nullptr;
};
