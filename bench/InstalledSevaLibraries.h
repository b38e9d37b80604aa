// The installed Seva libraries as a project start holds them: the project database first (the program
// loads it before any core), then the series' component libraries in its load order; freed in the
// series' free order, the project database last. Each registers its slot while it is held.
#pragma once
#include <windows.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class InstalledSevaLibraries
{
public:
    // The installation folder, with a trailing backslash.
    explicit InstalledSevaLibraries(const std::string& folder);
    // The same with some of the Seva libraries replaced by another series' builds (Seva file -> file),
    // each in its place of the load and free orders.
    InstalledSevaLibraries(const std::string& folder, const std::map<std::string, std::string>& replaced);
    ~InstalledSevaLibraries();
    InstalledSevaLibraries(const InstalledSevaLibraries&) = delete;
    InstalledSevaLibraries& operator=(const InstalledSevaLibraries&) = delete;

    // The files that could not be loaded (empty when every library is held).
    const std::vector<std::string>& Missing() const { return m_missing; }
    // The library of the Seva file (or its replacement) freed and loaded again, as a later session
    // loads it: its slot then holds a window that kept nothing of the earlier one. False when the file
    // is not one of the series' or does not load again.
    bool LoadAgain(const std::string& sevaFile);
    // The string library held (where no other holds its slot) until the libraries are freed, as the
    // program holds it before any project start: the design libraries read some of its texts as colours
    // when the representation manager loads. False when its slot stays empty.
    bool HoldStringLibrary();
    // The project's model set in the project database, then the representation manager loaded again:
    // it takes the colour or the monochrome designs by the model's display once, when it loads, and the
    // program loads it only once the model is known. False when it does not load again.
    bool TakeModel(int32_t model);

private:
    HMODULE LoadOne(const std::string& file);

    std::string m_folder;
    HMODULE m_database = nullptr;
    HMODULE m_strings = nullptr;
    std::vector<HMODULE> m_libraries; // in the series' load order
    std::vector<std::string> m_files; // the file each was loaded from
    std::vector<std::string> m_missing;
};
