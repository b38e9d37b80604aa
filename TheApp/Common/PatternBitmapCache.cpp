#include "PatternBitmapCache.h"

#include "CDC.h"
#include "FillPatternColours.h"
#include "Module.h"

BOOL PatternBitmapCache::LoadPattern(CBitmap& bitmap, int32_t bitmapId)
{
    HINSTANCE instance =
        AfxFindResourceHandle(MAKEINTRESOURCEA(bitmapId), reinterpret_cast<LPCSTR>(RT_BITMAP));
    return bitmap.LoadBitmap(instance, static_cast<UINT>(bitmapId));
}

PatternBitmapCache& PatternBitmapCache::Shared()
{
    static PatternBitmapCache cache;
    return cache;
}

PatternBitmapCache::Coloured* PatternBitmapCache::Find(const Key& key, const std::function<BOOL(CBitmap&)>& make)
{
    auto found = m_bitmaps.find(key);
    if (found != m_bitmaps.end())
        return found->second.get();
    auto made = std::make_unique<Coloured>();
    if (!make(made->bitmap))
        return nullptr;
    if (m_bitmaps.size() >= kMaxEntries)
        m_bitmaps.clear();
    return m_bitmaps.emplace(key, std::move(made)).first->second.get();
}

PatternBitmapCache::Coloured* PatternBitmapCache::Find(int32_t bitmapId, COLORREF foreground, COLORREF background,
                                                      CDC& dc)
{
    return Find(Key(bitmapId, foreground, background, 0),
                [&](CBitmap& coloured)
                {
                    CBitmap pattern;
                    return LoadPattern(pattern, bitmapId) &&
                           ColourFillPattern(dc, pattern, foreground, background, coloured);
                });
}

CBitmap* PatternBitmapCache::ColouredPattern(int32_t bitmapId, COLORREF foreground, COLORREF background,
                                                   uintptr_t source, const std::function<BOOL(CBitmap&)>& make)
{
    Coloured* coloured = Find(Key(bitmapId, foreground, background, source), make);
    return coloured != nullptr ? &coloured->bitmap : nullptr;
}

bool PatternBitmapCache::ScreenPatternBrush(int32_t bitmapId, COLORREF foreground, COLORREF background, CDC& dc,
                                            HBRUSH& brush)
{
    Coloured* coloured = Find(bitmapId, foreground, background, dc);
    if (coloured == nullptr)
        return false;
    if (coloured->brush.GetSafeHandle() == nullptr)
        coloured->brush.CreatePatternBrush(&coloured->bitmap);
    brush = static_cast<HBRUSH>(coloured->brush.GetSafeHandle());
    return true;
}
