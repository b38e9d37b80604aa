/*
 * Adds the size the hub reports for the target to the volume's free bytes, and tells the user when
 * the sum falls short.
 */
#include "SideFiles/FreeSpaceCheck.h"

#include "Contracts/Hub/HubMessages.h"
#include "MessageBox.h"
#include "SlotTable.h"
#include "UiText.h"

bool FreeSpaceCheck::HasRoom(const IFreeSpaceQuery& freeSpace, const CString& path, uint64_t neededBytes,
                             UINT messageText)
{
    CString pathText = path;
    // Stays 0 when the hub fills in nothing, which counts as no file to replace.
    uint32_t existingSize = 0;
    SendToSlot(SLOT_HUB, WM_HUB_GET_FILE_SIZE, reinterpret_cast<WPARAM>(&pathText),
               reinterpret_cast<LPARAM>(&existingSize));
    if (freeSpace.FreeBytesAt(path) + existingSize >= neededBytes)
        return true;
    AfxMessageBox(MessageBoxText(messageText), MB_OK | MB_ICONERROR);
    return false;
}
