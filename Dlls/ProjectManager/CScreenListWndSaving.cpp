// The screen list's storing and closing of screens in editor frames: the save question, the warnings
// checks before a screen is written, and the close requests without a dialog.
#include "CScreenListWnd.h"

#include "Contracts/Core/CoreScreenMessages.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/MainFrame/MainFrameMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/DialogLibrary/ConfirmationAnswers.h"
#include "MessageBox.h"
#include "ProjectManagerTexts.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "SlotTable.h"
#include "WindowWords.h"
#include "UiText.h"

namespace
{
constexpr WPARAM kFreshStatistics = 171;
constexpr WPARAM kCloseFrame = 81;
constexpr int kNotModified = 3;
constexpr uint32_t kClosedChangeFlag = 1u << 4;

// A numbered message text with the values formatted into it.
template <class... Values> CString FormatMessage(UINT textNumber, Values... values)
{
    CString format;
    FetchMessageText(textNumber, format);
    CString text;
    text.Format(format, values...);
    return text;
}

bool Warn(const CString& text)
{
    return AfxMessageBox(text, MB_ICONWARNING | MB_OKCANCEL) == IDOK;
}

bool TwoOrAny(int32_t first, int32_t second)
{
    return (first != 0 && second != 0) || first > 1 || second > 1;
}
} // namespace

int32_t CScreenListWnd::DatabaseLimit(UINT request, int32_t kind) const
{
    int32_t limit = 0;
    SendToSlot(SLOT_PROJECT_DB, request, static_cast<WPARAM>(kind), Ptr(&limit));
    return limit;
}

const ScreenObjectStatistics& CScreenListWnd::Statistics(uint32_t key)
{
    return m_statistics[key];
}

// Warnings before a screen is written; the user may go on at each, a Cancel ends the check.
BOOL CScreenListWnd::ConfirmScreenLimits(const ScreenFileRequest& record)
{
    const ScreenObjectStatistics& counts = Statistics(record.m_OwnerKey);
    int32_t kind = record.m_ScreenKind;
    CString label;
    if (kind == SCREEN_KIND_LIBRARY)
        label = record.m_Title;
    else
    {
        CString kindName;
        SendToSlot(SLOT_HUB, WM_HUB_GET_COMMON_TEXT, static_cast<WPARAM>(kind), Ptr(&kindName));
        label.Format("%s : %d ", static_cast<const char*>(kindName), record.m_ScreenNumber);
    }
    const char* name = label;
    bool ok = true;
    if (counts.Count(COUNT_COOS) != 0)
        ok = Warn(FormatMessage(TXT_MSG_WARN_OUT_OF_SCREEN, name));
    int32_t readLimit = DatabaseLimit(WM_PDB_GET_READ_WORD_LIMIT, kind);
    int32_t writeLimit = DatabaseLimit(WM_PDB_GET_WRITE_WORD_LIMIT, kind);
    if (ok && (counts.m_CRD.GetSize() > readLimit || counts.m_CWD.GetSize() > writeLimit))
        ok = Warn(FormatMessage(TXT_MSG_WARN_READ_WRITE_WORDS, name, counts.m_CRD.GetSize(), readLimit,
                                counts.m_CWD.GetSize(), writeLimit));
    int32_t partLimit = DatabaseLimit(WM_PDB_GET_PART_LIMIT, kind);
    if (ok && counts.Count(COUNT_CP) > partLimit)
        ok = Warn(FormatMessage(TXT_MSG_WARN_PARTS, name, counts.Count(COUNT_CP), partLimit));
    int32_t firstStation = -1;
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_SETTING_G, 0, Ptr(&firstStation));
    if (ok && firstStation != -1 && firstStation != 0 && counts.m_ScriptUseCount != 0)
    {
        ok = Warn(FormatMessage(TXT_MSG_WARN_SCRIPT_USES, name));
        if (ok)
            m_resaveAllScreens = 0;
    }
    if (ok && TwoOrAny(counts.Count(COUNT_CALD), counts.Count(COUNT_CALGD)))
        ok = Warn(FormatMessage(TXT_MSG_WARN_ALARM_DISPLAYS, name));
    if (ok)
        ok = ConfirmLinkedVideo(record, name);
    if (ok && TwoOrAny(counts.Count(COUNT_CCIAE), counts.Count(COUNT_CNIAE)))
        ok = Warn(FormatMessage(TXT_MSG_WARN_INPUT_ENTRIES, name));
    struct LimitCheck
    {
        UINT request;
        UINT text;
        int32_t count;
        bool labelled;
    };
    const LimitCheck checks[] = {
        {WM_PDB_GET_PART_MARK_LIMIT, TXT_MSG_WARN_PART_MARKS, counts.Count(COUNT_CPM), true},
        {WM_PDB_GET_VERTEX_LIMIT, TXT_MSG_WARN_POLYGON_POINTS, counts.Count(COUNT_CPA), true},
        {WM_PDB_GET_NUMBER_DISPLAY_LIMIT, TXT_MSG_WARN_NUMBER_DISPLAYS, counts.Count(COUNT_CND), false},
        {WM_PDB_GET_INPUT_LIMIT, TXT_MSG_WARN_INPUTS,
         counts.Count(COUNT_CINI) + counts.Count(COUNT_CICI) + counts.Count(COUNT_CIND), false},
    };
    for (const LimitCheck& check : checks)
    {
        int32_t limit = DatabaseLimit(check.request, kind);
        if (!ok || check.count <= limit)
            continue;
        ok = Warn(check.labelled ? FormatMessage(check.text, name, check.count, limit)
                                 : FormatMessage(check.text, check.count, limit));
    }
    return ok ? TRUE : FALSE;
}

// At most one video display on a screen, together with the screens linked to it.
bool CScreenListWnd::ConfirmLinkedVideo(const ScreenFileRequest& record, const char* label)
{
    int32_t videos = Statistics(record.m_OwnerKey).Count(COUNT_CVIDD);
    if (videos > 1 && !Warn(FormatMessage(TXT_MSG_WARN_VIDEO_DISPLAYS, label)))
        return false;
    for (int i = 0; i < record.m_Flags.GetSize(); ++i)
    {
        auto* link = static_cast<SmallFlagsRecord*>(record.m_Flags[i]);
        uint32_t linked = FindScreen(static_cast<int16_t>(link->m_field2[0]), record.m_ScreenKind);
        link->m_ScreenKey = linked;
        if (linked != 0 && videos + Statistics(linked).Count(COUNT_CVIDD) > 1 &&
            !Warn(FormatMessage(TXT_MSG_WARN_LINKED_VIDEO_DISPLAYS, label)))
            return false;
    }
    return true;
}

// The frame writes the screen when it holds changes (or every screen is to be written again) and
// the editor reports no errors in it; a closed screen is not written here.
BOOL CScreenListWnd::SaveScreen(uint32_t key)
{
    const ScreenFileRequest* record = LookupScreen(key);
    if (record == nullptr)
        return FALSE;
    BOOL result = WriteScreen(key);
    if (record->m_ScreenKind == SCREEN_KIND_BASE || record->m_ScreenKind == SCREEN_KIND_POPUP)
        BuildThumbnail(key);
    return result;
}

BOOL CScreenListWnd::WriteScreen(uint32_t key)
{
    ScreenFileRequest* stored = LookupScreen(key);
    if (stored->m_Window == 0)
        return FALSE;
    ScreenFileRequest copy(*stored);
    copy.m_FilePath = GetScreenFilePath(copy);
    HWND frame = AsWindow(stored->m_Window);
    int32_t savingAs = 0;
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_IS_SAVING_AS, 0, Ptr(&savingAs));
    int32_t modified = 1;
    ::SendMessageA(frame, WM_CORE_FRAME_IS_MODIFIED, 0, Ptr(&modified));
    bool changed = modified == 1 || m_resaveAllScreens == 1;
    if (changed)
    {
        ScreenObjectStatistics& counts = m_statistics[key];
        counts = ScreenObjectStatistics();
        ::SendMessageA(frame, WM_CORE_FRAME_DOC_REQUEST_6030, kFreshStatistics, Ptr(&counts));
        if (counts.m_ErrorCount > 0)
        {
            AfxMessageBox(MessageBoxText(TXT_MSG_SCREEN_HAS_ERRORS), MB_ICONERROR);
            RefreshPanes();
            return FALSE;
        }
    }
    if (savingAs != 0)
    {
        ::SendMessageA(frame, WM_CORE_FRAME_SET_MODIFIED, 0, 1);
        LRESULT written = ::SendMessageA(frame, WM_CORE_FRAME_SCREEN_REQUEST_6029, 0, Ptr(&copy));
        ::SendMessageA(frame, WM_CORE_FRAME_SET_MODIFIED, 0, modified);
        return written != 0 ? TRUE : FALSE;
    }
    if (!changed)
        return TRUE;
    if (!ConfirmScreenLimits(*stored))
        return FALSE;
    if (modified != 1)
        return TRUE;
    if (::SendMessageA(frame, WM_CORE_FRAME_SCREEN_REQUEST_6029, 0, Ptr(&copy)) == 0)
        return FALSE;
    m_modified = 1;
    stored->m_ScreenFlags &= ~SCREEN_FLAG_NEW;
    if (stored->m_ScreenKind != SCREEN_KIND_LIBRARY)
        NoteWrittenFile(copy.m_FilePath);
    return TRUE;
}

// A screen is opened without a path name: the question then names the screen by its window title.
CString CScreenListWnd::ScreenNamedInQuestion(HWND frame)
{
    CString subject;
    ::SendMessageA(frame, WM_CORE_FRAME_GET_DOC_PATH, 0, Ptr(&subject));
    if (subject.IsEmpty())
        ::SendMessageA(frame, WM_CORE_FRAME_GET_DOC_TITLE, 0, Ptr(&subject));
    subject.TrimLeft();
    return subject;
}

int CScreenListWnd::AskSaveBeforeClose(const ScreenFileRequest& record)
{
    HWND frame = AsWindow(record.m_Window);
    int32_t modified = 0;
    ::SendMessageA(frame, WM_CORE_FRAME_IS_MODIFIED, 0, Ptr(&modified));
    if (modified == 0)
        return kNotModified;
    const CString question =
        FormatMessage(TXT_MSG_SAVE_SCREEN_CHANGES, static_cast<const char*>(ScreenNamedInQuestion(frame)));
    if (m_batchClose == 0)
        return AfxMessageBox(question, MB_ICONQUESTION | MB_YESNOCANCEL);
    if (m_batchAnswer == CONFIRM_YES_TO_ALL)
        return IDYES;
    m_batchAnswer = Confirm(question);
    return m_batchAnswer;
}

BOOL CScreenListWnd::CloseScreen(uint32_t key)
{
    ScreenFileRequest* record = LookupScreen(key);
    if (record == nullptr)
        return FALSE;
    int answer = AskSaveBeforeClose(*record);
    bool neverStored = (record->m_ScreenFlags & SCREEN_FLAG_NEW) != 0;
    bool keep = !neverStored;
    BOOL result = TRUE;
    if (answer == IDYES || answer == CONFIRM_YES_TO_ALL)
    {
        result = SaveScreen(key);
        if (result)
        {
            record->m_ScreenFlags &= ~(SCREEN_FLAG_NEW | (1u << 1));
            RefreshPanes();
        }
        keep = true;
    }
    else if (answer == IDNO || answer == kNotModified)
    {
        int32_t projectModified = 0;
        SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_IS_MODIFIED, 0, Ptr(&projectModified));
        if (answer == IDNO || projectModified != 0)
            ::SendMessageA(AsWindow(record->m_Window), WM_CORE_FRAME_DOC_REQUEST_6067, 0, Ptr(record));
    }
    else
        return FALSE;
    // A screen that stays open (its store failed) keeps its objects with the screen-object library.
    if (!result)
        return FALSE;
    if (keep)
        SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_FORGET_INPUT_ORDER, 0, Ptr(&key));
    {
        m_order.RemoveObject(key);
        if (keep)
            m_order.InsertAt(new CObjectGroupItem(key, 0, CString()),
                             static_cast<uint32_t>(2 * record->m_ScreenKind + 1), -1);
        m_changeFlags |= kClosedChangeFlag;
    }
    return TRUE;
}

// Closes the screen and its frame; a screen never stored leaves the list with it.
BOOL CScreenListWnd::CloseScreenAndFrame(uint32_t key)
{
    if (!CloseScreen(key))
        return FALSE;
    ScreenFileRequest* record = LookupScreen(key);
    ::SendMessageA(AsWindow(record->m_Window), WM_CORE_FRAME_CLOSE, kCloseFrame, 0);
    record->m_Window = record->m_Window2 = 0;
    if ((record->m_ScreenFlags & SCREEN_FLAG_NEW) != 0)
        RemoveScreen(key);
    return TRUE;
}

LRESULT CScreenListWnd::OnCloseScreensDialog(WPARAM wParam, LPARAM lParam)
{
    if (wParam == PM_SCOPE_ONE_BASE_SCREEN || wParam == PM_SCOPE_ONE_POPUP_SCREEN)
        return CloseScreenAndFrame(static_cast<uint32_t>(lParam));
    return CloseChosenScreens(wParam);
}

void CScreenListWnd::ClearOpenScreensModified()
{
    for (uint32_t key : KeysOfSections({OpenBaseScreens, OpenPopupScreens}))
    {
        const ScreenFileRequest* record = LookupScreen(key);
        if (record != nullptr && record->m_Window != 0)
            ::SendMessageA(AsWindow(record->m_Window), WM_CORE_FRAME_SET_MODIFIED, 0, 0);
    }
}

LRESULT CScreenListWnd::OnCloseAllScreens(WPARAM, LPARAM)
{
    SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_ENTER_SCOPE, DM_SCOPE_BULK_CHANGE, 0);
    LRESULT result = OnCloseScreensDialog(PM_SCOPE_CLOSE_ALL, 0);
    SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_LEAVE_SCOPE, DM_SCOPE_BULK_CHANGE, 0);
    return result;
}

uint32_t CScreenListWnd::FindScreenByWindow(WPARAM window) const
{
    POSITION position = m_screens.GetStartPosition();
    while (position != nullptr)
    {
        uint32_t key = 0;
        ScreenFileRequest* record = nullptr;
        m_screens.GetNextAssoc(position, key, record);
        if (window != 0 && (record->m_Window == window || record->m_Window2 == window))
            return key;
    }
    return 0;
}

// The user closes an editor frame: the frame goes by itself, the screen list closes the screen.
LRESULT CScreenListWnd::OnScreenWindowClosing(WPARAM wParam, LPARAM)
{
    uint32_t key = FindScreenByWindow(wParam);
    if (key == 0)
        return 0;
    SendToSlot(SLOT_CORE, WM_CORE_CLEAR_VIEW_FLAG, 0, 0);
    if (!CloseScreen(key))
        return 0;
    ScreenFileRequest* record = LookupScreen(key);
    record->m_Window = record->m_Window2 = 0;
    if ((record->m_ScreenFlags & SCREEN_FLAG_NEW) != 0)
        DeleteScreen(key);
    return 1;
}
