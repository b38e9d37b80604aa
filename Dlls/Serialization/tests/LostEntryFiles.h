// Section/key files as a damaged disk leaves them: written scrambled from their sections and keys, as
// another program would have written them, with one entry's section lost whole or only its head key.
#pragma once
#include <string>

#include <windows.h>

#include "SectionKeyImage.h"

namespace LostEntryFiles
{
inline bool WriteSectionKeys(const std::string& path, const SectionKeys& sections)
{
    ::DeleteFileA(path.c_str());
    return ::WriteSectionKeys(path, sections, true);
}

// The ways an entry is lost: its whole section, or the one key that names it.
struct Loss
{
    const char* what;
    bool wholeSection;
};
inline constexpr Loss kLosses[] = {{"its section lost", true}, {"its head lost", false}};

inline SectionKeys Losing(SectionKeys sections, const std::string& section, const std::string& head,
                          const Loss& loss)
{
    if (loss.wholeSection)
        sections.erase(section);
    else
        sections[section].erase(head);
    return sections;
}
} // namespace LostEntryFiles
