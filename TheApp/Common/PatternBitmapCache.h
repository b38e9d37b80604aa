// The pattern bitmaps of screen drawing, coloured once for each pattern and pair of colours and kept
// for the library's life with the brush made from them: loading a pattern and colouring it through
// two memory contexts costs many times the drawing of the shape it fills, making a pattern brush
// (a copy of the bitmap's dots) about as much as filling the shape, and a screen repeats the same few
// patterns and colours in every part and figure. Printers recolour pixel by pixel on their own and are
// not kept here. No kept brush stays selected: each shape puts back the brush it found. Every library
// that draws has its own cache (the common library is compiled into each).
#pragma once
#include <windows.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <tuple>

#include "CBitmap.h"
#include "CBrush.h"

class CDC;

class PatternBitmapCache
{
public:
    // The brush of the pattern resource in the two colours (black pixels the foreground, white the
    // background), the bitmap made compatible with the context at its first use and the brush then
    // too, in `brush` (null when GDI cannot make it); false when the bitmap cannot be loaded or made.
    bool ScreenPatternBrush(int32_t bitmapId, COLORREF foreground, COLORREF background, CDC& dc, HBRUSH& brush);

    // Loads a pattern resource from whichever loaded module holds it.
    static BOOL LoadPattern(CBitmap& bitmap, int32_t bitmapId);

    // The coloured bitmap kept under the pattern, the colours and a source (what the pattern is loaded
    // from, when a library's own loading rule depends on it), made by `make` at its first use; null
    // when `make` fails, which keeps nothing.
    CBitmap* ColouredPattern(int32_t bitmapId, COLORREF foreground, COLORREF background, uintptr_t source,
                             const std::function<BOOL(CBitmap& coloured)>& make);

    size_t Size() const { return m_bitmaps.size(); }
    void Clear() { m_bitmaps.clear(); }

    static PatternBitmapCache& Shared();

private:
    using Key = std::tuple<int32_t, COLORREF, COLORREF, uintptr_t>;
    // A screen rarely holds more; past this the cache starts again rather than growing without end.
    static constexpr size_t kMaxEntries = 256;

    struct Coloured
    {
        CBitmap bitmap;
        CBrush brush;
    };
    Coloured* Find(int32_t bitmapId, COLORREF foreground, COLORREF background, CDC& dc);
    Coloured* Find(const Key& key, const std::function<BOOL(CBitmap&)>& make);

    std::map<Key, std::unique_ptr<Coloured>> m_bitmaps;
};
