#include "CSoundManagerWnd.h"

#include "CDWordArray.h"
#include "CStringArray.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/SoundManager/SoundManagerMessages.h"
#include "SlotTable.h"
#include "SoundLibraryFolder.h"

// clang-format off
BEGIN_MESSAGE_MAP(CSoundManagerWnd, CComponentWnd)
    ON_MESSAGE(WM_SND_GET_TAG_IDS, OnGetTagIds)
    ON_MESSAGE(WM_SND_GET_SOUND_FILES, OnGetSoundFiles)
    ON_MESSAGE(WM_SND_LOAD_PROJECT, OnLoadProject)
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

// 1 while a project is open: its sounds are read from its folder when asked, under any model.
LRESULT CSoundManagerWnd::OnLoadProject(WPARAM, LPARAM)
{
    CString folder;
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_FOLDER, 0, reinterpret_cast<LPARAM>(&folder));
    return folder.IsEmpty() ? 0 : 1;
}
