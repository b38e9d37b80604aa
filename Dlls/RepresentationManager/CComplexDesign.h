// A design put together from other designs: a list layer (its base drawing), an optional plate
// component, the alternate list layer of an alarm log with a list, and its items, the keys with their
// own key designs. Its geometry and drawing work on the components only.
#pragma once
#include <vector>

#include "CPartDesign.h"
#include "CSwitchShape.h"
#include "Records/Designs/CPartLayout.h"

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
    // The base drawing for a part: a part of the series' list-layer types (the alarm log) that shows a
    // list (a nonzero list flag and a list-layer number above 0) draws on the alternate list layer
    // when it has one.
    CPartDesign* BaseLayer(const PartsRecord& record) const;
    void Draw(const PartsRecord& record, CDC* dc);
    // The base layer at library size; the keys and the plate only for a flag word of 2 or 3.
    void DrawAlarmDesign(const PartsRecord& record, CDC* dc);

    // New bitmaps, the caller's, or null. At library (or category) size on the thumbnail background;
    // of the part's area with the components moved into the part layout's areas; of the part's area
    // with the base layer fitted to the part's rectangle. The components keep their new geometry:
    // callers render working copies.
    CBitmap* RenderThumbnailBitmap(const PartsRecord& record, CDC* dc, uint16_t categoryCode);
    CBitmap* RenderLayoutBitmap(const PartsRecord& record, const DesignAreaMap& areas, CDC* dc);
    CBitmap* RenderWholeBitmap(const PartsRecord& record, CDC* dc);
    // The same two rendered on the canvas; FALSE where the bitmap versions answer null.
    BOOL RenderLayout(const PartsRecord& record, const DesignAreaMap& areas, CDC* dc, CPartCanvas& canvas);
    BOOL RenderWhole(const PartsRecord& record, CDC* dc, CPartCanvas& canvas);

    // The colour that clears the thumbnails of complex designs; the thumbnail fills set it.
    static COLORREF s_thumbnailBackground;

    // attributes
    int32_t ItemCount() const { return m_itemCount; }
    int32_t ItemCapacity() const { return m_itemCapacity; }
    CSwitchShape* ItemAt(int slot) const;
    CPartDesign* PlateComponent() const { return m_plate; }
    CPartDesign* ListLayer() const { return m_listLayer; }
    CPartDesign* AltListLayer() const { return m_altListLayer; }

private:
    void DeleteItems();
    void DrawItemsAndPlate(const PartsRecord& record, CDC* dc);
    // A bitmap of the part's area, copied unscaled from the device context into the memory context;
    // null when no bitmap of that size can be made.
    static CDC* CopyPartArea(const PartsRecord& record, CDC* dc, CPartCanvas& canvas);
    BOOL DrawThroughLayout(const PartsRecord& record, const DesignAreaMap& areas, CDC* dc);

    std::vector<CSwitchShape*> m_items;
    int32_t m_itemCount = 0;
    int32_t m_itemCapacity = 0;
    CPartDesign* m_plate = nullptr;
    CPartDesign* m_listLayer = nullptr;
    CPartDesign* m_altListLayer = nullptr;
};
