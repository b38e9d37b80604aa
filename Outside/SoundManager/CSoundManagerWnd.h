// The sound component's service window in SLOT_SOUND_MANAGER: the sounds bound to a tag, from the open
// project's sound library folder, and the project's sound data loaded (the sound files hold nothing
// that depends on the panel model).
#pragma once
#include "CComponentWnd.h"
#include "SoundLibrarySession.h"

class CSoundManagerWnd : public CComponentWnd
{
public:
    // Overridables: creates the window in SLOT_SOUND_MANAGER once.
    int Initialize() override;

private:
    LRESULT OnGetTagIds(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetSoundFiles(WPARAM wParam, LPARAM lParam);
    // The project's sound library file: read when a project is applied, written by the save sequence
    // while the library holds changes the dialog's OK made.
    LRESULT OnLoadProject(WPARAM wParam, LPARAM lParam);
    LRESULT OnSaveSounds(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetModified(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetModified(WPARAM wParam, LPARAM lParam);
    LRESULT OnIsAvailable(WPARAM wParam, LPARAM lParam);
    LRESULT OnRun(WPARAM wParam, LPARAM lParam);
    // the system page's sound number: the name of a sound
    LRESULT OnGetSoundName(WPARAM wParam, LPARAM lParam);
    // The part pages' sounds: the list, the choice in the library's dialog, and the names and numbers
    // of a library screen's sounds, which are the project's.
    LRESULT OnGetSoundList(WPARAM wParam, LPARAM lParam);
    LRESULT OnSelectSound(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetScreenSoundName(WPARAM wParam, LPARAM lParam);
    LRESULT OnFindSoundNumber(WPARAM wParam, LPARAM lParam);
    LRESULT OnAccess(WPARAM wParam, LPARAM lParam);

    // The library's dialog on the number; a change kept by its OK marks the library modified.
    int RunLibrary(int32_t& number, CString& fileName);

    SoundLibrarySession m_session;
    int32_t m_modified = 0;

    DECLARE_MESSAGE_MAP()
};
