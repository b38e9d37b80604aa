// A screen stored under another number: a new screen, the screen that held the number replaced after
// the user agreed, or the screen itself stored again under a new title.
#include "CScreenListWnd.h"

#include "Contracts/Core/CoreScreenMessages.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "MessageBox.h"
#include "ProjectManagerTexts.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "SlotTable.h"
#include "UiText.h"
#include "WindowWords.h"
#include "Contracts/DialogLibrary/DialogCodes.h"

namespace
{
constexpr WPARAM kFreshStatistics = 0;
} // namespace

LRESULT CScreenListWnd::StoreOverItself(uint32_t key, const ScreenFileRequest& dialog)
{
    LRESULT result = SaveScreen(key) ? 1 : 0;
    ScreenFileRequest* stored = LookupScreen(key);
    if (result == 1 && stored->m_Title != dialog.m_Title)
    {
        stored->m_Title = dialog.m_Title;
        ::SendMessageA(AsWindow(stored->m_Window), WM_CORE_FRAME_VIEW_REQUEST_6025, 1, Ptr(stored));
    }
    return result;
}

LRESULT CScreenListWnd::StoreAsOtherNumber(ScreenFileRequest& source, ScreenFileRequest& dialog,
                                           uint32_t& target)
{
    if (SendToSlot(SLOT_CORE, WM_CORE_LOAD_SCREEN_OBJECTS, 0, Ptr(&source)) != 1)
        return 0;
    source.m_Title = dialog.m_Title;
    if (source.m_Window != 0)
        ::SendMessageA(AsWindow(source.m_Window), WM_CORE_FRAME_DOC_REQUEST_6030, kFreshStatistics,
                       Ptr(&m_statistics[source.m_OwnerKey]));
    ScreenFileRequest check(source);
    check.m_ScreenNumber = dialog.m_ScreenNumber;
    LRESULT result = ConfirmScreenLimits(check) ? 1 : 0;
    if (result == 1)
        result = CopyScreenContents(source, dialog.m_ScreenNumber, target) ? 1 : 0;
    SendToSlot(SLOT_CORE, WM_CORE_RELEASE_SCREEN_OBJECTS, 0, Ptr(&source));
    return result;
}

LRESULT CScreenListWnd::OnSaveScreenAsDialog(WPARAM wParam, LPARAM lParam)
{
    auto* storedElsewhere = reinterpret_cast<int32_t*>(lParam);
    if (storedElsewhere != nullptr)
        *storedElsewhere = 1;
    const ScreenFileRequest* stored = LookupScreen(static_cast<uint32_t>(wParam));
    if (stored == nullptr || stored->m_ScreenKind == SCREEN_KIND_LIBRARY)
        return 0;
    ScreenFileRequest source(*stored);
    int32_t kind = source.m_ScreenKind;
    source.m_FilePath = GetScreenFilePath(source);
    ScreenFileRequest dialog;
    dialog.m_ScreenKind = kind;
    AddDialogEntries(dialog, static_cast<uint32_t>(2 * kind));
    AddDialogEntries(dialog, static_cast<uint32_t>(2 * kind + 1));
    LRESULT result = 0;
    if (SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, DLG_SAVE_AS_SCREEN, Ptr(&dialog)) == 1)
    {
        uint32_t target = FindScreen(dialog.m_ScreenNumber, kind);
        int answer = IDYES;
        if (target != 0)
        {
            CString replace;
            FetchMessageText(TXT_MSG_REPLACE_SCREEN, replace);
            answer =
                AfxMessageBox(ScreenLabel(*LookupScreen(target), kind) + replace, MB_ICONQUESTION | MB_YESNO);
        }
        if (answer == IDYES && target == source.m_OwnerKey)
        {
            result = StoreOverItself(target, dialog);
            if (storedElsewhere != nullptr)
                *storedElsewhere = 0;
        }
        else if (answer == IDYES && IsStorableNumber(kind, dialog.m_ScreenNumber, target))
            result = StoreAsOtherNumber(source, dialog, target);
        if (result != 0)
        {
            NoteNumberUsed(kind, dialog.m_ScreenNumber);
            OpenScreen(target, 1);
            BuildThumbnail(target);
        }
    }
    DeleteDialogEntries(dialog);
    RefreshPanes();
    if (result != 0)
        m_modified = 1;
    return result;
}

// A number the dialog hands back lies in the kind's range; a taken one is the screen to replace.
BOOL CScreenListWnd::IsStorableNumber(int32_t kind, int32_t number, uint32_t target) const
{
    return target != 0 || IsFreeScreenNumber(kind, number);
}
