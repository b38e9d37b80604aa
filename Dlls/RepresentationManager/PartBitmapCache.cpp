#include "PartBitmapCache.h"

#include <algorithm>

PartBitmapCache::~PartBitmapCache()
{
    Clear();
    ReleaseContext(m_images, m_imagesBitmap, m_imagesPrevious);
    ReleaseContext(m_scratch, m_scratchBitmap, m_scratchPrevious);
}

void PartBitmapCache::ReleaseContext(CDC& dc, CBitmap& bitmap, HGDIOBJ previous)
{
    if (dc.GetSafeHdc() != nullptr)
    {
        dc.SelectObject(previous);
        dc.DeleteDC();
    }
    bitmap.DeleteObject();
}

CDC* PartBitmapCache::Scratch(CDC* target)
{
    if (m_scratch.GetSafeHdc() != nullptr)
        return &m_scratch;
    if (!m_scratchBitmap.CreateCompatibleBitmap(target, 2 * kLargestPart, kLargestPart))
        return nullptr;
    if (!m_scratch.CreateCompatibleDC(target))
    {
        m_scratchBitmap.DeleteObject();
        return nullptr;
    }
    m_scratchPrevious = m_scratch.SelectObject(&m_scratchBitmap);
    return &m_scratch;
}

bool PartBitmapCache::ScratchCover(int width, int height, RECT& drawn, bool& whole, std::vector<uint32_t>& mask)
{
    const uint32_t kBlack = 0x000000, kWhite = 0xFFFFFF, kColour = 0xFFFFFF;
    BITMAPINFO format = {};
    format.bmiHeader = {sizeof(BITMAPINFOHEADER), 2 * kLargestPart, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    m_scratchDots.resize(static_cast<size_t>(2 * kLargestPart) * height);
    if (GetDIBits(m_scratch.GetSafeHdc(), static_cast<HBITMAP>(m_scratchBitmap), 0, static_cast<UINT>(height),
                  m_scratchDots.data(), &format, DIB_RGB_COLORS) != height)
        return false;
    // One pass finds the drawn rows' first and last drawn dots and refuses any dot neither drawn nor
    // left; a second, over the drawn rectangle only, tells whether it leaves any dot and makes the mask.
    const uint32_t* dots = m_scratchDots.data();
    const size_t stride = static_cast<size_t>(2 * kLargestPart);
    drawn = RECT{width, height, 0, 0};
    for (int y = 0; y < height; ++y)
    {
        const uint32_t* overBlack = dots + y * stride;
        const uint32_t* overWhite = overBlack + kLargestPart;
        int first = width;
        int last = -1;
        for (int x = 0; x < width; ++x)
        {
            const uint32_t black = overBlack[x] & kColour;
            const uint32_t white = overWhite[x] & kColour;
            if (black == white)
            {
                first = x < first ? x : first;
                last = x;
            }
            else if (black != kBlack || white != kWhite)
                return false;
        }
        if (last >= 0)
        {
            drawn.left = std::min<LONG>(drawn.left, first);
            drawn.right = std::max<LONG>(drawn.right, last + 1);
            drawn.top = std::min<LONG>(drawn.top, y);
            drawn.bottom = y + 1;
        }
    }
    if (drawn.right <= drawn.left)
        drawn = RECT{0, 0, 0, 0};
    whole = true;
    const int drawnWidth = drawn.right - drawn.left;
    mask.clear();
    for (int y = drawn.top; y < drawn.bottom; ++y)
    {
        const uint32_t* overBlack = dots + y * stride;
        const uint32_t* overWhite = overBlack + kLargestPart;
        for (int x = drawn.left; x < drawn.right; ++x)
            if (((overBlack[x] ^ overWhite[x]) & kColour) != 0)
            {
                if (whole)
                    mask.assign(static_cast<size_t>(drawnWidth) * (drawn.bottom - drawn.top), kBlack);
                whole = false;
                mask[static_cast<size_t>(y - drawn.top) * drawnWidth + (x - drawn.left)] = kWhite;
            }
    }
    return true;
}

PartBitmapCache::Entry* PartBitmapCache::Find(const std::string& key)
{
    auto found = m_entries.find(key);
    return found != m_entries.end() ? found->second.get() : nullptr;
}

PartBitmapCache::Entry& PartBitmapCache::Add(const std::string& key)
{
    std::unique_ptr<Entry>& entry = m_entries[key];
    entry = std::make_unique<Entry>();
    return *entry;
}

bool PartBitmapCache::MakeImages(CDC* target)
{
    if (m_images.GetSafeHdc() != nullptr)
        return true;
    if (!m_imagesBitmap.CreateCompatibleBitmap(target, kSide, kSide))
        return false;
    if (!m_images.CreateCompatibleDC(target))
    {
        m_imagesBitmap.DeleteObject();
        return false;
    }
    m_imagesPrevious = m_images.SelectObject(&m_imagesBitmap);
    return true;
}

bool PartBitmapCache::KeepDots(Entry& entry, const RECT& drawn)
{
    const int width = drawn.right - drawn.left;
    const int height = drawn.bottom - drawn.top;
    const size_t count = static_cast<size_t>(width) * height;
    if (m_keptDots + count > static_cast<size_t>(kSide) * kSide)
    {
        Clear();
        return false;
    }
    entry.dots.resize(count);
    for (int y = 0; y < height; ++y)
    {
        const uint32_t* row = m_scratchDots.data() + static_cast<size_t>(drawn.top + y) * 2 * kLargestPart;
        std::copy(row + drawn.left, row + drawn.right, entry.dots.begin() + static_cast<ptrdiff_t>(y) * width);
    }
    m_keptDots += count;
    entry.drawn = drawn;
    entry.masked = false;
    entry.kept = true;
    return true;
}

bool PartBitmapCache::KeepImage(Entry& entry, const RECT& drawn, CDC* target, const std::vector<uint32_t>* mask)
{
    const int width = drawn.right - drawn.left;
    const int height = drawn.bottom - drawn.top;
    if (width > kLargestPart || height > kLargestPart)
        return false;
    if (mask == nullptr)
        return KeepDots(entry, drawn);
    if (!MakeImages(target))
        return false;
    const int room = 2 * width;
    if (m_rowNext + room > kSide)
    {
        m_rowTop += m_rowHeight;
        m_rowHeight = 0;
        m_rowNext = 0;
    }
    if (m_rowTop + height > kSide)
    {
        Clear();
        return false;
    }
    entry.drawn = drawn;
    entry.place = POINT{m_rowNext, m_rowTop};
    m_images.BitBlt(entry.place.x, entry.place.y, width, height, &m_scratch, drawn.left, drawn.top, SRCCOPY);
    entry.masked = true;
    BITMAPINFO format = {};
    format.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    if (SetDIBitsToDevice(m_images.GetSafeHdc(), entry.place.x + width, entry.place.y, static_cast<DWORD>(width),
                          static_cast<DWORD>(height), 0, 0, 0, static_cast<UINT>(height), mask->data(), &format,
                          DIB_RGB_COLORS) != height)
        return false;
    m_rowNext += room;
    if (height > m_rowHeight)
        m_rowHeight = height;
    entry.kept = true;
    return true;
}

// A masked part keeps the target's dots under the mask's white ones and paints its own over the
// black ones, whose dots of the image are the part's (it was drawn over black).
void PartBitmapCache::Draw(const Entry& entry, CDC* target, POINT at)
{
    const int x = at.x + entry.drawn.left;
    const int y = at.y + entry.drawn.top;
    const int width = entry.drawn.right - entry.drawn.left;
    const int height = entry.drawn.bottom - entry.drawn.top;
    if (width <= 0 || height <= 0)
        return;
    if (!entry.masked)
    {
        BITMAPINFO format = {};
        format.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        SetDIBitsToDevice(target->GetSafeHdc(), x, y, static_cast<DWORD>(width), static_cast<DWORD>(height), 0, 0, 0,
                          static_cast<UINT>(height), entry.dots.data(), &format, DIB_RGB_COLORS);
        return;
    }
    target->BitBlt(x, y, width, height, &m_images, entry.place.x + width, entry.place.y, SRCAND);
    target->BitBlt(x, y, width, height, &m_images, entry.place.x, entry.place.y, SRCPAINT);
}

bool PartBitmapCache::IsDisplayOfTrueColour(HDC dc)
{
    HGDIOBJ surface = GetCurrentObject(dc, OBJ_BITMAP);
    if (dc != m_checkedDc || surface != m_checkedSurface)
    {
        m_checkedDc = dc;
        m_checkedSurface = surface;
        m_checkedAnswer = GetDeviceCaps(dc, TECHNOLOGY) == DT_RASDISPLAY && GetDeviceCaps(dc, BITSPIXEL) >= 24;
    }
    return m_checkedAnswer;
}

void PartBitmapCache::Clear()
{
    m_entries.clear();
    m_keptDots = 0;
    m_rowTop = m_rowHeight = m_rowNext = 0;
    m_checkedDc = nullptr;
    m_checkedSurface = nullptr;
}
