// The Rask build's default screen library file "<project name>.U2F" in the project folder: the sound
// library file of no sounds (40 bytes), which the panel reads when the project has no screen library of
// its own.
#pragma once

#include "CString.h"

class DefaultScreenLibraryFile
{
public:
    static CString PathFor(const CString& projectFolder, const CString& projectName);
    // true when the whole file was written.
    static bool Write(const CString& path);
};
