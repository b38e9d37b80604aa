// The installed format-4.10 serializer with a screen-object library: stand-ins for the project, picture
// and user managers, which a screen's save and load ask, and the request of the one base screen the
// tests save and load in their own folder.
#pragma once
#include "InstalledPair.h"

#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Contracts/UserManager/UserManagerMessages.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "TempFolder.h"

class OlderScreenPair : public InstalledPair
{
protected:
    static constexpr uint32_t kScreenKey = 30;

    // The stand-ins take their slots; the libraries are the test's.
    void StandIns()
    {
        Stand(SLOT_PROJECT_MANAGER, m_projects);
        Stand(SLOT_PICTURE_MANAGER, m_pictures);
        Stand(SLOT_USER_MANAGER, m_users);
    }

    // Base screen 3 "MAIN", 320 x 240, its parts in section 1.
    void Describe(ScreenFileRequest& request) const
    {
        DescribeMainScreen(request, m_folder.File("B0003.scr"), kScreenKey);
        request.m_Objects.SetLayout({2, 0, 100, 1, 100, 99});
    }

    TempFolder m_folder;

private:
    RecordingWindow m_projects{[](UINT, WPARAM, LPARAM) -> LRESULT { return 0; }};
    RecordingWindow m_pictures{TakesOnly(WM_PIC_SCREEN_SAVED)};
    RecordingWindow m_users{TakesOnly(WM_UM_SCREEN_SAVED)};
};
