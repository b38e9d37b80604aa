// The question when a protocol file of the chosen name exists (dialog code 98): overwrite (answer 1)
// or rename (answer 0) into the record's answer word, each then ending as OK; OK alone ends with 1 and
// leaves the caller's answer (-1). Cancel ends with 2.
#pragma once
#include "Frame/CBaseDlg.h"
#include "Records/Communication/CommInterfaceSetting.h"

class CProtocolFileExistsDlg : public CBaseDlg
{
public:
    explicit CProtocolFileExistsDlg(CommInterfaceSetting* record, CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;

protected:
    afx_msg void OnChoice(UINT button);
    DECLARE_MESSAGE_MAP()

private:
    CommInterfaceSetting* m_record;
};
