/*
 * Loads the project database, the string library and the series' libraries from the installation
 * folder, and frees them in the order the series gives. m_files and m_libraries run parallel to
 * the series' library table, so one index serves all three. The model is set in the database
 * before the series' libraries load, and TakeModel keeps that order when the model changes.
 */
#include "InstalledSevaLibraries.h"

#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "SevaSeries.h"
#include "SeriesTable.h"
#include "SlotTable.h"

namespace
{
const char kProjectDatabase[] = "PLUGINS\\Ambrel.dll";
const char kStringLibrary[] = "PLUGINS\\Velmora.dll";
const char kRepresentationManager[] = "Seva\\SevaRepresentationManager.dll";
}

InstalledSevaLibraries::InstalledSevaLibraries(const std::string& folder, int32_t model,
                                               const std::map<std::string, std::string>& replaced)
    : m_folder(folder)
{
    m_database = LoadOne(kProjectDatabase);
    HoldStringLibrary();
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_SET_MODEL, static_cast<WPARAM>(model), 0);
    const SeriesTable& series = SevaSeries();
    for (int32_t i = 0; i < series.libraryCount; ++i)
    {
        // A replacement is looked up by the series' file name, and m_files keeps the name really
        // loaded, so that LoadAgain takes the same file.
        const auto other = replaced.find(series.libraries[i].file);
        m_files.push_back(other != replaced.end() ? other->second : series.libraries[i].file);
        // A failed load is stored as null too, which keeps the later indices in step with the
        // series.
        m_libraries.push_back(LoadOne(m_files.back()));
    }
}

InstalledSevaLibraries::~InstalledSevaLibraries()
{
    // freeOrder holds indices into the library table. The database and the strings go last, after
    // the libraries that were loaded on top of them.
    const SeriesTable& series = SevaSeries();
    for (int32_t i = 0; i < series.libraryCount; ++i)
        if (HMODULE library = m_libraries[static_cast<size_t>(series.freeOrder[i])])
            FreeLibrary(library);
    if (m_database != nullptr)
        FreeLibrary(m_database);
    if (m_strings != nullptr)
        FreeLibrary(m_strings);
}

HMODULE InstalledSevaLibraries::LoadOne(const std::string& file)
{
    // The altered search path makes Windows look for a library's own dependencies in that
    // library's folder rather than in the program's.
    HMODULE library = LoadLibraryExA((m_folder + file).c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
    if (library == nullptr)
        m_missing.push_back(file);
    return library;
}

bool InstalledSevaLibraries::LoadAgain(const std::string& sevaFile)
{
    const SeriesTable& series = SevaSeries();
    for (int32_t i = 0; i < series.libraryCount; ++i)
    {
        // The caller passes the series' name even where a replacement was loaded.
        if (sevaFile != series.libraries[i].file)
            continue;
        HMODULE& library = m_libraries[static_cast<size_t>(i)];
        // Freed first, because loading a library that is still in memory only raises its reference
        // count and does not start it afresh.
        if (library != nullptr)
            FreeLibrary(library);
        // A failure leaves null in the list, which the destructor skips; it is told by the result
        // and not added to m_missing.
        library = LoadLibraryExA((m_folder + m_files[static_cast<size_t>(i)]).c_str(), nullptr,
                                 LOAD_WITH_ALTERED_SEARCH_PATH);
        return library != nullptr;
    }
    return false;
}

void InstalledSevaLibraries::HoldStringLibrary()
{
    // Loaded only when no window answers in the slot yet; otherwise m_strings is not set here and
    // the destructor frees nothing for it.
    if (GetSlotWindow(SLOT_STRING_RESOURCES) == nullptr)
        m_strings = LoadOne(kStringLibrary);
}

bool InstalledSevaLibraries::TakeModel(int32_t model)
{
    // The model goes first, so that the representation manager starts again with the new one
    // already set.
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_SET_MODEL, static_cast<WPARAM>(model), 0);
    return LoadAgain(kRepresentationManager);
}
