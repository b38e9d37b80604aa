#include "InstallationSnapshot.h"

#include <windows.h>
#include <shlwapi.h>

#include <algorithm>

namespace
{
// What the program makes in its installation by design: the project database's exchange folder with
// the parameter files it writes, the hub's temp folder with its compare folder and the projects'
// working copies (left for the hub's clean-up at the next start), and the log of the tag-editor
// stand-in beside it; the panel stand-in's folders that a transfer fills and the font file that a
// transfer writes; the library screens a user makes, in the library folder, and copies into the
// parts palette's folders.
const char* const kExpectedEntries[] = {
    "MSGDATA\\", "MSGDATA\\*.LParam.xml", "Temp\\", "Temp\\Compare\\", "Temp\\~*", "PLUGINS\\TagEditor.log",
    "PANEL\\*", "CONFIGURATIONDATA\\Common\\", "CONFIGURATIONDATA\\Common\\RuntimeSys\\",
    "CONFIGURATIONDATA\\Common\\RuntimeSys\\TemporaryFontDownloadFile.bin",
    "Lib\\*", "PartLib\\*\\*",
};

bool IsExpected(const std::string& entry)
{
    for (const char* pattern : kExpectedEntries)
    {
        if (PathMatchSpecA(entry.c_str(), pattern))
            return true;
    }
    return false;
}
} // namespace

InstallationSnapshot::InstallationSnapshot(const std::string& folder) : m_folder(folder)
{
    List(m_folder, "", m_before);
}

InstallationSnapshot::~InstallationSnapshot()
{
    RemoveNewEntries();
}

void InstallationSnapshot::List(const std::string& root, const std::string& relative,
                                std::set<std::string>& entries)
{
    WIN32_FIND_DATAA found;
    HANDLE find = FindFirstFileA((root + relative + "*").c_str(), &found);
    if (find == INVALID_HANDLE_VALUE)
        return;
    do
    {
        std::string name = found.cFileName;
        if (name == "." || name == "..")
            continue;
        if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        {
            entries.insert(relative + name + "\\");
            List(root, relative + name + "\\", entries);
        }
        else
            entries.insert(relative + name);
    } while (FindNextFileA(find, &found));
    FindClose(find);
}

std::vector<std::string> InstallationSnapshot::NewEntries() const
{
    std::set<std::string> now;
    List(m_folder, "", now);
    std::vector<std::string> added;
    std::set_difference(now.begin(), now.end(), m_before.begin(), m_before.end(), std::back_inserter(added));
    return added;
}

std::vector<std::string> InstallationSnapshot::Leftovers() const
{
    std::vector<std::string> leftovers;
    for (const std::string& entry : NewEntries())
    {
        if (!IsExpected(entry))
            leftovers.push_back(entry);
    }
    return leftovers;
}

void InstallationSnapshot::RemoveNewEntries() const
{
    std::vector<std::string> added = NewEntries();
    // In reverse order a folder's contents come before the folder itself.
    for (auto entry = added.rbegin(); entry != added.rend(); ++entry)
    {
        std::string path = m_folder + *entry;
        if (!entry->empty() && entry->back() == '\\')
            RemoveDirectoryA(path.c_str());
        else
        {
            SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
            DeleteFileA(path.c_str());
        }
    }
}
