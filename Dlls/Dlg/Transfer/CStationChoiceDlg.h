// What to do about a station of the connected panels that does not answer (dialog code 99): go on
// without it (answer 0), pause (1) or stop online mode (2). The station number fills the message and
// the first choice's caption. Cancel leaves the caller's -1. A plain dialog: it does not count as open
// with the device manager.
#pragma once
#include "CDialog.h"
#include "Contracts/DialogLoader/StationChoiceRecord.h"

class CStationChoiceDlg : public CDialog
{
public:
    explicit CStationChoiceDlg(StationChoiceRecord* record);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

private:
    StationChoiceRecord* m_record;
    int m_choice = 0;
};
