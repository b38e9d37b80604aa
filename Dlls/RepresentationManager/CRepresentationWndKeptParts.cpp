// Placed parts kept drawn: the key of everything a part's drawing reads, the test that a drawing
// covers its whole rectangle whatever lay there before, and the copy of a kept part into the view.
#include <cstring>
#include <string>
#include <vector>

#include "CDesignShape.h"
#include "CRepresentationWnd.h"
#include "DesignRecordFields.h"
#include "Records/ScreenObjects/PartsRecord.h"

namespace
{
template <class T> void AppendBytes(std::string& key, const T& value)
{
    key.append(reinterpret_cast<const char*>(&value), sizeof(value));
}

// The dots of a bitmap as 32-bit values, top row first; empty when they cannot be read.
std::vector<uint32_t> DotsOf(CDC& dc, HBITMAP bitmap, int width, int height)
{
    BITMAPINFO format = {};
    format.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    std::vector<uint32_t> dots(static_cast<size_t>(width) * height);
    if (GetDIBits(dc.GetSafeHdc(), bitmap, 0, static_cast<UINT>(height), dots.data(), &format, DIB_RGB_COLORS) !=
        height)
        dots.clear();
    return dots;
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

// Draws the part again over black and over white in a context like the target's; it is kept when both
// agree in every dot, with the answers the drawing took. A part that lets the background through is
// remembered as one that is not kept, and drawn afresh each time.
void CRepresentationWnd::KeepPartDrawing(const std::string& key, const PartsRecord& record, const CPartDesign& design,
                                         CDC* target, const RECT& zoomed)
{
    const int width = zoomed.right - zoomed.left;
    const int height = zoomed.bottom - zoomed.top;
    const float scaleX = CDesignShape::s_scaleX;
    const float scaleY = CDesignShape::s_scaleY;
    PartBitmapCache::Entry& entry = m_keptParts.Add(key);
    entry.scaleX = scaleX;
    entry.scaleY = scaleY;
    CDC scratch;
    CBitmap overBlack;
    CBitmap overWhite;
    if (!scratch.CreateCompatibleDC(target) || !overBlack.CreateCompatibleBitmap(target, width, height) ||
        !overWhite.CreateCompatibleBitmap(target, width, height))
        return;
    // Logical coordinates of the part's rectangle land on the scratch bitmap's dots.
    SetWindowOrgEx(scratch.GetSafeHdc(), zoomed.left, zoomed.top, nullptr);
    HGDIOBJ previous = scratch.SelectObject(&overBlack);
    ::PatBlt(scratch.GetSafeHdc(), zoomed.left, zoomed.top, width, height, BLACKNESS);
    BOOL drawn = FALSE;
    {
        DrawingAnswers::Recording recording(entry.answers);
        drawn = RenderPartDesign(record, design, &scratch, zoomed);
    }
    scratch.SelectObject(&overWhite);
    ::PatBlt(scratch.GetSafeHdc(), zoomed.left, zoomed.top, width, height, WHITENESS);
    drawn = drawn && RenderPartDesign(record, design, &scratch, zoomed);
    scratch.SelectObject(previous);
    CDesignShape::s_scaleX = scaleX;
    CDesignShape::s_scaleY = scaleY;
    if (!drawn)
        return;
    const std::vector<uint32_t> black = DotsOf(scratch, static_cast<HBITMAP>(overBlack), width, height);
    const std::vector<uint32_t> white = DotsOf(scratch, static_cast<HBITMAP>(overWhite), width, height);
    if (black.empty() || black != white)
        return;
    SetWindowOrgEx(scratch.GetSafeHdc(), 0, 0, nullptr);
    previous = scratch.SelectObject(&overWhite);
    m_keptParts.KeepImage(entry, scratch, width, height, target);
    scratch.SelectObject(previous);
}

LRESULT CRepresentationWnd::DrawKeptPart(PartBitmapCache::Entry& kept, CDC* target, const RECT& zoomed)
{
    m_keptParts.Draw(kept, target, POINT{zoomed.left, zoomed.top}, zoomed.right - zoomed.left,
                     zoomed.bottom - zoomed.top);
    CDesignShape::s_scaleX = kept.scaleX;
    CDesignShape::s_scaleY = kept.scaleY;
    return 1;
}
