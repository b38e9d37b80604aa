// The device manager's tag-name address mode, switched on for the life of the object in a project
// that names controller data by tag, and always off again after it.
#pragma once
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "SlotTable.h"
#include "Frame/SeriesRequests.h"

class TagNameMode
{
public:
    explicit TagNameMode(bool on) : m_on(on)
    {
        if (m_on)
            SendToDeviceManager(WM_DM_TAG_ADDRESS_MODE, 0, 1);
    }
    ~TagNameMode()
    {
        if (m_on)
            SendToDeviceManager(WM_DM_TAG_ADDRESS_MODE, 0, 0);
    }
    TagNameMode(const TagNameMode&) = delete;
    TagNameMode& operator=(const TagNameMode&) = delete;

private:
    bool m_on;
};
