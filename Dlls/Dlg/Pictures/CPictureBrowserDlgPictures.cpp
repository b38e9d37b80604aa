// The browser's picture operations: import, delete, delete the unused, rename and export. The picture
// manager does the file work; the record and the view follow its answers.
#include "Pictures/CPictureBrowserDlg.h"

#include <algorithm>
#include <memory>

#include "Pictures/CPictureFileDialog.h"
#include "Pictures/PictureImportSteps.h"
#include "Contracts/DialogLibrary/ConfirmationAnswers.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "MessageBox.h"
#include "Records/Monitor/MonitorItemRecord.h"
#include "Records/ScreenObjects/PictureImportEntry.h"
#include "Records/ScreenObjects/PictureImportRequest.h"
#include "SlotTable.h"

using PictureImportSteps::CopyEntryToPicture;
using PictureImportSteps::CopyPictureToEntry;
using PictureImportSteps::EntriesOf;
using PictureImportSteps::OwnedImportRequest;

int32_t CPictureBrowserDlg::FileTypeOf(const CString& extension)
{
    return PictureImportSteps::FileKindOf(extension);
}

// The path is the picture's m_SecondText, a backslash, the name and an extension chosen by file
// type: m_SecondText "C:\Lib", name "Logo" and type 4 give "C:\Lib\Logo.jpg". Type 12 and unlisted
// types depend on forCard, which turns both into ".bmp". An empty m_SecondText leaves a path that
// starts with the backslash, the case RemoveDeletedRows checks for before it deletes a file.
CString CPictureBrowserDlg::PictureFileName(const PictureEntryBase& picture, bool forCard)
{
    const char* extension = "";
    switch (picture.m_FileType)
    {
    case 1: extension = ".bmp"; break;
    case 4: extension = ".jpg"; break;
    case 5: extension = ".jpeg"; break;
    case 6: extension = ".ico"; break;
    case 12: extension = forCard ? ".bmp" : ".nmf"; break;
    default: extension = forCard ? ".bmp" : ""; break;
    }
    return picture.m_SecondText + "\\" + picture.m_PictureName + extension;
}

void CPictureBrowserDlg::OnImport()
{
    CPictureFileDialog dialog(TRUE, 1, m_record, "BMP", "", OFN_HIDEREADONLY | OFN_ALLOWMULTISELECT | OFN_FILEMUSTEXIST,
                              UiText(TXT_UI_PICBROWSER_IMPORT_FILTER));
    OwnedImportRequest transfer;
    if (dialog.DoModal() == IDOK)
    {
        m_record->m_SecondText = dialog.GetChosenPath();
        for (const CString& path : dialog.GetPathNames())
        {
            // AddFileToRequest builds the entry's flags from these two members, so they must be
            // taken from the record before it is called.
            m_ImportOptionA = m_record->m_NumberH;
            m_ImportOptionB = m_record->m_NumberI;
            // A file without a dot counts as type 0 and is refused like an unknown extension; the
            // remaining files of the selection are still handled.
            int dot = path.ReverseFind('.');
            if ((dot >= 0 ? FileTypeOf(path.Mid(dot + 1)) : 0) != 0)
                AddFileToRequest(transfer.request, path);
            else
                ShowStop(TXT_MSG_PICBROWSER_UNKNOWN_EXTENSION);
        }
    }
    SendToSlot(SLOT_HUB, WM_HUB_BEGIN_WAIT_CURSOR, 0, 0);
    transfer.request.m_TransparentFlag = m_ImportOptionB;
    transfer.request.m_ProjectDatabaseWord = static_cast<int32_t>(dialog.Colour(1));
    transfer.request.m_TransparentColour = dialog.Colour(2);
    // The manager works on the request itself, and its answer decides below how the entries are
    // merged, so the merge has to come after this call.
    LRESULT answer = SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_IMPORT, PIC_IMPORT_FILES, reinterpret_cast<LPARAM>(&transfer.request));
    MergeImported(transfer.request, answer);
    ShowSelectionInformation();
    SendToSlot(SLOT_HUB, WM_HUB_END_WAIT_CURSOR, 0, 0);
}

void CPictureBrowserDlg::MergeImported(PictureImportRequest& request, LRESULT answer)
{
    for (PictureImportEntry* item : EntriesOf(request))
    {
        // This compares the whole flag word: with answer 0 an entry is dropped only if deleted is
        // its sole flag. An entry that carries further bits goes on to be merged.
        if (answer == 0 && item->m_Flags == static_cast<int32_t>(PICTURE_DELETED))
            continue;
        void* known = nullptr;
        // The on-card mark survives only if the answer is not 0 and the record already knows the
        // name. It must be settled before MergeIntoRecord, which may make the name known.
        if (answer == 0 || !m_record->m_Names.Lookup(item->m_PictureName, known))
            item->m_Flags &= ~static_cast<int32_t>(PICTURE_ON_CARD);
        if (item->m_FileKind != FILE_TYPE_NMF)
            item->m_Flags |= static_cast<int32_t>(PICTURE_COMPRESSED);
        MergeIntoRecord(*item);
        MergeIntoView(*item);
    }
    RefreshPictureList();
}

// Turns one path into an entry of the request, keyed by the file name without folder and
// extension. It returns false, with the request unchanged, for a reserved name or when the user
// declines to replace a picture. A null library means the current library line.
bool CPictureBrowserDlg::AddFileToRequest(PictureImportRequest& request, const CString& path, const CString* library)
{
    CString target = library != nullptr ? *library : CurrentLibraryLine();
    int slash = path.ReverseFind('\\');
    int dot = path.ReverseFind('.');
    // For "C:\Pics\Logo.bmp" slash is 7 and dot is 12, so 4 characters from position 8 give
    // "Logo". A dot that belongs to a folder lies before the slash and does not cut the name.
    CString name = path.Mid(slash + 1, (dot > slash ? dot : path.GetLength()) - slash - 1);
    CString extension = dot >= 0 ? path.Mid(dot + 1) : CString();
    if (name.Left(2) == "_%")
    {
        ShowStop(TXT_MSG_PICTURE_NAME_RESERVED_START);
        return false;
    }
    uint32_t options = (m_ImportOptionA ? PICTURE_OPTION_A : 0) | (m_ImportOptionB ? PICTURE_OPTION_B : 0);
    // Held by a unique_ptr so that the return after a declined replacement frees the entry.
    auto entry = std::make_unique<PictureImportEntry>();
    void* found = nullptr;
    if (m_record->m_Names.Lookup(name, found) && found != nullptr)
    {
        auto* picture = static_cast<CPictureEntry*>(found);
        // A picture marked as deleted is taken back without a question and counts as new and
        // replaced; one still in use needs the user's yes.
        if (picture->m_Flags & PICTURE_DELETED)
        {
            picture->m_Flags &= ~PICTURE_DELETED;
            picture->m_Flags |= PICTURE_NEW | PICTURE_REPLACED | options;
        }
        else
        {
            CString question;
            question.Format(MessageText(TXT_MSG_PICBROWSER_REPLACE_PICTURE), static_cast<LPCSTR>(name));
            if (AfxShowMessageBox(m_hWnd, question, nullptr, MB_YESNO | MB_ICONSTOP, 0) != IDYES)
                return false;
            picture->m_Flags |= PICTURE_REPLACED | options;
            // Option A follows the present import, so a bit left from an earlier one is cleared
            // when the option is now off.
            if (!m_ImportOptionA)
                picture->m_Flags &= ~PICTURE_OPTION_A;
        }
        picture->m_SecondText = path;
        picture->m_FileType = FileTypeOf(extension);
        // With no target library the known picture stays in the library it already has.
        if (!target.IsEmpty())
            picture->m_LibraryName = target;
        CopyPictureToEntry(*picture, *entry);
    }
    else
    {
        entry->m_PictureName = name;
        entry->m_FileKind = FileTypeOf(extension);
        entry->m_Flags = static_cast<int32_t>(PICTURE_NEW | options);
        entry->m_FileName = path;
        entry->m_Folder = target;
    }
    // Two chosen files can share a name, such as Logo.bmp and Logo.jpg. The later one wins, and
    // the earlier entry is deleted first because SetAt would only overwrite the pointer and leak
    // it.
    void* previous = nullptr;
    if (request.m_Entries.Lookup(name, previous))
        delete static_cast<PictureImportEntry*>(previous);
    request.m_Entries.SetAt(name, entry.release());
    return true;
}

void CPictureBrowserDlg::MergeIntoRecord(PictureImportEntry& item)
{
    PictureImportSteps::MergeIntoRecord(*m_record, item);
}

void CPictureBrowserDlg::MergeIntoView(const PictureImportEntry& item)
{
    PictureEntryBase picture;
    CopyEntryToPicture(item, picture);
    // An entry without a known file type gets no row.
    if (picture.m_FileType == 0)
        return;
    for (INT_PTR row = 0; row < m_ShownNames.GetSize(); ++row)
        if (m_ShownNames[row] == item.m_PictureName)
            return; // the row's picture is rebuilt with the library's thumbnails
    // Only pictures of the library now selected belong in the list; an import into another one
    // leaves the view as it is.
    if (item.m_Folder != CurrentLibraryLine())
        return;
    // m_ShownNames and m_ShownNumbers are read by the same row index, so every addition goes to
    // both.
    m_ShownNames.Add(item.m_PictureName);
    m_ShownNumbers.Add(static_cast<DWORD>(item.m_PictureNumber));
}

void CPictureBrowserDlg::OnDeletePictures()
{
    if (CollectSelection() != 1)
        return;
    CPictureLibrary* library = CurrentLibrary();
    if (library == nullptr)
        return;
    // The manager gets the numbers, while RemoveDeletedRows needs names and files; entry n of each
    // list belongs to the same picture.
    CDWordArray deleteList;
    CStringArray names;
    CStringArray files;
    bool yesToAll = false;
    bool single = m_record->m_Numbers.GetSize() == 1;
    for (INT_PTR i = 0; i < m_record->m_Numbers.GetSize(); ++i)
    {
        CPictureEntry* picture = nullptr;
        // The selection holds numbers, so the picture is searched for in the current library, and
        // the loop ends at the first match. A number not found there is skipped.
        for (INT_PTR p = 0; p < library->m_Pictures.GetSize() && picture == nullptr; ++p)
            if (static_cast<DWORD>(PictureAt(*library, p)->m_NumberA) == m_record->m_Numbers[i])
                picture = PictureAt(*library, p);
        if (picture == nullptr)
            continue;
        if (!yesToAll)
        {
            CString question;
            question.Format(MessageText(TXT_MSG_PICBROWSER_DELETE_QUESTION), static_cast<LPCSTR>(picture->m_PictureName));
            int answer = AskConfirmation(question, UiText(TXT_UI_PICBROWSER_DELETE_TITLE), single);
            // Cancel ends the questions but not the deletion: if the first picture was confirmed
            // and the second cancelled, the first is still sent to the manager below.
            if (answer == IDCANCEL)
                break;
            if (answer == IDNO)
                continue;
            // Once set, this stays true for the rest of the loop, and the remaining pictures are
            // taken without a question.
            yesToAll = answer == CONFIRM_YES_TO_ALL;
        }
        CString file = PictureFileName(*picture, false);
        // A picture that still has references is kept even after a yes; the message names its file
        // without the folder.
        if (picture->m_References.GetSize() != 0)
        {
            int slash = file.ReverseFind('\\');
            ShowStop(TXT_MSG_IN_USE_AND_KEPT, file.Mid(slash + 1));
            continue;
        }
        deleteList.Add(static_cast<DWORD>(picture->m_NumberA));
        // AddFileToRequest looks for this mark and revives such a picture without asking.
        picture->m_Flags |= PICTURE_DELETED;
        picture->m_Flags &= ~(PICTURE_OPTION_A | PICTURE_OPTION_B | PICTURE_ON_CARD);
        names.Add(picture->m_PictureName);
        files.Add(file);
    }
    if (deleteList.GetSize() == 0)
        return;
    // Rows and files go only after the manager answers with something other than 0.
    if (SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_DELETE_PICTURES, 0, reinterpret_cast<LPARAM>(&deleteList)) != 0)
        RemoveDeletedRows(names, files);
}

// One question covers the whole run, unlike OnDeletePictures, which can ask for each picture.
void CPictureBrowserDlg::OnDeleteUnused()
{
    if (AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_PICBROWSER_DELETE_UNUSED), nullptr, MB_YESNO | MB_ICONQUESTION, 0) != IDYES)
        return;
    CDWordArray deleteList;
    CStringArray names;
    CStringArray files;
    ForEachListedPicture([&](CPictureEntry& picture) {
        // Nameless pictures, pictures with references and those already marked as deleted are
        // passed over, so a picture met twice is listed once.
        if (picture.m_PictureName.IsEmpty() || picture.m_References.GetSize() != 0 || (picture.m_Flags & PICTURE_DELETED))
            return;
        deleteList.Add(static_cast<DWORD>(picture.m_NumberA));
        picture.m_Flags |= PICTURE_DELETED;
        names.Add(picture.m_PictureName);
        files.Add(PictureFileName(picture, false));
    });
    if (deleteList.GetSize() != 0 &&
        SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_DELETE_PICTURES, 0, reinterpret_cast<LPARAM>(&deleteList)) != 0)
        RemoveDeletedRows(names, files);
}

// Both arrays must have the same length and order, since files[n] is the file of names[n].
void CPictureBrowserDlg::RemoveDeletedRows(const CStringArray& names, const CStringArray& files)
{
    for (INT_PTR n = 0; n < names.GetSize(); ++n)
    {
        // Runs from the last row up, because removing a row moves those below it: after row 5
        // goes, rows 4 to 0 keep their places.
        for (INT_PTR row = m_ShownNames.GetSize() - 1; row >= 0; --row)
        {
            if (m_ShownNames[row] != names[n])
                continue;
            // The two arrays and the list control lose the same row together; otherwise a row
            // would show one picture and act on another.
            m_ShownNames.RemoveAt(row);
            m_ShownNumbers.RemoveAt(row);
            m_pictures.DeleteRow(static_cast<int>(row));
        }
        // A picture without a folder names no file of its own (the name alone would be the drive's root).
        if (!files[n].IsEmpty() && files[n][0] != '\\')
            ::DeleteFileA(files[n]);
    }
    RefreshPictureList();
}

// 0 when the name may be given, else the message that refuses it.
int CPictureBrowserDlg::CheckPictureName(const CString& name) const
{
    if (name.Left(2) == "_%")
        return TXT_MSG_PICTURE_NAME_RESERVED_START;
    // The name becomes the picture's file name: no folder part and no way out of the library.
    if (name.FindOneOf("\\/:") >= 0 || name.Find("..") >= 0)
        return TXT_MSG_PICBROWSER_NAME_INVALID;
    // The hub writes its verdict here and also returns an answer, where 2 has its own message.
    // Starting at 0 means that a verdict never written counts as invalid.
    int32_t valid = 0;
    LRESULT answer = SendToSlot(SLOT_HUB, WM_HUB_VALIDATE_NAME, reinterpret_cast<WPARAM>(&name), reinterpret_cast<LPARAM>(&valid));
    if (answer == 2)
        return TXT_MSG_PICBROWSER_NAME_NOT_FOR_CARD;
    return valid == 0 ? TXT_MSG_PICBROWSER_NAME_INVALID : 0;
}

// TRUE lets the list control keep the typed text and FALSE puts the old label back, so each early
// return leaves the name unchanged.
BOOL CPictureBrowserDlg::OnEndLabelEdit(const NMLVDISPINFOA* info)
{
    // The list control passes no text when the edit was cancelled.
    if (info->item.pszText == nullptr)
        return FALSE;
    CString newName = info->item.pszText;
    int row = m_pictures.GetNextItem(-1, LVNI_FOCUSED | LVNI_SELECTED);
    if (row < 0)
        row = info->item.iItem;
    if (row < 0 || row >= m_ShownNames.GetSize())
        return FALSE;
    CString oldName = m_ShownNames[row];
    if (newName.IsEmpty() || newName == oldName)
        return FALSE;
    int refusal = CheckPictureName(newName);
    // A path part is refused for every row; the card's own rules only for a row marked for the card.
    bool pathPart = newName.FindOneOf("\\/:") >= 0 || newName.Find("..") >= 0;
    if (refusal == 0 || (!IsChecked(row) && !pathPart))
    {
        CPictureEntry* picture = ShownPicture(row);
        if (picture == nullptr)
            return FALSE;
        // The manager has to accept the new name before the row and the picture are changed, so a
        // refusal leaves nothing to undo here.
        LRESULT accepted = SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_RENAME_PICTURE, static_cast<WPARAM>(picture->m_NumberA),
                                      reinterpret_cast<LPARAM>(&newName));
        if (accepted == 0)
            return FALSE;
        m_ShownNames[row] = newName;
        picture->m_PictureName = newName;
        void* named = nullptr;
        if (m_record->m_Names.Lookup(oldName, named) && named != nullptr)
            static_cast<CPictureEntry*>(named)->m_PictureName = newName;
        m_RenamedThisRun = 1;
        return TRUE;
    }
    // Only a name with a refusal gets here, since the branch above returns in every case. The
    // label is opened again so the user can correct it.
    ShowStop(refusal);
    m_pictures.SetFocus();
    m_pictures.SendMessage(LVM_EDITLABELA, row, 0);
    return FALSE;
}

void CPictureBrowserDlg::OnExport()
{
    std::vector<int> rows = SelectedRows();
    if (rows.empty())
        return;
    CString names;
    for (int row : rows)
    {
        m_record->m_FirstTexts.Add(m_ShownNames[row]);
        names += m_ShownNames[row] + ",";
    }
    // Cuts the last comma: "Logo,Tank," becomes "Logo,Tank". The list cannot be empty here, as an
    // empty selection has returned already.
    names = names.Left(names.GetLength() - 1);
    CPictureFileDialog dialog(FALSE, 0, static_cast<LPCSTR>(m_record->m_SecondText), "BMP", names,
                              OFN_HIDEREADONLY | OFN_ALLOWMULTISELECT | OFN_FILEMUSTEXIST, UiText(TXT_UI_PICBROWSER_EXPORT_FILTER));
    if (dialog.DoModal() != IDOK)
        return;
    CString path = dialog.GetChosenPath();
    int slash = path.ReverseFind('\\');
    // Only the folder is kept, so "C:\Out\Logo.bmp" becomes "C:\Out". The manager receives the
    // record with this folder and the names collected in m_FirstTexts.
    m_record->m_SecondText = slash >= 0 ? path.Left(slash) : path;
    SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_EXPORT_PICTURES, 0, reinterpret_cast<LPARAM>(m_record));
}
