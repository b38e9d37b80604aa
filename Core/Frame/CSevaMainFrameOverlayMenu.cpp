// The overlay-layer drop-down of the view category: the all-layers entry, a separator and one entry
// for each screen the active screen shows over itself.
#include "Frame/CSevaMainFrame.h"

#include "CBCGPRibbonButton.h"
#include "CBCGPRibbonSeparator.h"
#include "CMDIChildWnd.h"
#include "CView.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "MessageParam.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "Screens/CScreenDocBase.h"
#include "SlotTable.h"
#include "UiText.h"

namespace
{
constexpr UINT kAllLayersCommand = 32797;
constexpr UINT kFirstLayerCommand = 32798;
constexpr int kLayerCommandCount = 5;

// The entry of the overlay at index, showing the screen of that number.
CString LayerEntryText(int index, int32_t screenNumber, const CString& prefix, const CString& format)
{
    const LRESULT screen = SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_FIND_SCREEN, static_cast<WPARAM>(screenNumber), 0);
    ScreenFileRequest record;
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_SCREEN_RECORD, static_cast<WPARAM>(screen), Ptr(record));
    CString text;
    text.Format(format, index + 1, static_cast<int>(screenNumber), static_cast<LPCSTR>(record.ScreenName()));
    return prefix + text;
}
} // namespace

// Stops at every missing piece; only the five layer commands exist, so later overlays get no entry.
void CSevaMainFrame::RefreshOverlayDropDown(CView* view)
{
    if (view == nullptr)
    {
        CMDIChildWnd* child = MDIGetActive();
        view = child != nullptr ? child->GetActiveView() : nullptr;
        if (view == nullptr)
            return;
    }
    auto* dropDown = dynamic_cast<CBCGPRibbonButton*>(m_wndRibbonBar.FindByID(kOverlayDropDown));
    if (dropDown == nullptr)
        return;
    dropDown->RemoveAllSubItems();
    auto* document = dynamic_cast<CScreenDocBase*>(view->GetDocument());
    if (document == nullptr || MdiChildCount() == 0)
        return;
    const int count = document->GetOverlayCount();
    if (count == 0)
        return;
    CString prefix;
    CString all;
    CString format;
    FetchUiText(TXT_UI_LAYER_ENTRY_PREFIX, prefix);
    FetchUiText(TXT_UI_ALL_LAYERS, all);
    FetchUiText(TXT_UI_LAYER_ENTRY, format);
    dropDown->AddSubItem(new CBCGPRibbonButton(kAllLayersCommand, prefix + all));
    dropDown->AddSubItem(new CBCGPRibbonSeparator(TRUE));
    for (int index = 0; index < count && index < kLayerCommandCount; ++index)
    {
        const int32_t screenNumber = document->GetOverlayScreenNumber(index);
        if (screenNumber == -1)
            continue;
        dropDown->AddSubItem(new CBCGPRibbonButton(kFirstLayerCommand + static_cast<UINT>(index),
                                                   LayerEntryText(index, screenNumber, prefix, format)));
    }
}
