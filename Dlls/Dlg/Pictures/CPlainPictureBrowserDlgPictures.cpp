// The older browser's picture operations: import, delete, delete the unused, export, rename, the group
// dialog, the copy of the project's picture files and the symbol editor. The picture manager does the
// picture work; the record and the view follow its answers.
#include "Pictures/CPlainPictureBrowserDlg.h"

#include <commctrl.h>

#include <memory>

#include "Contracts/DialogLibrary/ConfirmationAnswers.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ResourceLibrary/OlderPictureBrowserIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "MessageBox.h"
#include "Pictures/CPictureFileDialog.h"
#include "Pictures/PictureImportSteps.h"
#include "Records/Monitor/MonitorItemRecord.h"
#include "Records/Project/DriveFolderRecord.h"
#include "Records/Project/ProjectSettings.h"
#include "Records/ScreenObjects/PictureImportEntry.h"
#include "Records/Values/CPictureLibraryList.h"
#include "SlotTable.h"

namespace
{
using namespace PictureImportSteps;

// Several files may be picked at once, which is why OnImport loops over the path names and
// OnExport offers a list of names.
constexpr DWORD kFileDialogFlags = OFN_HIDEREADONLY | OFN_ALLOWMULTISELECT | OFN_FILEMUSTEXIST;
constexpr int32_t kPictureFlagKey = 32;

// A folder that exists afterwards; 0 when made or there already, else the system's error.
DWORD MakeFolder(const CString& folder)
{
    // CreateDirectoryA makes only the last folder of a path, so the parent must exist;
    // OnCopyPictureFiles goes from the outer folder to the inner one.
    if (::CreateDirectoryA(folder, nullptr))
        return 0;
    // Read at once, as another system call could replace the error value.
    const DWORD error = ::GetLastError();
    return error == ERROR_ALREADY_EXISTS ? 0 : error;
}

// The folder part the choice gives must stay one folder below its drive's: no step up, no second root.
bool IsPlainFolder(const CString& folder)
{
    // "\Backup" passes; "\..\Backup", "D:\Backup" and "a/b" do not. An empty text passes as well
    // and means the drive itself.
    return folder.Find("..") < 0 && folder.Find('/') < 0 && folder.Find(':') < 0;
}

uint64_t FileSize(const CString& path)
{
    WIN32_FILE_ATTRIBUTE_DATA data = {};
    // A file that cannot be read counts as 0 bytes, so it does not add to the space needed;
    // copying it then reports the failure.
    if (!::GetFileAttributesExA(path, GetFileExInfoStandard, &data))
        return 0;
    // The size comes in two halves of 32 bits. The high one is widened before the shift: high 1
    // and low 0 give 4294967296.
    return (static_cast<uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
}
} // namespace

// Collects the chosen files into one request, has the picture manager import them together, and
// then merges its entries into the record and the view. AddFileToRequest decides about each file.
void CPlainPictureBrowserDlg::OnImport()
{
    CString buffer = "*.bmp";
    CPictureFileDialog dialog(TRUE, 1, static_cast<LPCSTR>(m_record->m_SecondText), "BMP", buffer, kFileDialogFlags,
                              UiText(TXT_UI_OLDER_PICBROWSER_IMPORT_FILTER), this);
    if (dialog.DoModal() != IDOK)
        return;
    // Kept as soon as the dialog is confirmed, so the next import starts there even if no file is
    // taken.
    m_record->m_SecondText = dialog.GetChosenPath();
    OwnedImportRequest transfer;
    for (const CString& path : dialog.GetPathNames())
    {
        if (FileKindOf(ExtensionOf(path)) == 0)
        {
            ShowError(TXT_MSG_PICBROWSER_UNKNOWN_EXTENSION);
            // One unknown file does not stop the others.
            continue;
        }
        // The result is not needed here: a refused file adds no entry, and the count below shows
        // whether any is left.
        AddFileToRequest(transfer.request, path);
    }
    if (transfer.request.m_Entries.GetCount() == 0)
        return;
    SendToSlot(SLOT_HUB, WM_HUB_BEGIN_WAIT_CURSOR, 0, 0);
    // An answer of 0 leaves the view as it is. The request is a local object, so its entries have
    // to be merged before this method returns.
    if (SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_IMPORT, PIC_IMPORT_FILES, reinterpret_cast<LPARAM>(&transfer.request)) != 0)
        FileImported(transfer.request);
    // Sent after success and failure alike, to match the begin message above.
    SendToSlot(SLOT_HUB, WM_HUB_END_WAIT_CURSOR, 0, 0);
}

// A deleted picture of the name comes back, a present one is replaced after the question, a new
// name becomes a new picture; false when the file goes no further.
bool CPlainPictureBrowserDlg::AddFileToRequest(PictureImportRequest& request, const CString& path)
{
    // The picture's name comes from the file, and the names that start with "_%" are refused
    // before anything else is looked at.
    const CString name = NameOf(path);
    if (name.Left(2) == "_%")
    {
        ShowError(TXT_MSG_PICTURE_NAME_RESERVED_START);
        return false;
    }
    const int32_t kind = FileKindOf(ExtensionOf(path));
    // Held by a unique_ptr so that the return after a refused question frees it.
    auto entry = std::make_unique<PictureImportEntry>();
    // The name is looked up across all groups, so a picture that belongs to another group is
    // replaced there and not added to the shown one.
    if (CPictureEntry* picture = Named(name))
    {
        if (picture->m_Flags & PICTURE_DELETED)
        {
            // Deleting only sets a flag, so the entry is still there and can be taken up again.
            picture->m_Flags = (picture->m_Flags & ~PICTURE_DELETED) | PICTURE_NEW | PICTURE_REPLACED;
            // DeletePictures cleared both option bits; a picture that comes back gets them from
            // the check boxes as they are now.
            picture->m_Flags |= (m_optionA != 0 ? PICTURE_OPTION_A : 0) | (m_optionB != 0 ? PICTURE_OPTION_B : 0);
        }
        else
        {
            CString question;
            question.Format(MessageText(TXT_MSG_OLDER_PICBROWSER_REPLACE), static_cast<LPCSTR>(name));
            // Asked before the picture is changed, so a refusal leaves its path, kind and flags
            // alone.
            if (AfxShowMessageBox(m_hWnd, question, nullptr, MB_OKCANCEL | MB_ICONQUESTION, 0) != IDOK)
                return false;
            picture->m_Flags |= PICTURE_REPLACED;
        }
        // The new path and kind go into the picture first, because the entry is then filled from
        // it.
        picture->m_SecondText = path;
        picture->m_FileType = kind;
        CopyPictureToEntry(*picture, *entry);
    }
    else
    {
        entry->m_PictureName = name;
        entry->m_FileKind = kind;
        entry->m_Flags = static_cast<int32_t>(PICTURE_NEW);
        entry->m_FileName = path;
        // A new picture joins the group now shown. Without one the entry's folder keeps its
        // initial value.
        if (const CPictureLibrary* group = ShownGroup())
            entry->m_Folder = group->m_LibraryName;
    }
    // Two chosen files can give the same name. The later one wins: its entry replaces the earlier,
    // which is deleted here because the map would only overwrite the pointer and lose it.
    void* previous = nullptr;
    if (request.m_Entries.Lookup(name, previous))
        delete static_cast<PictureImportEntry*>(previous);
    // From here on the request's map holds the entry, and the unique_ptr no longer frees it.
    request.m_Entries.SetAt(name, entry.release());
    return true;
}

// The manager's entries into the record and the view: a new name starts unmarked, a picture not in
// NMF keeps its unmarked bit, each thumbnail is made again with the group.
void CPlainPictureBrowserDlg::FileImported(PictureImportRequest& request)
{
    for (PictureImportEntry* item : EntriesOf(request))
    {
        // Must be asked before the merge below, after which a new name could no longer be told
        // from a known one.
        if (Named(item->m_PictureName) == nullptr)
            item->m_Flags &= ~static_cast<int32_t>(PICTURE_MARKED);
        if (item->m_FileKind != KIND_NMF)
            item->m_Flags |= static_cast<int32_t>(PICTURE_UNMARKED);
        MergeIntoRecord(*m_record, *item);
    }
    // Reads the group again from the merged record, so names, numbers and thumbnails match once
    // more.
    LoadGroup();
}

void CPlainPictureBrowserDlg::OnDeleteSelected()
{
    // The loop runs over the names copied into the record, so it does not depend on the list while
    // the questions are shown.
    TakeSelection();
    const bool several = m_record->m_Numbers.GetSize() > 1;
    bool yesToAll = false;
    std::vector<CPictureEntry*> chosen;
    for (INT_PTR i = 0; i < m_record->m_SecondTexts.GetSize(); ++i)
    {
        CPictureEntry* picture = Named(m_record->m_SecondTexts[i]);
        if (picture == nullptr)
            continue;
        picture->m_Flags &= ~PICTURE_MARKED;
        if (!yesToAll)
        {
            MonitorItemRecord question;
            question.m_Texts[CONFIRM_TEXT_MESSAGE].Format(MessageText(TXT_MSG_OLDER_PICBROWSER_DELETE_QUESTION),
                                                          static_cast<LPCSTR>(picture->m_PictureName));
            question.m_Texts[CONFIRM_TEXT_TITLE] = UiText(TXT_UI_PICBROWSER_DELETE_TITLE);
            // With a single picture the answer "yes to all" makes no sense and its button is
            // disabled.
            question.m_DisableFlags[CONFIRM_DISABLE_YES_TO_ALL] = several ? 0 : CONFIRM_DISABLED;
            const LRESULT answer = SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, DLG_CONFIRMATION,
                                              reinterpret_cast<LPARAM>(&question));
            // Cancel ends the questions but not the deletion: with the answers Yes, No, Cancel for
            // three pictures, the first is still deleted.
            if (answer == IDCANCEL)
                break;
            if (answer == IDNO)
                continue;
            // Once set, the remaining pictures are added without a question.
            yesToAll = answer == CONFIRM_YES_TO_ALL;
        }
        chosen.push_back(picture);
    }
    // Also called with an empty list, which only reloads the view.
    DeletePictures(chosen);
}

void CPlainPictureBrowserDlg::OnDeleteUnused()
{
    if (AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_PICBROWSER_DELETE_UNUSED), nullptr, MB_YESNO | MB_ICONQUESTION, 0) != IDYES)
        return;
    std::vector<CPictureEntry*> unused;
    // Takes unused pictures from every group. Those without a name or a source path are left out,
    // as are those already deleted. They are collected first and deleted in one request.
    ForEachListedPicture([&unused](CPictureEntry& picture) {
        if (!picture.m_PictureName.IsEmpty() && !picture.m_SecondText.IsEmpty() && picture.m_References.GetSize() == 0 &&
            (picture.m_Flags & PICTURE_DELETED) == 0)
            unused.push_back(&picture);
    });
    DeletePictures(unused);
}

// A used picture stays with its message; the others go from the manager, the view and their files.
void CPlainPictureBrowserDlg::DeletePictures(const std::vector<CPictureEntry*>& pictures)
{
    CDWordArray numbers;
    CStringArray names, files;
    for (CPictureEntry* picture : pictures)
    {
        // The references are tested again for each picture, because the selected ones come here
        // without such a test.
        if (picture->m_References.GetSize() != 0)
        {
            AfxShowMessageBox(m_hWnd, picture->m_PictureName + MessageText(TXT_MSG_OLDER_PICBROWSER_IN_USE), nullptr,
                              MB_OK | MB_ICONSTOP, 0);
            continue;
        }
        // The picture stays in its group and in the name map, only flagged. LoadGroup hides it,
        // and AddFileToRequest can bring it back.
        picture->m_Flags = (picture->m_Flags | PICTURE_DELETED) & ~(PICTURE_OPTION_A | PICTURE_OPTION_B);
        numbers.Add(static_cast<DWORD>(picture->m_NumberA));
        names.Add(picture->m_PictureName);
        // The three arrays grow together; the file names are worked out before the manager is
        // asked.
        files.Add(StoredFileName(*picture));
    }
    // The manager gets all numbers in one message. Files are deleted only when there was something
    // to delete and it answered with other than 0.
    if (numbers.GetSize() != 0 &&
        SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_DELETE_PICTURES, 0, reinterpret_cast<LPARAM>(&numbers)) != 0)
        for (INT_PTR i = 0; i < files.GetSize(); ++i)
            // A picture of no source folder names no file of its own (the name alone is the drive's root).
            if (files[i][0] != '\\')
                ::DeleteFileA(files[i]);
    // The flagged pictures drop out here, and the rows and thumbnails are numbered anew.
    LoadGroup();
    ::EnableWindow(::GetDlgItem(m_hWnd, IDC_OPICBROWSER_COPY), m_list.GetItemCount() > 0);
}

void CPlainPictureBrowserDlg::OnExport()
{
    CString names;
    for (int row : SelectedRows())
    {
        m_record->m_FirstTexts.Add(m_shownNames[row]);
        // The comma goes before every name but the first: A, B and C give "A,B,C".
        names += (names.IsEmpty() ? "" : ",") + m_shownNames[row];
    }
    CPictureFileDialog dialog(FALSE, 0, static_cast<LPCSTR>(m_record->m_Text), "BMP", names, kFileDialogFlags,
                              UiText(TXT_UI_PICBROWSER_EXPORT_FILTER), this);
    if (dialog.DoModal() != IDOK)
        return;
    const CString path = dialog.GetChosenPath();
    // "D:\Out\Valve.bmp" becomes "D:\Out". A path without a backslash is kept whole.
    const int slash = path.ReverseFind('\\');
    m_record->m_Text = slash >= 0 ? path.Left(slash) : path;
    // The manager receives the record itself, so the names and the folder must be in it before
    // this call.
    SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_EXPORT_PICTURES, 0, reinterpret_cast<LPARAM>(m_record));
}

// The list takes the new label only when the manager renamed the picture.
BOOL CPlainPictureBrowserDlg::OnEndLabelEdit(const NMLVDISPINFOA* info)
{
    // The list sends a null text when the user cancels the edit.
    if (info->item.pszText == nullptr || info->item.iItem < 0 || info->item.iItem >= m_shownNames.GetSize())
        return FALSE;
    const int row = info->item.iItem;
    const CString name = info->item.pszText;
    const CString before = m_shownNames[row];
    // An empty or unchanged name ends the edit without a message.
    if (name.IsEmpty() || name == before)
        return FALSE;
    // 0 means no objection so far; otherwise it holds the number of the message to show.
    int refusal = name.Left(2) == "_%" ? TXT_MSG_PICTURE_NAME_RESERVED_START : 0;
    // Starts as 0, so the name counts as invalid unless the check writes something else.
    int32_t valid = 0;
    if (refusal == 0)
    {
        SendToSlot(SLOT_HUB, WM_HUB_VALIDATE_FILE_PATH, reinterpret_cast<WPARAM>(&name), reinterpret_cast<LPARAM>(&valid));
        // The name becomes the picture's file name: no folder part and no way out of its folder.
        if (valid == 0 || name.FindOneOf("\\/:") >= 0 || name.Find("..") >= 0)
            refusal = TXT_MSG_PICBROWSER_NAME_INVALID;
    }
    if (refusal != 0)
    {
        ShowError(refusal);
        // The list can open a label for editing only when it has the focus, which the message box
        // took away. The user then goes on with the same row, starting from the old name.
        m_list.SetFocus();
        m_list.SendMessage(LVM_EDITLABELA, static_cast<WPARAM>(row), 0);
        return FALSE;
    }
    CPictureEntry* picture = Named(before);
    // The manager gets the address of a copy, so the name used for the updates below stays as
    // typed.
    CString newName = name;
    if (picture == nullptr ||
        SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_RENAME_PICTURE, static_cast<WPARAM>(picture->m_NumberA),
                   reinterpret_cast<LPARAM>(&newName)) == 0)
        return FALSE;
    // Picture, map key and row name change together. If one kept the old name, ShownPicture would
    // no longer find the picture of this row.
    picture->m_PictureName = name;
    m_record->m_Names.RemoveKey(before);
    m_record->m_Names.SetAt(name, picture);
    m_shownNames[row] = name;
    // Both delete buttons stay disabled from now on, as UpdateControlStates tests this and nothing
    // in the dialog sets it back.
    m_RenameDone = 1;
    return TRUE;
}

// The group dialog edits a copy of the groups: those it deleted leave the record with their pictures'
// names, those it made join it empty.
void CPlainPictureBrowserDlg::OnEditGroups()
{
    CPictureLibraryList copy;
    // Only the names are copied, in record order, so index i means the same group in the copy and
    // in the record.
    for (INT_PTR i = 0; i < m_record->m_Libraries.GetSize(); ++i)
    {
        auto* group = new CPictureLibrary();
        group->m_LibraryName = LibraryAt(i)->m_LibraryName;
        copy.m_Libraries.Add(TakeOwnership(group));
    }
    // Entries below this index are the record's own groups; those from it on were added in the
    // dialog.
    const INT_PTR before = copy.m_Libraries.GetSize();
    // On any other answer the copy is dropped and the record stays untouched.
    if (SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, DLG_PICTURE_LIBRARY_NAMES, reinterpret_cast<LPARAM>(&copy)) != IDOK)
        return;
    CString shown;
    GetDlgItemText(IDC_OPICBROWSER_GROUPS, shown);
    // Runs backwards because taking a group out moves the later ones down. With groups 0 and 2 to
    // go, removing 2 first leaves 0 in its place, and the indexes of copy and record still agree.
    for (INT_PTR i = before - 1; i >= 0; --i)
    {
        if ((copy.GetLibrary(static_cast<int>(i))->m_LibraryFlags & CPictureLibrary::kDeleted) == 0)
            continue;
        CPictureLibrary* group = LibraryAt(i);
        // The names must leave the map before the group is destroyed, or the map would keep
        // pointers to pictures that no longer exist.
        for (INT_PTR p = 0; p < group->m_Pictures.GetSize(); ++p)
            m_record->m_Names.RemoveKey(static_cast<CPictureEntry*>(group->m_Pictures.GetAt(p))->m_PictureName);
        m_record->m_Libraries.TakeAt(static_cast<int>(i)).reset();
    }
    for (INT_PTR i = before; i < copy.m_Libraries.GetSize(); ++i)
    {
        CPictureLibrary* made = copy.GetLibrary(static_cast<int>(i));
        // A group both added and deleted in the dialog never reaches the record.
        if (made->m_LibraryFlags & CPictureLibrary::kDeleted)
            continue;
        // A new object is made because the copy still owns its own and frees it at the end.
        auto* group = new CPictureLibrary();
        group->m_LibraryName = made->m_LibraryName;
        m_record->m_Libraries.Add(TakeOwnership(group));
    }
    const HWND combo = ::GetDlgItem(m_hWnd, IDC_OPICBROWSER_GROUPS);
    ::SendMessageA(combo, CB_RESETCONTENT, 0, 0);
    for (INT_PTR i = 0; i < m_record->m_Libraries.GetSize(); ++i)
        ::SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(static_cast<LPCSTR>(LibraryAt(i)->m_LibraryName)));
    if (m_record->m_Libraries.GetSize() == 0)
    {
        ::SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(static_cast<LPCSTR>(UiText(TXT_UI_OLDER_PICBROWSER_NO_GROUP))));
        ::SendMessageA(combo, CB_SETCURSEL, 0, 0);
        m_list.EnableWindow(FALSE);
        // Import and symbol editor need a group to put pictures in, so both flags go off with the
        // last one.
        m_groupsForImport = m_groupsForEditor = 0;
        EnableSymbolEditor();
        return;
    }
    const LRESULT again = ::SendMessageA(combo, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(static_cast<LPCSTR>(shown)));
    ::SendMessageA(combo, CB_SETCURSEL, again == CB_ERR ? 0 : static_cast<WPARAM>(again), 0);
    // This also covers the first group ever made: the combo box showed the placeholder before,
    // which is not found, so the flags come back on.
    if (again == CB_ERR)
        m_groupsForImport = m_groupsForEditor = 1;
    m_list.EnableWindow(TRUE);
    EnableSymbolEditor();
}

// The project's two picture files, written first by the picture manager, into "<folder>\PICTURE" as
// "PROJECT.<extension>" when the target drive has room for both.
void CPlainPictureBrowserDlg::OnCopyPictureFiles()
{
    DriveFolderRecord target;
    if (SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, DLG_DRIVE_FOLDER, reinterpret_cast<LPARAM>(&target)) != 1)
        return;
    // Tested before any folder is made, so a refused text leaves nothing on the drive.
    if (!IsPlainFolder(target.m_FolderText))
    {
        ShowError(TXT_MSG_PICBROWSER_CARD_FOLDER_FAILED, target.m_FolderText);
        return;
    }
    const CString folder = target.m_DriveText + target.m_FolderText;
    const CString pictureFolder = folder + "\\PICTURE";
    // The outer folder comes first, as each step makes one level only.
    for (const CString& made : {folder, pictureFolder})
    {
        const DWORD error = MakeFolder(made);
        if (error != 0)
        {
            // A drive without a medium gets its own message; every other error names the folder
            // that failed.
            ShowError(error == ERROR_NOT_READY ? TXT_MSG_PICBROWSER_CARD_NOT_READY : TXT_MSG_PICBROWSER_CARD_FOLDER_FAILED, made);
            return;
        }
    }
    CString extensions[2];
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_CARD_CONTAINER_EXTENSION, 0, reinterpret_cast<LPARAM>(&extensions[0]));
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_PACKED_CARD_CONTAINER_EXTENSION, 0, reinterpret_cast<LPARAM>(&extensions[1]));
    ProjectSettings settings;
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_SETTINGS, 0, reinterpret_cast<LPARAM>(&settings));
    int32_t on = 1;
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_SET_FLAG_32, kPictureFlagKey, reinterpret_cast<LPARAM>(&on));
    // Has to come before the sizes are read and the files copied, or both would use the state of
    // the last save.
    SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_SAVE_PICTURES, 0, 0);
    CString sources[2], targets[2];
    uint64_t needed = 0;
    for (int i = 0; i < 2; ++i)
    {
        // No separator is put between folder and name, so m_ProjectFolder must already end with a
        // backslash.
        sources[i] = settings.m_ProjectFolder + settings.m_ProjectName + "." + extensions[i];
        targets[i] = pictureFolder + "\\PROJECT." + extensions[i];
        needed += FileSize(sources[i]);
    }
    ULARGE_INTEGER free = {};
    // The first value returned is the space open to this user, which a quota can make smaller than
    // the free space of the drive. It must be greater than the need: 5000 bytes free for 5000
    // needed is refused. A failed query is treated the same way.
    if (!::GetDiskFreeSpaceExA(folder, &free, nullptr, nullptr) || free.QuadPart <= needed)
    {
        ShowError(TXT_MSG_NOT_ENOUGH_DISK_SPACE);
        return;
    }
    for (int i = 0; i < 2; ++i)
        if (!::CopyFileA(sources[i], targets[i], FALSE))
        {
            ShowError(TXT_MSG_PICBROWSER_CARD_COPY_FAILED, targets[i]);
            // Stops at the first failure; if that is the second file, the first copy stays in the
            // folder.
            return;
        }
}

void CPlainPictureBrowserDlg::OnSymbolEditor()
{
    if (m_editorThread != nullptr)
    {
        // A wait of 0 only asks whether the thread has ended and does not hold up the dialog.
        if (::WaitForSingleObject(m_editorThread, 0) != WAIT_OBJECT_0)
            return; // one editor at a time
        ::CloseHandle(m_editorThread);
        // The handle of an ended thread is closed and forgotten before a new one is started, so
        // the member never holds more than the current thread.
        m_editorThread = nullptr;
    }
    // If no thread can be made the member is null again, and the next click simply tries once
    // more.
    m_editorThread = ::CreateThread(nullptr, 0, SymbolEditorThread, this, 0, nullptr);
}

DWORD WINAPI CPlainPictureBrowserDlg::SymbolEditorThread(LPVOID self)
{
    // The pointer stays valid for the whole run, because the destructor waits for this thread.
    auto* browser = static_cast<CPlainPictureBrowserDlg*>(self);
    // The group is read once at the start; with none shown the editor gets an empty library name.
    const CPictureLibrary* group = browser->ShownGroup();
    const CString library = group != nullptr ? group->m_LibraryName : CString();
    // The two callbacks lead pictures from the editor through AddFileToRequest and FileImported,
    // the same way as files picked in OnImport, so names, questions and flags follow the same
    // rules.
    RunSymbolEditor(
        browser->m_hWnd, browser->m_SymbolEditorRunning, library,
        [browser](PictureImportRequest& request, const CString& file) { return browser->AddFileToRequest(request, file); },
        [browser](PictureImportRequest& request, LRESULT) { browser->FileImported(request); });
    return 1;
}
