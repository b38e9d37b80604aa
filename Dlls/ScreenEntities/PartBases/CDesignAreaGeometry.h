// The geometry of a part while its design areas are edited one by one (the knob and the notches
// of a switch): the representation manager keeps the areas of the part's layout, relative to the
// part's top-left corner; each operation works on them as on the rectangles of temporary copies of
// the record moved to the part's place, and writes edited areas back. Every operation answers 0
// when the representation manager is missing or refuses the area list.
#pragma once
#include "PartBases/CPartsObject.h"
#include "Records/ScreenObjects/DesignRectList.h"

class CDesignAreaGeometry
{
public:
    // The area-edit words of the two kinds that have them.
    static constexpr int32_t kWholePart = 40;
    static constexpr int32_t kAreas = 41;

    // The areas of the part's layout; 0 when there are none to be had.
    static int GetAreas(PartsRecord& record, DesignRectList& areas);
    // A copy of the record whose rectangle is the area moved to the part's place.
    static FigureRecord AreaRecord(const PartsRecord& record, const DesignRectItem& area);

    static int DrawTrackers(CDC* dc, const EditorViewOptions& view, PartsRecord& record, int handleCount);
    static int HitTest(POINT point, PartsRecord& record);
    // -1 unless the layout has exactly one area.
    static int HitTestHandle(POINT point, PartsRecord& record, int handleCount);
    static int DrawOutline(CDC* dc, const EditorViewOptions& view, PartsRecord& record,
                           const FigureRecord& drag);
    static int DrawPreview(CDC* dc, const EditorViewOptions& view, PartsRecord& record,
                           const FigureRecord& target);
    static int Move(PartsRecord& record, const FigureRecord& drag);
    // Only the first area is resized, and never below its design's minimum size.
    static int Resize(PartsRecord& record, const FigureRecord& target, int handle);
    // The union of the areas at the part's place (all zero without areas).
    static int GetBoundingRect(PartsRecord& record, RECT* out);

    // The layout requests of the representation manager that take the record alone.
    static int SendLayoutRequest(UINT message, PartsRecord& record);

private:
    static void StoreArea(const PartsRecord& record, const FigureRecord& moved, DesignRectItem& area);
    static int StoreAreas(PartsRecord& record, DesignRectList& areas);
    static SIZE MinimumAreaSize(const PartsRecord& record, const DesignRectItem& area);
};
