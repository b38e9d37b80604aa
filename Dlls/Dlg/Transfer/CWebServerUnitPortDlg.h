// The slave stations behind one master address (dialog code 71, template 5008) on an EthernetSetting:
// the master's IP address (over Ethernet, directly or through a web server unit), the web server
// unit's port (kept in "VQ.INI"), and which of the 15 slave stations take part with their station
// numbers. Nothing is written until OK has checked every field, so a refused OK and Cancel leave the
// record and the settings file as they were.
#pragma once
#include <windows.h>

#include <cstdint>

#include "Frame/CBaseDlg.h"
#include "CString.h"
#include "Records/Communication/EthernetSetting.h"

class CWebServerUnitPortDlg : public CBaseDlg
{
public:
    static constexpr int kSlaves = 15;
    static constexpr UINT kHelpContext = 204609;

    explicit CWebServerUnitPortDlg(EthernetSetting* record, CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;

    // The four fields of a dotted address; false when it has not four decimal fields of 0 to 255.
    static bool ParseDotted(const CString& text, BYTE fields[4]);

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    bool HasMaster() const;
    bool ThroughUnit() const;
    // The settings file's path; empty without the hub's configuration folder.
    static CString SettingsFile();
    void ShowMaster(const CString& text);
    int CheckedSlaves() const;
    void OnSlaveClicked(int slave);
    void OnPick();
    void UpdateOk();
    bool Refuse(int control, int message, UINT icon);

    EthernetSetting* m_record;
};
