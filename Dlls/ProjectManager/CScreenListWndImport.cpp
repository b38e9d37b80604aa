// Screens taken over from another project: its screen list is read in place of this project's for
// the choice, then each chosen screen file is copied in under this project's file name, clashes of
// numbers settled with the user, and the screen is opened and stored here.
#include "CScreenListWnd.h"

#include "Contracts/Core/CoreScreenMessages.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/MainFrame/MainFrameMessages.h"
#include "Contracts/MessageManager/MessageManagerMessages.h"
#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/ScriptManager/ScriptManagerMessages.h"
#include "Contracts/UserManager/SecurityGroupTable.h"
#include "Contracts/UserManager/UserManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Contracts/DialogLibrary/ConfirmationAnswers.h"
#include "MessageBox.h"
#include "PlainFileName.h"
#include "ProjectManagerTexts.h"
#include "Records/Project/ProjectSettings.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "SlotTable.h"
#include "UiText.h"
#include "WindowWords.h"
#include "Contracts/DialogLibrary/DialogCodes.h"

namespace
{
// Brings screens of another project into this one by swapping the window's own state for a while.
// ImportScreensFromProject sets this project's records aside and has the other list loaded into
// the same members. ChooseAndCopyScreens lets the user choose, puts this project's state back and
// copies the screens one at a time. For each of them the number is settled first, then the file is
// copied, loaded, fitted to the panel and the security groups, opened, registered and saved. The
// locks and scopes taken before the choice are released on one common path at the end, so a cancel
// or a skipped screen must not return past it.
constexpr WPARAM kTakeOverReason = 2;
constexpr WPARAM kOpenFromOtherProject = 67; // 'C'
constexpr uint32_t kImportChangeFlags = (1u << 2) | (1u << 4);
constexpr UINT kRefreshDeviceBrowser = 1027;
constexpr LPARAM kScreensChanged = 172;

LRESULT SwitchModel(const ProjectSettings& settings)
{
    return SendToSlot(SLOT_PROJECT_DB, WM_PDB_SET_DEFAULT_MODEL, static_cast<WPARAM>(settings.m_ModelCode),
                      settings.m_ModelVariant);
}

// Moves the record pointers, not the records. The target should hold none of the same keys, since
// SetAt would replace the pointer stored there. The source is emptied only after the walk, because
// removing entries during it would upset the position.
void MoveRecords(CScreenRecordMap& from, CScreenRecordMap& to)
{
    POSITION position = from.GetStartPosition();
    while (position != nullptr)
    {
        uint32_t key = 0;
        ScreenFileRequest* record = nullptr;
        from.GetNextAssoc(position, key, record);
        to.SetAt(key, record);
    }
    from.RemoveAll();
}

// Tells the message, picture and script managers alike whether existing items are replaced without
// asking. Once set to 1 it has to be taken back with 0 at the end of the import.
void SendOverwriteFlag(int32_t overwrite)
{
    SendToSlot(SLOT_MESSAGE_MANAGER, WM_MSGM_SET_PASTE_MODE, 0, Ptr(&overwrite));
    SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_SET_OVERWRITE, 0, Ptr(&overwrite));
    SendToSlot(SLOT_SCRIPT_MANAGER, WM_SCRIPT_SET_IMPORT_ANSWER, 0, Ptr(&overwrite));
}
} // namespace

// This project's screens step aside (records, order and counters) while the other project's list is
// read and offered; they come back before anything is copied.
LRESULT CScreenListWnd::ImportScreensFromProject(const ProjectSettings& other, const ProjectSettings& current)
{
    m_importingScreens = 1;
    // The counters are read before they are restarted, so this project's next key and numbers can
    // be put back once the other list is loaded.
    int32_t nextKey = 0, nextBase = 0, nextPopup = 0;
    m_screenKeys.Peek(nextKey);
    m_baseNumbers.Peek(nextBase);
    m_popupNumbers.Peek(nextPopup);
    m_screenKeys.Restart(static_cast<int32_t>(FIRST_SCREEN_KEY));
    m_baseNumbers.Restart(1);
    m_popupNumbers.Restart(1);
    // The other project's keys start from the first key as well, so both projects may use the same
    // ones. Separate maps keep the records from replacing each other.
    CScreenRecordMap held(10);
    MoveRecords(m_screens, held);
    DropNumberIndex();
    // The copy must be made before the loop below takes the keys out of m_order; it is what both
    // outcomes restore the order from.
    CObjectGroupList keptOrder(m_order);
    for (uint32_t key : KeysOfSections({OpenBaseScreens, ClosedBaseScreens, OpenPopupScreens,
                                        ClosedPopupScreens, OpenLibraryScreens, ClosedLibraryScreens}))
        m_order.RemoveObject(key);

    SwitchModel(other);
    CString otherFolder = other.m_ProjectFolder;
    LRESULT result = SendToSlot(SLOT_CURRENT_SERIALIZER, WM_SER_LOAD_SCREENS_FILE, 0, Ptr(&otherFolder));
    // Put back right after loading, whether it worked or not, so that screens taken over later
    // continue this project's count and not the other's.
    m_screenKeys.Restart(nextKey);
    m_baseNumbers.Restart(nextBase);
    m_popupNumbers.Restart(nextPopup);
    CScreenRecordMap otherRecords(10);
    if (result != 1)
    {
        SwitchModel(current);
        // The order of the two moves matters: the other records have to leave m_screens before
        // this project's return, or the two sets would mix under equal keys. The number index is
        // dropped because it would still describe the records that left.
        MoveRecords(m_screens, otherRecords);
        MoveRecords(held, m_screens);
        DropNumberIndex();
        m_order = keptOrder;
        DeleteRecords(otherRecords);
    }
    else
        result = ChooseAndCopyScreens(other, current, held, keptOrder, otherRecords);
    // Sets both change bits, 4 and 16 or 20 together, after a failed load too.
    m_changeFlags |= kImportChangeFlags;
    m_importingScreens = 0;
    return result;
}

LRESULT CScreenListWnd::ChooseAndCopyScreens(const ProjectSettings& other, const ProjectSettings& current,
                                             CScreenRecordMap& held, const CObjectGroupList& keptOrder,
                                             CScreenRecordMap& otherRecords)
{
    CString otherFolder = other.m_ProjectFolder;
    // Each lock or scope taken here has its counterpart near the end of the method, with the same
    // reason code. A new one needs its release there as well.
    SendToSlot(SLOT_CURRENT_SERIALIZER, WM_SER_ENTER_LIBRARY_SCREEN, kTakeOverReason, Ptr(&other));
    SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_LOCK, kTakeOverReason, 0);
    SendToSlot(SLOT_MESSAGE_MANAGER, WM_MSGM_LOCK, MSGM_LOCK_PASTE, 0);
    SendToSlot(SLOT_SCRIPT_MANAGER, WM_SCRIPT_LOCK, SCRIPT_LOCK_IMPORT, 0);
    SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_ENTER_SCOPE, DM_SCOPE_BULK_CHANGE, 0);
    SendToSlot(SLOT_MESSAGE_MANAGER, WM_MSGM_LOAD_MESSAGES, 0, 0);
    SendToSlot(SLOT_SCRIPT_MANAGER, WM_SCRIPT_LOAD_FILE, 0, 0);
    ScreenListRecord dialog;
    // m_screens and m_order still describe the other project at this point, so the dialog offers
    // that project's screens. Its return code isn't used: an empty selection simply leaves nothing
    // to copy.
    AddDialogEntries(dialog, ClosedBaseScreens);
    AddDialogEntries(dialog, ClosedPopupScreens);
    SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, DLG_OPEN_SCREENS, Ptr(&dialog));
    // These are keys of the other project. They are looked up in otherRecords below, never in
    // m_screens, where the same key may name a different screen.
    std::vector<uint32_t> chosen = ChosenKeys(dialog);
    DeleteDialogEntries(dialog);
    // The result to return is the one of switching the model back. Without a 1 nothing is copied,
    // but the state is restored and the locks are released all the same. It doesn't tell how many
    // screens were taken over.
    LRESULT result = SwitchModel(current);
    MoveRecords(m_screens, otherRecords);
    MoveRecords(held, m_screens);
    DropNumberIndex();
    m_order = keptOrder;

    if (result == 1)
    {
        SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_ENTER_SCOPE, DM_SCOPE_SCREEN_IMPORT, Ptr(&otherFolder));
        // Kept across the whole loop, so a yes to all given for one screen also settles the
        // clashes of the screens after it.
        int answer = IDYES;
        for (uint32_t otherKey : chosen)
        {
            ScreenFileRequest* source = nullptr;
            // Only a cancelled clash question ends the loop; a screen that could not be copied is
            // passed over and the next one follows.
            if (otherRecords.Lookup(otherKey, source) && !CopyImportedScreen(*source, otherFolder, answer))
                break;
        }
        SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_LEAVE_SCOPE, DM_SCOPE_SCREEN_IMPORT, Ptr(&otherFolder));
        int32_t takenOver = 0;
        if (SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_PICTURES_TAKEN_OVER, 0, Ptr(&takenOver)) != 0)
            InvalidateOpenScreens();
    }
    // Also closes the batch of a screen that was skipped or cancelled before OpenImportedScreen
    // could end it.
    SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_END_BATCH, kTakeOverReason, 0);
    SendToSlot(SLOT_CURRENT_SERIALIZER, WM_SER_LEAVE_LIBRARY_SCREEN, kTakeOverReason, 0);
    SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_UNLOCK, kTakeOverReason, 0);
    SendToSlot(SLOT_MESSAGE_MANAGER, WM_MSGM_UNLOCK, MSGM_LOCK_PASTE, 0);
    SendToSlot(SLOT_SCRIPT_MANAGER, WM_SCRIPT_UNLOCK, SCRIPT_LOCK_IMPORT, 0);
    SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_LEAVE_SCOPE, DM_SCOPE_BULK_CHANGE, 0);
    // Takes back the 1 that CopyImportedScreen sends after a yes to all, so it doesn't outlast the
    // import.
    SendOverwriteFlag(0);
    // The copy loop reads its sources from this map, so the records can be freed only now.
    DeleteRecords(otherRecords);
    RefreshPanes();
    if (HWND library = GetSlotWindow(SLOT_DIALOG_LIBRARY))
        ::PostMessageA(library, kRefreshDeviceBrowser, 0, kScreensChanged);
    return result;
}

// 1 when the number is free or was made free; FALSE in keepGoing when the user cancelled.
LRESULT CScreenListWnd::SettleNumberClash(ScreenFileRequest& source, int& answer, bool& keepGoing)
{
    // The number is looked up among screens of the same kind only, so base screen 5 and popup 5
    // don't clash.
    uint32_t occupant = FindScreen(source.m_ScreenNumber, source.m_ScreenKind);
    if (occupant == 0)
        return 1;
    if (answer != CONFIRM_YES_TO_ALL)
    {
        // The clash text is the shared "%s%s%s" of every number clash: three texts, the number as one.
        CString format, kindText, numberText, closing;
        FetchMessageText(TXT_MSG_IMPORT_NUMBER_TAKEN, format);
        FetchMessageText(source.m_ScreenKind == SCREEN_KIND_BASE ? TXT_MSG_IMPORT_BASE_KIND
                                                                 : TXT_MSG_IMPORT_POPUP_KIND,
                         kindText);
        numberText.Format("%d", static_cast<int>(source.m_ScreenNumber));
        FetchMessageText(TXT_MSG_IMPORT_REPLACE, closing);
        CString question;
        question.Format(format, static_cast<const char*>(kindText), static_cast<const char*>(numberText),
                        static_cast<const char*>(closing));
        answer = Confirm(question);
    }
    LRESULT result = 0;
    if (answer == IDYES || answer == CONFIRM_YES_TO_ALL)
    {
        // After a yes to all, the picture manager is told to overwrite just for the deletion and
        // then set back to asking; after a single yes it isn't told anything.
        int32_t replaceAll = answer == CONFIRM_YES_TO_ALL ? 1 : 0;
        int32_t ask = 0;
        SendToSlot(SLOT_SCRIPT_MANAGER, WM_SCRIPT_LOCK, SCRIPT_LOCK_HOLD, 0);
        if (replaceAll != 0)
            SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_SET_OVERWRITE, 0, Ptr(&replaceAll));
        result = DeleteScreen(occupant);
        if (replaceAll != 0)
            SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_SET_OVERWRITE, 0, Ptr(&ask));
        SendToSlot(SLOT_SCRIPT_MANAGER, WM_SCRIPT_UNLOCK, SCRIPT_LOCK_HOLD, 0);
    }
    else if (answer == IDNO)
    {
        // The user picks another number in the sheet; it must be free as well.
        result =
            SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, DLG_SCREEN_PROP_PSHEET, Ptr(&source));
        // If base screen 5 is taken and the user picks 12, the result is 1 only if no base screen
        // 12 exists. A number that is taken gives 0, and this screen is skipped without a second
        // question.
        if (result == 1 && !IsFreeScreenNumber(source.m_ScreenKind, source.m_ScreenNumber))
            result = 0;
    }
    else
        keepGoing = false;
    return result;
}

// FALSE when the user cancelled the clash question: the copying stops.
BOOL CScreenListWnd::CopyImportedScreen(const ScreenFileRequest& otherRecord, const CString& otherFolder,
                                        int& answer)
{
    CString folder = otherFolder;
    SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_BEGIN_BATCH, kTakeOverReason, Ptr(&folder));
    SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_NEXT_TAKE_OVER_SCREEN, 0, 0);
    // Works on a copy, because settling a clash may change the number while the other project's
    // record must keep its own file name for finding the source file.
    ScreenFileRequest source(otherRecord);
    source.CreateMode() = 2;
    // This project's records are back in place by now, so the entries added here are its own
    // screens, there for the property sheet that SettleNumberClash may open on this record.
    for (uint32_t section : {OpenBaseScreens, ClosedBaseScreens, OpenPopupScreens, ClosedPopupScreens})
        AddDialogEntries(source, section);
    bool keepGoing = true;
    LRESULT settled = SettleNumberClash(source, answer, keepGoing);
    if (answer == CONFIRM_YES_TO_ALL)
        SendOverwriteFlag(1);
    // Freed on every path and before TakeOverScreenFile copies the record, so that the copy can't
    // carry addresses of freed entries.
    DeleteDialogEntries(source);
    if (!keepGoing)
        return FALSE;
    // A name from the other project's list file becomes a path: it must stay inside that folder.
    if (settled == 1 && IsPlainFileName(otherRecord.m_FileName))
        TakeOverScreenFile(source, otherFolder + otherRecord.m_FileName);
    return TRUE;
}

void CScreenListWnd::TakeOverScreenFile(ScreenFileRequest& source, const CString& sourcePath)
{
    // Named after the settled number, not the other project's: screen 5 moved to 12 is stored
    // under the file name for 12.
    source.m_FileName = FormatScreenFileName(source.m_ScreenNumber, source.m_ScreenKind);
    source.m_FilePath = GetScreenFilePath(source);
    // FALSE lets the copy replace a file of that name. If copying fails, nothing has been
    // registered yet and the screen is just left out.
    if (!::CopyFileA(sourcePath, source.m_FilePath, FALSE))
        return;
    ScreenFileRequest imported(source);
    // Key and windows in the copied record belong to the other project and mean nothing here, so
    // they are cleared before the core sees it.
    imported.m_OwnerKey = 0;
    imported.m_Window = imported.m_Window2 = 0;
    if (SendToSlot(SLOT_CORE, WM_CORE_LOAD_SCREEN_OBJECTS, 0, Ptr(&imported)) != 1)
    {
        ::DeleteFileA(source.m_FilePath);
        return;
    }
    // Size, number, title and group are set after loading, so that they hold over whatever the
    // load wrote into the record. All this has to come before the screen is opened.
    FitImportedSize(imported);
    imported.m_ScreenNumber = source.m_ScreenNumber;
    imported.m_Title = source.m_Title;
    MatchImportedGroup(imported);
    if (!OpenImportedScreen(source, imported))
    {
        // A screen that can't be opened or registered is undone: its loaded objects are released
        // and the copied file goes too.
        SendToSlot(SLOT_CORE, WM_CORE_RELEASE_SCREEN_OBJECTS, 0, Ptr(&imported));
        ::DeleteFileA(source.m_FilePath);
        return;
    }
    // Read only after opening, since the key was 0 until then. From here on the registered record
    // under this key counts, no longer the local one.
    uint32_t key = imported.m_OwnerKey;
    SaveScreen(key);
    SendToSlot(SLOT_CORE, WM_CORE_RELEASE_SCREEN_OBJECTS, 0, Ptr(LookupScreen(key)));
    m_modified = 1;
}

// A base screen takes the panel's size; a popup keeps its own, cut down to the panel.
void CScreenListWnd::FitImportedSize(ScreenFileRequest& record) const
{
    // With a panel of 640 x 480, a base screen always becomes 640 x 480, while a popup of 800 x
    // 300 becomes 640 x 300. Width and height are cut separately, so a popup's proportions may
    // change.
    int32_t width = 0, height = 0;
    GetPanelSize(record.m_ScreenKind, width, height);
    if (record.m_ScreenKind == SCREEN_KIND_BASE)
    {
        record.m_Width = width;
        record.m_Height = height;
        return;
    }
    record.m_Width = record.m_Width < width ? record.m_Width : width;
    record.m_Height = record.m_Height < height ? record.m_Height : height;
}

BOOL CScreenListWnd::OpenImportedScreen(ScreenFileRequest& source, ScreenFileRequest& imported)
{
    // Points at a local of the caller, so it is set just for the duration of the open message and
    // cleared before the result is looked at.
    m_currentScreen = &imported;
    LRESULT opened = SendToSlot(SLOT_CORE, WM_CORE_OPEN_SCREEN_EX, kOpenFromOtherProject, Ptr(&imported));
    m_currentScreen = nullptr;
    if (opened != 1)
        return FALSE;
    // MatchImportedGroup sets this mark when it had to drop the group. The user is told only once
    // the screen has opened.
    if (imported.m_SecurityGroupReset != 0)
    {
        AfxMessageBox(MessageBoxText(TXT_MSG_IMPORT_GROUP_DROPPED), MB_OK);
    }
    ResolveLinkedScreens(imported);
    ResolveLinkedScreens(source);
    UpdateLinkedScreenCache(source, imported);
    SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_END_BATCH, kTakeOverReason, 0);
    ::SendMessageA(AsWindow(imported.m_Window), WM_CORE_FRAME_VIEW_REQUEST_6025, 1, Ptr(&imported));
    // A refusal here returns FALSE although the screen is already open in the core; the caller
    // then releases the objects and deletes the file.
    if (!AddScreen(imported, TRUE))
        return FALSE;
    SendToSlot(SLOT_CORE, WM_CORE_RECALC_MAIN_FRAME, imported.m_OwnerKey, 0);
    // Needs the record stored by AddScreen, so it can't move above that call.
    AddTextReference(*LookupScreen(imported.m_OwnerKey));
    AddGroupUse(imported.m_SecurityGroup, imported.m_OwnerKey);
    return TRUE;
}

// The other project's group of the screen is found in this project's table by name; a new name takes
// the first free slot; a full table without the name leaves the screen without a group.
void CScreenListWnd::MatchImportedGroup(ScreenFileRequest& record) const
{
    SecurityGroupTable table, sourceGroups;
    SendToSlot(SLOT_USER_MANAGER, WM_SEC_GET_GROUP_TABLE, 0, Ptr(&table));
    SendToSlot(SLOT_CURRENT_SERIALIZER, WM_SER_LOAD_SECURITY_FILE, 0, Ptr(&sourceGroups));
    // The original group is kept apart because record.m_SecurityGroup is overwritten inside the
    // loop; comparing with the changed value could match a second, unrelated slot.
    uint32_t sourceGroup = record.m_SecurityGroup;
    for (int i = 0; i < sourceGroups.m_Slots.GetSize(); ++i)
    {
        const SecurityGroupSlot& entry = sourceGroups.m_Slots[i];
        if (entry.m_Group != sourceGroup || sourceGroup == 0)
            continue;
        // The whole table is searched for the name before a free slot is used, so a name in slot 4
        // wins over a gap in slot 2. Both take the first hit.
        int named = -1, free = -1;
        for (int slot = 0; slot < table.m_Slots.GetSize(); ++slot)
        {
            if (named < 0 && table.m_Slots[slot].m_Name == entry.m_Name && !entry.m_Name.IsEmpty())
                named = slot;
            if (free < 0 && table.m_Slots[slot].m_Name.IsEmpty())
                free = slot;
        }
        if (named >= 0)
            record.m_SecurityGroup = table.m_Slots[named].m_Group;
        else if (free >= 0)
        {
            table.m_Slots[free].m_Name = entry.m_Name;
            // Group numbers are the slot index plus one, which leaves 0 to mean no group. A free
            // slot at index 2 gives group 3.
            table.m_Slots[free].m_Group = static_cast<uint32_t>(free + 1);
            record.m_SecurityGroup = static_cast<uint32_t>(free + 1);
        }
        else
        {
            record.m_SecurityGroup = 0;
            // Makes OpenImportedScreen tell the user that the screen lost its group.
            record.m_SecurityGroupReset = 1;
        }
    }
    // The whole table is sent back once after the loop, so a group added above reaches the user
    // manager; without it the record would name a group that exists only in this local copy.
    SendToSlot(SLOT_USER_MANAGER, WM_SEC_SET_GROUP_TABLE, 0, Ptr(&table));
}
