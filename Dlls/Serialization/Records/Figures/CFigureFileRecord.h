// The base of the drawing-figure records (type codes 0 to 14): the placement context and origin of
// a figure written into an objects file (context 12, points relative to the origin), the figure
// columns of the design sheet (kind, line width and style, colours), the conversion scale every
// stored coordinate pair passes through and the project check's test of a figure's point against
// the screen.
#pragma once
#include "Records/PartBases/CFileRecord.h"

class ColouredFigureRecord;

class CFigureFileRecord : public CFileRecord
{
public:
    static constexpr int32_t kObjectsFilePlacement = 12;

    // construction
    CFigureFileRecord() = default;
    CFigureFileRecord(const CFigureFileRecord& source) : CFileRecord(source) { AssignFigure(source); }

    // overridables, after the root's
    // Copies no member of its own: every figure class copies its own members in its own assignment.
    virtual CFigureFileRecord& AssignFigure(const CFigureFileRecord& other);
    virtual BOOL WriteCsvFigureKind(const ScreenObjectRecord& editorRecord, CCsvFile& csv);
    virtual BOOL WriteCsvLineStyle(const ColouredFigureRecord& editorRecord, CCsvFile& csv);
    virtual BOOL WriteCsvFigureColours(const ColouredFigureRecord& editorRecord, CCsvFile& csv);
    virtual BOOL ReadCsvFigureKind(int unused, int& column, CCsvFile& csv);
    virtual BOOL ReadCsvLineStyle(ColouredFigureRecord& editorRecord, int& column, CCsvFile& csv);
    virtual BOOL ReadCsvFigureColours(ColouredFigureRecord& editorRecord, int& column, CCsvFile& csv);

    // attributes
    void SetPlacement(int32_t context, int32_t originX, int32_t originY);
    int32_t GetPlacementContext() const { return m_PlacementContext; }
    POINT GetOrigin() const { return {m_OriginX, m_OriginY}; }
    bool IsRelativeToOrigin() const { return m_PlacementContext == kObjectsFilePlacement; }

protected:
    // The pair as the project manager scales it while the project moves to another panel model, cut
    // to the 16 bits a record stores.
    static void StoreScaledPair(int32_t x, int32_t y, int16_t& storedX, int16_t& storedY);
    // The project check's range test of one point: a point beyond the screen's width or height counts
    // the figure outside once. Answers whether the point lies inside.
    static BOOL CountIfOutsideScreen(CCrossRefRegistry& registry, int32_t x, int32_t y);

private:
    int32_t m_PlacementContext = 0;
    int32_t m_OriginX = 0;
    int32_t m_OriginY = 0;
};
