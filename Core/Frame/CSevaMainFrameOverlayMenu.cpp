// The overlay-layer drop-down of the view category: the all-layers entry, a separator and one entry
// for each screen the active screen shows over itself.
#include "Frame/CSevaMainFrame.h"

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
constexpr UINT kLayerDropDown = 35095;
constexpr UINT kAllLayersCommand = 32797;
constexpr UINT kFirstLayerCommand = 32798;
constexpr int kLayerCommandCount = 5;

// The entry of overlay index for the screen of that number, empty when the screen is not found.
CString LayerEntryText(int index, int32_t screenNumber, const CString& prefix, const CString& format)
{
    CString name;
    if (LRESULT screen = SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_FIND_SCREEN, static_cast<WPARAM>(screenNumber), 0))
    {
        ScreenFileRequest record;
        SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_SCREEN_RECORD, static_cast<WPARAM>(screen), Ptr(record));
        name = record.ScreenName();
    }
    CString text;
    text.Format(format, index + 1, static_cast<int>(screenNumber), static_cast<LPCSTR>(name));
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
    m_elements.ClearItems(kLayerDropDown);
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
    m_elements.AddItem(kLayerDropDown, kAllLayersCommand, prefix + all);
    m_elements.AddItem(kLayerDropDown, 0, CString());
    for (int index = 0; index < count && index < kLayerCommandCount; ++index)
    {
        const int32_t screenNumber = document->GetOverlayScreenNumber(index);
        if (screenNumber == -1)
            continue;
        m_elements.AddItem(kLayerDropDown, kFirstLayerCommand + static_cast<UINT>(index),
                           LayerEntryText(index, screenNumber, prefix, format));
    }
}
