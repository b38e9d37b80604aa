#include "CFileDialogEx.h"

#include <commdlg.h>

#include <vector>

namespace
{
constexpr int kFileNameCombo = 0x047C; // cmb13
constexpr int kFileNameEdit = 0x0480;  // edt1

CFileDialogEx::Answerer& CurrentAnswerer()
{
    static CFileDialogEx::Answerer answerer;
    return answerer;
}
} // namespace

CFileDialogEx::CFileDialogEx(BOOL open, const CString& defaultExtension, const CString& fileName,
                             DWORD options, const CString& filter, HWND parent, BOOL nameField)
    : m_Open(open), m_DefaultExtension(defaultExtension), m_PathName(fileName), m_Options(options),
      m_Filter(filter), m_Parent(parent), m_NameField(nameField)
{
}

void CFileDialogEx::SetAnswerer(Answerer answerer)
{
    CurrentAnswerer() = std::move(answerer);
}

UINT_PTR CALLBACK CFileDialogEx::DisableNameField(HWND dialog, UINT message, WPARAM, LPARAM)
{
    if (message == WM_INITDIALOG)
        for (int control : {kFileNameCombo, kFileNameEdit})
            if (HWND field = ::GetDlgItem(::GetParent(dialog), control))
                ::EnableWindow(field, FALSE);
    return 0;
}

INT_PTR CFileDialogEx::DoModal()
{
    if (CurrentAnswerer())
        return CurrentAnswerer()(*this);
    std::vector<char> filter(static_cast<const char*>(m_Filter),
                             static_cast<const char*>(m_Filter) + m_Filter.GetLength());
    for (char& c : filter)
        if (c == '|')
            c = '\0';
    filter.push_back('\0');
    filter.push_back('\0');
    std::vector<char> path(MAX_PATH, '\0');
    lstrcpynA(path.data(), m_PathName, MAX_PATH);
    OPENFILENAMEA request = {};
    request.lStructSize = sizeof(request);
    request.hwndOwner = m_Parent;
    request.lpstrFilter = filter.data();
    request.nFilterIndex = m_FilterIndex;
    request.lpstrFile = path.data();
    request.nMaxFile = MAX_PATH;
    request.lpstrInitialDir = m_InitialFolder.IsEmpty() ? nullptr : static_cast<const char*>(m_InitialFolder);
    request.lpstrTitle = m_Title.IsEmpty() ? nullptr : static_cast<const char*>(m_Title);
    request.lpstrDefExt = m_DefaultExtension;
    request.Flags = m_Options | OFN_EXPLORER;
    if (!m_NameField)
    {
        request.Flags |= OFN_ENABLEHOOK;
        request.lpfnHook = DisableNameField;
    }
    BOOL chosen = m_Open ? ::GetOpenFileNameA(&request) : ::GetSaveFileNameA(&request);
    if (!chosen)
        return IDCANCEL;
    m_PathName = path.data();
    m_FilterIndex = request.nFilterIndex;
    return IDOK;
}
