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

// Draws the part over black and over white side by side on the scratch bitmap, with a canvas of its
// own; it is kept, with the answers the drawing took, when every dot either agrees on both or was
// left as it was on both (kept with a mask), and is then the drawing the target would get. A part
// whose dots depend on what lay there in any other way is remembered as one that is not kept, and
// drawn afresh each time.
PartBitmapCache::Entry* CRepresentationWnd::KeepPartDrawing(PartBitmapCache::Entry& entry, const PartsRecord& record,
                                                            const CPartDesign& design, CDC* target, const RECT& zoomed)
{
    const int width = zoomed.right - zoomed.left;
    const int height = zoomed.bottom - zoomed.top;
    const int side = PartBitmapCache::kLargestPart;
    entry.tested = true;
    CDC* scratch = m_keptParts.Scratch(target);
    if (scratch == nullptr)
        return nullptr;
    HDC dc = scratch->GetSafeHdc();
    BOOL drawn = TRUE;
    for (int half = 0; half < 2 && drawn; ++half)
    {
        // Logical coordinates of the part's rectangle land on the half's dots.
        SetWindowOrgEx(dc, zoomed.left - half * side, zoomed.top, nullptr);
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
    if (!drawn || !m_keptParts.ScratchCover(width, height, covered, whole, mask) ||
        !m_keptParts.KeepImage(entry, covered, target, whole ? nullptr : &mask))
        return nullptr;
    return &entry;
}

LRESULT CRepresentationWnd::DrawKeptPart(PartBitmapCache::Entry& kept, CDC* target, const RECT& zoomed)
{
    m_keptParts.Draw(kept, target, POINT{zoomed.left, zoomed.top});
    CDesignShape::s_scaleX = kept.scaleX;
    CDesignShape::s_scaleY = kept.scaleY;
    return 1;
}
