#include "CPartCanvas.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "PartLayoutMath.h"

namespace
{
// A canvas larger than this is freed after its rendering rather than held between requests.
constexpr int64_t kKeptPixels = int64_t{2048} * 2048;

// What the canvas must stay compatible with: the target context and the bitmap it draws on (a
// memory context's own, the stock one of a window's). Asking the device's caps instead goes to the
// display driver, which under Wine costs more than drawing the part.
HGDIOBJ SurfaceOf(CDC* dc)
{
    return GetCurrentObject(dc->GetSafeHdc(), OBJ_BITMAP);
}
// A side the canvas is grown to: the larger of the needed and the present one, rounded up to the
// next step once the canvas has had a bitmap.
int32_t GrownSide(bool grows, int32_t needed, int32_t present)
{
    constexpr int32_t kGrowthStep = 128;
    const int32_t side = std::max(needed, present);
    if (!grows || side > INT32_MAX - kGrowthStep)
        return side;
    return (side + kGrowthStep - 1) / kGrowthStep * kGrowthStep;
}
} // namespace

CPartCanvas::~CPartCanvas()
{
    Release();
}

bool CPartCanvas::Fits(CDC* target, int32_t width, int32_t height) const
{
    return m_memory.GetSafeHdc() != nullptr && target->GetSafeHdc() == m_target &&
           SurfaceOf(target) == m_targetSurface && width <= m_width && height <= m_height;
}

BOOL CPartCanvas::Create(CDC* target, int32_t width, int32_t height)
{
    Release();
    // A bitmap of zero size cannot be selected; a part that small still renders (and stretches) nothing.
    const int32_t bitmapWidth = std::max(width, 1);
    const int32_t bitmapHeight = std::max(height, 1);
    if (!m_bitmap.CreateCompatibleBitmap(target, bitmapWidth, bitmapHeight))
        return FALSE;
    if (!m_memory.CreateCompatibleDC(target))
    {
        m_bitmap.DeleteObject();
        return FALSE;
    }
    m_previous = m_memory.SelectObject(&m_bitmap);
    m_settings.Read(m_memory.GetSafeHdc());
    m_target = target->GetSafeHdc();
    m_targetSurface = SurfaceOf(target);
    m_width = bitmapWidth;
    m_height = bitmapHeight;
    return TRUE;
}

void CPartCanvas::Release()
{
    if (m_memory.GetSafeHdc() != nullptr)
    {
        m_memory.SelectObject(m_previous);
        m_memory.DeleteDC();
    }
    m_bitmap.DeleteObject();
    m_previous = nullptr;
    m_target = nullptr;
    m_targetSurface = nullptr;
    m_width = m_height = 0;
}

CDC* CPartCanvas::Begin(CDC* target, int32_t width, int32_t height)
{
    if (target == nullptr || width < 0 || height < 0)
        return nullptr;
    if (!Fits(target, width, height))
    {
        // A canvas held between renderings grows to the larger of the old and new sides, rounded up,
        // so parts of mixed shapes settle on one bitmap after a growth or two; the first bitmap of a
        // canvas not made to be held is the part's own size, the one a canvas made for one rendering
        // hands over.
        const bool grows = m_held || m_memory.GetSafeHdc() != nullptr;
        if (!Create(target, GrownSide(grows, width, m_width), GrownSide(grows, height, m_height)) &&
            !Create(target, width, height))
            return nullptr;
    }
    m_recorded = SIZE{width, height};
    m_boundsStarted = false;
    m_boundsKept = false;
    return &m_memory;
}

void CPartCanvas::StartBounds()
{
    if (!m_tracksBounds || m_memory.GetSafeHdc() == nullptr)
        return;
    SetBoundsRect(m_memory.GetSafeHdc(), nullptr, DCB_RESET | DCB_ENABLE);
    m_boundsStarted = true;
}

bool CPartCanvas::DrawnBounds(RECT& bounds) const
{
    bounds = m_bounds;
    return m_boundsKept;
}

void CPartCanvas::End()
{
    if (m_memory.GetSafeHdc() == nullptr)
        return;
    if (m_boundsStarted)
    {
        // Read before the settings are put back: its logical units are then still the drawing's.
        m_boundsKept = GetBoundsRect(m_memory.GetSafeHdc(), &m_bounds, DCB_RESET) == DCB_SET;
        SetBoundsRect(m_memory.GetSafeHdc(), nullptr, DCB_DISABLE);
        m_boundsStarted = false;
    }
    m_settings.PutBack(m_memory.GetSafeHdc());
    if (int64_t{m_width} * m_height > kKeptPixels)
        Release();
}

BOOL CPartCanvas::StretchTo(CDC* target, const RECT& rect)
{
    if (m_memory.GetSafeHdc() == nullptr || target == nullptr)
        return FALSE;
    const int width = PartLayoutMath::Clamp(std::llabs(int64_t{rect.left} - rect.right));
    const int height = PartLayoutMath::Clamp(std::llabs(int64_t{rect.top} - rect.bottom));
    // The answer says the part was drawn, as far as the canvas goes; a refused stretch shows nothing.
    target->StretchBlt(rect.left, rect.top, width, height, &m_memory, 0, 0, m_recorded.cx, m_recorded.cy, SRCCOPY);
    return TRUE;
}

CBitmap* CPartCanvas::DetachBitmap()
{
    if (m_memory.GetSafeHdc() == nullptr)
        return nullptr;
    m_memory.SelectObject(m_previous);
    m_memory.DeleteDC();
    auto* bitmap = new CBitmap;
    bitmap->Attach(m_bitmap.Detach());
    SetBitmapDimensionEx(static_cast<HBITMAP>(*bitmap), m_recorded.cx, m_recorded.cy, nullptr);
    Release();
    return bitmap;
}
