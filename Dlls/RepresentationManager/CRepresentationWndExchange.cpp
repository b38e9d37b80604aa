// The side-file exchange: for each used design, its size, name, use count and the figure types of its
// shapes, so the serializer can write the design's block. The counts are those of the listed figures,
// so they always match the figure lists the serializer fills next.
#include "CComplexDesign.h"
#include "CRepresentationWnd.h"
#include "Records/Designs/DesignDataRecord.h"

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
} // namespace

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
