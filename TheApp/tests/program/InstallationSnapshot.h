// What the installation folder held when a test began, and what the test's programs added since.
// The program may leave its own working folders, its parameter files and the tag-editor stand-in's
// log there; anything else new is a leftover. Everything new is removed when the object goes, so
// the installation stays as it was built.
#pragma once

#include <set>
#include <string>
#include <vector>

class InstallationSnapshot
{
public:
    // Construction: takes the snapshot of the folder (trailing backslash).
    explicit InstallationSnapshot(const std::string& folder);
    ~InstallationSnapshot();
    InstallationSnapshot(const InstallationSnapshot&) = delete;
    InstallationSnapshot& operator=(const InstallationSnapshot&) = delete;

    // Operations
    // Paths below the folder that are new since the snapshot; a folder's path ends with a backslash.
    std::vector<std::string> NewEntries() const;
    // The new entries the program has no reason to leave behind.
    std::vector<std::string> Leftovers() const;
    // Removes every new entry, deepest first.
    void RemoveNewEntries() const;

private:
    static void List(const std::string& root, const std::string& relative, std::set<std::string>& entries);

    std::string m_folder;
    std::set<std::string> m_before;
};
