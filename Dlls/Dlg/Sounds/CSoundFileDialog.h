// The save dialog of the sound export: the user picks a target folder while the proposed name lists
// the files to export, so the name box may be locked. The folder of the accepted choice is kept.
#pragma once
#include "CFileDialog.h"
#include "CString.h"

class CSoundFileDialog : public CFileDialog
{
public:
    // nameBoxMode 1 keeps the file-name box editable; any other value locks it.
    CSoundFileDialog(BOOL openDialog, int nameBoxMode, LPCSTR initialFolder, LPCSTR defaultExtension,
                     LPCSTR proposedName, DWORD flags, LPCSTR filter, CWnd* pParentWnd = nullptr);

    // The folder of the accepted choice; empty when the dialog was cancelled.
    CString GetFolder() const { return m_folder; }

protected:
    BOOL OnInitDialog() override;
    BOOL OnFileNameOK() override;

private:
    CString m_folder;
    CString m_initialFolder;
    int m_nameBoxMode;
};
