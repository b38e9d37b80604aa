/*
 * Holds a converted project's sound library against the generated sounds, first byte for byte on
 * disk and then as the current serializer reads it. The read works on a copy in a sibling folder,
 * so that the sound files compared there are not those of the converted project. All checks add to
 * one list, which stays empty when everything agrees.
 */
#include "ConvertedSounds.h"

#include <windows.h>

#include "CString.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "FileBytes.h"
#include "Records/Sounds/SoundLibraryRecord.h"
#include "SlotTable.h"

namespace
{
void CompareFile(const std::string& expected, const std::string& path, const std::string& place,
                 std::vector<std::string>& found)
{
    const std::string difference = FileBytes::Difference(expected, FileBytes::Read(path));
    if (!difference.empty())
        found.push_back(place + ": " + difference);
}

// The library as the current serializer reads it from a copy of the converted file in a folder beside
// the converted project, whose "SLIB" the read fills.
void CompareRead(const std::vector<GeneratedSound>& sounds, const std::string& convertedFolder,
                 const std::string& fileName, std::vector<std::string>& found)
{
    // Drops the closing backslash before adding the suffix: "C:\out\conv\" becomes
    // "C:\out\conv-sounds\". The folder given must end in a backslash, or the last letter of its
    // name is lost.
    const std::string folder = convertedFolder.substr(0, convertedFolder.size() - 1) + "-sounds\\";
    ::CreateDirectoryA(folder.c_str(), nullptr);
    ::CreateDirectoryA((folder + "SLIB").c_str(), nullptr);
    ::CopyFileA((convertedFolder + fileName).c_str(), (folder + fileName).c_str(), FALSE);
    CString readFolder = folder.c_str();
    SoundLibraryRecord record;
    if (SendToSlot(SLOT_CURRENT_SERIALIZER, WM_SER_LOAD_SCREEN_LIBRARY, reinterpret_cast<WPARAM>(&readFolder),
                   reinterpret_cast<LPARAM>(&record)) != 1)
    {
        // Returns at once, since an unread record would add a "not read" for each sound.
        found.push_back("sounds: the current serializer does not read the converted sound library");
        return;
    }
    // The loop below looks up only generated sounds and cannot see an extra one. With 3 generated
    // and 4 read, every lookup may succeed and only this count differs.
    if (static_cast<size_t>(record.m_Sounds.GetCount()) != sounds.size())
        found.push_back("sounds: " + std::to_string(record.m_Sounds.GetCount()) + " read, not " +
                        std::to_string(sounds.size()));
    for (const GeneratedSound& sound : sounds)
    {
        const std::string place = "sound " + std::to_string(sound.number);
        SoundEntry* entry = nullptr;
        if (!record.m_Sounds.Lookup(sound.number, entry) || entry == nullptr)
        {
            found.push_back(place + ": not read");
            continue;
        }
        // Any nonzero m_NoData counts as set, so it is turned into a bool before it is compared.
        if (std::string(entry->m_FileName) != sound.fileName ||
            entry->m_FileSize != static_cast<int32_t>(sound.data.size()) || (entry->m_NoData != 0) != sound.noData)
            found.push_back(place + ": read as \"" + static_cast<LPCSTR>(entry->m_FileName) + "\" of " +
                            std::to_string(entry->m_FileSize) + " bytes, no data " + std::to_string(entry->m_NoData));
        // A sound without data has no bytes to compare, so no unpacked file is looked for.
        if (!sound.noData)
            CompareFile(sound.data, folder + "SLIB\\" + sound.fileName, place + " unpacked", found);
    }
}
} // namespace

namespace ConvertedSounds
{
std::vector<std::string> Differences(const std::vector<GeneratedSound>& sounds, const std::string& generated,
                                     const std::string& convertedFolder, const std::string& fileName)
{
    std::vector<std::string> found;
    CompareFile(generated, convertedFolder + fileName, "sound library file", found);
    for (const GeneratedSound& sound : sounds)
        if (!sound.noData)
            CompareFile(sound.data, convertedFolder + "SLIB\\" + sound.fileName, "SLIB\\" + sound.fileName, found);
    CompareRead(sounds, convertedFolder, fileName, found);
    return found;
}
} // namespace ConvertedSounds
