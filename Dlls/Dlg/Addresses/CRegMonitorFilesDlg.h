// The register monitor's list-file name dialog (code 81): saves the monitor's address list under a new
// name (mode 40) or renames a saved list file (mode 140) in the project's "RegMonitor" folder. Every
// file step is checked: a failed one shows its message and the dialog stays open with the record as it
// came, so the monitor never lists a name for a file that was not written.
#pragma once
#include "CDialog.h"

class MonitorTextListRecord;

class CRegMonitorFilesDlg : public CDialog
{
public:
    static constexpr DWORD kHelpContext = 196688;
    static constexpr int kNameLimit = 40;
    static constexpr uint32_t kSaveAsNew = 40;
    static constexpr uint32_t kRename = 140;

    explicit CRegMonitorFilesDlg(MonitorTextListRecord* record, CWnd* pParentWnd = nullptr);

    // "<folder>RegMonitor\<name>.<extension>", as the list files are named.
    static CString ListFilePath(const CString& projectFolder, const CString& name, const CString& extension);

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    // Each step answers false after it showed its message.
    bool NameIsUsable(const CString& name);
    bool ListFolder(CString& projectFolder, CString& extension);
    bool ConfirmOverwrite(const CString& path);
    bool SaveList(const CString& projectFolder, const CString& name, const CString& extension);
    bool RenameList(const CString& projectFolder, const CString& name, const CString& extension);
    void Refuse(int message, const CString& argument = CString());

    MonitorTextListRecord* m_record;
};
