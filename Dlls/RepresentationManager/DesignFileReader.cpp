#include "DesignFileReader.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>

#include "HubTextSplit.h"
#include "CBoxShape.h"
#include "CDesignLibrary.h"
#include "CDesignLibrarySet.h"
#include "CEllShape.h"
#include "CFanShape.h"
#include "CLineShape.h"
#include "CPlineShape.h"
#include "CSwitchShape.h"
#include "Contracts/Hub/HubMessages.h"
#include "DesignMessages.h"
#include "DesignReaderState.h"
#include "LineScanner.h"
#include "SlotTable.h"
#include "UiText.h"

namespace
{
struct CategoryKeyword
{
    LPCSTR keyword;
    uint16_t code;
};

const CategoryKeyword kCategoryKeywords[] = {
    {"#RECTANGLE", 1}, {"#CIRCLE", 2},    {"#SPECIAL", 3},  {"#STANDARD", 4}, {"#HORIZONTAL", 6},
    {"#VERTICAL", 7},  {"#NUMERICAL", 8}, {"#ALPHABET", 9}, {"#KANA", 10},    {"#NO BUTTON", 11},
};

constexpr uint16_t kFirstPictureCategory = 32000;

// Groups found anywhere in the upper-case line, then groups that must be the whole line.
const LPCSTR kContainedGroups[] = {"HORIZONTAL",      "VERTICAL",         "PIE",
                                   "90 DEGREE METER", "180 DEGREE METER", "270 DEGREE METER"};
const LPCSTR kWholeLineGroups[] = {
    "2-notch No-return, 3-notch No-return, 3-notch R-return, 3-notch L-return, 3-notch Both-return",
    "2-notch R-return", "2-notch L-return", "Decimal", "Hexadecimal"};

bool Contains(const CString& text, LPCSTR part)
{
    return text.Find(part) >= 0;
}

CString ValueOf(const CString& line)
{
    int colon = line.Find(':');
    return colon >= 0 ? line.Mid(colon + 1) : line;
}

int32_t IntegerFrom(const CString& text)
{
    int32_t value = 0;
    LineScanner(text).Int(value);
    return value;
}

ShapeColorSet ByteSet(int32_t foreground, int32_t background, int32_t pattern)
{
    return ShapeColorSet(foreground & 0xFF, background & 0xFF, pattern & 0xFF);
}

ShapeColorSetPair ParseColourSetPair(const CString& text)
{
    std::array<int32_t, 6> c = {};
    LineScanner(Blanked(text)).Int(c[0]).Int(c[1]).Int(c[2]).Int(c[3]).Int(c[4]).Int(c[5]);
    return ShapeColorSetPair{ByteSet(c[0], c[1], c[2]), ByteSet(c[3], c[4], c[5])};
}

ShapeColorSet ParseColourPair(const CString& text)
{
    int32_t a = 0;
    int32_t b = 0;
    LineScanner(Blanked(text)).Int(a).Int(b);
    return ByteSet(a, b, 0);
}

// Hands a new shape to the current design; a design that does not take it (no design, full layer) leaves
// it to be deleted here.
template <class Shape> void AddOrDrop(CDesignLibrarySet& designs, Shape* shape)
{
    if (!designs.AddShape(shape))
        delete shape;
}

// Reads one line of any length; false at the end of the file or on a read error.
bool ReadLine(FILE* file, std::string& line)
{
    line.clear();
    char chunk[512];
    while (fgets(chunk, sizeof(chunk), file) != nullptr)
    {
        line += chunk;
        if (!line.empty() && line.back() == '\n')
        {
            line.pop_back();
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            return true;
        }
    }
    return !line.empty() && !ferror(file);
}
} // namespace

DesignFileReader::DesignFileReader(CDesignLibrarySet& designs, CDesignLibrarySet& pictures,
                                   DesignReaderState& state)
    : m_designs(designs), m_pictures(pictures), m_state(state)
{
}

BOOL DesignFileReader::ReadDesignFile(const CString& path)
{
    FILE* file = fopen(path, "rt");
    if (file == nullptr)
        return FALSE;
    std::string line;
    while (ReadLine(file, line))
        if (!line.empty())
            ParseDesignLine(CString(line.c_str(), static_cast<int>(line.size())));
    bool failed = ferror(file) != 0;
    fclose(file);
    if (failed)
        return FALSE;
    m_designs.FinishCategories();
    return TRUE;
}

void DesignFileReader::SplitTokens(const CString& text, CStringArray& tokens)
{
    HubTextSplit::Split(text, " ", true, tokens);
}

void DesignFileReader::ParseDesignLine(const CString& line)
{
    CString upper = line;
    upper.MakeUpper();
    if (Contains(upper, "/*"))
        return;
    if (ReadCategoryLine(line, upper) || ReadGroupLine(line, upper))
        return;
    CString value = ValueOf(line);
    if (Contains(upper, "COMPLEX"))
        ReadComplexLine(value);
    if (Contains(upper, "(SW"))
        return ReadSwitchLine(line, value);
    if (Contains(upper, "NAME"))
        return ReadNameLine(value);
    if (Contains(upper, "ID") && ReadIdentifierLine(upper, value))
        return;
    if (!ReadAttributeLine(line, upper, value))
        ReadKnobAndSizeLine(upper, value);
}

bool DesignFileReader::ReadCategoryLine(const CString& line, const CString& upper)
{
    if (upper.GetAt(0) != '#')
        return false;
    m_state.NamedDesignOpen = 0;
    m_state.ComponentCountPending = 1;
    if (m_state.ScanMode)
    {
        CString name = line.Mid(1);
        name.TrimRight();
        uint16_t code = 0;
        for (const auto& known : m_state.PictureCategoryNames)
            if (code == 0 && known.second.CompareNoCase(name) == 0)
                code = known.first;
        if (code == 0)
        {
            code = static_cast<uint16_t>(kFirstPictureCategory + m_state.PictureCategoryCounter++);
            m_state.PictureCategoryNames[code] = name;
        }
        m_pictures.SelectCategory(code);
        return false;
    }
    for (const CategoryKeyword& category : kCategoryKeywords)
        if (Contains(upper, category.keyword))
        {
            m_designs.SelectCategory(category.code);
            return true;
        }
    return false;
}

bool DesignFileReader::ReadGroupLine(const CString& line, const CString& upper)
{
    if (upper.GetAt(0) != '$')
        return false;
    CString group;
    for (LPCSTR contained : kContainedGroups)
        if (group.IsEmpty() && Contains(upper, contained))
            group = contained;
    // Only the first whole-line group is compared without regard to case.
    for (size_t i = 0; i < sizeof(kWholeLineGroups) / sizeof(kWholeLineGroups[0]); ++i)
    {
        CString rest = line.Mid(1);
        bool equal =
            i == 0 ? rest.CompareNoCase(kWholeLineGroups[i]) == 0 : rest.Compare(kWholeLineGroups[i]) == 0;
        if (group.IsEmpty() && equal)
            group = kWholeLineGroups[i];
    }
    if (group.IsEmpty())
        return false;
    m_state.DesignGroupName = group;
    m_state.GroupDesignIndex = 0;
    return true;
}

void DesignFileReader::ReadComplexLine(const CString& value)
{
    int32_t number = 0;
    int32_t components = 0;
    LineScanner(BlankedOf(value, "()")).Int(number).Int(components);
    m_designs.BeginComplexDesign();
    m_designs.SetDesignNumber(number);
    m_state.PendingComponentCount = components;
    m_state.ComponentCountPending = 1;
}

void DesignFileReader::ReadSwitchLine(const CString& line, const CString& value)
{
    if (m_state.ComponentCountPending == 1)
    {
        m_designs.SetComplexValue(m_state.PendingComponentCount);
        m_state.ComponentCountPending = 0;
    }
    int colon = line.Find(':');
    POINT position = {0, 0};
    int32_t x = 0;
    int32_t y = 0;
    LineScanner(Blanked(colon >= 0 ? line.Left(colon) : line)).Int(x).Int(y);
    position = POINT{x, y};
    CStringArray tokens;
    SplitTokens(Blanked(value), tokens);
    auto token = [&tokens](int index) { return index < tokens.GetSize() ? tokens.GetAt(index) : CString(); };
    int32_t switchNumber = IntegerFrom(token(0).Mid(2));
    std::array<int32_t, 5> values = {};
    for (int i = 0; i < 5; ++i)
        values[static_cast<size_t>(i)] = IntegerFrom(token(6 + i));
    auto* item =
        new (std::nothrow) CSwitchShape(switchNumber, token(2), token(3), token(4), token(5), values);
    if (item == nullptr)
        return ShowDesignMessage(TXT_MSG_DESIGN_SWITCH_NOT_CREATED);
    item->SetPosition(position);
    if (!m_designs.AddSwitch(item))
        delete item;
}

void DesignFileReader::ReadNameLine(const CString& value)
{
    CDesignLibrarySet& target = m_state.ScanMode ? m_pictures : m_designs;
    target.AddDesign(value, m_state.DesignGroupName, m_state.GroupDesignIndex);
    ++m_state.GroupDesignIndex;
    m_state.NamedDesignOpen = 1;
}

bool DesignFileReader::ReadIdentifierLine(const CString& upper, const CString& value)
{
    if (Contains(upper, "PLATE"))
    {
        int32_t x = 0;
        int32_t y = 0;
        CString component;
        LineScanner(Blanked(upper, true)).Int(x).Int(y).Token(component);
        m_designs.AddPlateDesign(x, y, IntegerFrom(component.Mid(2)));
        --m_state.PendingComponentCount;
        m_state.ComponentCountPending = 1;
        return true;
    }
    if (Contains(upper, "FLANGE:ID"))
    {
        CString first;
        CString second;
        LineScanner(BlankedOf(value, "()").Mid(2)).Token(first).Token(second);
        m_designs.AddFlangeDesign(IntegerFrom(first));
        --m_state.PendingComponentCount;
        m_state.ComponentCountPending = 1;
        return true;
    }
    int bracket = value.Find('(');
    int32_t number = bracket >= 0 ? IntegerFrom(value.Left(bracket)) : 0;
    if (m_state.NamedDesignOpen == 0)
    {
        CString name;
        name.Format("%d", number);
        m_designs.SelectCategory(kIdentifierCategory);
        m_designs.AddDesign(name, m_state.DesignGroupName, m_state.GroupDesignIndex);
        ++m_state.GroupDesignIndex;
    }
    int32_t scanned = 0;
    int32_t a = 0;
    int32_t b = 0;
    int32_t c = 0;
    int32_t d = 0;
    LineScanner(value)
        .Int(scanned)
        .Literal('(')
        .Int(a)
        .Literal(',')
        .Int(b)
        .Literal(')')
        .Literal('(')
        .Int(c)
        .Literal(',')
        .Int(d);
    m_designs.SetDesignNumber(number);
    m_designs.SetDesignRectStart(POINT{a, b});
    m_designs.SetDesignRectEnd(POINT{c, d});
    return true;
}

bool DesignFileReader::ReadAttributeLine(const CString& line, const CString& upper, const CString& value)
{
    if (Contains(upper, "FLANGE"))
        m_designs.SetFlangeColors(ParseColourSetPair(value));
    else if (Contains(upper, "PLATE"))
        m_designs.SetPlateColors(ParseColourPair(value));
    else if (Contains(upper, "ACT"))
        ReadActiveAreaLine(value);
    else if (Contains(upper, "CHAR"))
    {
        int32_t number = 0;
        if (LineScanner(value).Literal('(').Int(number).Ok())
            m_designs.SetCharNumber(number);
    }
    else if (Contains(upper, "BOX2"))
        ReadBoxLine(line.Mid(4), true);
    else if (Contains(upper, "BOX"))
        ReadBoxLine(line.Mid(3), false);
    else if (Contains(upper, "ELL2"))
        ReadEllipseLine(line.Mid(4), true);
    else if (Contains(upper, "ELL"))
        ReadEllipseLine(line.Mid(3), false);
    else if (Contains(upper, "PLINE"))
        ReadPolygonLine(line.Mid(5));
    else if (Contains(upper, "LINE"))
        ReadLineLine(line.Mid(4));
    else if (Contains(upper, "FAN"))
        ReadFanLine(line.Mid(3));
    else if (upper.Left(2) == "ON")
        ReadLayerLine(value, true);
    else if (Contains(upper, "OFF"))
        ReadLayerLine(value, false);
    else
        return false;
    m_state.NamedDesignOpen = 0;
    return true;
}

void DesignFileReader::ReadKnobAndSizeLine(const CString& upper, const CString& value)
{
    if (Contains(upper, "KNOB"))
        m_designs.SetKnobColors(ParseColourPair(value));
    if (!Contains(upper, "SIZE"))
        return;
    m_state.NamedDesignOpen = 0;
    if (!m_state.ScanMode)
        return;
    int32_t width = 0;
    int32_t height = 0;
    LineScanner(value).Int(width).Literal('*').Int(height);
    m_pictures.SetCategorySize(SIZE{width, height});
}

void DesignFileReader::ReadLayerLine(const CString& value, bool on)
{
    if (m_state.ScanMode)
    {
        if (on)
            m_pictures.SetOnPictureName(value);
        else
            m_pictures.SetOffPictureName(value);
        return;
    }
    if (value.Find(',') >= 0)
    {
        if (on)
            m_designs.SetOnColors(ParseColourSetPair(value));
        else
            m_designs.SetOffColors(ParseColourSetPair(value));
        return;
    }
    int32_t count = 0;
    LineScanner(value).Literal('(').Int(count);
    if (count <= 0)
        return;
    if (on)
        m_designs.BeginOnLayer(count);
    else
        m_designs.BeginOffLayer(count);
}

void DesignFileReader::ReadActiveAreaLine(const CString& value)
{
    CString name;
    int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    LineScanner(Blanked(value)).Token(name).Int(x1).Int(y1).Int(x2).Int(y2);
    auto* area = new (std::nothrow) CBoxShape(POINT{x1, y1}, POINT{x2, y2});
    if (area == nullptr)
        return ShowDesignMessage(TXT_MSG_DESIGN_BOX_NOT_CREATED);
    if (!m_designs.SetActiveArea(area))
        delete area;
}

void DesignFileReader::ReadBoxLine(const CString& text, bool margins)
{
    int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0, frame = 0, mx = 0, my = 0;
    CString fg, bg, pattern;
    const CString blanked = Blanked(text); // the scanner reads it in place: it lives as long
    LineScanner scan(blanked);
    scan.Int(x1).Int(y1).Int(x2).Int(y2).Token(fg).Token(bg).Token(pattern).Int(frame);
    if (margins)
        scan.Int(mx).Int(my);
    auto* box = new (std::nothrow) CBoxShape(POINT{x1, y1}, POINT{x2, y2});
    if (box == nullptr)
        return ShowDesignMessage(TXT_MSG_DESIGN_BOX_NOT_CREATED);
    box->SetFrameStyle(frame);
    box->SetColorTexts(fg, bg, pattern);
    box->SetMargins(mx, my);
    AddOrDrop(m_designs, box);
}

void DesignFileReader::ReadEllipseLine(const CString& text, bool margins)
{
    int32_t cx = 0, cy = 0, w = 0, h = 0, frame = 0, mx = 0, my = 0;
    CString fg, bg, pattern;
    const CString blanked = Blanked(text); // the scanner reads it in place: it lives as long
    LineScanner scan(blanked);
    scan.Int(cx).Int(cy).Int(w).Int(h).Token(fg).Token(bg).Token(pattern).Int(frame);
    if (margins)
        scan.Int(mx).Int(my);
    auto* ellipse = new (std::nothrow) CEllShape(cx, cy, w, h);
    if (ellipse == nullptr)
        return ShowDesignMessage(TXT_MSG_DESIGN_ELLIPSE_NOT_CREATED);
    ellipse->SetFrameStyle(frame);
    ellipse->SetColorTexts(fg, bg, pattern);
    ellipse->SetMargins(mx, my);
    AddOrDrop(m_designs, ellipse);
}

void DesignFileReader::ReadPolygonLine(const CString& keywordText)
{
    CString text = keywordText;
    int open = text.Find('(');
    int close = open >= 0 ? text.Find(')', open) : -1;
    if (open < 0 || close < 0)
        return;
    text.SetAt(open, ' ');
    text.SetAt(close, ' ');
    int32_t count = 0;
    LineScanner(text).Int(count);
    // The last bracket group holds the colours: never more points than the groups before it.
    int groups = 0;
    for (int at = text.Find('(', close); at >= 0; at = text.Find('(', at + 1))
        ++groups;
    if (count > groups - 1)
        count = groups - 1;
    if (count < 0)
        count = 0;
    auto* points = new (std::nothrow) DesignPointArray;
    if (points == nullptr)
        return ShowDesignMessage(TXT_MSG_DESIGN_POINTS_NOT_CREATED);
    int from = close;
    for (int32_t i = 0; i < count; ++i)
    {
        int pointOpen = text.Find('(', from);
        int pointClose = pointOpen >= 0 ? text.Find(')', pointOpen) : -1;
        if (pointClose < 0)
            break;
        int32_t x = 0;
        int32_t y = 0;
        LineScanner(text.Mid(pointOpen + 1, pointClose - pointOpen - 1)).Int(x).Literal(',').Blanks().Int(y);
        text.SetAt(pointOpen, ' ');
        text.SetAt(pointClose, ' ');
        points->Add(POINT{x, y});
        from = pointClose;
    }
    CString fg, bg, pattern;
    int colourOpen = text.Find('(', from);
    int colourClose = colourOpen >= 0 ? text.Find(')', colourOpen) : -1;
    if (colourClose >= 0)
        LineScanner(BlankedOf(text.Mid(colourOpen + 1, colourClose - colourOpen - 1), ","))
            .Token(fg)
            .Token(bg)
            .Token(pattern);
    auto* polygon = new (std::nothrow) CPlineShape(points->GetSize(), points);
    if (polygon == nullptr)
    {
        delete points;
        return ShowDesignMessage(TXT_MSG_DESIGN_POLYGON_NOT_CREATED);
    }
    polygon->SetColorTexts(fg, bg, pattern);
    AddOrDrop(m_designs, polygon);
}

void DesignFileReader::ReadLineLine(const CString& text)
{
    int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0, colour = 0;
    LineScanner(text)
        .Literal('(')
        .Int(x1)
        .Literal(',')
        .Int(y1)
        .Literal(')')
        .Literal('(')
        .Int(x2)
        .Literal(',')
        .Int(y2)
        .Literal(')')
        .Literal('(')
        .Int(colour);
    auto* segment = new (std::nothrow) CLineShape(colour, POINT{x1, y1}, POINT{x2, y2});
    if (segment == nullptr)
        return ShowDesignMessage(TXT_MSG_DESIGN_LINE_NOT_CREATED);
    CString foreground;
    foreground.Format("%d", colour);
    CString fill;
    FetchMessageText(TXT_MSG_DESIGN_LINE_FILL_COLOUR, fill);
    segment->SetColorTexts(foreground, fill, fill);
    AddOrDrop(m_designs, segment);
}

void DesignFileReader::ReadFanLine(const CString& text)
{
    int32_t cx = 0, cy = 0, d = 0, sx = 0, sy = 0, ex = 0, ey = 0;
    CString fg, bg, pattern;
    LineScanner(Blanked(text))
        .Int(cx)
        .Int(cy)
        .Int(d)
        .Int(sx)
        .Int(sy)
        .Int(ex)
        .Int(ey)
        .Token(fg)
        .Token(bg)
        .Token(pattern);
    auto* fan = new (std::nothrow) CFanShape(cx, cy, d, POINT{sx, sy}, POINT{ex, ey});
    if (fan == nullptr)
        return ShowDesignMessage(TXT_MSG_DESIGN_FAN_NOT_CREATED);
    fan->SetColorTexts(fg, bg, pattern);
    AddOrDrop(m_designs, fan);
}
