#include "PartBitmapCache.h"

PartBitmapCache::~PartBitmapCache()
{
    Clear();
    if (m_images.GetSafeHdc() != nullptr)
    {
        m_images.SelectObject(m_imagesPrevious);
        m_images.DeleteDC();
    }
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

bool PartBitmapCache::KeepImage(Entry& entry, CDC& image, int width, int height, CDC* target)
{
    if (width > kLargestPart || height > kLargestPart || !MakeImages(target))
        return false;
    if (m_rowNext + width > kSide)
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
    entry.place = POINT{m_rowNext, m_rowTop};
    m_images.BitBlt(entry.place.x, entry.place.y, width, height, &image, 0, 0, SRCCOPY);
    m_rowNext += width;
    if (height > m_rowHeight)
        m_rowHeight = height;
    entry.kept = true;
    return true;
}

void PartBitmapCache::Draw(const Entry& entry, CDC* target, POINT at, int width, int height)
{
    target->BitBlt(at.x, at.y, width, height, &m_images, entry.place.x, entry.place.y, SRCCOPY);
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
    m_rowTop = m_rowHeight = m_rowNext = 0;
    m_checkedDc = nullptr;
    m_checkedSurface = nullptr;
}
