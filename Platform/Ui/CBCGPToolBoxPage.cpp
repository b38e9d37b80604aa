#include "CBCGPToolBoxPage.h"

#include "CBCGPToolBoxEx.h"
#include "CRuntimeClass.h"
#include "Module.h"

namespace
{
constexpr COLORREF kPageColour = RGB(255, 255, 255);
constexpr COLORREF kCheckedColour = RGB(255, 226, 148);
constexpr COLORREF kCheckedEdgeColour = RGB(194, 155, 41);
constexpr COLORREF kMaskColour = RGB(192, 192, 192);
} // namespace

IMPLEMENT_DYNCREATE(CBCGPToolBoxPage, CWnd)

BEGIN_MESSAGE_MAP(CBCGPToolBoxPage, CWnd)
    ON_WM_PAINT()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

BOOL CBCGPToolBoxPage::CreatePage(CBCGPToolBoxEx* pToolBox, int nPageIndex, UINT nBitmapId, int nImageWidth,
                                  const std::vector<CString>& labels, CRuntimeClass* pButtonClass)
{
    if (pButtonClass == nullptr || !pButtonClass->IsDerivedFrom(RUNTIME_CLASS(CBCGPToolBoxButton)))
        return FALSE;
    m_pToolBox = pToolBox;
    m_nPageIndex = nPageIndex;
    for (size_t i = 0; i < labels.size(); ++i)
    {
        CObject* object = pButtonClass->CreateObject();
        if (object == nullptr)
            return FALSE;
        std::unique_ptr<CBCGPToolBoxButton> button(static_cast<CBCGPToolBoxButton*>(object));
        button->Init(static_cast<int>(i), labels[i]);
        button->SetRect(CRect(0, static_cast<int>(i) * kRowHeight, 0, static_cast<int>(i + 1) * kRowHeight));
        m_buttons.push_back(std::move(button));
    }
    LoadImages(nBitmapId, nImageWidth);
    return Create(nullptr, nullptr, WS_CHILD | WS_CLIPSIBLINGS, CRect(0, 0, 0, 0), pToolBox, 0);
}

void CBCGPToolBoxPage::LoadImages(UINT nBitmapId, int nImageWidth)
{
    HINSTANCE module = AfxFindResourceHandle(MAKEINTRESOURCEA(nBitmapId), reinterpret_cast<LPCSTR>(RT_BITMAP));
    HBITMAP bitmap = static_cast<HBITMAP>(
        ::LoadImageA(module, MAKEINTRESOURCEA(nBitmapId), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    if (bitmap == nullptr)
        return;
    BITMAP info = {};
    ::GetObjectA(bitmap, sizeof(info), &info);
    if (m_images.Create(nImageWidth, info.bmHeight, ILC_COLOR24 | ILC_MASK, 0, 1))
        m_images.Add(bitmap, kMaskColour);
    ::DeleteObject(bitmap);
}

CBCGPToolBoxButton* CBCGPToolBoxPage::GetButton(int nIndex) const
{
    if (nIndex < 0 || nIndex >= GetButtonCount())
        return nullptr;
    return m_buttons[nIndex].get();
}

int CBCGPToolBoxPage::HitTest(CPoint point) const
{
    CRect client;
    GetClientRect(&client);
    if (!client.PtInRect(point))
        return -1;
    int row = point.y / kRowHeight;
    return row < GetButtonCount() ? row : -1;
}

BOOL CBCGPToolBoxPage::OnEraseBkgnd(CDC*)
{
    return TRUE; // the paint fills every pixel
}

void CBCGPToolBoxPage::OnPaint()
{
    PAINTSTRUCT paint;
    HDC hDC = ::BeginPaint(m_hWnd, &paint);
    CRect client;
    GetClientRect(&client);
    HBRUSH page = ::CreateSolidBrush(kPageColour);
    ::FillRect(hDC, &client, page);
    ::DeleteObject(page);
    HGDIOBJ oldFont = ::SelectObject(hDC, ::GetStockObject(DEFAULT_GUI_FONT));
    ::SetBkMode(hDC, TRANSPARENT);
    for (const auto& button : m_buttons)
    {
        CRect row(client.left + 2, button->GetRect().top, client.right - 2, button->GetRect().bottom);
        if (button->IsChecked())
        {
            HBRUSH fill = ::CreateSolidBrush(kCheckedColour);
            HBRUSH edge = ::CreateSolidBrush(kCheckedEdgeColour);
            ::FillRect(hDC, &row, fill);
            ::FrameRect(hDC, &row, edge);
            ::DeleteObject(fill);
            ::DeleteObject(edge);
        }
        if (button->GetImageIndex() < GetImageCount())
            ImageList_Draw(m_images, button->GetImageIndex(), hDC, row.left + 3, row.top + 3, ILD_TRANSPARENT);
        CRect text(row.left + 24, row.top, row.right, row.bottom);
        ::DrawTextA(hDC, button->GetLabel(), -1, &text, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
    }
    ::SelectObject(hDC, oldFont);
    ::EndPaint(m_hWnd, &paint);
}

void CBCGPToolBoxPage::OnLButtonDown(UINT, CPoint point)
{
    int button = HitTest(point);
    if (button >= 0 && m_pToolBox != nullptr)
        m_pToolBox->OnClickTool(m_nPageIndex, button);
}

void CBCGPToolBoxPage::OnLButtonDblClk(UINT, CPoint)
{
    // The first press of the pair already chose the tool; the tool box's owner hears the double click.
}
