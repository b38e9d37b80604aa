/*
 * Checks, shows and stores the device address typed in one edit, for projects with and without tag
 * names. The functions work directly on the host dialog's edit and keep no state between calls.
 * What Check changes outside the dialog is the device manager's tag-name mode, and a scoped object
 * puts that back before Check returns.
 */
#include "Commands/OperationAddress.h"

#include "Frame/AddressCheck.h"
#include "Frame/DialogLibraryState.h"
#include "CWnd.h"
#include "Contracts/DeviceManager/AddressTextRequest.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Records/Project/ProjectSettings.h"
#include "SlotTable.h"
#include "Frame/SeriesRequests.h"

namespace
{
// The mode as the check found it: switched on for the check when it was off, and back off after.
class KeptTagNameMode
{
public:
    explicit KeptTagNameMode(bool tagProject)
    {
        if (!tagProject)
            return;
        // The mode is read through the pointer, and a value of 0 makes this object switch it on
        // and remember that. Mode 0 thus goes to 1 for the check and back to 0, while mode 1 is
        // left alone.
        uint8_t mode = 0;
        SendToDeviceManager(WM_DM_TAG_ADDRESS_MODE, reinterpret_cast<WPARAM>(&mode), 0);
        m_switched = mode == 0;
        if (m_switched)
            SendToDeviceManager(WM_DM_TAG_ADDRESS_MODE, 0, 1);
    }
    ~KeptTagNameMode()
    {
        if (m_switched)
            SendToDeviceManager(WM_DM_TAG_ADDRESS_MODE, 0, 0);
    }
    // A copy would switch the mode off a second time, possibly while a check still needs it.
    KeptTagNameMode(const KeptTagNameMode&) = delete;
    KeptTagNameMode& operator=(const KeptTagNameMode&) = delete;

private:
    bool m_switched = false;
};
} // namespace

namespace OperationAddress
{
BOOL Check(CWnd& host, const AddressField& field, int32_t& protocolKind)
{
    ProjectSettings settings;
    SendToProjectManager(WM_PM_GET_PROJECT_SETTINGS, 0, reinterpret_cast<LPARAM>(&settings));
    protocolKind = static_cast<int32_t>(settings.m_TagProtocolKind);
    AddressTextRequest request;
    request.m_Usage = field.kind;
    request.m_TextKind = AddressCheck::TextKindOfCheck(protocolKind);
    request.m_AddressText = GeneralPageSteps::TextOf(host, field.edit);
    const bool tagNames = DialogLibraryState::Series().addressTags && AddressCheck::IsTagNameProject(settings);
    // A named local, because it must live until CheckEdit has returned. An empty text or a project
    // without tag names leaves the mode alone.
    const KeptTagNameMode mode(!request.m_AddressText.IsEmpty() && tagNames);
    return AddressCheck::CheckEdit(host, field.edit, request, false);
}

bool Show(CWnd& host, int editId, uint32_t handle, const CString& tagName, bool tagProject)
{
    // A tag project does not fall back to the handle: an empty tag name clears the edit and
    // answers false.
    if (tagProject)
    {
        ::SetDlgItemTextA(host.GetSafeHwnd(), editId, tagName);
        return !tagName.IsEmpty();
    }
    CString text;
    const bool known =
        SendToDeviceManager(WM_DM_GET_ADDRESS_TEXT, handle, reinterpret_cast<LPARAM>(&text)) != 0;
    ::SetDlgItemTextA(host.GetSafeHwnd(), editId, text);
    return known;
}

uint32_t Store(CWnd& host, const AddressField& field, CString& tagName, bool tagProject)
{
    // The handle is stored in both kinds of project; outside a tag project tagName stays
    // unchanged.
    const uint32_t handle = GeneralPageSteps::StoreAddress(host, nullptr, field);
    if (tagProject)
        tagName = GeneralPageSteps::TextOf(host, field.edit);
    return handle;
}
} // namespace OperationAddress
