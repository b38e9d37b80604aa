#include "CComplexDesign.h"

#include <algorithm>
#include <new>

namespace
{
// Item slots beyond any keypad: a larger count in a file is damage, refused like a failed allocation.
constexpr int32_t kMaxItemSlots = 4096;
constexpr int32_t kAlarmLogType = 514;

void Widen(RECT& extent, const RECT& part)
{
    extent.left = std::min(extent.left, part.left);
    extent.top = std::min(extent.top, part.top);
    extent.right = std::max(extent.right, part.right);
    extent.bottom = std::max(extent.bottom, part.bottom);
}

CPartDesign* CopyOf(const CPartDesign* design)
{
    return design != nullptr ? new (std::nothrow) CPartDesign(*design) : nullptr;
}
} // namespace

CComplexDesign::CComplexDesign()
{
    m_complex = 1;
}

CComplexDesign::CComplexDesign(const CComplexDesign& source)
    : CPartDesign(source), m_itemCount(source.m_itemCount), m_itemCapacity(source.m_itemCapacity),
      m_plate(CopyOf(source.m_plate)), m_listLayer(CopyOf(source.m_listLayer)),
      m_altListLayer(CopyOf(source.m_altListLayer))
{
    m_items.assign(source.m_items.size(), nullptr);
    for (size_t slot = 0; slot < source.m_items.size(); ++slot)
        if (source.m_items[slot] != nullptr)
            m_items[slot] = new (std::nothrow) CSwitchShape(*source.m_items[slot]);
    m_complex = 1;
}

CComplexDesign::~CComplexDesign()
{
    DeleteItems();
    delete m_plate;
    delete m_listLayer;
    delete m_altListLayer;
}

void CComplexDesign::DeleteItems()
{
    for (CSwitchShape* item : m_items)
        delete item;
    m_items.clear();
}

void CComplexDesign::SetItemCapacity(int32_t count)
{
    // The items of an earlier capacity go with their array.
    DeleteItems();
    m_itemCount = 0;
    m_itemCapacity = 0;
    if (count < 0 || count > kMaxItemSlots)
        return;
    try
    {
        m_items.assign(static_cast<size_t>(count), nullptr);
        m_itemCapacity = count;
    }
    catch (const std::bad_alloc&)
    {
    }
}

BOOL CComplexDesign::AddItem(CSwitchShape* item)
{
    if (item == nullptr || m_items.empty() || m_itemCount >= m_itemCapacity)
        return FALSE;
    item->PlaceKeyDesign();
    if (item->KeyDesign() != nullptr)
    {
        item->KeyDesign()->BindPlateColors(PlateColors());
        item->KeyDesign()->BindOnColors(OffColors().second);
    }
    if (m_listLayer != nullptr)
        m_listLayer->BindFlangeColors(FlangeColors().second);
    // A slot that a reset count reaches again gives its earlier key up.
    delete m_items[static_cast<size_t>(m_itemCount)];
    m_items[static_cast<size_t>(m_itemCount++)] = item;
    return TRUE;
}

void CComplexDesign::AttachListLayer(int32_t, CPartDesign* design)
{
    m_itemCount = 0;
    if (design != m_listLayer)
        delete m_listLayer;
    m_listLayer = design;
    if (m_listLayer == nullptr)
        return;
    m_listLayer->BindOnColors(OffColors().second);
    m_listLayer->BindPlateColors(PlateColors());
    m_listLayer->BindFlangeColors(FlangeColors().second);
}

void CComplexDesign::AttachPlate(CPartDesign* design)
{
    if (design != nullptr)
        design->BindPlateColors(PlateColors());
    if (design != m_plate)
        delete m_plate;
    m_plate = design;
}

void CComplexDesign::AttachAltListLayer(const CPartDesign* design)
{
    if (m_altListLayer == nullptr)
        m_altListLayer = CopyOf(design);
}

CSwitchShape* CComplexDesign::ItemAt(int slot) const
{
    return slot >= 0 && slot < static_cast<int>(m_items.size()) ? m_items[static_cast<size_t>(slot)]
                                                                : nullptr;
}

RECT CComplexDesign::GetExtent() const
{
    RECT extent = {32767, 32767, 0, 0};
    for (CSwitchShape* item : m_items)
        if (item != nullptr && item->KeyDesign() != nullptr && !item->IsKeyDesignSuppressed())
            Widen(extent, item->KeyDesign()->GetExtent(0));
    if (m_plate != nullptr && !m_plate->IsOffLayerHidden())
        Widen(extent, m_plate->GetExtent(0));
    if (m_listLayer != nullptr)
        Widen(extent, m_listLayer->GetExtent(0));
    return extent;
}

CPartDesign* CComplexDesign::BaseLayer(int32_t typeCode, int32_t listFlag, int16_t listLayerNumber) const
{
    if (typeCode == kAlarmLogType && listFlag != 0 && listLayerNumber > 0 && m_altListLayer != nullptr)
        return m_altListLayer;
    return m_listLayer;
}
