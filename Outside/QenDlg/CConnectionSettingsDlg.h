// The connection of downloads (dialog 37) on the download record's mode: the port (a serial port's
// name, "USB", "Ethernet" or "EthernetViaWebServerUnit"), the baud rate of a serial port and what is
// reached (the panel, a slave station, a memory card). Read from and kept in the settings file through
// the core, where the download dialog reads them again. The restricted mode (155) reaches the panel only.
#pragma once
#include <cstdint>

#include "CDialog.h"
#include "Records/Communication/CommunicationSettings.h"

class CConnectionSettingsDlg : public CDialog
{
public:
    static constexpr uint32_t kRestrictedMode = 155;
    static const uint32_t kBaudRates[5];

    explicit CConnectionSettingsDlg(uint32_t& mode);

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    uint32_t m_mode;
    CommunicationSettings m_settings;
};
