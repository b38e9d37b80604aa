/*
 * Keeps a drawing primitive's colours as numbers or named variables and turns them into the
 * colours, brush and pen of a drawing. SetColorTexts sorts each text into number or variable, the
 * Bind methods store numbers under matching names, and ResolveColors picks what is drawn from the
 * part's record, the drawing layer or the stored number. FillBrush then makes a brush from the
 * resolved values. The layout scale and the drawing settings are static, so one change reaches
 * every shape.
 */
#include "CDesignShape.h"

#include "CBitmap.h"
#include "DesignRecordFields.h"
#include "DrawingAnswers.h"
#include "PatternBitmapCache.h"
#include "Records/Editor/EditorViewOptions.h"

namespace
{
// The bitmap id with which the core answers a pattern that fills nothing.
constexpr int32_t kNoFillBitmap = 165;
constexpr int kPatternSize = 32;
constexpr uint8_t kVariableByte = 255;
constexpr uint8_t kMarginsFlag = 0x04;

// An empty text never enters the loop and counts as a variable with an empty name. One digit or
// sign is enough to make a text a number: "on_f" is a variable, "12" and "-1" are not.
BOOL IsVariableText(const CString& text)
{
    for (int i = 0; i < text.GetLength(); ++i)
    {
        char c = text[i];
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'))
            return FALSE;
    }
    return TRUE;
}

void SetAttribute(const CString& text, int32_t& number, CString& name, int32_t& isVariable)
{
    if (IsVariableText(text))
    {
        isVariable = 1;
        name = text;
        // The number stays 0 until a Bind call finds this name.
        number = 0;
        return;
    }
    // The name is left as it was, so readers must test the flag before they trust the name. A
    // mixed text such as "k2" ends up here too, and strtol reads it as 0.
    isVariable = 0;
    number = static_cast<int32_t>(strtol(text, nullptr, 10));
}

BOOL IsNamed(int32_t isVariable, const CString& name, LPCSTR wanted)
{
    return isVariable && name.CompareNoCase(wanted) == 0;
}

// Only the number changes. Flag and name stay, so the same shape can be bound again to another
// set.
void Bind(int32_t isVariable, const CString& name, LPCSTR wanted, int32_t& number, int32_t value)
{
    if (IsNamed(isVariable, name, wanted))
        number = value;
}

BOOL IsStateName(int32_t isVariable, const CString& name, LPCSTR on, LPCSTR off, LPCSTR flange)
{
    return IsNamed(isVariable, name, on) || IsNamed(isVariable, name, off) ||
           IsNamed(isVariable, name, flange);
}

// A variable has no number of its own to describe, so 255 marks it. A number keeps its low eight
// bits: 7 stays 7, 256 becomes 0.
uint8_t DescribedByte(int32_t isVariable, int32_t number)
{
    return isVariable ? kVariableByte : static_cast<uint8_t>(number & 0xFF);
}

// Black pixels take the foreground, white pixels the background.
void RecolourForPrinter(CDC& pattern, COLORREF foreground, COLORREF background)
{
    for (int y = 0; y < kPatternSize; ++y)
        for (int x = 0; x < kPatternSize; ++x)
            pattern.SetPixel(x, y, pattern.GetPixel(x, y) == RGB(255, 255, 255) ? background : foreground);
}

BOOL CreatePrinterPatternBrush(int32_t bitmapId, COLORREF foreground, COLORREF background, CBrush& brush,
                               CDC& dc)
{
    CBitmap pattern;
    if (!PatternBitmapCache::LoadPattern(pattern, bitmapId))
        return FALSE;
    CDC patternDC;
    patternDC.CreateCompatibleDC(&dc);
    HGDIOBJ previous = patternDC.SelectObject(&pattern);
    RecolourForPrinter(patternDC, foreground, background);
    // The bitmap is selected only while its pixels are rewritten; it leaves the context before the
    // brush is built from it and before both locals are destroyed.
    patternDC.SelectObject(previous);
    return brush.CreatePatternBrush(&pattern);
}
} // namespace

float CDesignShape::s_scaleX = -1.0f;
float CDesignShape::s_scaleY = -1.0f;
EditorViewOptions* CDesignShape::s_drawSettings = nullptr;

CDesignShape::CDesignShape(int32_t shapeType) : m_shapeType(shapeType)
{
    // Building any shape drops the scale of an earlier fitting, so a fitting has to follow the
    // construction of the last shape.
    s_scaleX = -1.0f;
    s_scaleY = -1.0f;
}

// Without settings the answer is 0, the ON layer, and SetDrawingLayer has no effect.
int32_t CDesignShape::DrawingLayer()
{
    return s_drawSettings != nullptr ? s_drawSettings->m_Word3 : 0;
}

void CDesignShape::SetDrawingLayer(int32_t layer)
{
    if (s_drawSettings != nullptr)
        s_drawSettings->m_Word3 = layer;
}

// These defaults do nothing, so a derived shape overrides just what applies to it; the fan, for
// one, leaves MoveBy, RestoreGeometry and Zoom as they are here.
void CDesignShape::Draw(const PartsRecord&, CDC*) {}
void CDesignShape::MoveBy(POINT) {}
void CDesignShape::RestoreGeometry(POINT) {}
void CDesignShape::AddExtentPoints(DesignPointArray&) const {}
void CDesignShape::Transform(float, float, int32_t, int32_t) {}
void CDesignShape::Zoom(const float*) {}

// A shape that keeps no bounds, such as the line, answers this empty rectangle.
RECT CDesignShape::GetBounds() const
{
    return RECT{0, 0, 0, 0};
}

// Fills the part common to the figures; the overrides call it first and then add their geometry.
int CDesignShape::Describe(FigureDescription& out) const
{
    out.foreground = DescribedByte(m_colours.IsFGColorVar, m_colours.FGColor);
    out.background = DescribedByte(m_colours.IsBGColorVar, m_colours.BGColor);
    out.pattern = DescribedByte(m_colours.IsPatternVar, m_colours.Pattern);
    // The margins bit is cleared first, so it follows the margins and not the stored style. Style
    // 0x05 with margins 3 and 0 gives 0x01 and leaves the margin fields alone; with margins 3 and
    // 2 it gives 0x05 and fills them.
    uint8_t flags = static_cast<uint8_t>(m_frameStyle & 0xFF) & static_cast<uint8_t>(~kMarginsFlag);
    if (HasBothMargins())
    {
        flags |= kMarginsFlag;
        out.marginX = static_cast<int16_t>(m_marginX);
        out.marginY = static_cast<int16_t>(m_marginY);
    }
    out.flags = flags;
    return 1;
}

void CDesignShape::SetMargins(int32_t x, int32_t y)
{
    m_marginX = x;
    m_marginY = y;
}

void CDesignShape::SetColorTexts(const CString& foreground, const CString& background, const CString& pattern)
{
    SetAttribute(foreground, m_colours.FGColor, m_colours.FGColorVar, m_colours.IsFGColorVar);
    SetAttribute(background, m_colours.BGColor, m_colours.BGColorVar, m_colours.IsBGColorVar);
    SetAttribute(pattern, m_colours.Pattern, m_colours.PatternVar, m_colours.IsPatternVar);
}

BOOL CDesignShape::HasColorVariable() const
{
    return m_colours.IsBGColorVar || m_colours.IsFGColorVar || m_colours.IsPatternVar;
}

// The order is background, foreground, pattern: a background "p" with a foreground "k" answers
// FALSE, the reverse answers TRUE.
BOOL CDesignShape::UsesPlateColor() const
{
    if (!HasColorVariable())
        return FALSE;
    // The last variable visited decides.
    BOOL result = FALSE;
    if (m_colours.IsBGColorVar)
        result = m_colours.BGColorVar.CompareNoCase("p") == 0;
    if (m_colours.IsFGColorVar)
        result = m_colours.FGColorVar.CompareNoCase("p") == 0;
    if (m_colours.IsPatternVar)
        result = m_colours.PatternVar.CompareNoCase("p") == 0;
    return result;
}

BOOL CDesignShape::IsStateFGColor() const
{
    return IsStateName(m_colours.IsFGColorVar, m_colours.FGColorVar, "on_f", "off_f", "fl_f");
}

BOOL CDesignShape::IsStateBGColor() const
{
    return IsStateName(m_colours.IsBGColorVar, m_colours.BGColorVar, "on_b", "off_b", "fl_b");
}

BOOL CDesignShape::IsStatePattern() const
{
    return IsStateName(m_colours.IsPatternVar, m_colours.PatternVar, "on_pt", "off_pt", "fl_pt");
}

BOOL CDesignShape::IsPlateFGColor() const
{
    return IsNamed(m_colours.IsFGColorVar, m_colours.FGColorVar, "p");
}

BOOL CDesignShape::IsPlateBGColor() const
{
    return IsNamed(m_colours.IsBGColorVar, m_colours.BGColorVar, "p");
}

// A plate has a single colour, so the set's BGColor goes to the foreground and pattern variables
// as well. BindKnobColors works the same way with "k".
void CDesignShape::BindPlateColors(const ShapeColorSet& set)
{
    Bind(m_colours.IsBGColorVar, m_colours.BGColorVar, "p", m_colours.BGColor, set.BGColor);
    Bind(m_colours.IsFGColorVar, m_colours.FGColorVar, "p", m_colours.FGColor, set.BGColor);
    Bind(m_colours.IsPatternVar, m_colours.PatternVar, "p", m_colours.Pattern, set.BGColor);
}

void CDesignShape::BindKnobColors(const ShapeColorSet& set)
{
    Bind(m_colours.IsBGColorVar, m_colours.BGColorVar, "k", m_colours.BGColor, set.BGColor);
    Bind(m_colours.IsFGColorVar, m_colours.FGColorVar, "k", m_colours.FGColor, set.BGColor);
    Bind(m_colours.IsPatternVar, m_colours.PatternVar, "k", m_colours.Pattern, set.BGColor);
}

// Unlike plate and knob, the state sets carry three separate values, and each attribute has its
// own variable name.
void CDesignShape::BindFlangeColors(const ShapeColorSet& set)
{
    Bind(m_colours.IsBGColorVar, m_colours.BGColorVar, "fl_b", m_colours.BGColor, set.BGColor);
    Bind(m_colours.IsFGColorVar, m_colours.FGColorVar, "fl_f", m_colours.FGColor, set.FGColor);
    Bind(m_colours.IsPatternVar, m_colours.PatternVar, "fl_pt", m_colours.Pattern, set.Pattern);
}

void CDesignShape::BindOffColors(const ShapeColorSet& set)
{
    Bind(m_colours.IsBGColorVar, m_colours.BGColorVar, "off_b", m_colours.BGColor, set.BGColor);
    Bind(m_colours.IsFGColorVar, m_colours.FGColorVar, "off_f", m_colours.FGColor, set.FGColor);
    Bind(m_colours.IsPatternVar, m_colours.PatternVar, "off_pt", m_colours.Pattern, set.Pattern);
}

void CDesignShape::BindOnColors(const ShapeColorSet& set)
{
    Bind(m_colours.IsBGColorVar, m_colours.BGColorVar, "on_b", m_colours.BGColor, set.BGColor);
    Bind(m_colours.IsFGColorVar, m_colours.FGColorVar, "on_f", m_colours.FGColor, set.FGColor);
    Bind(m_colours.IsPatternVar, m_colours.PatternVar, "on_pt", m_colours.Pattern, set.Pattern);
}

COLORREF CDesignShape::PaletteColour(int32_t colourNumber)
{
    return DrawingAnswers::PaletteColour(colourNumber);
}

// State names and "p" take their colours from the record, whatever number was bound to them; other
// variables, such as "k", use the bound number. The three results are also inputs: on a layer
// other than 0 or 1 a state colour or pattern keeps the caller's value, so callers must initialise
// them.
void CDesignShape::ResolveColors(const PartsRecord& record, COLORREF& foreground, COLORREF& background,
                                 int32_t& pattern) const
{
    const PartColours colours = PartColoursOf(record);
    int32_t layer = DrawingLayer();
    // Flange names count as state names here, so "fl_f" draws with the record's ON or OFF
    // foreground according to the layer.
    if (IsStateFGColor())
    {
        if (layer == 0 || layer == 1)
            foreground = DrawingAnswers::Shown(layer == 0 ? colours.onForeground : colours.offForeground);
    }
    else if (IsPlateFGColor())
        foreground = DrawingAnswers::Shown(colours.plate);
    else
        foreground = PaletteColour(m_colours.FGColor);

    if (IsStateBGColor())
    {
        if (layer == 0 || layer == 1)
            background = DrawingAnswers::Shown(layer == 0 ? colours.onBackground : colours.offBackground);
    }
    else if (IsPlateBGColor())
        background = DrawingAnswers::Shown(colours.plate);
    else
        background = PaletteColour(m_colours.BGColor);

    // There is no plate case for the pattern: a "p" goes through its bound number, and the
    // incoming value is handed on as the second argument.
    if (IsStatePattern())
    {
        if (layer == 0 || layer == 1)
            pattern = layer == 0 ? colours.onPattern : colours.offPattern;
    }
    else
        pattern = DrawingAnswers::PatternCode(m_colours.Pattern, pattern);
}

// Ownership depends on the path. A screen brush belongs to the cache and `made` stays empty; the
// printer and hollow brushes live in `made` and die with it.
HGDIOBJ CDesignShape::FillBrush(COLORREF foreground, COLORREF background, int32_t patternCode, CBrush& made,
                                CDC* dc)
{
    const int32_t bitmapId = DrawingAnswers::PatternBitmap(patternCode, kNoFillBitmap);
    if (bitmapId != kNoFillBitmap && dc != nullptr)
    {
        if (dc->GetDeviceCaps(TECHNOLOGY) == DT_RASPRINTER)
        {
            if (CreatePrinterPatternBrush(bitmapId, foreground, background, made, *dc))
                return made.GetSafeHandle();
        }
        else
        {
            HBRUSH kept = nullptr;
            if (PatternBitmapCache::Shared().ScreenPatternBrush(bitmapId, foreground, background, *dc, kept))
                return kept;
        }
    }
    // Reached when the pattern fills nothing, there is no context, or the pattern brush could not
    // be made. A hollow brush leaves the interior untouched, so just the outline shows.
    LOGBRUSH hollow = {BS_HOLLOW, 0, 0};
    made.CreateBrushIndirect(&hollow);
    return made.GetSafeHandle();
}

void CDesignShape::CreateOutlinePen(COLORREF foreground, CPen& pen)
{
    pen.CreatePen(PS_SOLID, 1, foreground);
}
