// The communication settings of a device operation on a CommunicationSettings record: asked before
// operations 20 and 21 (dialogs 97 and 96, OK goes ahead) and shown after a transfer (dialog 35,
// OK only). Port, baud rate and the communication partner.
#pragma once
#include "CDialog.h"
#include "Records/Communication/CommunicationSettings.h"

class CCommSummaryDlg : public CDialog
{
public:
    CCommSummaryDlg(int code, CommunicationSettings& record);

    BOOL OnInitDialog() override;

protected:
    void OnCancel() override; // closing the transfer result acknowledges it

private:
    int m_code;
    CommunicationSettings& m_record;
};
