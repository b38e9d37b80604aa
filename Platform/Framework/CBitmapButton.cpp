#include "CBitmapButton.h"

#include "Module.h"

IMPLEMENT_DYNAMIC(CBitmapButton, CButton)

namespace
{
BOOL LoadFromChain(CBitmap& bitmap, UINT resourceId)
{
    bitmap.DeleteObject();
    if (resourceId == 0)
        return FALSE;
    HINSTANCE resources = AfxFindResourceHandle(MAKEINTRESOURCEA(resourceId), MAKEINTRESOURCEA(2)); // RT_BITMAP
    return bitmap.LoadBitmap(resources, resourceId);
}
} // namespace

BOOL CBitmapButton::LoadBitmaps(UINT nIDBitmapResource, UINT nIDBitmapResourceSel)
{
    LoadFromChain(m_bitmapSel, nIDBitmapResourceSel);
    return LoadFromChain(m_bitmap, nIDBitmapResource);
}

void CBitmapButton::SizeToContent()
{
    BITMAP info = {};
    if (m_bitmap.GetSafeHandle() == nullptr || m_bitmap.GetBitmap(&info) == 0)
        return;
    SetWindowPos(nullptr, 0, 0, info.bmWidth, info.bmHeight, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CBitmapButton::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    CBitmap& shown = (lpDrawItemStruct->itemState & ODS_SELECTED) != 0 && m_bitmapSel.GetSafeHandle() != nullptr
                         ? m_bitmapSel
                         : m_bitmap;
    if (shown.GetSafeHandle() == nullptr)
        return;
    HDC memory = ::CreateCompatibleDC(lpDrawItemStruct->hDC);
    HGDIOBJ previous = ::SelectObject(memory, shown.GetSafeHandle());
    const RECT& area = lpDrawItemStruct->rcItem;
    ::BitBlt(lpDrawItemStruct->hDC, area.left, area.top, area.right - area.left, area.bottom - area.top, memory, 0, 0,
             SRCCOPY);
    ::SelectObject(memory, previous);
    ::DeleteDC(memory);
}
