#include "Figures/PreviewSteps.h"

#include "Frame/CBaseDlg.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/Core/WorkspaceValueId.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "MessageBox.h"
#include "SlotTable.h"

bool PreviewSteps::CheckNotEmpty(CWnd& dialog, int editId, int highest)
{
    if (!GeneralPageSteps::TextOf(dialog, editId).IsEmpty())
        return true;
    CString text;
    text.Format(MessageText(TXT_MSG_COORDINATE_EMPTY), 0, highest);
    AfxShowMessageBox(dialog.GetSafeHwnd(), text, nullptr, MB_OK | MB_ICONSTOP, 0);
    GeneralPageSteps::FocusAndSelect(dialog, editId);
    return false;
}

void PreviewSteps::ApplyToScreen(ScreenObjectRecord* record)
{
    SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_APPLY_DIALOG_CHANGES, 0, reinterpret_cast<LPARAM>(record));
}

bool PreviewSteps::MinimiseOnPreview()
{
    int32_t minimise = 0;
    SendToSlot(SLOT_CORE, WM_CORE_GET_VALUE, WSV_MINIMIZE_PROPERTIES_ON_PREVIEW, reinterpret_cast<LPARAM>(&minimise));
    return minimise != 0;
}

bool PreviewSteps::MinimiseAndAskToClose(CWnd& window, int showAgain)
{
    // The title lives until the box has closed; the place request is handled while the box runs.
    CString title = UiText(TXT_UI_PREVIEW_TITLE);
    window.PostMessage(CBaseDlg::WM_PLACE_FOUND_DIALOG, 0, reinterpret_cast<LPARAM>(&title));
    ::ShowWindow(window.GetSafeHwnd(), SW_SHOWMINNOACTIVE);
    const int answer = AfxShowMessageBox(window.GetSafeHwnd(), MessageText(TXT_MSG_CLOSE_AFTER_PREVIEW), title,
                                         MB_YESNO | MB_ICONQUESTION | MB_TOPMOST | MB_SETFOREGROUND, 0);
    // Shown again whatever the answer: a close that its checks then refuse leaves the window usable.
    ::ShowWindow(window.GetSafeHwnd(), showAgain);
    return answer == IDYES;
}
