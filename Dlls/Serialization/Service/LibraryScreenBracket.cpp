/*
 * Sends the opening messages from the constructor and the closing ones from the destructor, so the
 * object's lifetime spans the file step. Both ends test the same two members, which are set at
 * construction and not changed here, so each opening message has its closing one.
 */
#include "Service/LibraryScreenBracket.h"

#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Contracts/UserManager/UserManagerMessages.h"
#include "Service/IScreenArchiveDocument.h"
#include "SlotTable.h"

namespace
{
// One value for both ends, so a scope is left under the number it was entered with.
constexpr WPARAM kLibraryScreenScope = 1;
}

LibraryScreenBracket::LibraryScreenBracket(int screenKind, bool tellsUserManager)
    : m_open(screenKind == kLibraryScreenKind), m_tellsUserManager(tellsUserManager)
{
    if (!m_open)
        return;
    SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_ENTER_SCOPE, kLibraryScreenScope, 0);
    SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_BEGIN_BATCH, kLibraryScreenScope, 0);
    if (m_tellsUserManager)
        SendToSlot(SLOT_USER_MANAGER, WM_UM_BEGIN_LIBRARY_SCREEN, kLibraryScreenScope, 0);
}

LibraryScreenBracket::~LibraryScreenBracket()
{
    if (!m_open)
        return;
    SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_LEAVE_SCOPE, kLibraryScreenScope, 0);
    SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_END_BATCH, kLibraryScreenScope, 0);
    if (m_tellsUserManager)
        SendToSlot(SLOT_USER_MANAGER, WM_UM_END_LIBRARY_SCREEN, kLibraryScreenScope, 0);
}
