#include "Frame/CTreeViewEx.h"

#include "CDC.h"
#include "CRuntimeClass.h"
#include "Frame/CTextStyleSelector.h"

IMPLEMENT_DYNCREATE(CTreeViewEx, CTreeView)

BEGIN_MESSAGE_MAP(CTreeViewEx, CTreeView)
    ON_WM_CREATE()
    ON_NOTIFY_REFLECT(NM_CUSTOMDRAW, OnCustomDraw)
END_MESSAGE_MAP()

CTreeViewEx::~CTreeViewEx()
{
    if (m_pTreeCtrl != nullptr)
        m_pTreeCtrl->DetachFromHost();
    delete m_pTreeCtrl;
}

void CTreeViewEx::CreateTreeCtrl()
{
    m_pTreeCtrl = new CTreeCtrlEx;
}

BOOL CTreeViewEx::PreCreateWindow(CREATESTRUCTA& cs)
{
    cs.style |= kTreeStyles;
    return CTreeView::PreCreateWindow(cs);
}

int CTreeViewEx::OnCreate(LPCREATESTRUCTA lpCreateStruct)
{
    if (CTreeView::OnCreate(lpCreateStruct) == -1)
        return -1;
    CreateTreeCtrl();
    m_pTreeCtrl->AttachToHost(this);
    return 0;
}

LRESULT CTreeViewEx::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    if (OnWndMsg(message, wParam, lParam, &result))
        return result;
    if (m_pTreeCtrl != nullptr && m_pTreeCtrl->m_hWnd != nullptr &&
        m_pTreeCtrl->OnWndMsg(message, wParam, lParam, &result))
        return result;
    return DefWindowProc(message, wParam, lParam);
}

BOOL CTreeViewEx::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (CTreeView::OnChildNotify(message, wParam, lParam, pResult))
        return TRUE;
    return m_pTreeCtrl != nullptr && m_pTreeCtrl->OnChildNotify(message, wParam, lParam, pResult);
}

BOOL CTreeViewEx::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (CTreeView::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    return m_pTreeCtrl != nullptr && m_pTreeCtrl->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

void CTreeViewEx::OnCustomDraw(NMHDR* pHeader, LRESULT* pResult)
{
    auto* draw = reinterpret_cast<NMTVCUSTOMDRAW*>(pHeader);
    switch (draw->nmcd.dwDrawStage)
    {
    case CDDS_PREPAINT:
        *pResult = CDRF_NOTIFYITEMDRAW;
        break;
    case CDDS_ITEMPREPAINT:
        *pResult = CDRF_NOTIFYPOSTPAINT;
        break;
    case CDDS_ITEMPOSTPAINT:
        DrawItemInItsFont(draw);
        *pResult = CDRF_DODEFAULT;
        break;
    default:
        *pResult = CDRF_DODEFAULT;
        break;
    }
}

void CTreeViewEx::DrawItemInItsFont(NMTVCUSTOMDRAW* pDraw)
{
    auto item = reinterpret_cast<HTREEITEM>(pDraw->nmcd.dwItemSpec);
    LOGFONTA logFont;
    if (m_pTreeCtrl == nullptr || !m_pTreeCtrl->GetItemFont(item, &logFont))
        return;
    CRect label;
    if (!m_pTreeCtrl->GetItemRect(item, &label, TRUE))
        return;
    HDC hDC = pDraw->nmcd.hdc;
    const BOOL highlighted = (m_pTreeCtrl->CTreeCtrl::GetItemState(item, TVIS_SELECTED | TVIS_DROPHILITED) &
                              (TVIS_SELECTED | TVIS_DROPHILITED)) != 0;
    ::FillRect(hDC, &label, ::GetSysColorBrush(highlighted ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    CDC dc;
    dc.Attach(hDC);
    {
        CTextStyleSelector style(dc, ::CreateFontIndirectA(&logFont),
                                 highlighted ? ::GetSysColor(COLOR_HIGHLIGHTTEXT) : CTextStyleSelector::kKeepColour);
        ::SetBkMode(hDC, TRANSPARENT);
        CString text = m_pTreeCtrl->GetItemText(item);
        ::DrawTextA(hDC, text, -1, &label, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_NOCLIP);
    }
    dc.Detach();
}
