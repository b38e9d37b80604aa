// The project chooser (dialog 38) on a UserSettingsRecord: the folder of the project, typed or
// picked with the shell's folder browser, and the project name. OK fills the chosen working and
// source folder (with a trailing backslash) and the name; the result kind says 88 when the folder
// does not exist, so that the caller cannot use the choice. Opened to save as (purposes 45 and 86), it
// offers the file name with its extension and answers the name without that extension (a name with
// other dots keeps them), after asking before a file of that name is replaced. Opened for a folder alone
// (purpose 60) it asks no name: OK takes only an existing folder, answered as the working folder.
// Opened for a comparison (purpose 196), the folder and name are those of a project file, which OK
// unpacks into the compare folder and answers as the working folder.
#pragma once
#include "CDialog.h"
#include "Records/Project/UserSettingsRecord.h"

class CProjectChooserDlg : public CDialog
{
public:
    static constexpr uint32_t kFolderPurpose = 60;
    static constexpr uint32_t kComparisonPurpose = 196;

    explicit CProjectChooserDlg(UserSettingsRecord& record);
    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    afx_msg void OnBrowse();
    void ChooseFolder();
    bool ConfirmReplace();
    void ChooseComparedProject();

    DECLARE_MESSAGE_MAP()

private:
    UserSettingsRecord& m_record;
    CString m_folder;
    CString m_name;
    // Saving as: the extension of the offered file name, which the answered name goes without.
    CString m_extension;
};
