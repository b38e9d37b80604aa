// The binding of the script compiler: loaded once by its absolute path in the installation folder
// (never through the library search order), its exports looked up at every call; a missing library
// or export answers 0.
#pragma once
#include <windows.h>

#include <cstdint>

#include "CString.h"

class DataBlockRecord;

class ScriptCompilerBinding
{
public:
    // Loads the compiler from the folder above the one holding this library; TRUE when loaded.
    BOOL Load();
    BOOL IsLoaded() const { return m_library != nullptr; }
    // Sets the record's compile kind and answers the export's result unchanged.
    int Compile(DataBlockRecord& script, uint32_t kind) const;

    static CString InstallationFolder();

private:
    HMODULE m_library = nullptr;
};
