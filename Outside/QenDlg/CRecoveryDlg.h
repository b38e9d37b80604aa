// The recovery offer at start-up (dialog 100) on a UserSettingsRecord: lists the working folders
// ("~..." folders holding a packed project, "*.t2f") of the temp folder, the record's initial
// folder when it names one, else the hub's, that the start's clean-up judges recoverable
// (WorkingFolderScan): no conversion's copies, copies folder or folder a running editor holds. OK puts the chosen folder, with a trailing backslash,
// into the record's working folder; without a folder to offer only Cancel is left.
#pragma once
#include "CDialog.h"
#include "CStringArray.h"
#include "Records/Project/UserSettingsRecord.h"

class CRecoveryDlg : public CDialog
{
public:
    explicit CRecoveryDlg(UserSettingsRecord& record);

    BOOL OnInitDialog() override;

protected:
    void OnOK() override;

private:
    CString TempFolder() const;
    void FindWorkingFolders(const CString& tempFolder);

    UserSettingsRecord& m_record;
    CStringArray m_folders; // in the order of the list
};
