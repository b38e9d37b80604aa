#include "CBCGPVisualManager.h"

#include "CDC.h"

IMPLEMENT_DYNCREATE(CBCGPVisualManager, CObject)

namespace
{
CRuntimeClass* s_defaultManager = nullptr;
} // namespace

void CBCGPVisualManager::SetDefaultManager(CRuntimeClass* managerClass)
{
    s_defaultManager = managerClass;
}

CRuntimeClass* CBCGPVisualManager::GetDefaultManager()
{
    return s_defaultManager;
}

void CBCGPVisualManager::Fill(CDC* dc, const RECT& rect, COLORREF face)
{
    HBRUSH brush = ::CreateSolidBrush(face);
    ::FillRect(dc->GetSafeHdc(), &rect, brush);
    ::DeleteObject(brush);
}

void CBCGPVisualManager::FillFramed(CDC* dc, const RECT& rect, COLORREF face)
{
    Fill(dc, rect, face);
    HBRUSH frame = ::CreateSolidBrush(Frame());
    ::FrameRect(dc->GetSafeHdc(), &rect, frame);
    ::DeleteObject(frame);
}

HFONT CBCGPVisualManager::Font()
{
    return static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));
}

CDC* CBCGPVisualManager::MeasuringDC()
{
    // Made once and never given back: the process's end frees it (the font is a stock object).
    static CDC* measuring = []
    {
        auto* dc = new CDC;
        if (!dc->CreateCompatibleDC(nullptr))
        {
            delete dc;
            return static_cast<CDC*>(nullptr);
        }
        dc->SelectObject(Font());
        return dc;
    }();
    return measuring;
}
