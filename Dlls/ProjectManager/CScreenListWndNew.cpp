// New screens through the screen properties sheet (from a template file when the serializer has one of
// the screen's file name) and duplicates of chosen screens into consecutive free numbers.
#include "CScreenListWnd.h"

#include "Contracts/Core/CoreScreenMessages.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/MainFrame/MainFrameMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Contracts/DialogLibrary/ConfirmationAnswers.h"
#include "MessageBox.h"
#include "ProjectManagerTexts.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "SlotTable.h"
#include "WindowWords.h"
#include "UiText.h"
#include "Contracts/DialogLibrary/DialogCodes.h"

namespace
{
constexpr LRESULT kSheetSuppressed = 2;
constexpr uint32_t kCreateFromTemplate = 2;
constexpr WPARAM kQuietStatistics = 0;
// The confirmation's "yes to all": every further occupied number is replaced without asking.

// The kind and number a part's property page asks for (3 to 5), else the kind of wParam.
void ApplyCreateMode(ScreenFileRequest& record, WPARAM mode, LPARAM number)
{
    record.m_ScreenKind = static_cast<int32_t>(mode);
    if (mode < 3 || mode > 5)
        return;
    record.CreateMode() = static_cast<uint32_t>(mode);
    record.m_ScreenKind = mode == 5 ? SCREEN_KIND_BASE : SCREEN_KIND_POPUP;
    record.m_ScreenNumber = static_cast<int32_t>(number);
}
} // namespace

// A number the sheet hands back is checked again: a taken one would let the template copy overwrite
// the other screen's file.
BOOL CScreenListWnd::IsFreeScreenNumber(int32_t kind, int32_t number) const
{
    if (kind != SCREEN_KIND_BASE && kind != SCREEN_KIND_POPUP)
        return FALSE;
    return number >= 1 && number <= NumberLimit(kind) && FindScreen(number, kind) == 0;
}

LRESULT CScreenListWnd::CreateScreen(ScreenFileRequest& record)
{
    // The list keeps a copy of the record, which must not share the sheet's entries.
    DeleteDialogEntries(record);
    record.m_FileName = FormatScreenFileName(record.m_ScreenNumber, record.m_ScreenKind);
    NoteNumberUsed(record.m_ScreenKind, record.m_ScreenNumber);
    ResolveLinkedScreens(record);
    CString fileName = record.m_FileName;
    if (SendToSlot(SLOT_CURRENT_SERIALIZER, WM_SER_COPY_SCREEN_FILE, reinterpret_cast<WPARAM>(&record),
                   Ptr(&fileName)) == 1)
        return CreateFromTemplate(record);
    // The editor's document keeps the screen's objects under the key the list will enter it with.
    int32_t key = 0;
    if (m_screenKeys.Peek(key))
        record.m_OwnerKey = static_cast<uint32_t>(key);
    LRESULT result = SendToSlot(SLOT_CORE, WM_CORE_OPEN_SCREEN, 0, Ptr(&record));
    if (result != 1)
        return result;
    m_lastBackgroundColor = record.m_BackgroundColor;
    ::SendMessageA(AsWindow(record.m_Window), WM_CORE_FRAME_VIEW_REQUEST_6025, 1, Ptr(&record));
    if (!AddScreen(record, TRUE))
        return 0;
    ScreenFileRequest* stored = LookupScreen(record.m_OwnerKey);
    LoadLinkedScreens(*stored);
    AddTextReference(*stored);
    MoveSecurityGroup(0, stored->m_OwnerKey, stored->m_SecurityGroup);
    SendToSlot(SLOT_CORE, WM_CORE_RECALC_MAIN_FRAME, stored->m_OwnerKey, 0);
    return 1;
}

LRESULT CScreenListWnd::CreateFromTemplate(ScreenFileRequest& record)
{
    record.m_ScreenFlags &= ~SCREEN_FLAG_NEW;
    record.CreateMode() = kCreateFromTemplate;
    if (!AddScreen(record, FALSE))
        return 0;
    uint32_t key = record.m_OwnerKey;
    MoveSecurityGroup(0, key, record.m_SecurityGroup);
    AddTextReference(*LookupScreen(key));
    BuildThumbnail(key);
    if (!OpenScreen(key, 1))
        return 0;
    const ScreenFileRequest* stored = LookupScreen(key);
    ::SendMessageA(AsWindow(stored->m_Window), WM_CORE_FRAME_DOC_REQUEST_6030, kQuietStatistics,
                   Ptr(&m_statistics[key]));
    return 1;
}

LRESULT CScreenListWnd::OnNewScreen(WPARAM wParam, LPARAM lParam)
{
    ScreenFileRequest record;
    record.m_ScreenNumber = 0;
    record.m_OwnIndex = 0;
    record.m_BackgroundColor = m_lastBackgroundColor;
    record.m_ZoomFactor = m_zoomFactor;
    record.m_ScreenFlags |= SCREEN_FLAG_NEW;
    ApplyCreateMode(record, wParam, lParam);
    for (uint32_t section : {OpenBaseScreens, ClosedBaseScreens, OpenPopupScreens, ClosedPopupScreens})
        AddDialogEntries(record, section);
    m_currentScreen = &record;
    int32_t oneShot = 1;
    SendToSlot(SLOT_HUB, WM_HUB_TAKE_ONE_SHOT_FLAG, 0, Ptr(&oneShot));
    LRESULT result = oneShot == 1 ? SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG,
                                               DLG_SCREEN_PROP_PSHEET, Ptr(&record))
                                  : kSheetSuppressed;
    if (result == 1)
        result = IsFreeScreenNumber(record.m_ScreenKind, record.m_ScreenNumber) ? CreateScreen(record) : 0;
    // The panes show the list as it is now: after a cancel, and with the new screen's node after a
    // creation, which nothing else would bring into the project tree.
    RefreshPanes();
    DeleteDialogEntries(record);
    m_currentScreen = nullptr;
    if (HWND frame = MainFrame())
        ::SendMessageA(frame, WM_CORE_MAIN_NOP_6115, 0, 0);
    return result;
}

CString CScreenListWnd::ScreenLabel(const ScreenFileRequest& record, int32_t kindOfName) const
{
    CString kindName;
    SendToSlot(SLOT_HUB, WM_HUB_GET_COMMON_TEXT, static_cast<WPARAM>(kindOfName), Ptr(&kindName));
    CString label;
    label.Format("%d %s %s", record.m_ScreenNumber, static_cast<const char*>(record.m_Title),
                 static_cast<const char*>(kindName));
    return label;
}

// The chosen screens whose editors hold changes, listed for the refusal; empty when there are none.
CString CScreenListWnd::UnsavedScreenLabels(const std::vector<uint32_t>& keys) const
{
    CString labels;
    int32_t kindOfName = keys.empty() ? 0 : LookupScreen(keys.front())->m_ScreenKind;
    for (uint32_t key : keys)
    {
        const ScreenFileRequest* record = LookupScreen(key);
        int32_t modified = 0;
        if (record->m_Window != 0)
            ::SendMessageA(AsWindow(record->m_Window), WM_CORE_FRAME_IS_MODIFIED, 0, Ptr(&modified));
        if (modified == 0)
            continue;
        if (!labels.IsEmpty())
            labels += ",";
        labels += ScreenLabel(*record, kindOfName);
    }
    return labels;
}

BOOL CScreenListWnd::LoadIntoCache(const std::vector<uint32_t>& keys)
{
    for (size_t i = 0; i < keys.size(); ++i)
    {
        ScreenFileRequest* record = LookupScreen(keys[i]);
        record->m_FilePath = GetScreenFilePath(*record);
        if (SendToSlot(SLOT_CORE, WM_CORE_LOAD_SCREEN_OBJECTS, 0, Ptr(record)) == 1)
            continue;
        for (size_t loaded = i; loaded > 0; --loaded)
            SendToSlot(SLOT_CORE, WM_CORE_RELEASE_SCREEN_OBJECTS, 0, Ptr(LookupScreen(keys[loaded - 1])));
        return FALSE;
    }
    return TRUE;
}

// The screen that holds number next, asking the user about each occupied number until a free one or a
// replacement is accepted; answer carries the user's last answer across the calls.
uint32_t CScreenListWnd::ChooseDuplicateTarget(const ScreenFileRequest& source, int32_t& next,
                                               int& answer) const
{
    if (answer == CONFIRM_YES_TO_ALL)
        return FindScreen(next, source.m_ScreenKind);
    for (;;)
    {
        uint32_t target = FindScreen(next, source.m_ScreenKind);
        if (target == 0 || target == source.m_OwnerKey)
            return target;
        CString replace;
        FetchMessageText(TXT_MSG_REPLACE_SCREEN, replace);
        answer = Confirm(ScreenLabel(*LookupScreen(target), source.m_ScreenKind) + replace);
        if (answer != IDNO)
            return target;
        ++next;
        SendToSlot(SLOT_HUB, WM_HUB_RESTORE_WAIT_CURSOR, 0, 0);
    }
}

BOOL CScreenListWnd::DuplicateInRounds(const std::vector<uint32_t>& sources, int32_t& next, int32_t rounds)
{
    int answer = IDYES;
    for (int32_t round = 0; round < rounds; ++round)
        for (uint32_t sourceKey : sources)
        {
            const ScreenFileRequest& source = *LookupScreen(sourceKey);
            uint32_t target = ChooseDuplicateTarget(source, next, answer);
            if (answer == IDCANCEL)
                return FALSE;
            if (!CopyScreenContents(source, next, target))
                return FALSE;
            BuildThumbnail(target);
            ++next;
        }
    return TRUE;
}

LRESULT CScreenListWnd::OnDuplicateScreensDialog(WPARAM wParam, LPARAM lParam)
{
    ScreenListRecord dialog;
    dialog.m_TypeCode = static_cast<int32_t>(wParam);
    dialog.m_DialogParams[0] = 1;
    dialog.m_DialogParams[1] = 1;
    dialog.m_DialogParams[2] = lParam < 1 ? -1 : static_cast<int32_t>(lParam);
    for (uint32_t section : {OpenBaseScreens, ClosedBaseScreens, OpenPopupScreens, ClosedPopupScreens})
        AddDialogEntries(dialog, section);
    BOOL ok = RunScreenDialog(DLG_DUPLICATE_SCREENS, dialog) == 1;
    std::vector<uint32_t> chosen = ok ? ChosenKeys(dialog) : std::vector<uint32_t>();
    int32_t next = dialog.m_DialogParams[0];
    SendToSlot(SLOT_HUB, WM_HUB_BEGIN_WAIT_CURSOR, 0, 0);
    CString unsaved = UnsavedScreenLabels(chosen);
    if (ok && !unsaved.IsEmpty())
    {
        CString format;
        FetchMessageText(TXT_MSG_DUPLICATE_UNSAVED, format);
        CString text;
        text.Format(format, static_cast<const char*>(unsaved));
        AfxMessageBox(text, MB_ICONERROR);
        SendToSlot(SLOT_HUB, WM_HUB_RESTORE_WAIT_CURSOR, 0, 0);
        ok = FALSE;
    }
    if (ok && !chosen.empty() && LoadIntoCache(chosen))
    {
        ok = DuplicateInRounds(chosen, next, dialog.m_DialogParams[1]);
        for (uint32_t key : chosen)
            SendToSlot(SLOT_CORE, WM_CORE_RELEASE_SCREEN_OBJECTS, 0, Ptr(LookupScreen(key)));
        NoteNumberUsed(LookupScreen(chosen.front())->m_ScreenKind, next - 1);
    }
    else if (ok && !chosen.empty())
        ok = FALSE;
    RefreshPanes();
    SendToSlot(SLOT_HUB, WM_HUB_END_WAIT_CURSOR, 0, 0);
    DeleteDialogEntries(dialog);
    if (ok)
        m_modified = 1;
    return ok ? 1 : 0;
}

// The source's objects are in the preview cache; target 0 makes a new screen (target then names it),
// else that screen is replaced. A failed copy takes a new screen out of the list again.
BOOL CScreenListWnd::CopyScreenContents(const ScreenFileRequest& source, int32_t number, uint32_t& target)
{
    if (target != 0 && target == source.m_OwnerKey)
        return TRUE;
    ScreenFileRequest copy(source);
    copy.m_ScreenNumber = number;
    copy.m_Window = copy.m_Window2 = 0;
    copy.m_FileName = FormatScreenFileName(number, copy.m_ScreenKind);
    copy.m_FilePath = GetScreenFilePath(copy);
    if (target != 0)
        copy.m_OwnerKey = target;
    else if (!AddScreen(copy, FALSE))
        return FALSE;
    uint32_t key = copy.m_OwnerKey;
    AddGroupUse(copy.m_SecurityGroup, key);
    BOOL written = SendToSlot(SLOT_CORE, WM_CORE_MOVE_SCREEN_OBJECTS, reinterpret_cast<WPARAM>(&source),
                              Ptr(&copy)) == 1 &&
                   SendToSlot(SLOT_CORE, WM_CORE_PREVIEW_SCREEN_REQUEST, 0, Ptr(&copy)) == 1;
    if (!written)
    {
        RemoveGroupUse(copy.m_SecurityGroup, key);
        if (target == 0)
            RemoveScreen(key);
        return FALSE;
    }
    SendToSlot(SLOT_CORE, WM_CORE_RELEASE_SCREEN_OBJECTS, 0, Ptr(&copy));
    ScreenFileRequest* stored = LookupScreen(key);
    if (target != 0)
    {
        copy.m_Window = stored->m_Window;
        copy.m_Window2 = stored->m_Window2;
        RegisterPopupMessages(*stored, copy);
        *stored = copy;
        IndexScreen(key);
        if (stored->m_Window != 0)
        {
            ::SendMessageA(AsWindow(stored->m_Window), WM_CORE_FRAME_VIEW_REQUEST_6025, 0, Ptr(stored));
            ::SendMessageA(AsWindow(stored->m_Window), WM_CORE_FRAME_INVALIDATE, 0, 0);
        }
    }
    else
        AddTextReference(*stored);
    stored->m_ScreenFlags = 0;
    NoteWrittenFile(stored->m_FilePath);
    target = key;
    return TRUE;
}
