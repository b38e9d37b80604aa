// The library screen dialog's file work: deleting through the project manager, importing a library
// file from anywhere, and exporting or copying a library screen with the pictures it uses.
#include "Screens/CLibraryDlg.h"

#include "CFileDialog.h"
#include "Pictures/CPictureFileDialog.h"
#include "CStringArray.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/Core/CoreScreenMessages.h"
#include "Contracts/Core/PartLibraryVisitor.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "MessageBox.h"
#include "MessageParam.h"
#include "Records/Editor/PartLibrary.h"
#include "Screens/ScreenListRows.h"
#include "SlotTable.h"
#include "Frame/SeriesRequests.h"

namespace
{
constexpr char kLibraryFilter[] = "Library Files(*.r2f)|*.r2f||";
constexpr char kLibraryExtension[] = "r2f";
constexpr int kLibraryKind = 2;
constexpr int kPartFolderEntry = 530;
constexpr WPARAM kLibraryFileFormat = 2;
constexpr WPARAM kPreviewBatch = 11;
constexpr UINT kQuestionBox = 289;
constexpr UINT kOverwriteBox = MB_OKCANCEL | MB_ICONERROR;

CString TitleOf(const CString& path)
{
    const int slash = path.ReverseFind('\\');
    const int dot = path.ReverseFind('.');
    return dot > slash ? path.Mid(slash + 1, dot - slash - 1) : path.Mid(slash + 1);
}

CString WithoutExtension(const CString& fileName)
{
    const int dot = fileName.ReverseFind('.');
    return dot >= 0 ? fileName.Left(dot) : fileName;
}

CString WithBackslash(const CString& folder)
{
    return folder.Right(1) == "\\" ? folder : folder + "\\";
}

// A picture name from a library screen names a file beside it, never one elsewhere.
bool IsPlainName(const CString& name)
{
    return !name.IsEmpty() && name.FindOneOf("\\/:") < 0 && name.Find("..") < 0;
}

// The main frame's part library: its folder and the subfolder of one kind.
class PartFolderVisitor : public PartLibraryVisitor
{
public:
    void Visit(PartLibrary* library) override
    {
        if (library == nullptr)
            return;
        for (int i = 0; i < library->GetCount(); ++i)
            if (const PartLibraryEntry* entry = library->GetEntry(i))
                if (entry->typeCode == kPartFolderEntry)
                {
                    m_folder = WithBackslash(library->folder) + entry->kindName + "\\";
                    return;
                }
    }
    CString m_folder;
};

// The library folder of the series' library screens, with a trailing backslash.
CString LibrarySourceFolder()
{
    CString folder;
    CString subfolder;
    SendToSlot(SLOT_HUB, WM_HUB_GET_LIBRARY_FOLDER, 0, Ptr(folder));
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_LIBRARY_SUBFOLDER, 0, Ptr(subfolder));
    return folder + "\\" + subfolder + "\\";
}

CString LibraryExtension()
{
    CString extension;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_LIBRARY_EXTENSION, 0, Ptr(extension));
    return extension;
}
} // namespace

void CLibraryDlg::OnDelete()
{
    if (m_request == nullptr)
        return;
    ScreenListRecord deletion;
    for (int row : SelectedRows())
        if (ScreenViewInfo* entry = RequestEntryNamed(m_list.GetItemText(row, 0)))
            deletion.Entries().Add(static_cast<DWORD>(reinterpret_cast<uintptr_t>(entry)));
    m_request->Selection().RemoveAll();
    if (SendToProjectManager(WM_PM_DELETE_LIBRARY_SCREENS, 0, Ptr(deletion)) != 0)
    {
        NotifyPartPane();
        for (int i = 0; i < deletion.Selection().GetSize(); ++i)
        {
            ScreenViewInfo* deleted = ScreenListRows::EntryAt(deletion.Selection(), i);
            if (deleted == nullptr || deleted->m_ScreenKind != kLibraryKind)
                continue;
            const CString name = WithoutExtension(deleted->m_FileName);
            for (int row = 0; row < m_list.GetItemCount(); ++row)
                if (m_list.GetItemText(row, 0).CompareNoCase(name) == 0)
                {
                    m_list.DeleteItem(row);
                    break;
                }
            for (int entry = 0; entry < m_request->Entries().GetSize(); ++entry)
                if (ScreenListRows::EntryAt(m_request->Entries(), entry) == deleted)
                {
                    m_request->Entries().RemoveAt(entry);
                    break;
                }
        }
    }
    // The entries stay the project manager's.
    deletion.Entries().RemoveAll();
    deletion.Selection().RemoveAll();
    EnableSelectionButtons();
}

void CLibraryDlg::OnImport()
{
    CFileDialog chooser(TRUE, kLibraryExtension, nullptr, OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY,
                        kLibraryFilter, this);
    if (chooser.DoModal() != IDOK)
        return;
    CString path = chooser.GetPathName();
    HANDLE file = ::CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
    {
        AfxShowMessageBox(m_hWnd, CString("Cannot open file : ") + path, nullptr, MB_OK, 0);
        return;
    }
    const DWORD length = ::GetFileSize(file, nullptr);
    ::CloseHandle(file);
    if (length == 0)
    {
        AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_LIBRARY_FILE_EMPTY), nullptr, MB_OK, 0);
        return;
    }
    const CString name = TitleOf(path);
    bool replacing = false;
    const CString* asked = &name;
    if (SendToProjectManager(WM_PM_LIBRARY_SCREEN_EXISTS, 0, reinterpret_cast<LPARAM>(&asked)) != 0)
    {
        if (ReferenceListHolds(name))
        {
            AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_LIBRARY_SCREEN_IN_PROJECT), nullptr, MB_OK | MB_ICONEXCLAMATION, 0);
            return;
        }
        if (AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_LIBRARY_SCREEN_EXISTS_OPEN), nullptr, kQuestionBox, 0) != IDOK)
            return;
        replacing = true;
    }
    if (SendToProjectManager(WM_PM_CHECK_FILE_FORMAT, kLibraryFileFormat, Ptr(path)) == 0)
        return;
    if (SendToProjectManager(WM_PM_IMPORT_SCREEN_FILE, reinterpret_cast<WPARAM>(&path), Ptr(*m_request)) == 1 &&
        !replacing)
        m_list.InsertItem(m_list.GetItemCount(), name);
}

bool CLibraryDlg::ReferenceListHolds(const CString& name) const
{
    for (const CDWordArray* entries : {&m_reference.m_Screens, &m_reference.m_ChosenScreens})
        for (int i = 0; i < entries->GetSize(); ++i)
        {
            const ScreenViewInfo* entry = ScreenListRows::EntryAt(*entries, i);
            if (entry != nullptr && entry->m_ScreenKind == kLibraryKind &&
                WithoutExtension(entry->m_FileName).CompareNoCase(name) == 0)
                return true;
        }
    return false;
}

// Copies a file, asking before replacing one; false when it was not copied.
bool CLibraryDlg::CopyAsking(const CString& source, const CString& target, const CString& fileName)
{
    if (::CopyFileA(source, target, TRUE))
        return true;
    const DWORD error = ::GetLastError();
    if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS)
        return false;
    CString question;
    question.Format(MessageText(TXT_MSG_PICTURE_FILE_EXISTS), static_cast<LPCSTR>(fileName));
    if (AfxShowMessageBox(m_hWnd, question, nullptr, kOverwriteBox, 0) != IDOK)
        return false;
    return ::CopyFileA(source, target, FALSE) != FALSE;
}

CString CLibraryDlg::DestinationFolder(Copy target, const CString& name)
{
    if (target == Copy::Export)
    {
        CPictureFileDialog chooser(FALSE, 0, static_cast<LPCSTR>(nullptr), kLibraryExtension, name,
                                   OFN_ALLOWMULTISELECT | OFN_FILEMUSTEXIST | OFN_HIDEREADONLY, kLibraryFilter, this);
        if (chooser.DoModal() != IDOK)
            return CString();
        const CString chosen = chooser.GetChosenPath();
        return chosen.Left(chosen.ReverseFind('\\') + 1);
    }
    PartFolderVisitor visitor;
    SendToSlot(SLOT_CORE, WM_CORE_PASS_TO_MAIN_FRAME, 0, reinterpret_cast<LPARAM>(static_cast<PartLibraryVisitor*>(&visitor)));
    return visitor.m_folder;
}

void CLibraryDlg::CopyScreen(Copy target)
{
    const std::vector<int> rows = SelectedRows();
    if (rows.empty())
        return;
    const CString name = m_list.GetItemText(rows.front(), 0);
    const CString destination = DestinationFolder(target, name);
    if (destination.IsEmpty())
        return;
    const CString source = LibrarySourceFolder();
    const CString fileName = name + "." + LibraryExtension();
    CopyAsking(source + fileName, destination + fileName, fileName);
    for (const CString& picture : PicturesOf(source + fileName, name))
        if (IsPlainName(picture))
            CopyAsking(source + picture + ".SBP", destination + picture + ".SBP", picture + ".SBP");
}

// The pictures a library screen uses, as the picture manager collects them while the core loads it.
std::vector<CString> CLibraryDlg::PicturesOf(const CString& path, const CString& name)
{
    ScreenFileRequest screen;
    screen.m_ScreenKind = kLibraryKind;
    int32_t size[2] = {0, 0};
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_SCREEN_SIZE, kLibraryKind, reinterpret_cast<LPARAM>(size));
    screen.m_Width = size[0];
    screen.m_Height = size[1];
    screen.m_FilePath = path;
    screen.m_Title = name;
    SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_BEGIN_COLLECTING_NAMES, 0, 0);
    SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_BEGIN_BATCH, kPreviewBatch, 0);
    SendToSlot(SLOT_CORE, WM_CORE_LOAD_SCREEN_OBJECTS, 0, Ptr(screen));
    SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_END_BATCH, kPreviewBatch, 0);
    SendToSlot(SLOT_CORE, WM_CORE_RELEASE_SCREEN_OBJECTS, 0, Ptr(screen));
    CStringArray names;
    SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_GET_COLLECTED_NAMES, 0, Ptr(names));
    std::vector<CString> pictures;
    for (int i = 0; i < names.GetSize(); ++i)
        pictures.push_back(names[i]);
    return pictures;
}
