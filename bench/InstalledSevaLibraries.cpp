#include "InstalledSevaLibraries.h"

#include "SevaSeries.h"
#include "SeriesTable.h"
#include "SlotTable.h"

namespace
{
const char kProjectDatabase[] = "PLUGINS\\Ambrel.dll";
// The sound component's stand-in in slot 30, while the series' own sound library is not built.
const char kSoundComponent[] = "PLUGINS\\SoundManager.dll";
}

InstalledSevaLibraries::InstalledSevaLibraries(const std::string& folder) : m_folder(folder)
{
    m_database = LoadOne(kProjectDatabase);
    const SeriesTable& series = SevaSeries();
    for (int32_t i = 0; i < series.libraryCount; ++i)
        m_libraries.push_back(LoadOne(series.libraries[i].file));
    if (GetSlotWindow(SLOT_SOUND_MANAGER) == nullptr)
        m_sounds = LoadOne(kSoundComponent);
}

InstalledSevaLibraries::~InstalledSevaLibraries()
{
    const SeriesTable& series = SevaSeries();
    for (int32_t i = 0; i < series.libraryCount; ++i)
        if (HMODULE library = m_libraries[static_cast<size_t>(series.freeOrder[i])])
            FreeLibrary(library);
    for (HMODULE library : {m_sounds, m_database})
        if (library != nullptr)
            FreeLibrary(library);
}

HMODULE InstalledSevaLibraries::LoadOne(const std::string& file)
{
    HMODULE library = LoadLibraryExA((m_folder + file).c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
    if (library == nullptr)
        m_missing.push_back(file);
    return library;
}
