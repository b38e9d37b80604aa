// The browser's library operations (new, rename, delete, the clean-up the picture manager follows),
// the memory-card marks and copy, and the symbol-editor worker.
#include "Pictures/CPictureBrowserDlg.h"

#include <cctype>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <memory>

#include "Contracts/DialogLibrary/ConfirmationAnswers.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ResourceLibrary/SevaPictureBrowserIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "Pictures/PictureImportSteps.h"
#include "Pictures/PictureLibraryNameRules.h"
#include "Records/Monitor/MonitorItemRecord.h"
#include "Records/Project/DriveFolderRecord.h"
#include "Records/ScreenObjects/PictureImportEntry.h"
#include "Records/ScreenObjects/PictureImportRequest.h"
#include "SlotTable.h"

namespace
{
// Names of up to 99 characters may go to the card; OnCopyToCard refuses one of 100.
constexpr int kCardNameLimit = 99;


// A folder that exists afterwards; 0 when made or there already, else the system's error.
DWORD MakeFolder(const CString& folder)
{
    // Only the last level of the path is made, so the parent must exist already. That is why
    // OnCopyToCard passes the target folder first and the PICTURE folder inside it second.
    if (::CreateDirectoryA(folder, nullptr))
        return 0;
    // Read at once, before another system call can replace the error code.
    DWORD error = ::GetLastError();
    return error == ERROR_ALREADY_EXISTS ? 0 : error;
}
} // namespace

// The count of lines seen so far and the numbers found in matching lines push the result up
// together. With the base "Library" and the lines "Pic_Lib", "Library1", "Library5", n goes 1, 2,
// 3; the 5 is not below 3, so n becomes 6 and 6 is returned.
int CPictureBrowserDlg::NextLibraryNumber(const CStringArray& lines, const CString& baseName, int nextNumber)
{
    // Used only when the lines leave n at 0 or 1, as with an empty list; a counter of 0 then gives
    // 1.
    int candidate = nextNumber == 0 ? 1 : nextNumber;
    int n = 0;
    for (INT_PTR i = 0; i < lines.GetSize(); ++i)
    {
        // Lines of other names count too, so the result is not below the number of lines once
        // there are two or more.
        ++n;
        const CString& line = lines[i];
        // Only the first seven characters are compared, without regard to case, and an eighth must
        // follow to hold a digit.
        if (line.GetLength() < 8 || line.Left(7).CompareNoCase(baseName.Left(7)) != 0)
            continue;
        CString digits = line.Mid(7, line.GetLength() > 8 ? 2 : 1);
        // The cast matters because isdigit is undefined for negative char values. A suffix that
        // does not start with a digit counts as 0 and leaves n alone.
        int value = std::isdigit(static_cast<unsigned char>(digits[0])) ? std::atoi(digits) : 0;
        if (value >= n)
            n = value + 1;
    }
    return n > 1 ? n : candidate;
}

void CPictureBrowserDlg::OnNewLibrary()
{
    UpdateData(TRUE);
    CString baseName = UiText(TXT_UI_PICBROWSER_NEW_LIBRARY_BASE);
    CStringArray lines;
    for (int line = 0; line < m_libraries.GetCount(); ++line)
    {
        CString text;
        m_libraries.GetText(line, text);
        lines.Add(text);
    }
    CString name;
    name.Format("%s%d", static_cast<LPCSTR>(baseName), NextLibraryNumber(lines, baseName, m_NextLibraryNumber));
    m_libraries.AddString(name);
    auto* library = new CPictureLibrary();
    library->m_LibraryName = name;
    library->m_LibraryFlags = LIBRARY_CHANGED;
    // The record owns the library from here on; the plain pointer is not used afterwards.
    m_record->m_Libraries.Add(TakeOwnership(library));
    // Sent while the new library still carries LIBRARY_CHANGED, because CleanUpLibraries takes
    // that flag away on the next line.
    SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_STORE_LIBRARY_LIST, PIC_LIBRARIES_OF_CHOICE_SET, reinterpret_cast<LPARAM>(m_record));
    CleanUpLibraries();
    ++m_NextLibraryNumber;
    // The list was empty before, so nothing was current: the first library is selected and shown
    // here, and import and symbol editor count as having a library again.
    if (m_libraries.GetCount() == 1)
    {
        m_librariesPresentForImport = m_librariesPresentForEditor = 1;
        m_libraries.SendMessage(LB_SETSEL, TRUE, 0);
        OnLibrarySelectionChange();
    }
}

// Only starts the edit. The rename is carried out later by CommitLibraryRename, reached through
// OnLibraryEditAccepted or CommitPendingRename, which rely on the name and line index kept here.
void CPictureBrowserDlg::OnRenameLibrary()
{
    // A new edit may show the message about a taken name once more.
    m_duplicateShown = false;
    int current = CurrentLibraryIndex();
    if (current < 0 || CurrentLibraryLine().IsEmpty())
        return;
    m_nameBeforeRename = CurrentLibraryLine();
    m_renamePending = 1;
    m_renameIndex = current;
    m_libraries.BeginEdit();
}

void CPictureBrowserDlg::OnLibraryEditAccepted(int lastEditIndex)
{
    // PutRenamedLineBack restores the line at this index, so it must be set before the commit.
    m_renameIndex = lastEditIndex;
    // A refused name returns 0 and leaves the rename pending; 1 means it is done or there was
    // nothing to do.
    m_renamePending = CommitLibraryRename() == 1 ? 0 : m_renamePending;
}

void CPictureBrowserDlg::CommitPendingRename()
{
    if (!m_renamePending)
        return;
    if (m_libraries.IsEditing())
    {
        m_libraries.SendMessage(WM_LIBRARY_EDIT_END, 1, 0); // commits through OnLibraryEditAccepted
        return;
    }
    if (CommitLibraryRename() == 1)
        m_renamePending = 0;
}

// Undoes the visible edit after a refused name. The line is replaced by deleting it and inserting
// the old name at the same index.
void CPictureBrowserDlg::PutRenamedLineBack()
{
    if (m_renameIndex < 0 || m_renameIndex >= m_libraries.GetCount())
        return;
    m_libraries.DeleteString(m_renameIndex);
    // LB_INSERTSTRING does not sort, unlike AddString, so the line keeps its place.
    m_libraries.SendMessage(LB_INSERTSTRING, m_renameIndex, reinterpret_cast<LPARAM>(static_cast<LPCSTR>(m_nameBeforeRename)));
    // Index -1 addresses all lines, so the selection is cleared before the one line is selected
    // again.
    m_libraries.SendMessage(LB_SETSEL, FALSE, -1);
    m_libraries.SendMessage(LB_SETSEL, TRUE, m_renameIndex);
    // CurrentLibraryIndex reads the caret and not the selection, so both have to be set.
    m_libraries.SendMessage(LB_SETCARETINDEX, m_renameIndex, FALSE);
}

// Returns 1 when the rename is finished or there is nothing to rename, and 0 when the name was
// refused and the old line put back. All checks come before the first change to the record.
int CPictureBrowserDlg::CommitLibraryRename()
{
    CString newName = m_libraries.GetEditText();
    if (newName.IsEmpty())
        return 1;
    if (!PictureLibraryNameRules::IsValidName(newName))
    {
        ShowStop(TXT_MSG_PICBROWSER_LIBRARY_NAME_CHARACTER);
        PutRenamedLineBack();
        // With the edit text empty, a further commit returns at the first test and does not refuse
        // the same name twice.
        m_libraries.SetEditText(CString());
        return 0;
    }
    CPictureLibrary* renamed = nullptr;
    // The library is found by its old name, as list lines and record indexes need not agree.
    // Deleted libraries are passed over, here and in the search for a taken name.
    for (INT_PTR l = 0; l < m_record->m_Libraries.GetSize(); ++l)
        if (LibraryAt(l)->m_LibraryName == m_nameBeforeRename && !(LibraryAt(l)->m_LibraryFlags & LIBRARY_DELETED))
            renamed = LibraryAt(l);
    for (INT_PTR l = 0; l < m_record->m_Libraries.GetSize(); ++l)
    {
        CPictureLibrary* library = LibraryAt(l);
        if ((library->m_LibraryFlags & LIBRARY_DELETED) || library->m_LibraryName != newName)
            continue;
        // The name was left as it was, which is no duplicate: the rename ends without telling the
        // picture manager.
        if (library == renamed)
        {
            m_libraries.SetEditText(CString());
            return 1;
        }
        // The commit can run more than once for one edit; the flag keeps the message to a single
        // showing.
        if (!m_duplicateShown)
            ShowStop(TXT_MSG_PICBROWSER_LIBRARY_NAME_TAKEN);
        m_duplicateShown = true;
        PutRenamedLineBack();
        m_libraries.SetEditText(CString());
        return 0;
    }
    if (renamed == nullptr)
        return 1;
    // A copy, because the field is overwritten below while the manager has to be given the old
    // name.
    CString oldName = renamed->m_LibraryName;
    SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_LIBRARY_RENAMING, 0, reinterpret_cast<LPARAM>(&oldName));
    renamed->m_LibraryName = newName;
    renamed->m_LibraryFlags |= LIBRARY_CHANGED;
    // Each picture carries its library's name itself, so every one is changed and announced
    // singly; otherwise pictures and library would disagree.
    for (INT_PTR p = 0; p < renamed->m_Pictures.GetSize(); ++p)
    {
        CPictureEntry* picture = PictureAt(*renamed, p);
        picture->m_LibraryName = newName;
        SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_PICTURE_LIBRARY_CHANGED, 0, reinterpret_cast<LPARAM>(picture));
    }
    SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_STORE_LIBRARY_LIST, PIC_LIBRARIES_OF_CHOICE_SET, reinterpret_cast<LPARAM>(m_record));
    CleanUpLibraries();
    m_libraries.SetEditText(CString());
    // A following rename looks for the library under this name.
    m_nameBeforeRename = newName;
    return 1;
}

void CPictureBrowserDlg::OnDeleteLibraries()
{
    CStringArray names;
    // The names are collected before anything is removed, since deleting lines would shift the
    // indexes. LB_GETSEL gives a positive value only for a selected line.
    for (int line = 0; line < m_libraries.GetCount(); ++line)
    {
        if (m_libraries.SendMessage(LB_GETSEL, line) <= 0)
            continue;
        CString text;
        m_libraries.GetText(line, text);
        names.Add(text);
    }
    bool yesToAll = false;
    CStringArray marked;
    for (INT_PTR i = 0; i < names.GetSize(); ++i)
    {
        if (!yesToAll)
        {
            CString question;
            question.Format(MessageText(TXT_MSG_PICBROWSER_DELETE_QUESTION), static_cast<LPCSTR>(names[i]));
            int answer = AskConfirmation(question, MessageText(TXT_MSG_PICBROWSER_DELETE_LIBRARY_TITLE), names.GetSize() == 1);
            // Cancel ends the questions, but libraries confirmed before it stay marked and are
            // still removed below.
            if (answer == IDCANCEL)
                break;
            if (answer == IDNO)
                continue;
            yesToAll = answer == CONFIRM_YES_TO_ALL;
        }
        for (INT_PTR l = 0; l < m_record->m_Libraries.GetSize(); ++l)
        {
            CPictureLibrary* library = LibraryAt(l);
            if (library->m_LibraryName != names[i])
                continue;
            // A library is only marked here; CleanUpLibraries takes it out of the record. One that
            // still holds undeleted pictures is refused by name, and the loop goes on with the
            // next.
            if (PictureLibraryNameRules::AllPicturesDeleted(*library))
            {
                library->m_LibraryFlags |= LIBRARY_DELETED;
                marked.Add(names[i]);
            }
            else
                ShowStop(TXT_MSG_PICBROWSER_LIBRARY_NOT_EMPTY, names[i]);
            break;
        }
    }
    if (marked.GetSize() > 0)
    {
        for (int line = m_libraries.GetCount() - 1; line >= 0; --line)
        {
            CString text;
            m_libraries.GetText(line, text);
            for (INT_PTR m = 0; m < marked.GetSize(); ++m)
                if (marked[m] == text)
                {
                    m_libraries.DeleteString(line);
                    break;
                }
        }
        m_libraries.SendMessage(LB_SETSEL, TRUE, 0);
        m_libraries.SendMessage(LB_SETCARETINDEX, 0, FALSE);
        m_libraries.SetEditText(CString());
    }
    CleanUpLibraries();
    OnLibrarySelectionChange();
}

void CPictureBrowserDlg::CleanUpLibraries()
{
    // Backwards, because TakeAt shortens the list and would make a forward loop skip the next
    // library.
    for (INT_PTR l = m_record->m_Libraries.GetSize() - 1; l >= 0; --l)
    {
        CPictureLibrary* library = LibraryAt(l);
        if (library->m_LibraryFlags & LIBRARY_DELETED)
        {
            // The manager is told while the library is still in the record with its deleted flag;
            // after TakeAt it could no longer find it there.
            SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_STORE_LIBRARY_LIST, PIC_LIBRARIES_OF_CHOICE_SET, reinterpret_cast<LPARAM>(m_record));
            // Ownership moves to this local, which frees the library at the end of the block.
            // Until then the plain pointer stays valid for removing the picture names from the
            // record's name map.
            const std::unique_ptr<CPictureLibrary> removed = m_record->m_Libraries.TakeAt(l);
            for (INT_PTR p = 0; p < library->m_Pictures.GetSize(); ++p)
                m_record->m_Names.RemoveKey(PictureAt(*library, p)->m_PictureName);
            continue;
        }
        library->m_LibraryFlags &= ~LIBRARY_CHANGED;
    }
}

// Lines are matched to libraries by name, and pictures flagged as deleted are passed on too. The
// action must not add or remove lines, libraries or pictures, as the loops run over the live
// lists.
void CPictureBrowserDlg::ForEachListedPicture(const std::function<void(CPictureEntry&)>& action)
{
    for (int line = 0; line < m_libraries.GetCount(); ++line)
    {
        CString name;
        m_libraries.GetText(line, name);
        for (INT_PTR l = 0; !name.IsEmpty() && l < m_record->m_Libraries.GetSize(); ++l)
        {
            CPictureLibrary* library = LibraryAt(l);
            if (library->m_LibraryName != name)
                continue;
            for (INT_PTR p = 0; p < library->m_Pictures.GetSize(); ++p)
                action(*PictureAt(*library, p));
        }
    }
}

void CPictureBrowserDlg::OnMarkAllForCard()
{
    ForEachListedPicture([this](CPictureEntry& picture) {
        picture.m_Flags |= PICTURE_ON_CARD;
        picture.m_Flags &= ~PICTURE_COMPRESSED;
        int32_t valid = 0;
        SendToSlot(SLOT_HUB, WM_HUB_VALIDATE_NAME, reinterpret_cast<WPARAM>(&picture.m_PictureName),
                   reinterpret_cast<LPARAM>(&valid));
        // The name test comes first, so an NMF picture with an unusable name gets the message
        // about the name.
        int refusal = valid == 0 ? TXT_MSG_PICBROWSER_NAME_NOT_FOR_CARD
                                 : (picture.m_FileType == FILE_TYPE_NMF ? TXT_MSG_PICBROWSER_NMF_NOT_FOR_CARD : 0);
        if (refusal != 0)
        {
            picture.m_Flags &= ~PICTURE_ON_CARD;
            ShowStop(refusal);
        }
    });
    SetCheckBoxesFromPictures();
}

void CPictureBrowserDlg::OnClearCardMarks()
{
    ForEachListedPicture([](CPictureEntry& picture) {
        picture.m_Flags &= ~PICTURE_ON_CARD;
        picture.m_Flags |= PICTURE_COMPRESSED;
    });
    // State image 1 is the empty box. Only the current library has rows; the flags of the others
    // were cleared above.
    for (int row = 0; row < m_pictures.GetItemCount(); ++row)
        m_pictures.SetItemState(row, INDEXTOSTATEIMAGEMASK(1), LVIS_STATEIMAGEMASK);
}

// Every step is checked: the folders, each name and each copy; the first failure is told and ends it.
void CPictureBrowserDlg::OnCopyToCard()
{
    DriveFolderRecord target;
    // Any result but 1 leaves the card untouched.
    if (SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, DLG_DRIVE_FOLDER, reinterpret_cast<LPARAM>(&target)) != 1)
        return;
    CString folder = target.m_DriveText + target.m_FolderText;
    CString pictureFolder = folder + "\\PICTURE";
    for (const CString& made : {folder, pictureFolder})
    {
        DWORD error = MakeFolder(made);
        if (error == ERROR_NOT_READY)
        {
            ShowStop(TXT_MSG_PICBROWSER_CARD_NOT_READY);
            return;
        }
        if (error != 0)
        {
            ShowStop(TXT_MSG_PICBROWSER_CARD_FOLDER_FAILED, made);
            return;
        }
    }
    // Works on the checked rows of the current library only; marks in other libraries are not
    // copied. Files copied before a failure stay on the card.
    for (int row = 0; row < m_pictures.GetItemCount(); ++row)
    {
        const CPictureEntry* picture = IsChecked(row) ? ShownPicture(row) : nullptr;
        if (picture == nullptr)
            continue;
        CString source = PictureFileName(*picture, true);
        int32_t valid = 0;
        SendToSlot(SLOT_HUB, WM_HUB_VALIDATE_NAME, reinterpret_cast<WPARAM>(&picture->m_PictureName),
                   reinterpret_cast<LPARAM>(&valid));
        int refusal = 0;
        if (valid == 0)
            refusal = TXT_MSG_PICBROWSER_NAME_NOT_FOR_CARD;
        else if (picture->m_PictureName.GetLength() > kCardNameLimit)
            refusal = TXT_MSG_NAME_TOO_LONG;
        else if (picture->m_FileType == FILE_TYPE_NMF)
            refusal = TXT_MSG_PICBROWSER_CARD_NMF;
        if (refusal != 0)
        {
            ShowStop(refusal);
            return;
        }
        // The backslash stays part of the taken text, so none is added: "C:\Proj\Pump.bmp" becomes
        // the PICTURE folder followed by "\Pump.bmp".
        int slash = source.ReverseFind('\\');
        CString copy = pictureFolder + source.Mid(slash);
        // FALSE lets the copy overwrite a file of the same name.
        if (!::CopyFileA(source, copy, FALSE))
        {
            ShowStop(::GetLastError() == ERROR_NOT_READY ? TXT_MSG_PICBROWSER_CARD_NOT_READY : TXT_MSG_PICBROWSER_CARD_COPY_FAILED,
                     picture->m_PictureName);
            return;
        }
    }
}

void CPictureBrowserDlg::OnSymbolEditor()
{
    if (m_symbolEditorThread != nullptr)
    {
        // A wait of zero only asks whether the thread has ended. A finished thread's handle is
        // kept until the next start, and closed here.
        if (::WaitForSingleObject(m_symbolEditorThread, 0) != WAIT_OBJECT_0)
            return; // one editor at a time
        ::CloseHandle(m_symbolEditorThread);
        m_symbolEditorThread = nullptr;
    }
    // The thread gets the plain dialog pointer, so the dialog object must outlive it.
    m_symbolEditorThread = ::CreateThread(nullptr, 0, SymbolEditorThread, this, 0, nullptr);
}

DWORD WINAPI CPictureBrowserDlg::SymbolEditorThread(LPVOID self)
{
    static_cast<CPictureBrowserDlg*>(self)->RunSymbolEditor();
    return 1;
}

void CPictureBrowserDlg::RunSymbolEditor()
{
    // The window is disabled while the editor runs: the library it works for stays the one of its start.
    const CString library = CurrentLibraryLine();
    // The first callback holds the local library name by reference, so neither may be used after
    // this call returns.
    PictureImportSteps::RunSymbolEditor(
        m_hWnd, m_SymbolEditorRunning, library,
        [this, &library](PictureImportRequest& request, const CString& file) { return AddFileToRequest(request, file, &library); },
        [this](PictureImportRequest& request, LRESULT answer) { MergeImported(request, answer); });
    ShowSelectionInformation();
}

LRESULT CPictureBrowserDlg::OnSymbolEditorCopied(WPARAM, LPARAM)
{
    // Works on the same m_SymbolEditorRunning that RunSymbolEditor hands to the import steps,
    // which links this message to the running editor.
    PictureImportSteps::CloseRunningSymbolEditor(m_SymbolEditorRunning);
    return 1;
}
