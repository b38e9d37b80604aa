// The unit picker (dialog 67) on the empty CommunicationPortList its caller hands it: the user types
// one unit's IP address, port, subnet mask and default gateway; OK checks them and adds the unit.
// Cancel adds nothing, which the caller reads as no unit picked.
#pragma once
#include "CDialog.h"
#include "Records/Communication/CommunicationPortList.h"

class CUnitPickerDlg : public CDialog
{
public:
    explicit CUnitPickerDlg(CommunicationPortList& record);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

private:
    CommunicationPortList& m_record;
    CString m_address;
    CString m_port = "2101";
    CString m_subnetMask = "255.255.255.255";
    CString m_gateway = "255.255.255.255";
};
