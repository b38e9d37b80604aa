// The project's sound library as the stand-in keeps it: the sound files of the "SLIB" folder of the
// project folder, each named "<sound number>_<tag text>.wav", so that a sound is bound to the tag that
// plays it.
#pragma once
#include <cstdint>
#include <vector>

#include "CString.h"

class SoundLibraryFolder
{
public:
    // The numbers of the sounds bound to the tag, ascending; none for a folder without sounds.
    static std::vector<uint32_t> SoundsOfTag(const CString& projectFolder, const CString& tag);
    // The file names of the library's sounds (those named as above), in the folder's order.
    static std::vector<CString> SoundFiles(const CString& projectFolder);
    // Whether the project folder has its sound library folder.
    static bool Exists(const CString& projectFolder);
};
