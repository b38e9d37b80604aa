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

void PartBitmapCache::ScratchBackground(CDC* target, const RECT& part)
{
    const int width = part.right - part.left;
    const int height = part.bottom - part.top;
    m_scratch.BitBlt(0, 0, width, height, target, part.left, part.top, SRCCOPY);
    m_scratch.BitBlt(width, 0, width, height, &m_scratch, 0, 0, NOTSRCCOPY);
}

// Both halves of a part width x height, the first 2 x width dots of the scratch bitmap's first rows,
// as 32-bit dots into m_scratchDots, a row of both halves after the other: reading the bitmap's whole
// rows would copy several times as many dots for most parts.
bool PartBitmapCache::ReadScratchRows(int width, int height)
{
    BITMAPINFO format = {};
    format.bmiHeader = {sizeof(BITMAPINFOHEADER), 2 * width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    m_scratchDots.resize(static_cast<size_t>(2 * width) * height);
    m_rowWidth = width;
    return GetDIBits(m_scratch.GetSafeHdc(), static_cast<HBITMAP>(m_scratchBitmap), 0, static_cast<UINT>(height),
                     m_scratchDots.data(), &format, DIB_RGB_COLORS) == height;
}

PartBitmapCache::FirstDrawing PartBitmapCache::KeepFirstDrawing(Entry& entry, int width, int height,
                                                               const RECT* bounds)
{
    if (!ReadScratchRows(width, height))
        return FirstDrawing::NotKept;
    RECT drawn = {0, 0, 0, 0};
    if (bounds != nullptr && IsOpaqueInBounds(width, height, *bounds, drawn))
        return KeepDots(entry, drawn) ? FirstDrawing::Kept : FirstDrawing::Cleared;
    return KeepLook(entry, width, height) ? FirstDrawing::Looked : FirstDrawing::NotKept;
}

namespace
{
// Whether every dot from `from` to `to` differs from its background (`changed`) or none does; the
// background is the inverse of `inverse`. Reduced without an early end, so that it runs in vectors.
bool RunIsChanged(const uint32_t* over, const uint32_t* inverse, int from, int to, bool changed)
{
    constexpr uint32_t kColour = 0xFFFFFF;
    uint32_t anySame = 0;
    uint32_t anyChanged = 0;
    for (int x = from; x < to; ++x)
    {
        const uint32_t difference = (over[x] ^ ~inverse[x]) & kColour;
        anyChanged |= difference;
        anySame |= difference == 0 ? 1u : 0u;
    }
    return changed ? anySame == 0 : anyChanged == 0;
}
} // namespace

// A drawing that only copies dots changes every dot it draws unless it draws the colour that lay
// there; so when each dot inside its bounds differs from its background, all of them are drawn
// whatever lay there, and GDI's bounds say no dot outside them was touched (which the dots confirm).
// One equal dot inside leaves it open whether it was drawn or left, and the second drawing decides.
bool PartBitmapCache::IsOpaqueInBounds(int width, int height, const RECT& bounds, RECT& drawn) const
{
    drawn = RECT{std::max<LONG>(bounds.left, 0), std::max<LONG>(bounds.top, 0), std::min<LONG>(bounds.right, width),
                 std::min<LONG>(bounds.bottom, height)};
    if (drawn.right <= drawn.left || drawn.bottom <= drawn.top)
        return false;
    for (int y = 0; y < height; ++y)
    {
        const uint32_t* over = m_scratchDots.data() + static_cast<size_t>(y) * 2 * width;
        const uint32_t* inverse = over + width;
        const bool rowInside = y >= drawn.top && y < drawn.bottom;
        const int left = rowInside ? drawn.left : width;
        const int right = rowInside ? drawn.right : width;
        if (!RunIsChanged(over, inverse, 0, left, false) || !RunIsChanged(over, inverse, left, right, true) ||
            !RunIsChanged(over, inverse, right, width, false))
            return false;
    }
    return true;
}

bool PartBitmapCache::KeepLook(Entry& entry, int width, int height)
{
    const size_t count = static_cast<size_t>(width) * height;
    if (m_lookDots + 2 * count > static_cast<size_t>(kSide) * kSide)
        return false;
    entry.lookDrawn.resize(count);
    entry.lookUnder.resize(count);
    for (int y = 0; y < height; ++y)
    {
        const uint32_t* row = m_scratchDots.data() + static_cast<size_t>(y) * 2 * width;
        const ptrdiff_t at = static_cast<ptrdiff_t>(y) * width;
        std::copy(row, row + width, entry.lookDrawn.begin() + at);
        std::copy(row + width, row + 2 * width, entry.lookUnder.begin() + at);
    }
    m_lookDots += 2 * count;
    return true;
}

bool PartBitmapCache::SetLookUnder(const Entry& entry, int width, int height)
{
    if (entry.lookUnder.size() != static_cast<size_t>(width) * height)
        return false;
    BITMAPINFO format = {};
    format.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    return SetDIBitsToDevice(m_scratch.GetSafeHdc(), width, 0, static_cast<DWORD>(width),
                             static_cast<DWORD>(height), 0, 0, 0, static_cast<UINT>(height), entry.lookUnder.data(),
                             &format, DIB_RGB_COLORS) == height;
}

void PartBitmapCache::ForgetLook(Entry& entry)
{
    const size_t count = entry.lookDrawn.size() + entry.lookUnder.size();
    m_lookDots -= std::min(m_lookDots, count);
    std::vector<uint32_t>().swap(entry.lookDrawn);
    std::vector<uint32_t>().swap(entry.lookUnder);
}

bool PartBitmapCache::ScratchCover(int width, int height, RECT& drawn, bool& whole, std::vector<uint32_t>& mask,
                                   const Entry* look)
{
    const uint32_t kBlack = 0x000000, kWhite = 0xFFFFFF, kColour = 0xFFFFFF;
    if (look != nullptr && (look->lookDrawn.size() != static_cast<size_t>(width) * height ||
                            look->lookUnder.size() != look->lookDrawn.size()))
        return false;
    if (!ReadScratchRows(width, height))
        return false;
    // The look's drawing takes the left half's place, so the kept dots are read from one place.
    const size_t stride = static_cast<size_t>(2 * width);
    if (look != nullptr)
        for (int y = 0; y < height; ++y)
            std::copy(look->lookDrawn.begin() + static_cast<ptrdiff_t>(y) * width,
                      look->lookDrawn.begin() + static_cast<ptrdiff_t>(y + 1) * width,
                      m_scratchDots.begin() + static_cast<ptrdiff_t>(y * stride));
    // A dot is left as it was when it is each half's background: black and white, or the look's.
    auto left = [&](int x, int y, uint32_t overLeft, uint32_t overRight) {
        const uint32_t right = look != nullptr ? look->lookUnder[static_cast<size_t>(y) * width + x] & kColour : kWhite;
        return overRight == right && overLeft == (~right & kColour);
    };
    // One pass finds the drawn rows' first and last drawn dots and refuses any dot neither drawn nor
    // left; a second, over the drawn rectangle only, tells whether it leaves any dot and makes the mask.
    const uint32_t* dots = m_scratchDots.data();
    drawn = RECT{width, height, 0, 0};
    for (int y = 0; y < height; ++y)
    {
        const uint32_t* overBlack = dots + y * stride;
        const uint32_t* overWhite = overBlack + width;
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
            else if (!left(x, y, black, white))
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
        const uint32_t* overWhite = overBlack + width;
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
        const uint32_t* row = m_scratchDots.data() + static_cast<size_t>(drawn.top + y) * 2 * m_rowWidth;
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
    entry.masked = true;
    // The image is black where the mask leaves dots, whatever the background they were read over.
    std::vector<uint32_t> image(mask->size());
    for (int y = 0; y < height; ++y)
    {
        const uint32_t* row = m_scratchDots.data() + static_cast<size_t>(drawn.top + y) * 2 * m_rowWidth + drawn.left;
        const size_t at = static_cast<size_t>(y) * width;
        for (int x = 0; x < width; ++x)
            image[at + x] = row[x] & ~(*mask)[at + x] & 0xFFFFFF;
    }
    BITMAPINFO format = {};
    format.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    if (SetDIBitsToDevice(m_images.GetSafeHdc(), entry.place.x, entry.place.y, static_cast<DWORD>(width),
                          static_cast<DWORD>(height), 0, 0, 0, static_cast<UINT>(height), image.data(), &format,
                          DIB_RGB_COLORS) != height ||
        SetDIBitsToDevice(m_images.GetSafeHdc(), entry.place.x + width, entry.place.y, static_cast<DWORD>(width),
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
    m_lookDots = 0;
    m_rowTop = m_rowHeight = m_rowNext = 0;
    m_checkedDc = nullptr;
    m_checkedSurface = nullptr;
}
