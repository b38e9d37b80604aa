#include "CSoundManagerWnd.h"

#include "CDWordArray.h"
#include "CStringArray.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/SoundManager/SoundChoiceRecord.h"
#include "Contracts/SoundManager/SoundManagerMessages.h"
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
    const int result = m_session.Run(number, fileName);
    if (result == 1)
        m_modified = 1;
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
