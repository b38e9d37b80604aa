#include "CFileDialogEx.h"

#include "CFileDialog.h"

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

// The framework's dialog, whose own check finds a name typed without its extension; without the name
// field only a folder is chosen.
class CFileDialogEx::TableFileDialog : public CFileDialog
{
public:
    explicit TableFileDialog(const CFileDialogEx& request)
        : CFileDialog(request.m_Open, request.m_DefaultExtension, request.m_PathName, request.m_Options,
                      request.m_Filter),
          m_nameField(request.m_NameField)
    {
        m_ofn.hwndOwner = request.m_Parent;
        m_ofn.nFilterIndex = request.m_FilterIndex;
        m_ofn.lpstrInitialDir =
            request.m_InitialFolder.IsEmpty() ? nullptr : static_cast<LPCSTR>(request.m_InitialFolder);
        m_ofn.lpstrTitle = request.m_Title.IsEmpty() ? nullptr : static_cast<LPCSTR>(request.m_Title);
    }

protected:
    BOOL OnInitDialog() override
    {
        if (!m_nameField)
            for (int control : {kFileNameCombo, kFileNameEdit})
                if (HWND field = ::GetDlgItem(GetFrameWindow(), control))
                    ::EnableWindow(field, FALSE);
        return TRUE;
    }

private:
    BOOL m_nameField;
};

INT_PTR CFileDialogEx::DoModal()
{
    if (CurrentAnswerer())
        return CurrentAnswerer()(*this);
    TableFileDialog dialog(*this);
    if (dialog.DoModal() != IDOK)
        return IDCANCEL;
    m_PathName = dialog.GetPathName();
    m_FilterIndex = dialog.m_ofn.nFilterIndex;
    return IDOK;
}
