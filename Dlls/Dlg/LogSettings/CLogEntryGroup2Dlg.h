// The second group page of the device-log entry dialog (template 5039): words 17 to 32 of the entry.
#pragma once
#include "LogSettings/CLogEntryGroupDlg.h"

class CLogEntryGroup2Dlg : public CLogEntryGroupDlg
{
public:
    explicit CLogEntryGroup2Dlg(CWnd* pParentWnd = nullptr);
};
