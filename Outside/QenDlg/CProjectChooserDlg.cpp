#include "CProjectChooserDlg.h"

#include "Contracts/ResourceLibrary/LexiroIds.h"
#include "ComparedProject.h"
#include "MessageBox.h"
#include "QenInput.h"

#include <shlobj.h>

#include "OleInit.h"

namespace
{
// The folder browser starts at the folder typed so far.
int CALLBACK BrowseCallback(HWND hWnd, UINT message, LPARAM, LPARAM data)
{
    if (message == BFFM_INITIALIZED && data != 0)
        ::SendMessageA(hWnd, BFFM_SETSELECTIONA, TRUE, data);
    return 0;
}

CString LastComponent(CString folder)
{
    folder.TrimRight('\\');
    return folder.Mid(folder.ReverseFind('\\') + 1);
}

// The save-as purposes offer a file name with the model's extension; the project takes the name alone.
constexpr uint32_t kSaveAsPurpose = 45;
constexpr uint32_t kConversionSaveAsPurpose = 86;

bool IsSaveAs(uint32_t purpose)
{
    return purpose == kSaveAsPurpose || purpose == kConversionSaveAsPurpose;
}

// The extension of the file name offered ("SVA" of "Line5.SVA"); empty without one.
CString ExtensionOf(const CString& fileName)
{
    const int dot = fileName.ReverseFind('.');
    return dot > 0 ? fileName.Mid(dot + 1) : CString();
}

// The name typed, without the offered extension when it ends with it: any other dot is the name's.
CString WithoutExtension(const CString& fileName, const CString& extension)
{
    const int length = fileName.GetLength() - extension.GetLength() - 1;
    if (extension.IsEmpty() || length <= 0 || fileName[length] != '.' ||
        fileName.Mid(length + 1).CompareNoCase(extension) != 0)
        return fileName;
    return fileName.Left(length);
}

bool IsFile(const CString& path)
{
    const DWORD attributes = ::GetFileAttributesA(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}
} // namespace

CProjectChooserDlg::CProjectChooserDlg(UserSettingsRecord& record)
    : CDialog(IDD_QEN_PROJECT_CHOOSER), m_record(record), m_folder(record.m_InitialFolder),
      m_name(record.m_ProjectName),
      m_extension(IsSaveAs(record.m_PurposeCode) ? ExtensionOf(record.m_ProjectName) : CString())
{
}

// clang-format off
BEGIN_MESSAGE_MAP(CProjectChooserDlg, CDialog)
    ON_COMMAND(IDC_CHOOSER_BROWSE, OnBrowse)
END_MESSAGE_MAP()
// clang-format on

void CProjectChooserDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_CHOOSER_FOLDER, m_folder);
    DDX_Text(pDX, IDC_CHOOSER_NAME, m_name);
}

BOOL CProjectChooserDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (m_record.m_PurposeCode == kFolderPurpose)
    {
        SetWindowText(QenText(IDS_QEN_FOLDER_TITLE));
        for (int id : {IDC_CHOOSER_NAME, IDC_CHOOSER_NAME_LABEL})
            ::ShowWindow(::GetDlgItem(m_hWnd, id), SW_HIDE);
    }
    return TRUE;
}

// The folder form answers a folder its caller keeps using (a default or an automatic-save folder):
// one that does not exist is refused rather than handed on.
void CProjectChooserDlg::ChooseFolder()
{
    if (m_folder.IsEmpty())
    {
        RefuseField(*this, IDC_CHOOSER_FOLDER, IDS_QEN_CHOOSE_ANY_FOLDER);
        return;
    }
    const DWORD attributes = ::GetFileAttributesA(m_folder);
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0)
    {
        RefuseField(*this, IDC_CHOOSER_FOLDER, IDS_QEN_FOLDER_MISSING);
        return;
    }
    // A drive's root keeps its backslash; any other folder is answered without one.
    if (m_folder.GetLength() > 3 && m_folder.Right(1) == "\\")
        m_folder.TrimRight('\\');
    m_record.m_WorkingFolder = m_folder;
    m_record.m_ResultKind = 89;
    EndDialog(IDOK);
}

void CProjectChooserDlg::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    if (m_record.m_PurposeCode == kFolderPurpose)
    {
        m_folder.Trim();
        ChooseFolder();
        return;
    }
    m_folder.Trim();
    m_name.Trim();
    if (m_record.m_PurposeCode == kComparisonPurpose)
    {
        ChooseComparedProject();
        return;
    }
    if (m_folder.IsEmpty())
    {
        RefuseField(*this, IDC_CHOOSER_FOLDER, IDS_QEN_CHOOSE_FOLDER);
        return;
    }
    if (m_folder.Right(1) != "\\")
        m_folder += "\\";
    if (IsSaveAs(m_record.m_PurposeCode))
        m_name = WithoutExtension(m_name, m_extension);
    if (m_name.IsEmpty())
        m_name = LastComponent(m_folder);
    if (IsSaveAs(m_record.m_PurposeCode) && !ConfirmReplace())
        return;

    DWORD attributes = ::GetFileAttributesA(m_folder);
    const bool isFolder =
        attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    m_record.m_WorkingFolder = m_folder;
    m_record.m_SourceFolder = m_folder;
    m_record.m_ProjectName = m_name;
    m_record.m_ResultKind = isFolder ? 89 : 88;
    EndDialog(IDOK);
}

// The project to compare with is a project file: unpacked into the compare folder, which is answered
// as the working folder.
void CProjectChooserDlg::ChooseComparedProject()
{
    if (m_folder.IsEmpty())
    {
        RefuseField(*this, IDC_CHOOSER_FOLDER, IDS_QEN_CHOOSE_FOLDER);
        return;
    }
    if (m_folder.Right(1) != "\\")
        m_folder += "\\";
    const CString file = ComparedProject::FindFile(m_folder, m_name);
    if (file.IsEmpty())
    {
        RefuseField(*this, IDC_CHOOSER_NAME, IDS_QEN_NO_PROJECT_FILE);
        return;
    }
    const CString unpacked = ComparedProject::UnpackForComparison(file);
    if (unpacked.IsEmpty())
    {
        RefuseField(*this, IDC_CHOOSER_NAME, IDS_QEN_PROJECT_FILE_UNREADABLE);
        return;
    }
    m_record.m_WorkingFolder = unpacked;
    m_record.m_SourceFolder = m_folder;
    m_record.m_ProjectName = ComparedProject::ProjectName(file);
    m_record.m_ResultKind = 89;
    EndDialog(IDOK);
}

// Saving over a file that is there is asked first, as a save dialog does; No keeps the dialog open on
// the name, and nothing is written.
bool CProjectChooserDlg::ConfirmReplace()
{
    const CString file = m_folder + m_name + (m_extension.IsEmpty() ? CString() : "." + m_extension);
    if (!IsFile(file))
        return true;
    CString question = QenText(IDS_QEN_REPLACE_FILE);
    question.Replace("%s", file);
    if (AfxMessageBox(question, MB_YESNO | MB_ICONWARNING) == IDYES)
        return true;
    if (CWnd* name = GetDlgItem(IDC_CHOOSER_NAME))
    {
        name->SetFocus();
        name->SendMessage(EM_SETSEL, 0, -1);
    }
    return false;
}

void CProjectChooserDlg::OnBrowse()
{
    UpdateData(TRUE);
    CString title = QenText(m_record.m_PurposeCode == kFolderPurpose ? IDS_QEN_CHOOSE_ANY_FOLDER : IDS_QEN_BROWSE_TITLE);
    BROWSEINFOA browse = {};
    browse.hwndOwner = m_hWnd;
    browse.lpszTitle = title;
    browse.ulFlags = BIF_RETURNONLYFSDIRS | BIF_NEWDIALOGSTYLE;
    browse.lpfn = BrowseCallback;
    browse.lParam = reinterpret_cast<LPARAM>(static_cast<LPCSTR>(m_folder));
    // The new dialog style needs OLE on this thread, which starts on first use.
    AfxOleInit();
    LPITEMIDLIST chosen = ::SHBrowseForFolderA(&browse);
    if (chosen == nullptr)
        return;
    char path[MAX_PATH] = {};
    if (::SHGetPathFromIDListA(chosen, path))
    {
        m_folder = path;
        UpdateData(FALSE);
    }
    ::CoTaskMemFree(chosen);
}
