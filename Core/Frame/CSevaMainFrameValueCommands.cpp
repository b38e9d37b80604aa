// The value edit of the view category with its step buttons, the reset button and the mode toggle:
// each applies a value request of the screen-object library to the active screen's objects.
#include "Frame/CSevaMainFrame.h"

#include <cstdlib>

#include "CCmdUI.h"
#include "Frame/CVQRibbonButton.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "MessageParam.h"
#include "Records/ScreenObjects/ScreenObjectRecord.h"
#include "Screens/CScreenDocBase.h"
#include "SlotTable.h"

namespace
{
constexpr UINT kValueEdit = 35104;
constexpr UINT kModeToggle = 35102;
constexpr int kLargestValue = 999;
constexpr int kModeImageOn = 6;
constexpr int kModeImageOff = 7;

ValueTargetRequest Request(int32_t mode, int32_t operation, int32_t value)
{
    ValueTargetRequest request;
    request.m_Mode = mode;
    request.m_Operation = operation;
    request.m_Value = value;
    return request;
}
} // namespace

int CSevaMainFrame::MdiChildCount() const
{
    int count = 0;
    for (HWND child = m_hWndMDIClient != nullptr ? ::GetWindow(m_hWndMDIClient, GW_CHILD) : nullptr; child != nullptr;
         child = ::GetWindow(child, GW_HWNDNEXT))
        ++count;
    return count;
}

// The request goes with a copy of the active screen's selection; 0 without a screen document.
LRESULT CSevaMainFrame::SendValueRequest(UINT message, const ValueTargetRequest& request, BOOL allObjects)
{
    auto* document = dynamic_cast<CScreenDocBase*>(GetActiveScreenDocument());
    if (document == nullptr)
        return 0;
    ScreenObjectRecord objects;
    if (allObjects)
        CScreenDocBase::CopyCachedList(document->GetScreenKey(), objects.m_Objects);
    else
        objects.m_Objects = document->GetSelection();
    ValueTargetRequest copy = request;
    const LRESULT answer = SendToSlot(SLOT_SCREEN_ENTITIES, message, Ptr(copy), Ptr(objects));
    if (message == WM_SE_SET_VALUE_AND_TARGET)
    {
        InvalidateScreenFrames();
        document->UpdateAllViews(nullptr);
    }
    return answer;
}

void CSevaMainFrame::OnValueEdit()
{
    const CString text = RibbonText(kValueEdit);
    if (!text.IsEmpty())
        SendValueRequest(WM_SE_SET_VALUE_AND_TARGET, Request(1, 2, atoi(text)), FALSE);
}

void CSevaMainFrame::OnUpdateValueEdit(CCmdUI* cmdUI)
{
    cmdUI->Enable(MdiChildCount() != 0 && SendValueRequest(WM_SE_LIST_BY_KIND, Request(0, 2, 0), FALSE) != 0);
}

// The step buttons stop at 999 and at 0 without applying anything.
void CSevaMainFrame::OnValueStep(UINT id)
{
    const int value = atoi(RibbonText(kValueEdit));
    const bool up = id == 35105;
    if ((up && value >= kLargestValue) || (!up && value <= 0))
        return;
    CString text;
    text.Format("%d", up ? value + 1 : value - 1);
    SetRibbonText(kValueEdit, text);
    OnValueEdit();
}

void CSevaMainFrame::OnUpdateValueStep(CCmdUI* cmdUI)
{
    const int value = atoi(RibbonText(kValueEdit));
    const bool up = cmdUI->m_nID == 35105;
    const bool atEnd = up ? value >= kLargestValue : value <= 0;
    cmdUI->Enable(!atEnd && MdiChildCount() != 0 &&
                  SendValueRequest(WM_SE_LIST_BY_KIND, Request(1, 2, 0), FALSE) != 0);
}

void CSevaMainFrame::OnResetValues()
{
    SetRibbonText(kValueEdit, "0");
    SendValueRequest(WM_SE_SET_VALUE_AND_TARGET, Request(1, 3, 0), TRUE);
}

void CSevaMainFrame::OnModeToggle()
{
    const BOOL wasSet = m_modeToggle;
    if (auto* button = dynamic_cast<CVQRibbonButton*>(m_wndRibbonBar.FindByID(kModeToggle)))
    {
        button->SetImageIndex(wasSet ? kModeImageOff : kModeImageOn, FALSE);
        button->Redraw();
    }
    m_modeToggle = !wasSet;
    SendValueRequest(WM_SE_SET_VALUE_AND_TARGET, Request(1, wasSet ? 1 : 0, 0), FALSE);
}

void CSevaMainFrame::OnUpdateModeToggle(CCmdUI* cmdUI)
{
    cmdUI->Enable(MdiChildCount() != 0 && SendValueRequest(WM_SE_LIST_BY_KIND, Request(0, 1, 0), FALSE) != 0);
}
