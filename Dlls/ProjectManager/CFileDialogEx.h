// The framework's open and save file dialogs as the screen list runs them for table files: a filter of
// "|"-separated entries, a title, an initial folder, and an extra flag that, when 0, disables the
// dialog's file-name field so that only a folder is chosen. Tests answer it through SetAnswerer.
#pragma once

#include <windows.h>

#include <functional>

#include "CString.h"

class CFileDialogEx
{
public:
    // An answerer takes the place of the system dialog: it may set the path and filter entry and
    // answers IDOK or IDCANCEL.
    using Answerer = std::function<INT_PTR(CFileDialogEx& dialog)>;

    // construction
    CFileDialogEx(BOOL open, const CString& defaultExtension, const CString& fileName, DWORD options,
                  const CString& filter, HWND parent, BOOL nameField);

    // operations
    INT_PTR DoModal();
    static void SetAnswerer(Answerer answerer);

    // attributes
    BOOL m_Open;
    CString m_DefaultExtension;
    CString m_PathName; // the proposed file name on entry, the chosen path on OK
    DWORD m_Options;
    CString m_Filter;
    HWND m_Parent;
    BOOL m_NameField;
    CString m_Title;
    CString m_InitialFolder;
    DWORD m_FilterIndex = 1; // 1-based, as the system dialog counts

private:
    class TableFileDialog;
};
