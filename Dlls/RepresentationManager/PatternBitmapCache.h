// The pattern bitmaps of screen drawing, coloured once for each pattern and pair of colours and kept
// for the library's life: loading a pattern and colouring it through two memory contexts costs many
// times the drawing of the shape it fills, and a screen repeats the same few patterns and colours in
// every part. Printers recolour pixel by pixel on their own and are not
// kept here.
#pragma once
#include <windows.h>

#include <cstdint>
#include <map>
#include <memory>
#include <tuple>

#include "CBitmap.h"

class CDC;

class PatternBitmapCache
{
public:
    // The pattern resource in the two colours (black pixels the foreground, white the background),
    // made compatible with the context at its first use; null when it cannot be loaded or made.
    CBitmap* ScreenPattern(int32_t bitmapId, COLORREF foreground, COLORREF background, CDC& dc);

    // Loads a pattern resource from whichever loaded module holds it.
    static BOOL LoadPattern(CBitmap& bitmap, int32_t bitmapId);

    size_t Size() const { return m_bitmaps.size(); }
    void Clear() { m_bitmaps.clear(); }

    static PatternBitmapCache& Shared();

private:
    using Key = std::tuple<int32_t, COLORREF, COLORREF>;
    // A screen rarely holds more; past this the cache starts again rather than growing without end.
    static constexpr size_t kMaxEntries = 256;

    std::map<Key, std::unique_ptr<CBitmap>> m_bitmaps;
};
