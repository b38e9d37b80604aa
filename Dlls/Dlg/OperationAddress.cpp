/*
 * Moves an operation's address between an edit control and its record: tag projects show the tag
 * name itself, other projects the text the device manager gives for the handle.
 */
#include "OperationAddress.h"

#include "CWnd.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "SlotTable.h"

namespace OperationAddress
{
bool Show(CWnd& host, int editId, uint32_t handle, const CString& tagName, bool tagProject)
{
    if (tagProject)
    {
        ::SetDlgItemTextA(host.GetSafeHwnd(), editId, tagName);
        // An empty name counts as no address.
        return !tagName.IsEmpty();
    }
    CString text;
    const bool known = SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_GET_ADDRESS_TEXT, handle, reinterpret_cast<LPARAM>(&text)) != 0;
    ::SetDlgItemTextA(host.GetSafeHwnd(), editId, text);
    return known;
}

uint32_t Store(CWnd& host, const AddressField& field, CString& tagName, bool tagProject)
{
    const uint32_t handle = GeneralPageSteps::StoreAddress(host, nullptr, field);
    // Tag projects keep the typed text beside the handle.
    if (tagProject)
        tagName = GeneralPageSteps::TextOf(host, field.edit);
    return handle;
}
} // namespace OperationAddress
