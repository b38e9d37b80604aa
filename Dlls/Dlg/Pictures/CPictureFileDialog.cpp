#include "Pictures/CPictureFileDialog.h"

#include "Contracts/ResourceLibrary/SevaFileDialogIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "Choosers/FileDialogControls.h"
#include "MessageBox.h"
#include "Records/Values/PictureChoiceSet.h"

namespace
{
constexpr DWORD kImportNameRoom = 0x7fff;
constexpr int kOptionControls[] = {IDC_PICTURE_IMPORT_OPTION_B,       IDC_PICTURE_IMPORT_COLOUR_1,
                                   IDC_PICTURE_IMPORT_COLOUR_2,       IDC_PICTURE_IMPORT_OPTION_A,
                                   IDC_PICTURE_IMPORT_COLOUR_1_LABEL, IDC_PICTURE_IMPORT_COLOUR_2_LABEL};

bool ExtensionIsOneOf(const CString& extension, std::initializer_list<LPCSTR> names)
{
    for (LPCSTR name : names)
        if (extension.CompareNoCase(name) == 0)
            return true;
    return false;
}

// Pictures whose kind has no transparent colours.
bool IsJpegOrNmf(const CString& extension)
{
    return ExtensionIsOneOf(extension, {"JPG", "JPEG", "NMF"});
}

CString ExtensionOf(const CString& path)
{
    const int slash = path.ReverseFind('\\');
    const int dot = path.ReverseFind('.');
    return dot > slash ? path.Mid(dot + 1) : CString();
}

bool IsChecked(HWND control)
{
    return ::SendMessageA(control, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void SetChecked(HWND control, bool checked)
{
    ::SendMessageA(control, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}
} // namespace

CPictureFileDialog::CPictureFileDialog(BOOL openDialog, int mode, PictureChoiceSet* record, LPCSTR defaultExtension,
                                       LPCSTR fileName, DWORD flags, LPCSTR filter, CWnd* pParentWnd)
    : CFileDialog(openDialog, defaultExtension, fileName, flags, filter, pParentWnd), m_mode(mode), m_record(record)
{
    SetFileBufferSize(kImportNameRoom);
    SetChildTemplate(IDD_SEVA_PICTURE_FILE_OPTIONS);
    m_ofn.Flags &= ~static_cast<DWORD>(OFN_ENABLESIZING);
    if (record != nullptr)
    {
        m_initialFolder = record->m_SecondText;
        m_optionA = record->m_NumberH;
        m_optionB = record->m_NumberI;
    }
    if (!m_initialFolder.IsEmpty())
        m_ofn.lpstrInitialDir = m_initialFolder;
}

CPictureFileDialog::CPictureFileDialog(BOOL openDialog, int mode, LPCSTR initialFolder, LPCSTR defaultExtension,
                                       LPCSTR fileName, DWORD flags, LPCSTR filter, CWnd* pParentWnd)
    : CFileDialog(openDialog, defaultExtension, fileName, flags, filter, pParentWnd), m_mode(mode),
      m_importOptions(false), m_initialFolder(initialFolder)
{
    if (mode == 1)
        SetFileBufferSize(kImportNameRoom);
    if (!m_initialFolder.IsEmpty())
        m_ofn.lpstrInitialDir = m_initialFolder;
}

CPictureFileDialog::~CPictureFileDialog() = default;

BOOL CPictureFileDialog::OnInitDialog()
{
    CFileDialog::OnInitDialog();
    if (m_mode != 1)
        LockFileNameBox(*this);
    else if (!m_importOptions)
        return TRUE;
    else
        InitImportControls();
    return TRUE;
}

void CPictureFileDialog::InitImportControls()
{
    SetChecked(Child(IDC_PICTURE_IMPORT_OPTION_A), m_optionA != 0);
    SetChecked(Child(IDC_PICTURE_IMPORT_OPTION_B), m_optionB != 0);
    RECT child = {};
    RECT top = {};
    ::GetWindowRect(GetChildWindow(), &child);
    if (HWND marker = Child(IDC_PICTURE_IMPORT_AREA_TOP))
    {
        ::GetWindowRect(marker, &top);
        m_areaHeight = child.bottom - top.bottom;
    }
    m_colours.Create(GetChildWindow());
    EnableColourControls();
}

void CPictureFileDialog::OnDestroyChild()
{
    m_colours.Destroy();
}

void CPictureFileDialog::EnableColourControls()
{
    m_colours.Enable(m_optionB != 0);
}

void CPictureFileDialog::OnFileNameChange()
{
    if (m_mode != 1 || !m_importOptions)
        return;
    const CString extension = ExtensionOf(GetCurrentPath());
    HWND optionB = Child(IDC_PICTURE_IMPORT_OPTION_B);
    m_jpegOrNmf = IsJpegOrNmf(extension);
    if (m_jpegOrNmf)
    {
        SetChecked(optionB, false);
        m_colours.Enable(false);
        ::EnableWindow(optionB, FALSE);
        return;
    }
    if (m_optionB != 0 || !ExtensionIsOneOf(extension, {"BMP", "WMF", "ICO"}))
        m_optionB = 1;
    ::EnableWindow(optionB, TRUE);
    SetChecked(optionB, m_optionB != 0);
    EnableColourControls();
}

BOOL CPictureFileDialog::OnChildCommand(UINT id, UINT code)
{
    if (m_mode != 1 || !m_importOptions || code != BN_CLICKED)
        return FALSE;
    switch (id)
    {
    case IDC_PICTURE_IMPORT_OPTION_A:
        m_optionA = IsChecked(Child(id)) ? 1 : 0;
        return TRUE;
    case IDC_PICTURE_IMPORT_OPTION_B:
        m_optionB = IsChecked(Child(id)) ? 1 : 0;
        EnableColourControls();
        return TRUE;
    case IDC_PICTURE_IMPORT_COLOUR_1:
    case IDC_PICTURE_IMPORT_COLOUR_2:
        m_colours.Choose(id == IDC_PICTURE_IMPORT_COLOUR_1 ? 1 : 2, CurrentFile());
        return TRUE;
    case IDC_PICTURE_FILE_OPTIONS_TOGGLE:
        ToggleOptionArea();
        return TRUE;
    default:
        return FALSE;
    }
}

void CPictureFileDialog::ToggleOptionArea()
{
    if (Child(IDC_PICTURE_FILE_OPTIONS_TOGGLE) == nullptr || Child(IDC_PICTURE_IMPORT_AREA_TOP) == nullptr)
        return;
    HWND frame = GetFrameWindow();
    RECT area = {};
    ::GetWindowRect(frame, &area);
    m_expanded = !m_expanded;
    const UINT flags = SWP_NOMOVE | SWP_NOZORDER;
    if (m_expanded)
    {
        m_savedSize = {area.right - area.left, area.bottom - area.top};
        ::SetWindowPos(frame, nullptr, 0, 0, m_savedSize.cx, m_savedSize.cy + m_areaHeight, flags);
    }
    else
        ::SetWindowPos(frame, nullptr, 0, 0, area.right - area.left, area.bottom - area.top - m_areaHeight, flags);
    ::SetWindowTextA(Child(IDC_PICTURE_FILE_OPTIONS_TOGGLE), UiText(m_expanded ? TXT_UI_OPTIONS_HIDE : TXT_UI_OPTIONS_SHOW));
    for (int id : kOptionControls)
        ::ShowWindow(Child(id), m_expanded ? SW_SHOW : SW_HIDE);
}

PictureFileTexts CPictureFileDialog::CurrentFile() const
{
    PictureFileTexts file;
    file.path = GetCurrentPath();
    file.folder = GetFolderPath();
    const int slash = file.path.ReverseFind('\\');
    file.name = file.path.Mid(slash + 1);
    file.extension = ExtensionOf(file.path);
    return file;
}

BOOL CPictureFileDialog::OnFileNameOK()
{
    if (m_mode != 1)
    {
        m_chosenPath = GetPathName();
        return FALSE;
    }
    if (!m_importOptions)
    {
        m_chosenPath = GetFolderPath();
        return FALSE;
    }
    m_chosenPath = GetFolderPath();
    const std::vector<CString> paths = GetPathNames();
    for (const CString& path : paths)
        if (path.GetLength() - path.ReverseFind('\\') - 1 > kLongestName)
        {
            CString message;
            message.Format(UiText(TXT_UI_FILE_NAME_TOO_LONG), kLongestName);
            AfxShowMessageBox(GetChildWindow(), message, nullptr, MB_OK | MB_ICONSTOP, 0);
            return TRUE;
        }
    // A name typed rather than picked in the list gives no notice of its kind: the chosen file's
    // own kind decides too.
    if (!paths.empty() && IsJpegOrNmf(ExtensionOf(paths.front())))
        m_jpegOrNmf = true;
    if (m_jpegOrNmf)
        m_optionB = 0;
    if (m_record != nullptr)
    {
        m_record->m_NumberH = m_optionA;
        m_record->m_NumberI = m_optionB;
    }
    m_colours.Store();
    return FALSE;
}
