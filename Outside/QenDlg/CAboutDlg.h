// The version box (dialog 54): the version text, the user's and the company's name of a
// ThreeTextRecord (user name, version text, company name). Only OK.
#pragma once
#include "CDialog.h"
#include "Records/Values/ThreeTextRecord.h"

class CAboutDlg : public CDialog
{
public:
    explicit CAboutDlg(ThreeTextRecord& record);

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    ThreeTextRecord& m_record;
};
