/*
 * Draws a round button with a centred picture and opens the ribbon's main menu when a press is
 * released over it. The button owns the bitmap that SetImage loads, and deletes it when another is
 * set or the button is destroyed.
 */
#include "CBCGPRibbonMainButton.h"

#include <algorithm>

#include "CBCGPRibbonBar.h"
#include "CBCGPVisualManager.h"
#include "CDC.h"
#include "Module.h"
#include "UiResources.h"

IMPLEMENT_DYNCREATE(CBCGPRibbonMainButton, CBCGPRibbonButton)

CBCGPRibbonMainButton::~CBCGPRibbonMainButton()
{
    if (m_hImage != nullptr)
        ::DeleteObject(m_hImage);
}

BOOL CBCGPRibbonMainButton::SetImage(UINT resourceId)
{
    // The old picture goes first, so after a failed call the button has none and is drawn as a
    // plain ellipse.
    if (m_hImage != nullptr)
        ::DeleteObject(m_hImage);
    m_hImage = nullptr;
    LPCSTR name = MAKEINTRESOURCEA(resourceId);
    LPCSTR type = reinterpret_cast<LPCSTR>(RT_BITMAP);
    // The kit's resource module is tried before the one found for the application; the first that
    // yields a bitmap wins.
    for (HINSTANCE module : {UiGetResourceHandle(), AfxFindResourceHandle(name, type)})
        if (m_hImage == nullptr && module != nullptr && ::FindResourceA(module, name, type) != nullptr)
            m_hImage = static_cast<HBITMAP>(::LoadImageA(module, name, IMAGE_BITMAP, 0, 0, 0));
    return m_hImage != nullptr;
}

void CBCGPRibbonMainButton::OnDraw(CDC* dc)
{
    HDC hdc = dc->GetSafeHdc();
    HBRUSH face = ::CreateSolidBrush(m_bIsHighlighted || m_bIsPressed ? CBCGPVisualManager::Checked()
                                                                      : RGB(70, 110, 180));
    HGDIOBJ oldBrush = ::SelectObject(hdc, face);
    HPEN frame = ::CreatePen(PS_SOLID, 1, CBCGPVisualManager::Frame());
    HGDIOBJ oldPen = ::SelectObject(hdc, frame);
    ::Ellipse(hdc, m_rect.left, m_rect.top, m_rect.right, m_rect.bottom);
    ::SelectObject(hdc, oldPen);
    ::SelectObject(hdc, oldBrush);
    ::DeleteObject(frame);
    ::DeleteObject(face);
    if (m_hImage == nullptr)
        return;
    BITMAP info = {};
    ::GetObjectA(m_hImage, sizeof(info), &info);
    HDC memory = ::CreateCompatibleDC(hdc);
    HGDIOBJ old = ::SelectObject(memory, m_hImage);
    // A picture larger than the button is cropped to its top left part, not scaled; a smaller one
    // is centred. With a width of 32 in a button 40 wide, it starts 4 pixels in. Pixels of
    // RGB(255, 0, 255) are left out.
    const int width = std::min<int>(info.bmWidth, m_rect.Width());
    const int height = std::min<int>(info.bmHeight, m_rect.Height());
    ::TransparentBlt(hdc, m_rect.left + (m_rect.Width() - width) / 2, m_rect.top + (m_rect.Height() - height) / 2,
                     width, height, memory, 0, 0, width, height, RGB(255, 0, 255));
    ::SelectObject(memory, old);
    ::DeleteDC(memory);
}

void CBCGPRibbonMainButton::OnLButtonUp(CPoint point)
{
    BOOL wasPressed = m_bIsPressed;
    // Cleared before any return, so a release outside the button also ends the press, but opens
    // nothing.
    m_bIsPressed = FALSE;
    if (!wasPressed || !m_rect.PtInRect(point))
        return;
    if (CBCGPRibbonBar* bar = GetTopLevelRibbonBar())
        bar->ShowMainMenu();
}
