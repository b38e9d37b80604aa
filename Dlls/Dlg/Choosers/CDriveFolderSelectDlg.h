// Where data are written outside the project (code 61, template 7981): a drive or the user's default
// path, and a folder name of letters and digits. The first run after the library is loaded preselects
// the usual drive; later runs the drive or path confirmed last.
#pragma once
#include "Frame/CBaseDlg.h"
#include "CString.h"

class DriveFolderRecord;

class CDriveFolderSelectDlg : public CBaseDlg
{
public:
    explicit CDriveFolderSelectDlg(DriveFolderRecord* record, CWnd* pParentWnd = nullptr);
    ~CDriveFolderSelectDlg() override;

    // The runs confirmed with OK since the library was loaded.
    static int& ConfirmedRuns();

    BOOL OnInitDialog() override;

protected:
    void OnOK() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    static constexpr DWORD kHelpContext = 204596;
    void AddDrives();
    // Selects the first item that begins with the text; false when none does.
    bool SelectItemBeginning(const CString& text);
    void OnNetworkDrive();
    void OnProjectSettings();

    DriveFolderRecord* m_record;
    CString m_defaultPath;
};
