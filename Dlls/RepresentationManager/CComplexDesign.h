// A design put together from other designs: a list layer (its base drawing), an optional plate
// component, the alternate list layer of an alarm log with a list, and its items, the keys with their
// own key designs. Its geometry and drawing work on the components only.
#pragma once
#include <vector>

#include "CPartDesign.h"
#include "CSwitchShape.h"

class CComplexDesign : public CPartDesign
{
public:
    // construction
    CComplexDesign();
    CComplexDesign(const CComplexDesign& source);
    CComplexDesign& operator=(const CComplexDesign&) = delete;
    ~CComplexDesign() override;

    // building; the design owns what it is given
    void SetItemCapacity(int32_t count);
    // TRUE when the switch was stored; otherwise the caller keeps it.
    BOOL AddItem(CSwitchShape* item);
    void AttachListLayer(int32_t flangeNumber, CPartDesign* design);
    void AttachPlate(CPartDesign* design);
    void AttachAltListLayer(const CPartDesign* design);

    // geometry and drawing
    RECT GetExtent() const;
    // The base drawing for a part: an alarm log (514) that shows a list (a nonzero list flag and a
    // list-layer number above 0) draws on the alternate list layer when it has one.
    CPartDesign* BaseLayer(int32_t typeCode, int32_t listFlag, int16_t listLayerNumber) const;

    // attributes
    int32_t ItemCount() const { return m_itemCount; }
    int32_t ItemCapacity() const { return m_itemCapacity; }
    CSwitchShape* ItemAt(int slot) const;
    CPartDesign* PlateComponent() const { return m_plate; }
    CPartDesign* ListLayer() const { return m_listLayer; }
    CPartDesign* AltListLayer() const { return m_altListLayer; }

private:
    void DeleteItems();

    std::vector<CSwitchShape*> m_items;
    int32_t m_itemCount = 0;
    int32_t m_itemCapacity = 0;
    CPartDesign* m_plate = nullptr;
    CPartDesign* m_listLayer = nullptr;
    CPartDesign* m_altListLayer = nullptr;
};
