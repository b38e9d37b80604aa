/*
 * Adapts the common file dialog to the sound export: the constructor hands over the start folder,
 * the name box is locked once the controls exist, and accepting stores the chosen folder for the
 * caller.
 */
#include "Sounds/CSoundFileDialog.h"

#include "Choosers/FileDialogControls.h"

CSoundFileDialog::CSoundFileDialog(BOOL openDialog, int nameBoxMode, LPCSTR initialFolder, LPCSTR defaultExtension,
                                   LPCSTR proposedName, DWORD flags, LPCSTR filter, CWnd* pParentWnd)
    : CFileDialog(openDialog, defaultExtension, proposedName, flags, filter, pParentWnd),
      m_initialFolder(initialFolder), m_nameBoxMode(nameBoxMode)
{
    // lpstrInitialDir points into m_initialFolder's own buffer, so that member must not change
    // while the dialog is open.
    if (!m_initialFolder.IsEmpty())
        m_ofn.lpstrInitialDir = m_initialFolder;
}

BOOL CSoundFileDialog::OnInitDialog()
{
    CFileDialog::OnInitDialog();
    if (m_nameBoxMode != 1)
        LockFileNameBox(*this);
    return FALSE;
}

BOOL CSoundFileDialog::OnFileNameOK()
{
    // Read here because the dialog is still open; a cancelled run leaves m_folder empty. FALSE
    // lets the dialog accept the name and close.
    m_folder = GetFolderPath();
    return FALSE;
}
