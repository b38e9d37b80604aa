// The memory context a part's design is rendered on before it is stretched into the part's
// rectangle. The window keeps one for every drawing request: making a context and selecting a fresh
// bitmap into it costs far more than drawing a part (under Wine the first selection of a bitmap
// allocates its bits), so the context and a bitmap at least as large as the largest part so far
// (grown in steps) are kept and reused. Each rendering starts from the settings the fresh context had
// (CanvasSettings), so nothing one design selects or sets carries over to the next. A canvas made for
// one rendering hands its bitmap to the caller.
#pragma once
#include <windows.h>

#include <cstdint>

#include "CBitmap.h"
#include "CDC.h"
#include "CanvasSettings.h"

class CPartCanvas
{
public:
    CPartCanvas() = default;
    // A canvas held for many renderings (`held`) starts with a bitmap rounded up to its growth step,
    // as it grows later: parts of a few sizes then share its first bitmap rather than making a
    // second one at the first larger part. A canvas for one rendering starts at the part's size.
    explicit CPartCanvas(bool held) : m_held(held) {}
    ~CPartCanvas();
    CPartCanvas(const CPartCanvas&) = delete;
    CPartCanvas& operator=(const CPartCanvas&) = delete;

    // Readies the context for a rendering of width x height compatible with the target; null when
    // no context or bitmap can be made. Every Begin is closed by End before the next.
    CDC* Begin(CDC* target, int32_t width, int32_t height);
    void End();

    // The size the rendering records: the part of the bitmap that is stretched into the part.
    void SetRecordedSize(int32_t width, int32_t height) { m_recorded = SIZE{width, height}; }
    SIZE RecordedSize() const { return m_recorded; }

    // The bounds of what a rendering draws on the canvas after its background is set: a canvas that
    // tracks them has GDI accumulate them from StartBounds, which the design calls once it has copied
    // the background in, to End. DrawnBounds answers the last rendering's, in canvas units; false when
    // none were tracked or GDI kept none (nothing drawn, or no accumulation on this device).
    void SetTracksBounds(bool tracks) { m_tracksBounds = tracks; }
    void StartBounds();
    bool DrawnBounds(RECT& bounds) const;

    // Stretches the recorded part of the bitmap into the rectangle; FALSE without a context.
    BOOL StretchTo(CDC* target, const RECT& rect);

    // The bitmap, taken out of the canvas for the caller to free, its recorded size set as its
    // dimension; null without a rendering.
    CBitmap* DetachBitmap();

private:
    bool Fits(CDC* target, int32_t width, int32_t height) const;
    BOOL Create(CDC* target, int32_t width, int32_t height);
    void Release();

    CDC m_memory;
    CBitmap m_bitmap;
    HGDIOBJ m_previous = nullptr;
    HDC m_target = nullptr;
    HGDIOBJ m_targetSurface = nullptr;
    bool m_held = false;
    int32_t m_width = 0;
    int32_t m_height = 0;
    CanvasSettings m_settings;
    bool m_tracksBounds = false;
    bool m_boundsStarted = false;
    bool m_boundsKept = false;
    RECT m_bounds = {0, 0, 0, 0};
    SIZE m_recorded = {0, 0};
};
