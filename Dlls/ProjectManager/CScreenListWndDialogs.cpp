// The screen list's dialog records: the offered screens as entries ordered by kind and number, the
// lists other components ask for, and the open and close dialogs run through the dialog-library
// loader.
#include <algorithm>
#include <vector>

#include "CScreenListWnd.h"

#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "CWinApp.h"
#include "Contracts/DialogLibrary/ConfirmationAnswers.h"
#include "MessageBox.h"
#include "ProjectManagerTexts.h"
#include "UiText.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Records/Monitor/MonitorItemRecord.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "SlotTable.h"
#include "Contracts/DialogLibrary/DialogCodes.h"

namespace
{
// Turns the screen order into temporary dialog entries, hands them to dialogs or to other
// components, and acts on the entries that come back selected. AddDialogEntries allocates the
// entries and DeleteDialogEntries frees them; in between, the entry and selection lists hold their
// addresses as plain words. The open, save and close handlers therefore copy the chosen keys out
// with ChosenKeys and work from the keys. Deletion walks the selected entries themselves, because
// its question needs their title, number and kind. Batch runs stop at the first screen that fails,
// and what was done before it stays done.
constexpr uint32_t kDeletedChangeFlag = 1u << 2;
constexpr LRESULT kDialogSuppressed = 2;

// The lists store entry addresses as 32-bit words, and this is the way back from word to entry.
// The round trip with AsWord holds only where a pointer fits into a DWORD. The index must be
// inside the list.
ScreenViewInfo* EntryAt(const CDWordArray& entries, int index)
{
    return reinterpret_cast<ScreenViewInfo*>(static_cast<uintptr_t>(entries.GetAt(index)));
}

DWORD AsWord(const ScreenViewInfo* entry)
{
    return static_cast<DWORD>(reinterpret_cast<uintptr_t>(entry));
}

// Base screens first, then popups, then library screens; within a kind by ascending number.
int InsertPosition(const CDWordArray& entries, const ScreenViewInfo& entry)
{
    int count = entries.GetSize();
    int at = 0;
    while (at < count && EntryAt(entries, at)->m_ScreenKind != entry.m_ScreenKind)
        ++at;
    if (at < count)
    {
        // Equal numbers are stepped over as well, so a later entry lands behind an earlier one
        // with the same number. With base screens 1, 3 and 7 in the list, a new base screen 3
        // stops at the 7 and gets index 2.
        while (at < count && EntryAt(entries, at)->m_ScreenKind == entry.m_ScreenKind &&
               EntryAt(entries, at)->m_ScreenNumber <= entry.m_ScreenNumber)
            ++at;
        return at;
    }
    // The first popup or library entry goes to the end of the list, so the order in which a caller
    // adds its sections decides which of these two kinds comes first.
    if (entry.m_ScreenKind != SCREEN_KIND_BASE)
        return count;
    for (int i = 1; i < count; ++i)
        if (EntryAt(entries, i)->m_ScreenKind == SCREEN_KIND_POPUP)
            return i;
    return 0;
}
} // namespace

// Appends one section to whatever the record already holds, so callers build a mixed list by
// calling it once for each section. A key without a record is skipped. The entries are copies of
// the record's fields and don't follow later changes to the screen.
void CScreenListWnd::AddDialogEntries(ScreenListRecord& dialog, uint32_t section) const
{
    int start = m_order.GetSectionStart(section);
    CString prefix, extension;
    bool formatMade = false;
    for (int i = 0; i < m_order.GetSectionSize(section); ++i)
    {
        uint32_t key = m_order.GetObjectReference(start + i);
        const ScreenFileRequest* record = LookupScreen(key);
        if (record == nullptr)
            continue;
        // Prefix and extension are asked for at the first record found and reused for the rest of
        // the section, which works because a section holds screens of one kind. A section without
        // records sends no database message.
        if (!formatMade)
        {
            prefix =
                AskDatabaseText(WM_PDB_GET_KIND_TEXT, static_cast<WPARAM>(record->m_ScreenKind), CString());
            extension = AskDatabaseText(WM_PDB_GET_SCREEN_EXTENSION, 0, "*");
            formatMade = true;
        }
        // The new entry belongs to the dialog record from here on; whoever filled the record must
        // free it through DeleteDialogEntries or pass it on.
        auto* entry = new ScreenViewInfo;
        entry->m_ScreenKey = key;
        entry->m_Title = record->m_Title;
        entry->m_ScreenKind = static_cast<uint32_t>(record->m_ScreenKind);
        entry->m_ScreenNumber = record->m_ScreenNumber;
        // A library screen shows its stored path. Other screens get a name built from the number,
        // padded to four digits: 7 gives the prefix, then 0007, a dot and the extension; 12345
        // keeps all five digits.
        if (record->m_ScreenKind == SCREEN_KIND_LIBRARY)
            entry->m_FileName = record->m_FilePath;
        else
            entry->m_FileName.Format("%s%04d.%s", static_cast<const char*>(prefix), record->m_ScreenNumber,
                                     static_cast<const char*>(extension));
        entry->m_Offered = 1;
        // Open library screens get 0 here too, because only the two open base and popup sections
        // count.
        entry->m_Open = section == OpenBaseScreens || section == OpenPopupScreens ? 1 : 0;
        entry->m_Provisional = (record->m_ScreenFlags & SCREEN_FLAG_PROVISIONAL) != 0 ? 1 : 0;
        // The flag is inverted: a screen still marked as new is not listed.
        entry->m_Listed = (record->m_ScreenFlags & SCREEN_FLAG_NEW) == 0 ? 1 : 0;
        entry->m_Font = record->m_Font;
        entry->m_Size = {record->m_Width, record->m_Height};
        dialog.Entries().InsertAt(InsertPosition(dialog.Entries(), *entry), AsWord(entry));
    }
}

// Entries are freed through the entry list alone. The selection usually points at the same
// objects, so deleting through it too would free them twice; it is only emptied, since its words
// would dangle.
void CScreenListWnd::DeleteDialogEntries(ScreenListRecord& dialog)
{
    for (int i = 0; i < dialog.Entries().GetSize(); ++i)
        delete EntryAt(dialog.Entries(), i);
    dialog.Entries().RemoveAll();
    dialog.Selection().RemoveAll();
}

// Copies the keys out by value, so the result outlives the entries. Call it before
// DeleteDialogEntries, which frees what the selection points at.
std::vector<uint32_t> CScreenListWnd::ChosenKeys(ScreenListRecord& dialog)
{
    std::vector<uint32_t> keys;
    for (int i = 0; i < dialog.Selection().GetSize(); ++i)
        keys.push_back(EntryAt(dialog.Selection(), i)->m_ScreenKey);
    return keys;
}

// The entries handed to another component stay valid until the next list request.
LRESULT CScreenListWnd::ListSections(LPARAM lParam, std::initializer_list<uint32_t> sections)
{
    auto* list = reinterpret_cast<ScreenListRecord*>(lParam);
    if (list == nullptr)
        return 0;
    // The entries of the previous request are freed here, which is what ends their validity. A
    // request with a null list returns earlier and leaves them alone.
    DeleteDialogEntries(m_listedEntries);
    for (uint32_t section : sections)
        AddDialogEntries(m_listedEntries, section);
    // Only the addresses are copied. The receiver must not delete the entries, as m_listedEntries
    // still owns them, and whatever its list held before stays in front.
    for (int i = 0; i < m_listedEntries.Entries().GetSize(); ++i)
        list->Entries().Add(m_listedEntries.Entries().GetAt(i));
    return 1;
}

LRESULT CScreenListWnd::OnListAllScreens(WPARAM, LPARAM lParam)
{
    return ListSections(lParam, {OpenBaseScreens, OpenPopupScreens, ClosedBaseScreens, ClosedPopupScreens});
}

LRESULT CScreenListWnd::OnListOpenLibraryScreens(WPARAM, LPARAM lParam)
{
    return ListSections(lParam, {OpenLibraryScreens});
}

LRESULT CScreenListWnd::OnListClosedLibraryScreens(WPARAM, LPARAM lParam)
{
    return ListSections(lParam, {ClosedLibraryScreens});
}

LRESULT CScreenListWnd::OnListBaseAndPopup(WPARAM, LPARAM lParam)
{
    return ListSections(lParam, {OpenBaseScreens, OpenPopupScreens});
}

// Appends width and height in turn for each popup, open or closed, by ascending number. Popup 3 of
// 200 x 100 and popup 1 of 320 x 240 give 320, 240, 200, 100. The array carries no numbers, so the
// reader has to know this order.
LRESULT CScreenListWnd::OnListPopupSizes(WPARAM wParam, LPARAM)
{
    auto* sizes = reinterpret_cast<CDWordArray*>(wParam);
    if (sizes == nullptr)
        return 0;
    std::vector<const ScreenFileRequest*> popups;
    for (uint32_t section : {OpenPopupScreens, ClosedPopupScreens})
    {
        const int start = m_order.GetSectionStart(section);
        for (int i = 0; i < m_order.GetSectionSize(section); ++i)
            if (const ScreenFileRequest* record = LookupScreen(m_order.GetObjectReference(start + i)))
                popups.push_back(record);
    }
    std::stable_sort(popups.begin(), popups.end(), [](const ScreenFileRequest* a, const ScreenFileRequest* b)
                     { return a->m_ScreenNumber < b->m_ScreenNumber; });
    for (const ScreenFileRequest* popup : popups)
    {
        sizes->Add(static_cast<DWORD>(popup->m_Width));
        sizes->Add(static_cast<DWORD>(popup->m_Height));
    }
    return 1;
}

// The record goes by address and the dialog's choice comes back in its selection, so the record
// must stay alive during the call and its entries until the selection has been read.
LRESULT CScreenListWnd::RunScreenDialog(WPARAM code, ScreenListRecord& dialog) const
{
    return SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, code, reinterpret_cast<LPARAM>(&dialog));
}

LRESULT CScreenListWnd::OnOpenScreensDialog(WPARAM wParam, LPARAM)
{
    ScreenListRecord dialog;
    dialog.m_TypeCode = static_cast<int32_t>(wParam);
    AddDialogEntries(dialog, ClosedBaseScreens);
    AddDialogEntries(dialog, ClosedPopupScreens);
    // Preset to 1 so that the dialog appears unless the hub changes the value. With any other
    // value no dialog runs, the result is 2, and no screen is opened.
    int32_t showDialog = 1;
    SendToSlot(SLOT_HUB, WM_HUB_TAKE_ONE_SHOT_FLAG, 0, reinterpret_cast<LPARAM>(&showDialog));
    LRESULT result = showDialog == 1 ? RunScreenDialog(DLG_OPEN_SCREENS, dialog) : kDialogSuppressed;
    // The selection counts only after a result of 1; a cancelled dialog may leave one behind, and
    // it is ignored.
    std::vector<uint32_t> chosen = result == 1 ? ChosenKeys(dialog) : std::vector<uint32_t>();
    for (uint32_t key : chosen)
        OpenScreen(key, 1);
    DeleteDialogEntries(dialog);
    // One refresh after the whole batch, and only if something was chosen. The argument tells
    // whether it was exactly one screen.
    if (!chosen.empty())
        RefreshDeviceBrowser(chosen.size() == 1);
    return result;
}

// Closing everything skips the dialog and takes library screens in as well; the other scopes offer
// only open base and popup screens and let the user choose.
LRESULT CScreenListWnd::CloseChosenScreens(WPARAM scope)
{
    ScreenListRecord dialog;
    dialog.m_TypeCode = static_cast<int32_t>(scope);
    AddDialogEntries(dialog, OpenBaseScreens);
    AddDialogEntries(dialog, OpenPopupScreens);
    LRESULT result = 1;
    if (scope == PM_SCOPE_CLOSE_ALL)
    {
        AddDialogEntries(dialog, OpenLibraryScreens);
        // The selection now shares its addresses with the entry list, just as after a dialog, so
        // the code below treats both cases alike.
        dialog.Selection().Copy(dialog.Entries());
    }
    else
        result = RunScreenDialog(DLG_CLOSE_SCREENS, dialog);
    const std::vector<uint32_t> chosen = result == 1 ? ChosenKeys(dialog) : std::vector<uint32_t>();
    // Set only for two or more screens, and before the first one is closed. Both batch members are
    // put back after the loop, also when it breaks off, so that an answer given in this run can't
    // carry over to the next.
    m_batchClose = chosen.size() > 1 ? 1 : 0;
    for (uint32_t key : chosen)
        if (!CloseScreenAndFrame(key))
        {
            // A screen that did not close ends the run with 0; the screens closed before it stay
            // closed, and the later ones are left open.
            result = 0;
            break;
        }
    m_batchClose = 0;
    m_batchAnswer = IDNO;
    DeleteDialogEntries(dialog);
    return result;
}

// For the two single-screen scopes lParam is the screen's key. For the others it is a value passed
// to the dialog in its third parameter, and the user picks the screens.
LRESULT CScreenListWnd::OnSaveScreensDialog(WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    if (wParam == PM_SCOPE_ONE_BASE_SCREEN || wParam == PM_SCOPE_ONE_POPUP_SCREEN)
    {
        result = SaveScreen(static_cast<uint32_t>(lParam));
        TellNotOpen(static_cast<uint32_t>(lParam));
    }
    else
    {
        ScreenListRecord dialog;
        dialog.m_TypeCode = static_cast<int32_t>(wParam);
        dialog.m_DialogParams[2] = static_cast<int32_t>(lParam);
        AddDialogEntries(dialog, OpenBaseScreens);
        AddDialogEntries(dialog, OpenPopupScreens);
        result = RunScreenDialog(DLG_SAVE_SCREENS, dialog);
        if (result == 1)
            for (uint32_t key : ChosenKeys(dialog))
                if (!SaveScreen(key))
                {
                    // The first failed save turns the result into 0 and leaves the remaining
                    // screens unsaved. The break only leaves the loop, so the entries are still
                    // freed below.
                    result = 0;
                    break;
                }
        DeleteDialogEntries(dialog);
    }
    RefreshPanes();
    return result;
}

// A closed screen was stored when it closed: saving it writes nothing, and the user is told why.
void CScreenListWnd::TellNotOpen(uint32_t key)
{
    const ScreenFileRequest* record = LookupScreen(key);
    // An unknown key is passed over silently, and a record with a window is open, so neither
    // brings up the message.
    if (record == nullptr || record->m_Window != 0)
        return;
    CString format;
    FetchMessageText(TXT_MSG_SCREEN_NOT_OPEN_TO_SAVE, format);
    CString text;
    text.Format(format, static_cast<int>(record->m_ScreenNumber));
    AfxMessageBox(text, MB_ICONINFORMATION);
}

// Returns the dialog's answer code: besides the usual yes, no and cancel it can be
// CONFIRM_YES_TO_ALL, which callers keep in order to skip later questions.
int CScreenListWnd::Confirm(const CString& question, bool singleItem)
{
    MonitorItemRecord confirmation;
    if (CWinApp* app = AfxGetApp())
        confirmation.m_Texts[CONFIRM_TEXT_TITLE] = app->m_pszAppName;
    confirmation.m_Texts[CONFIRM_TEXT_MESSAGE] = question;
    // A single item has nothing to answer for all.
    confirmation.m_DisableFlags[CONFIRM_DISABLE_YES_TO_ALL] = singleItem ? CONFIRM_DISABLED : 0;
    return static_cast<int>(SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, DLG_CONFIRMATION,
                                       reinterpret_cast<LPARAM>(&confirmation)));
}

// One step of a deletion loop, with its state in answer and result. After CONFIRM_YES_TO_ALL the
// question is no longer shown. On No or Cancel the result keeps the value of the last deletion
// tried.
void CScreenListWnd::DeleteAfterConfirmation(const CString& question, uint32_t key, int& answer,
                                             LRESULT& result)
{
    if (answer != CONFIRM_YES_TO_ALL)
        answer = Confirm(question);
    if (answer != IDYES && answer != CONFIRM_YES_TO_ALL)
        return;
    result = DeleteScreen(key);
    if (result != 0)
        return;
    AfxMessageBox(MessageBoxText(TXT_MSG_SCREEN_NOT_DELETED), MB_ICONERROR);
    // Recorded as a Cancel because the loop in DeleteChosenScreens ends on that answer; without it
    // the run would go on after a failure.
    answer = IDCANCEL;
}

// Each chosen screen is deleted after the user confirmed it; a Cancel or a failed deletion stops.
LRESULT CScreenListWnd::DeleteChosenScreens(ScreenListRecord& chosen)
{
    LRESULT result = 0;
    // IDYES only gets the loop started. The first screen is still asked about, since
    // CONFIRM_YES_TO_ALL alone skips the question.
    int answer = IDYES;
    for (int i = 0; i < chosen.Selection().GetSize() && answer != IDCANCEL; ++i)
    {
        ScreenViewInfo* entry = EntryAt(chosen.Selection(), i);
        CString question;
        // After a yes to all, no text is fetched and the question stays empty, as it won't be
        // shown.
        if (answer != CONFIRM_YES_TO_ALL)
        {
            // The screen list pane's selection carries the key, number and kind alone: the question
            // names the screen by the list's own name of it.
            const ScreenFileRequest* screen = LookupScreen(entry->m_ScreenKey);
            if (entry->m_Title.IsEmpty() && screen != nullptr)
                entry->m_Title = screen->m_Title;
            CString kindName;
            SendToSlot(SLOT_HUB, WM_HUB_GET_COMMON_TEXT, entry->m_ScreenKind,
                       reinterpret_cast<LPARAM>(&kindName));
            entry->m_Title += " " + kindName;
            CString format;
            FetchMessageText(TXT_MSG_DELETE_SCREEN, format);
            question.Format(format, entry->m_ScreenNumber, static_cast<const char*>(entry->m_Title));
        }
        DeleteAfterConfirmation(question, entry->m_ScreenKey, answer, result);
    }
    return result;
}

// For the two single-screen scopes the caller brings a record whose selection is already filled,
// and keeps it. For the others the record is built, shown and freed here.
LRESULT CScreenListWnd::OnDeleteScreensDialog(WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    if (wParam == PM_SCOPE_ONE_BASE_SCREEN || wParam == PM_SCOPE_ONE_POPUP_SCREEN)
    {
        if (auto* chosen = reinterpret_cast<ScreenListRecord*>(lParam))
            result = DeleteChosenScreens(*chosen);
    }
    else
    {
        ScreenListRecord dialog;
        dialog.m_TypeCode = static_cast<int32_t>(wParam);
        for (uint32_t section : {OpenBaseScreens, ClosedBaseScreens, OpenPopupScreens, ClosedPopupScreens})
            AddDialogEntries(dialog, section);
        result = RunScreenDialog(DLG_DELETE_SCREENS, dialog);
        // A confirmed dialog with nothing selected keeps its result of 1 and doesn't touch the
        // change flags.
        if (result == 1 && dialog.Selection().GetSize() > 0)
        {
            result = DeleteChosenScreens(dialog);
            m_changeFlags |= kDeletedChangeFlag;
        }
        DeleteDialogEntries(dialog);
    }
    RefreshPanes();
    return result;
}

// The caller's record is filled and left filled: entries and selection are still there on return
// for the caller to read. A dialog result other than 1 comes back as 0.
LRESULT CScreenListWnd::OnChooseScreensToOpen(WPARAM, LPARAM lParam)
{
    auto* dialog = reinterpret_cast<ScreenListRecord*>(lParam);
    if (dialog == nullptr)
        return 0;
    dialog->Entries().RemoveAll();
    dialog->Selection().RemoveAll();
    for (uint32_t section : {OpenBaseScreens, OpenPopupScreens, ClosedBaseScreens, ClosedPopupScreens})
        AddDialogEntries(*dialog, section);
    return RunScreenDialog(DLG_OPEN_SCREENS, *dialog) == 1 ? 1 : 0;
}

// The library dialog's record gets one entry for every open library screen as its selection; the
// record owns them from then on.
LRESULT CScreenListWnd::OnOfferOpenLibraryScreens(WPARAM, LPARAM lParam)
{
    auto* dialog = reinterpret_cast<ScreenListRecord*>(lParam);
    if (dialog == nullptr)
        return 0;
    // Only the list of addresses is emptied; the entries they point to are not freed here.
    dialog->Selection().RemoveAll();
    ScreenListRecord offered;
    AddDialogEntries(offered, OpenLibraryScreens);
    dialog->Selection().Append(offered.Entries());
    // Emptied without deleting, because the dialog's selection now holds the same addresses and
    // takes the entries over.
    offered.Entries().RemoveAll();
    return 1;
}

// Each offered library screen is deleted after the user confirmed it; a deleted one moves to the
// selection. A failed deletion is reported and ends the run.
LRESULT CScreenListWnd::OnDeleteLibraryScreens(WPARAM, LPARAM lParam)
{
    auto* dialog = reinterpret_cast<ScreenListRecord*>(lParam);
    if (dialog == nullptr)
        return 0;
    // Starts at 1, so a run in which the user refuses every screen, or an empty list, still counts
    // as done. Only a failed deletion returns 0.
    LRESULT result = 1;
    int answer = IDYES;
    const bool singleItem = dialog->Entries().GetSize() == 1;
    for (int i = 0; i < dialog->Entries().GetSize() && answer != IDCANCEL; ++i)
    {
        ScreenViewInfo* entry = EntryAt(dialog->Entries(), i);
        if (answer != CONFIRM_YES_TO_ALL)
        {
            CString kindName, format, question;
            SendToSlot(SLOT_HUB, WM_HUB_GET_COMMON_TEXT, entry->m_ScreenKind,
                       reinterpret_cast<LPARAM>(&kindName));
            FetchMessageText(TXT_MSG_DELETE_LIBRARY_SCREEN, format);
            question.Format(format, static_cast<const char*>(entry->m_Title + " " + kindName));
            answer = Confirm(question, singleItem);
        }
        // A No moves on to the next screen. A Cancel comes through here too, and the loop
        // condition then ends the run.
        if (answer != IDYES && answer != CONFIRM_YES_TO_ALL)
            continue;
        result = DeleteScreen(entry->m_ScreenKey);
        if (result == 0)
        {
            AfxMessageBox(MessageBoxText(TXT_MSG_SCREEN_NOT_DELETED), MB_ICONERROR);
            break;
        }
        // The address is added to the selection while the entry also stays in the entry list, so
        // both lists share it and it may be freed through one of them only.
        dialog->Selection().Add(dialog->Entries().GetAt(i));
    }
    return result;
}

LRESULT CScreenListWnd::OnRefreshScreenList(WPARAM, LPARAM)
{
    // The wait cursor is begun and ended around the rebuild; both messages are needed as a pair,
    // so an early return must not be put between them.
    SendToSlot(SLOT_HUB, WM_HUB_BEGIN_WAIT_CURSOR, 0, 0);
    LRESULT result = BuildAllThumbnails();
    SendToSlot(SLOT_HUB, WM_HUB_END_WAIT_CURSOR, 0, 0);
    return result;
}
