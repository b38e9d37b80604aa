// What the connected panel told (dialog 64) on the record the request filled: under the operation's
// title, whether the panel answered, the port (and a serial port's speed) it was reached through, the
// panel's model code and, when the operation read it, the panel's clock. A model below 0 means the
// panel was not reached.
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
