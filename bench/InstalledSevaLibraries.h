// The installed Seva libraries as a project start holds them, loaded as the program loads them: the
// project database first, then the string library (where no other holds its slot: the design libraries
// read some of its texts as colours when the representation manager loads), the project's model set in
// the database, and only then the series' component libraries in its load order, so that the
// representation manager takes the colour or the monochrome designs of the model's display. Freed in
// the series' free order, the project database and the string library last. Each registers its slot
// while it is held. Every host that loads the installed libraries takes them from here.
#pragma once
#include <windows.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class InstalledSevaLibraries
{
public:
    // The model the program starts with, before a project names one.
    static constexpr int32_t kNoProjectModel = 999;

    // The installation folder, with a trailing backslash, and the project's model; some of the Seva
    // libraries may be replaced by another series' builds (Seva file -> file), each in its place of the
    // load and free orders.
    InstalledSevaLibraries(const std::string& folder, int32_t model,
                           const std::map<std::string, std::string>& replaced = {});
    ~InstalledSevaLibraries();
    InstalledSevaLibraries(const InstalledSevaLibraries&) = delete;
    InstalledSevaLibraries& operator=(const InstalledSevaLibraries&) = delete;

    // The files that could not be loaded (empty when every library is held).
    const std::vector<std::string>& Missing() const { return m_missing; }
    // The library of the Seva file (or its replacement) freed and loaded again, as a later session
    // loads it: its slot then holds a window that kept nothing of the earlier one. False when the file
    // is not one of the series' or does not load again.
    bool LoadAgain(const std::string& sevaFile);
    // Another model set in the project database, then the representation manager loaded again, as the
    // program loads its libraries again for a project of another model. False when it does not load
    // again.
    bool TakeModel(int32_t model);

private:
    HMODULE LoadOne(const std::string& file);
    // The string library held where no other holds its slot.
    void HoldStringLibrary();

    std::string m_folder;
    HMODULE m_database = nullptr;
    HMODULE m_strings = nullptr;
    std::vector<HMODULE> m_libraries; // in the series' load order
    std::vector<std::string> m_files; // the file each was loaded from
    std::vector<std::string> m_missing;
};
