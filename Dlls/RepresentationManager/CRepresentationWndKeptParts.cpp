// Placed parts kept drawn: the key of everything a part's drawing reads, the test of which dots a
// drawing covers whatever lay there before, and the copy of a kept part into the view.
#include <cstring>
#include <string>
#include <vector>

#include "CDesignShape.h"
#include "CPartDesign.h"
#include "CRepresentationWnd.h"
#include "DesignRecordFields.h"
#include "Records/ScreenObjects/PartsRecord.h"

namespace
{
template <class T> void AppendBytes(std::string& key, const T& value)
{
    key.append(reinterpret_cast<const char*>(&value), sizeof(value));
}


} // namespace

// Parts are kept only where the kept copy is the drawing dot for dot: a display context in plain
// device coordinates, the view unzoomed, and a rectangle drawn from its top left corner.
bool CRepresentationWnd::KeptPartKey(const PartsRecord& record, const CPartDesign& design, CDC* target,
                                     const RECT& zoomed, std::string& key)
{
    const RECT rect = RectOf(record);
    if (m_drawSettings == nullptr || m_drawSettings->m_Zoom != 1.0f || !EqualRect(&rect, &zoomed) ||
        zoomed.right <= zoomed.left || zoomed.bottom <= zoomed.top ||
        zoomed.right - zoomed.left > PartBitmapCache::kLargestPart ||
        zoomed.bottom - zoomed.top > PartBitmapCache::kLargestPart)
        return false;
    HDC dc = target->GetSafeHdc();
    if (!m_keptParts.IsDisplayOfTrueColour(dc) || GetMapMode(dc) != MM_TEXT || GetGraphicsMode(dc) != GM_COMPATIBLE)
        return false;
    key.clear();
    AppendBytes(key, &design);
    AppendBytes(key, *m_drawSettings);
    AppendBytes(key, zoomed.right - zoomed.left);
    AppendBytes(key, zoomed.bottom - zoomed.top);
    AppendBytes(key, TypeCodeOf(record));
    AppendBytes(key, FirstDesignNumberOf(record));
    AppendBytes(key, SecondDesignNumberOf(record));
    AppendBytes(key, PartColoursOf(record));
    AppendBytes(key, PreviewFlagOf(record));
    AppendBytes(key, FixedGeometryOf(record));
    AppendBytes(key, FlagWordOf(record));
    AppendBytes(key, ListFlagOf(record));
    AppendBytes(key, ListLayerNumberOf(record));
    AppendBytes(key, CDesignShape::DrawingLayer());
    if (design.IsComplex())
    {
        CPartLayout* layout = nullptr;
        if (!LookupPartLayout(record, layout) || layout == nullptr)
            return false;
        for (POSITION position = layout->Areas.GetStartPosition(); position != nullptr;)
        {
            uint32_t number = 0;
            DesignAreaLayout area;
            layout->Areas.GetNextAssoc(position, number, area);
            AppendBytes(key, number);
            AppendBytes(key, area);
        }
    }
    return true;
}

bool CRepresentationWnd::LookAtPartDrawing(PartBitmapCache::Entry& entry, const PartsRecord& record,
                                           const CPartDesign& design, CDC* target, const RECT& zoomed, LRESULT& answer)
{
    CDC* scratch = m_keptParts.Scratch(target);
    if (scratch == nullptr)
        return false;
    const int width = zoomed.right - zoomed.left;
    const int height = zoomed.bottom - zoomed.top;
    m_keptParts.ScratchBackground(target, zoomed);
    HDC dc = scratch->GetSafeHdc();
    SetWindowOrgEx(dc, zoomed.left, zoomed.top, nullptr);
    BOOL drawn = FALSE;
    {
        DrawingAnswers::Recording recording(entry.answers);
        drawn = RenderPartDesign(record, design, scratch, zoomed, m_keptParts.ScratchCanvas());
    }
    SetWindowOrgEx(dc, 0, 0, nullptr);
    target->BitBlt(zoomed.left, zoomed.top, width, height, scratch, 0, 0, SRCCOPY);
    answer = drawn ? 1 : 0;
    // A part that fails to draw is drawn afresh each time.
    if (!drawn)
    {
        entry.tested = true;
        return true;
    }
    // A simple design's shapes only copy dots (its tools' own colours and patterns); a complex
    // design's key labels are written over what lies there, so its drawing is always tested twice.
    RECT bounds = {0, 0, 0, 0};
    const bool bounded = !design.IsComplex() && m_keptParts.ScratchCanvas().DrawnBounds(bounds);
    switch (m_keptParts.KeepFirstDrawing(entry, width, height, bounded ? &bounds : nullptr))
    {
    case PartBitmapCache::FirstDrawing::Kept:
        entry.tested = true;
        entry.scaleX = CDesignShape::s_scaleX;
        entry.scaleY = CDesignShape::s_scaleY;
        break;
    case PartBitmapCache::FirstDrawing::NotKept:
        // Tested over black and white at its next drawing.
        entry.answers = DrawingAnswers();
        break;
    case PartBitmapCache::FirstDrawing::Looked:
    case PartBitmapCache::FirstDrawing::Cleared: // the entry is gone with the rest
        break;
    }
    return true;
}

// Draws the part over black and over white side by side on the scratch bitmap, with a canvas of its
// own (or, with the first drawing's look, once over the inverse of the look's background); it is kept, with the answers the drawing took, when every dot either agrees on both or was
// left as it was on both (kept with a mask), and is then the drawing the target would get. A part
// whose dots depend on what lay there in any other way is remembered as one that is not kept, and
// drawn afresh each time.
PartBitmapCache::Entry* CRepresentationWnd::KeepPartDrawing(PartBitmapCache::Entry& entry, const PartsRecord& record,
                                                            const CPartDesign& design, CDC* target, const RECT& zoomed)
{
    const int width = zoomed.right - zoomed.left;
    const int height = zoomed.bottom - zoomed.top;
    entry.tested = true;
    CDC* scratch = m_keptParts.Scratch(target);
    if (scratch == nullptr)
        return nullptr;
    HDC dc = scratch->GetSafeHdc();
    BOOL drawn = TRUE;
    // The look holds only while the answers it took still do; otherwise both halves are drawn anew.
    const bool looked = !entry.lookDrawn.empty() && entry.answers.StillHold() &&
                        m_keptParts.SetLookUnder(entry, width, height);
    if (!looked)
    {
        m_keptParts.ForgetLook(entry);
        entry.answers = DrawingAnswers();
    }
    for (int half = looked ? 1 : 0; half < 2 && drawn; ++half)
    {
        // Logical coordinates of the part's rectangle land on the half's dots: the right half starts
        // at the part's width.
        SetWindowOrgEx(dc, zoomed.left - half * width, zoomed.top, nullptr);
        if (!looked)
            ::PatBlt(dc, zoomed.left, zoomed.top, width, height, half == 0 ? BLACKNESS : WHITENESS);
        DrawingAnswers::Recording recording(entry.answers);
        drawn = RenderPartDesign(record, design, scratch, zoomed, m_keptParts.ScratchCanvas());
    }
    SetWindowOrgEx(dc, 0, 0, nullptr);
    entry.scaleX = CDesignShape::s_scaleX;
    entry.scaleY = CDesignShape::s_scaleY;
    RECT covered = {0, 0, 0, 0};
    bool whole = true;
    std::vector<uint32_t> mask;
    const bool cover =
        drawn && m_keptParts.ScratchCover(width, height, covered, whole, mask, looked ? &entry : nullptr);
    // Forgotten first: keeping the image empties a full cache, this entry with it.
    m_keptParts.ForgetLook(entry);
    const bool kept = cover && m_keptParts.KeepImage(entry, covered, target, whole ? nullptr : &mask);
    return kept ? &entry : nullptr;
}

LRESULT CRepresentationWnd::DrawKeptPart(PartBitmapCache::Entry& kept, CDC* target, const RECT& zoomed)
{
    m_keptParts.Draw(kept, target, POINT{zoomed.left, zoomed.top});
    CDesignShape::s_scaleX = kept.scaleX;
    CDesignShape::s_scaleY = kept.scaleY;
    return 1;
}
