// What the connected panel told (dialog 64) on the record the information request filled: the port it
// was reached through and the panel's model code.
#pragma once
#include "CDialog.h"
#include "Records/Communication/CommunicationSettings.h"

class CPanelInformationDlg : public CDialog
{
public:
    explicit CPanelInformationDlg(CommunicationSettings& record);

protected:
    BOOL OnInitDialog() override;

private:
    CommunicationSettings& m_record;
};
