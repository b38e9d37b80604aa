// The side-file exchange: for each used design, its size, name, use count and the figure types of its
// shapes, so the serializer can write the design's block. The counts are those of the listed figures,
// so they always match the figure lists the serializer fills next.
#include <vector>

#include "CComplexDesign.h"
#include "CRepresentationWnd.h"
#include "DesignRecordFields.h"
#include "Records/Designs/DesignArcRecord.h"
#include "Records/Designs/DesignDataRecord.h"
#include "Records/ScreenObjects/MultiPointFigureRecord.h"

namespace
{
struct ShapeFigureType
{
    int32_t shapeType;
    uint32_t figureType;
};

// Switches have no figure of their own and are not listed.
constexpr ShapeFigureType kFigureTypes[] = {
    {SHAPE_BOX, 9}, {SHAPE_ELLIPSE, 10}, {SHAPE_LINE, 0}, {SHAPE_POLYGON, 1}, {SHAPE_FAN, 11}};

// The flag of a description whose margins were written.
constexpr uint8_t kMarginsFlag = 4;

// The side file keeps each layer's figure count in one byte.
constexpr int kLargestFigureCount = 255;

bool FigureTypeOf(const CDesignShape& shape, uint32_t& figureType)
{
    for (const ShapeFigureType& row : kFigureTypes)
        if (row.shapeType == shape.ShapeType())
        {
            figureType = row.figureType;
            return true;
        }
    return false;
}

template <class ShapeAt> void ListFigureTypes(int32_t capacity, ShapeAt shapeAt, CDWordArray& types)
{
    for (int slot = 0; slot < capacity; ++slot)
    {
        uint32_t figureType = 0;
        if (const CDesignShape* shape = shapeAt(slot))
            if (FigureTypeOf(*shape, figureType))
                types.Add(figureType);
    }
}
// The shapes of a layer that have a figure type, in slot order: the i-th of them fills the i-th figure
// record, whatever empty slots or switches lie between them.
template <class ShapeAt> std::vector<const CDesignShape*> ListFigureShapes(int32_t capacity, ShapeAt shapeAt)
{
    std::vector<const CDesignShape*> shapes;
    for (int slot = 0; slot < capacity; ++slot)
    {
        uint32_t figureType = 0;
        if (const CDesignShape* shape = shapeAt(slot))
            if (FigureTypeOf(*shape, figureType))
                shapes.push_back(shape);
    }
    return shapes;
}

// The description goes into the figure record member by member; the margins only where the
// description says it wrote them.
void CopyDescription(const FigureDescription& description, ColouredFigureRecord& figure)
{
    figure.m_StartPoint = CPoint(description.rect.left, description.rect.top);
    figure.m_EndPoint = CPoint(description.rect.right, description.rect.bottom);
    figure.m_DesignAttributeA = description.foreground;
    figure.m_DesignAttributeB = description.background;
    figure.m_DesignAttributeC = description.pattern;
    figure.m_DesignWidth = description.designWidth;
    figure.m_DesignHeight = description.designHeight;
    figure.m_DesignFlags = description.flags;
    figure.m_DesignX = description.referenceX;
    figure.m_DesignY = description.referenceY;
    if ((description.flags & kMarginsFlag) != 0)
    {
        figure.m_DesignExtraWord1 = description.marginX;
        figure.m_DesignExtraWord2 = description.marginY;
    }
    if (auto* ellipse = dynamic_cast<EllipseFigureRecord*>(&figure))
    {
        ellipse->m_CentreX = description.centreX;
        ellipse->m_CentreY = description.centreY;
        ellipse->m_ExtraX = description.radiusX;
        ellipse->m_ExtraY = description.radiusY;
    }
    if (auto* arc = dynamic_cast<DesignArcRecord*>(&figure))
    {
        arc->m_StartPoint = CPoint(description.pieStart.x, description.pieStart.y);
        arc->m_EndPoint = CPoint(description.pieEnd.x, description.pieEnd.y);
    }
    if (auto* polyline = dynamic_cast<MultiPointFigureRecord*>(&figure))
    {
        polyline->m_Vertices.RemoveAll();
        for (int i = 0; i < description.points.GetSize(); ++i)
            polyline->m_Vertices.Add(CPoint(description.points[i].x, description.points[i].y));
        polyline->m_VertexCount = static_cast<uint32_t>(description.pointCount);
    }
}

// 0 at the first shape without a figure record of the coloured family; the earlier ones stay filled.
LRESULT DescribeShapes(const CPartDesign& design, const std::vector<const CDesignShape*>& shapes,
                       const CPtrArray& figures)
{
    for (size_t i = 0; i < shapes.size(); ++i)
    {
        const int index = static_cast<int>(i);
        auto* record = index < figures.GetSize() ? static_cast<FigureRecord*>(figures[index]) : nullptr;
        auto* figure = dynamic_cast<ColouredFigureRecord*>(record);
        if (figure == nullptr)
            return 0;
        FigureDescription description;
        description.designWidth = static_cast<int16_t>(design.Width());
        description.designHeight = static_cast<int16_t>(design.Height());
        shapes[i]->Describe(description);
        CopyDescription(description, *figure);
    }
    return 1;
}
} // namespace

LRESULT CRepresentationWnd::OnGetDesignFigures(WPARAM wParam, LPARAM lParam)
{
    auto* exchange = reinterpret_cast<DesignDataRecord*>(lParam);
    const auto number = static_cast<uint32_t>(wParam);
    DesignUseEntry* use = nullptr;
    if (exchange == nullptr || !m_designUses.Lookup(number, use))
        return 0;
    const CPartDesign* design = FindExchangeDesign(number, use->TypeCode);
    if (design == nullptr)
        return 0;
    exchange->m_NumberB = use->TypeCode;
    exchange->m_ValueA = static_cast<uint16_t>(design->Width());
    exchange->m_ValueB = static_cast<uint16_t>(design->Height());
    std::vector<const CDesignShape*> offShapes;
    if (!design->DefaultFrame())
        offShapes = ListFigureShapes(design->OffCapacity(), [design](int slot) { return design->OffShapeAt(slot); });
    const std::vector<const CDesignShape*> onShapes =
        ListFigureShapes(design->OnCapacity(), [design](int slot) { return design->OnShapeAt(slot); });
    if (DescribeShapes(*design, offShapes, exchange->m_FirstFigures) == 0)
        return 0;
    return DescribeShapes(*design, onShapes, exchange->m_SecondFigures);
}

const CPartDesign* CRepresentationWnd::FindExchangeDesign(uint32_t designNumber, int32_t typeCode)
{
    const CString* library = FindTypeLibrary(typeCode);
    const CPartDesign* design =
        library != nullptr && m_designLibraries != nullptr
            ? m_designLibraries->FindDesign(*library, static_cast<int32_t>(designNumber))
            : nullptr;
    if (design == nullptr || !design->IsComplex())
        return design;
    const auto* complex = static_cast<const CComplexDesign*>(design);
    const auto number = static_cast<int32_t>(designNumber);
    if (complex->ListLayer() != nullptr && complex->ListLayer()->Number() == number)
        return complex->ListLayer();
    for (int slot = 0; slot < complex->ItemCapacity(); ++slot)
        if (const CSwitchShape* item = complex->ItemAt(slot))
            if (item->KeyDesign() != nullptr && item->KeyDesign()->Number() == number)
                return item->KeyDesign();
    return nullptr;
}

LRESULT CRepresentationWnd::OnGetDesignRecord(WPARAM wParam, LPARAM lParam)
{
    auto* exchange = reinterpret_cast<DesignDataRecord*>(lParam);
    const auto number = static_cast<uint32_t>(wParam);
    DesignUseEntry* use = nullptr;
    if (exchange == nullptr || !m_designUses.Lookup(number, use))
        return 0;
    const CPartDesign* design = FindExchangeDesign(number, use->TypeCode);
    if (design == nullptr)
        return 0;
    CDWordArray offTypes;
    CDWordArray onTypes;
    // A design without layers has only its hidden default frame, which the side file leaves out.
    if (!design->DefaultFrame())
        ListFigureTypes(
            design->OffCapacity(), [design](int slot) { return design->OffShapeAt(slot); }, offTypes);
    ListFigureTypes(
        design->OnCapacity(), [design](int slot) { return design->OnShapeAt(slot); }, onTypes);
    if (offTypes.GetSize() > kLargestFigureCount || onTypes.GetSize() > kLargestFigureCount)
        return 0;
    exchange->m_NumberA = use->UseCount;                          // use count
    exchange->m_ByteA = static_cast<uint8_t>(offTypes.GetSize()); // OFF figure count
    exchange->m_ByteB = static_cast<uint8_t>(onTypes.GetSize());  // ON figure count
    exchange->m_ValueA = static_cast<uint16_t>(design->Width());
    exchange->m_ValueB = static_cast<uint16_t>(design->Height());
    exchange->m_Text = design->Name();
    exchange->m_FirstKinds.Append(offTypes);
    exchange->m_SecondKinds.Append(onTypes);
    return 1;
}
