// The target panel of a transfer over Ethernet (dialog 68) on a CommunicationPortList: the IP
// address and port number of its first entry, checked on OK and kept through the core as the target
// address. A list without entries gets one.
#pragma once
#include "CDialog.h"
#include "Records/Communication/CommunicationPortList.h"

class CTargetAddressDlg : public CDialog
{
public:
    explicit CTargetAddressDlg(CommunicationPortList& record);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

private:
    CommunicationPortList& m_record;
    CString m_address;
    CString m_port;
};
