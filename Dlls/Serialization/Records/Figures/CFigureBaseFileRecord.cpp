/*
 * Moves the attribute block shared by the drawing figures between the archive, the record and the
 * editor's ColouredFigureRecord. The editor keeps two corner pixels while the block keeps a corner
 * and a size that counts both edges, so each direction adjusts by one. Only the way into the block
 * passes through the project manager's conversion scale; the way out takes the stored numbers as
 * they are. Derived records call these methods first and then add their own data. The helpers at
 * the end compute radii and rescale point lists without touching the record.
 */
#include "Records/Figures/CFigureBaseFileRecord.h"

#include <algorithm>
#include <cstdlib>

#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Records/PartBases/RecordCodes.h"
#include "Records/ScreenObjects/ColouredFigureRecord.h"
#include "Records/PartBases/RecordColours.h"
#include "SerializerSeries.h"
#include "SlotTable.h"

namespace
{
// While a project is converted to another panel model the project manager rescales the pair in place.
void ScaleForConversion(int32_t pair[2])
{
    // The message carries only the address of the pair, and the scaled values come back in the
    // same two integers. Callers therefore pass 32-bit locals and narrow them after the call.
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_SCALE_FOR_CONVERSION, 0, reinterpret_cast<LPARAM>(pair));
}

// An extent here is the plain difference of two edges. The lower bound of 1 keeps a flat source
// from dividing by zero: destination 50 over source 0 gives the factor 50.
float ScaleFactor(int destinationExtent, int sourceExtent)
{
    return static_cast<float>(static_cast<double>(destinationExtent) / std::max(sourceExtent, 1));
}
} // namespace

void CFigureBaseFileRecord::Serialize(CArchive& ar)
{
    FigureAttributeBlock& b = m_Block;
    if (ar.IsStoring())
    {
        // This order is the stored layout, 20 bytes in all, and the reading branch must name the
        // fields in the same order.
        ar << b.m_Header << b.m_FigureClass << b.m_LineStyle << b.m_LineWidth << b.m_Left << b.m_Top
           << b.m_Width << b.m_Height << b.m_DataLength << b.m_ShapeFlags << b.m_OptionFlag
           << b.m_ForegroundColour << b.m_BackgroundColour << b.m_Reserved << b.m_Pattern;
        return;
    }
    FigureAttributeBlock loaded; // a short block raises before anything is changed
    ar >> loaded.m_Header >> loaded.m_FigureClass >> loaded.m_LineStyle >> loaded.m_LineWidth >>
        loaded.m_Left >> loaded.m_Top >> loaded.m_Width >> loaded.m_Height >> loaded.m_DataLength >>
        loaded.m_ShapeFlags >> loaded.m_OptionFlag >> loaded.m_ForegroundColour >>
        loaded.m_BackgroundColour >> loaded.m_Reserved >> loaded.m_Pattern;
    b = loaded;
}

void CFigureBaseFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    // The cast is unchecked, so the caller must pass a ColouredFigureRecord or a class derived
    // from it.
    auto& figure = static_cast<ColouredFigureRecord&>(editorRecord);
    figure.m_LineStyle = LineStyleToModel(m_Block.m_LineStyle);
    figure.m_LineWidth = LineWidthToModel(m_Block.m_LineWidth);
    figure.m_StartPoint = CPoint(m_Block.m_Left, m_Block.m_Top);
    // The size counts both edge pixels, hence the minus one: left 10 with width 5 ends at 14, and
    // width 1 puts both corners on the same column.
    figure.m_EndPoint = CPoint(m_Block.m_Left + m_Block.m_Width - 1, m_Block.m_Top + m_Block.m_Height - 1);
    figure.m_StyleWords[0] = IsLowByteOne(m_Block.m_OptionFlag) ? 1 : 0;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_COLOUR_TO_RGB, m_Block.m_ForegroundColour,
               reinterpret_cast<LPARAM>(&figure.m_LineColour));
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_COLOUR_TO_RGB, m_Block.m_BackgroundColour,
               reinterpret_cast<LPARAM>(&figure.m_SecondColour));
    figure.m_FillPattern = PatternToModel(m_Block.m_Pattern);
    figure.m_Bevel = GetTwoBitCode(m_Block.m_ShapeFlags);
}

void CFigureBaseFileRecord::PlaceByPoints(ColouredFigureRecord& figure, const CArray<CPoint, CPoint>& points,
                                          int count) const
{
    count = std::min(count, static_cast<int>(points.GetSize()));
    // Outside an objects file, or without points, the rectangle already taken from the block
    // stands.
    if (!IsRelativeToOrigin() || count <= 0)
        return;
    // Starting from the first point rather than from zero keeps the origin out of the box: (5,9)
    // and (2,12) give (2,9) to (5,12).
    CPoint low = points[0], high = points[0];
    for (int i = 1; i < count; ++i)
    {
        low = CPoint(std::min(low.x, points[i].x), std::min(low.y, points[i].y));
        high = CPoint(std::max(high.x, points[i].x), std::max(high.y, points[i].y));
    }
    figure.m_StartPoint = low;
    figure.m_EndPoint = high;
}

void CFigureBaseFileRecord::FromEditorObject(const ScreenObjectRecord& editorRecord)
{
    const auto& figure = static_cast<const ColouredFigureRecord&>(editorRecord);
    m_Block.m_LineStyle = LineStyleToRecord(figure.m_LineStyle);
    m_Block.m_LineWidth = LineWidthToRecord(figure.m_LineWidth);
    int32_t position[2] = {static_cast<int16_t>(figure.m_StartPoint.x),
                           static_cast<int16_t>(figure.m_StartPoint.y)};
    ScaleForConversion(position);
    m_Block.m_Left = static_cast<int16_t>(position[0]);
    m_Block.m_Top = static_cast<int16_t>(position[1]);
    // the last pixel is counted before or after the conversion's scaling, by the series
    const int32_t edge = Series().figureSizeScaledWithEdge ? 1 : 0;
    // Corners 10 and 14 give width 5 under either setting when nothing is scaled. If the scale
    // doubles, counting the edge first gives 5, then 10; counting it afterwards gives 4, then 8,
    // then 9.
    int32_t size[2] = {std::abs(figure.m_StartPoint.x - figure.m_EndPoint.x) + edge,
                       std::abs(figure.m_StartPoint.y - figure.m_EndPoint.y) + edge};
    ScaleForConversion(size);
    m_Block.m_Width = static_cast<int16_t>(size[0] + 1 - edge);
    m_Block.m_Height = static_cast<int16_t>(size[1] + 1 - edge);
    m_Block.m_OptionFlag = IsLowByteOne(figure.m_StyleWords[0]) ? 1 : 0;
    m_Block.m_ForegroundColour = ColourNumberOf(figure.m_LineColour);
    m_Block.m_BackgroundColour = ColourNumberOf(figure.m_SecondColour);
    m_Block.m_Pattern = PatternToRecord(figure.m_FillPattern);
    // The data length and the figure class are not set here; they depend on the concrete class,
    // which fills them in itself.
    SetTwoBitCode(m_Block.m_ShapeFlags, figure.m_Bevel);
}

CFigureBaseFileRecord& CFigureBaseFileRecord::AssignBase(const CFigureBaseFileRecord& other)
{
    // Only the block is copied. The placement context and origin of this record stay as they were.
    if (&other != this)
        m_Block = other.m_Block;
    return *this;
}

int32_t CFigureBaseFileRecord::RadiusOf(int32_t low, int32_t high)
{
    // The order of the edges matters when their sum is even: 10 and 20 give 11 / 2 = 5, but 20 and
    // 10 give 9 / 2 = 4. Equal edges give 1 / 2 = 0.
    const int32_t extent = (low + high) % 2 != 0 ? std::abs(low - high) : std::abs(low - high - 1);
    return std::abs(extent / 2);
}

BOOL CFigureBaseFileRecord::ScalePoints(CArray<CPoint, CPoint>& points, uint32_t pointCount,
                                        const CRect& source, const CRect& destination)
{
    const float horizontal = ScaleFactor(destination.Width(), source.Width());
    const float vertical = ScaleFactor(destination.Height(), source.Height());
    const int count = std::min<int>(static_cast<int>(pointCount), points.GetSize());
    for (int i = 0; i < count; ++i)
    {
        CPoint& point = points[i];
        // The offset from the source edge is scaled and cut toward zero, then moved to the
        // destination edge. With source 10 to 30 and destination 100 to 140, x = 15 becomes 5 * 2
        // + 100 = 110.
        point.x =
            static_cast<int32_t>(static_cast<float>(point.x - source.left) * horizontal) + destination.left;
        point.y = static_cast<int32_t>(static_cast<float>(point.y - source.top) * vertical) + destination.top;
    }
    return TRUE;
}
