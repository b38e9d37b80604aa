/*
 * Holds one sound library record and moves it between the serializer, the project's sound folder
 * and the dialog. Sounds and Run fill an empty record from the folder first, and NumberOf does so
 * through Sounds, while Holds and Save take the record as it is. Run hands the dialog a deep copy,
 * so m_library changes only after OK.
 */
#include "SoundLibrarySession.h"

#include <windows.h>

#include <algorithm>
#include <cstdlib>

#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "SlotTable.h"

namespace
{
constexpr int kHighestNumber = 1024;
constexpr int kOk = 1;
} // namespace

void SoundLibrarySession::CopyInto(const SoundLibraryRecord& source, SoundLibraryRecord& target)
{
    // The target is emptied first, so source and target must be different records. Each entry is
    // cloned, which lets the dialog edit its copy without touching the library's entries.
    target.RemoveAll();
    for (POSITION at = source.m_Sounds.GetStartPosition(); at != nullptr;)
    {
        int32_t number = 0;
        SoundEntry* entry = nullptr;
        source.m_Sounds.GetNextAssoc(at, number, entry);
        target.Add(new SoundEntry(*entry));
    }
    target.m_FirstControlEnabled = source.m_FirstControlEnabled;
    target.m_FirstControlAddress = source.m_FirstControlAddress;
    target.m_SecondControlEnabled = source.m_SecondControlEnabled;
    target.m_SecondControlAddress = source.m_SecondControlAddress;
    target.m_CurrentSoundNumber = source.m_CurrentSoundNumber;
    target.m_CurrentSoundName = source.m_CurrentSoundName;
    target.m_field3 = source.m_field3;
    target.m_field4 = source.m_field4;
}

int SoundLibrarySession::Save() const
{
    return static_cast<int>(SendToSlot(SLOT_CURRENT_SERIALIZER, WM_SER_SAVE_SCREEN_LIBRARY, 0,
                                       reinterpret_cast<LPARAM>(&m_library)));
}

int SoundLibrarySession::Load()
{
    // Copying an empty record also resets the control and current sound fields. Without it, sounds
    // of the previous project would remain beside those the serializer adds.
    SoundLibraryRecord empty;
    CopyInto(empty, m_library);
    return static_cast<int>(SendToSlot(SLOT_CURRENT_SERIALIZER, WM_SER_LOAD_SCREEN_LIBRARY, 0,
                                       reinterpret_cast<LPARAM>(&m_library)));
}

void SoundLibrarySession::FillFromFolder(const CString& projectFolder)
{
    WIN32_FIND_DATAA found = {};
    HANDLE search = ::FindFirstFileA(projectFolder + "Slib\\*", &found);
    if (search == INVALID_HANDLE_VALUE)
        return;
    int nextFree = 1;
    do
    {
        if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
            continue;
        int number = atoi(found.cFileName);
        SoundEntry* taken = nullptr;
        // A name without a leading number parses as 0, so "bell.wav" takes the lowest free number.
        // A number above 1024 or one already taken is replaced the same way, so of two files
        // "3_a.wav" and "3_b.wav" the first one found keeps 3.
        if (number < 1 || number > kHighestNumber || m_library.m_Sounds.Lookup(number, taken))
        {
            while (nextFree <= kHighestNumber && m_library.m_Sounds.Lookup(nextFree, taken))
                ++nextFree;
            number = nextFree;
        }
        // All numbers are in use, so the remaining files are left out; the break still reaches
        // FindClose.
        if (number > kHighestNumber)
            break;
        auto* sound = new SoundEntry;
        sound->m_SoundNumber = number;
        sound->m_FileName = found.cFileName;
        sound->m_FileSize = static_cast<int32_t>(found.nFileSizeLow);
        sound->m_WithoutAddress = 1;
        m_library.Add(sound);
    } while (::FindNextFileA(search, &found));
    ::FindClose(search);
}

std::vector<SoundLibrarySession::NamedSound> SoundLibrarySession::Sounds()
{
    std::vector<NamedSound> sounds;
    CString projectFolder;
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_FOLDER, 0, reinterpret_cast<LPARAM>(&projectFolder));
    if (projectFolder.IsEmpty())
        return sounds;
    if (m_library.m_Sounds.GetCount() == 0)
        FillFromFolder(projectFolder);
    for (POSITION at = m_library.m_Sounds.GetStartPosition(); at != nullptr;)
    {
        int32_t number = 0;
        SoundEntry* entry = nullptr;
        m_library.m_Sounds.GetNextAssoc(at, number, entry);
        const int dot = entry->m_FileName.ReverseFind('.');
        sounds.push_back({number, dot < 0 ? entry->m_FileName : entry->m_FileName.Left(dot)});
    }
    // NumberOf returns the first match, so this order makes it the lowest number among sounds of
    // equal name.
    std::sort(sounds.begin(), sounds.end(),
              [](const NamedSound& a, const NamedSound& b) { return a.number < b.number; });
    return sounds;
}

int32_t SoundLibrarySession::NumberOf(const CString& name)
{
    for (const NamedSound& sound : Sounds())
        if (!name.IsEmpty() && sound.name.CompareNoCase(name) == 0)
            return sound.number;
    return 0;
}

bool SoundLibrarySession::Holds(int32_t number) const
{
    SoundEntry* entry = nullptr;
    return number > 0 && m_library.m_Sounds.Lookup(number, entry);
}

int SoundLibrarySession::Run(int32_t& number, CString& fileName)
{
    CString projectFolder;
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_FOLDER, 0, reinterpret_cast<LPARAM>(&projectFolder));
    if (projectFolder.IsEmpty())
        return 0;
    // The fill goes into the library itself and not into the copy, so the numbers given here stay
    // even when the dialog is cancelled.
    if (m_library.m_Sounds.GetCount() == 0)
        FillFromFolder(projectFolder);
    SoundLibraryRecord copy;
    CopyInto(m_library, copy);
    // The caller's number replaces the one kept from the last OK, so the dialog opens where this
    // caller asks.
    copy.m_CurrentSoundNumber = number;
    const int result = static_cast<int>(SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG,
                                                   DLG_SOUND_MANAGER, reinterpret_cast<LPARAM>(&copy)));
    // On any other answer the caller's number and file name stay untouched along with the library.
    if (result != kOk)
        return result;
    CopyInto(copy, m_library);
    number = copy.m_CurrentSoundNumber;
    fileName = copy.m_CurrentSoundName;
    return result;
}
