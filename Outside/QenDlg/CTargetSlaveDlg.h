// The target slave station of a transfer through a master (dialog 69) on an EthernetSetting: the
// master's IP address, the port number and the first slave number, checked on OK.
#pragma once
#include "CDialog.h"
#include "Records/Communication/EthernetSetting.h"

class CTargetSlaveDlg : public CDialog
{
public:
    explicit CTargetSlaveDlg(EthernetSetting& record);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

private:
    EthernetSetting& m_record;
    CString m_address;
    CString m_port;
    CString m_slave;
};
