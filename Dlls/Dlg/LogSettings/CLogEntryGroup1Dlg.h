// The first group page of the device-log entry dialog (template 5037): words 1 to 16 of the entry.
#pragma once
#include "LogSettings/CLogEntryGroupDlg.h"

class CLogEntryGroup1Dlg : public CLogEntryGroupDlg
{
public:
    explicit CLogEntryGroup1Dlg(CWnd* pParentWnd = nullptr);
};
