// The memory allocation dialogs' doubles beside the small dialogs': the project manager takes the
// panel settings or not, the device manager answers the link-area checks and takes the sizes or not
// (under the numbers of the series' routes, when given), and the loader notes the record it was to
// hand to the notification windows.
#pragma once
#include "SmallDialogsFixture.h"

#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/DeviceManager/LinkAreaSizes.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "MessageRoutes.h"

class MemoryAllocationFixture : public SmallDialogsFixture
{
protected:
    explicit MemoryAllocationFixture(const MessageRoutes* deviceRoutes = nullptr) : m_deviceRoutes(deviceRoutes) {}

    void SetUp() override
    {
        SmallDialogsFixture::SetUp();
        m_projectManager.SetScript([this](UINT message, WPARAM, LPARAM) -> LRESULT
                                   { return message == WM_PM_UPDATE_PANEL_SETTINGS ? m_panelAnswer : 0; });
        m_devices.SetScript(
            [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                uint32_t contract = message;
                if (m_deviceRoutes != nullptr && !m_deviceRoutes->Route(contract))
                    return 0;
                if (contract == WM_DM_CHECK_LINK_AREA_LIMIT)
                    return m_areaAnswer[wParam == 1 ? 1 : 0];
                if (contract == WM_DM_SET_LINK_AREA_SIZES)
                {
                    m_sizes = *reinterpret_cast<const LinkAreaSizes*>(lParam);
                    return m_sizesAnswer;
                }
                return 0;
            });
        m_loader.SetScript(
            [this](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                if (message == WM_DLGLOADER_NOTIFY_WINDOWS)
                    m_notified = lParam;
                return 0;
            });
    }

    const MessageRoutes* m_deviceRoutes;
    LRESULT m_panelAnswer = 1;
    LRESULT m_areaAnswer[2] = {1, 1};
    LRESULT m_sizesAnswer = 1;
    LinkAreaSizes m_sizes;
    LPARAM m_notified = 0;
};
