#include "CSoundManagerWnd.h"

#include "CDWordArray.h"
#include "CStringArray.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/SoundManager/SoundChoiceRecord.h"
#include "Contracts/SoundManager/SoundManagerMessages.h"
#include "Records/Project/AddressListSetting.h"
#include "SlotTable.h"
#include "SoundLibraryFolder.h"

// clang-format off
BEGIN_MESSAGE_MAP(CSoundManagerWnd, CComponentWnd)
    ON_MESSAGE(WM_SND_GET_TAG_IDS, OnGetTagIds)
    ON_MESSAGE(WM_SND_GET_SOUND_FILES, OnGetSoundFiles)
    ON_MESSAGE(WM_SND_LOAD_PROJECT, OnLoadProject)
    ON_MESSAGE(WM_SND_SAVE_SOUNDS, OnSaveSounds)
    ON_MESSAGE(WM_SND_GET_MODIFIED, OnGetModified)
    ON_MESSAGE(WM_SND_SET_MODIFIED, OnSetModified)
    // the project tree's node of the sound library: whether it can be used, and its opening
    ON_MESSAGE(WM_SND_IS_AVAILABLE, OnIsAvailable)
    ON_MESSAGE(WM_SND_CHOOSE_SOUND, OnRun)
    // the system page's sound number
    ON_MESSAGE(WM_SND_GET_SOUND_NAME, OnGetSoundName)
    // the part pages' sounds
    ON_MESSAGE(WM_SND_GET_SOUND_LIST, OnGetSoundList)
    ON_MESSAGE(WM_SND_SELECT_SOUND, OnSelectSound)
    ON_MESSAGE(WM_SND_GET_SCREEN_SOUND_NAME, OnGetScreenSoundName)
    ON_MESSAGE(WM_SND_FIND_SOUND_NUMBER, OnFindSoundNumber)
    ON_MESSAGE(WM_SND_BEGIN_ACCESS, OnAccess)
    ON_MESSAGE(WM_SND_END_ACCESS, OnAccess)
END_MESSAGE_MAP()
// clang-format on

int CSoundManagerWnd::Initialize()
{
    if (GetSafeHwnd() != nullptr)
        return TRUE;
    return Create(SLOT_SOUND_MANAGER);
}

// wParam the tag's text, lParam the array the IDs are appended to; 0 without them or a project folder.
LRESULT CSoundManagerWnd::OnGetTagIds(WPARAM wParam, LPARAM lParam)
{
    const auto* tag = reinterpret_cast<const CString*>(wParam);
    auto* ids = reinterpret_cast<CDWordArray*>(lParam);
    CString folder;
    if (tag == nullptr || ids == nullptr ||
        SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_FOLDER, 0, reinterpret_cast<LPARAM>(&folder)) == 0)
        return 0;
    for (uint32_t number : SoundLibraryFolder::SoundsOfTag(folder, *tag))
        ids->Add(number);
    return 1;
}

// lParam the array the names are appended to; 0 without it or a project folder.
LRESULT CSoundManagerWnd::OnGetSoundFiles(WPARAM, LPARAM lParam)
{
    auto* names = reinterpret_cast<CStringArray*>(lParam);
    CString folder;
    if (names == nullptr ||
        SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_FOLDER, 0, reinterpret_cast<LPARAM>(&folder)) == 0)
        return 0;
    for (const CString& name : SoundLibraryFolder::SoundFiles(folder))
        names->Add(name);
    return 1;
}

// 1 while a project is open: its library is its sound library file, under any model; a project
// without one (a new project) starts from the files of its sound folder when the dialog first opens.
LRESULT CSoundManagerWnd::OnLoadProject(WPARAM, LPARAM)
{
    CString folder;
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_FOLDER, 0, reinterpret_cast<LPARAM>(&folder));
    if (folder.IsEmpty())
        return 0;
    m_session.Load();
    m_modified = 0;
    return 1;
}

// 1 when the sound library file was written.
LRESULT CSoundManagerWnd::OnSaveSounds(WPARAM, LPARAM)
{
    return m_session.Save() == 1 ? 1 : 0;
}

LRESULT CSoundManagerWnd::OnGetModified(WPARAM, LPARAM lParam)
{
    if (auto* flag = reinterpret_cast<int32_t*>(lParam))
        *flag = m_modified;
    return 1;
}

LRESULT CSoundManagerWnd::OnSetModified(WPARAM, LPARAM lParam)
{
    if (const auto* flag = reinterpret_cast<const int32_t*>(lParam))
        m_modified = *flag;
    return 1;
}

// lParam int32_t*: 1 while the open project has its sound library folder, else 0; answers the same.
LRESULT CSoundManagerWnd::OnIsAvailable(WPARAM, LPARAM lParam)
{
    CString folder;
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_FOLDER, 0, reinterpret_cast<LPARAM>(&folder));
    const int32_t available = !folder.IsEmpty() && SoundLibraryFolder::Exists(folder) ? 1 : 0;
    if (auto* flag = reinterpret_cast<int32_t*>(lParam))
        *flag = available;
    return available;
}

// The media command (wParam 0) and the system page's sound button (SND_RUN_CHOOSE with a SoundChoice):
// the sound library opens in the dialog library's sound manager; the dialog's result, 0 without a
// project or a dialog library. The button's choice is filled only on OK.
LRESULT CSoundManagerWnd::OnRun(WPARAM wParam, LPARAM lParam)
{
    auto* choice = reinterpret_cast<SoundChoice*>(lParam);
    if (wParam != 0 && (wParam != SND_RUN_CHOOSE || choice == nullptr))
        return 0;
    int32_t number = choice != nullptr ? choice->m_SoundNumber : 0;
    CString fileName;
    const int result = RunLibrary(number, fileName);
    if (result == 1 && choice != nullptr)
    {
        choice->m_SoundNumber = number;
        choice->m_SoundName = fileName;
    }
    return result;
}

// A sound's name is the tag text of its file "<number>_<tag>.wav"; 0, and the name untouched, for a
// number the project's library lacks.
LRESULT CSoundManagerWnd::OnGetSoundName(WPARAM wParam, LPARAM lParam)
{
    auto* name = reinterpret_cast<CString*>(lParam);
    CString folder;
    if (name == nullptr || wParam == 0 ||
        SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_FOLDER, 0, reinterpret_cast<LPARAM>(&folder)) == 0)
        return 0;
    CString prefix;
    prefix.Format("%u_", static_cast<unsigned>(wParam));
    for (const CString& file : SoundLibraryFolder::SoundFiles(folder))
        if (file.Left(prefix.GetLength()) == prefix)
        {
            const int dot = file.ReverseFind('.');
            *name = file.Mid(prefix.GetLength(), (dot < 0 ? file.GetLength() : dot) - prefix.GetLength());
            return 1;
        }
    return 0;
}

int CSoundManagerWnd::RunLibrary(int32_t& number, CString& fileName)
{
    const int result = m_session.Run(number, fileName);
    if (result == 1)
        m_modified = 1;
    return result;
}

LRESULT CSoundManagerWnd::OnGetSoundList(WPARAM, LPARAM lParam)
{
    auto* list = reinterpret_cast<AddressListSetting*>(lParam);
    CString folder;
    if (list == nullptr ||
        SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_FOLDER, 0, reinterpret_cast<LPARAM>(&folder)) == 0)
        return 0;
    for (const SoundLibrarySession::NamedSound& sound : m_session.Sounds())
    {
        auto* entry = list->m_Names.AddNew();
        entry->m_Index = static_cast<int16_t>(sound.number);
        entry->m_Name = sound.name;
    }
    return 1;
}

// The dialog opens on the preset sound; its OK on a row without a sound chooses no sound.
LRESULT CSoundManagerWnd::OnSelectSound(WPARAM, LPARAM lParam)
{
    auto* request = reinterpret_cast<AddressListSetting*>(lParam);
    if (request == nullptr || request->m_ListFlag5 != SND_SELECT_REQUEST)
        return 0;
    int32_t number = m_session.NumberOf(request->m_GroupChoiceName);
    CString fileName;
    if (RunLibrary(number, fileName) != 1)
        return 0;
    request->m_GroupChoiceNumber = m_session.Holds(number) ? static_cast<uint32_t>(number) : 0;
    return 1;
}

LRESULT CSoundManagerWnd::OnGetScreenSoundName(WPARAM wParam, LPARAM lParam)
{
    auto* name = reinterpret_cast<CString*>(lParam);
    const auto number = static_cast<int32_t>(HIWORD(wParam));
    if (name == nullptr)
        return 0;
    for (const SoundLibrarySession::NamedSound& sound : m_session.Sounds())
        if (sound.number == number)
        {
            *name = sound.name;
            return 1;
        }
    return 0;
}

LRESULT CSoundManagerWnd::OnFindSoundNumber(WPARAM wParam, LPARAM lParam)
{
    const auto* name = reinterpret_cast<const CString*>(wParam);
    auto* number = reinterpret_cast<int32_t*>(lParam);
    if (name == nullptr || number == nullptr)
        return 0;
    *number = m_session.NumberOf(*name);
    return *number != 0 ? 1 : 0;
}

// A library screen's sounds are the project's, so the bracket has nothing to open or close.
LRESULT CSoundManagerWnd::OnAccess(WPARAM, LPARAM)
{
    return 1;
}
