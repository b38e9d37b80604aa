#include "SavedScreenPair.h"

#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Contracts/UserManager/UserManagerMessages.h"
#include "Records/Screens/ScreenFileRequest.h"

SavedScreenPair::SavedScreenPair()
    : m_projects([](UINT, WPARAM, LPARAM) -> LRESULT { return 0; }), m_pictures(TakesOnly(WM_PIC_SCREEN_SAVED)),
      m_users([](UINT message, WPARAM, LPARAM) -> LRESULT {
          return message == WM_UM_SCREEN_SAVED || message == WM_UM_ADD_LIST_USE || message == WM_UM_RELEASE_LIST_USE;
      })
{
}

void SavedScreenPair::SetUp()
{
    Stand(SLOT_PROJECT_MANAGER, m_projects);
    Stand(SLOT_PICTURE_MANAGER, m_pictures);
    Stand(SLOT_USER_MANAGER, m_users);
    Load({"Seva\\SevaDeviceManager.dll", "Seva\\SevaScreenEntities.dll", GetParam().file});
    OpenDeviceType();
}

void SavedScreenPair::Describe(ScreenFileRequest& request) const
{
    DescribeMainScreen(request, m_folder.File("B0003.scr"), kScreenKey);
    request.m_Objects.SetLayout({2, 0, 100, 1, kGroupBegin, kGroupEnd});
}
