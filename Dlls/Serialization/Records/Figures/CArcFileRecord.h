// The record of the arc figure (kind 11): the figure attribute block, then the arc's centre, radii
// and its two radial points. The arc, the pie and the ellipse share one stored figure kind; the
// sub-kind byte tells them apart (2 or 5 for an arc, 2 when it is circular).
#pragma once
#include "Contracts/Serializer/SerializerTexts.h"
#include "Records/Figures/CFigureBaseFileRecord.h"

#pragma pack(push, 1)

struct ArcBlock
{
    uint8_t m_SubKind = 2;
    uint8_t m_Reserved1 = 0;
    uint16_t m_Reserved2 = 0;
    int16_t m_CentreX = 1;
    int16_t m_CentreY = 1;
    int16_t m_RadiusX = 1;
    int16_t m_RadiusY = 1;
    int16_t m_StartX = 0;
    int16_t m_StartY = 0;
    int16_t m_EndX = 0;
    int16_t m_EndY = 0;
};

#pragma pack(pop)

static_assert(sizeof(ArcBlock) == 20, "the arc block is 20 bytes");

class CArcFileRecord : public CFigureBaseFileRecord
{
public:
    static constexpr int32_t kKindCode = 11;
    static constexpr UINT kKindTextId = TXT_UI_SER_KIND_ARC;
    static constexpr uint8_t kCircularArc = 2;
    static constexpr uint8_t kEllipticArc = 5;
    // The figure kind byte the arc shares with the ellipse and the pie: a document reads it, then the
    // sub-kind, to choose the record class.
    static constexpr uint8_t kStoredFigureKind = 6;

    // construction
    CArcFileRecord()
    {
        m_Block.m_FigureClass = kStoredFigureKind;
        m_Block.m_DataLength = kArcDataLength;
    }
    CArcFileRecord(const CArcFileRecord& source) : CFigureBaseFileRecord(source), m_Arc(source.m_Arc) {}
    // The figure block through the base's copy, then the arc block; the pie copies its arc part so.
    CArcFileRecord& AssignArc(const CArcFileRecord& other);

    // overridables
    void Serialize(CArchive& ar) override;
    uint32_t GetRecordSize() const override
    {
        return CFigureBaseFileRecord::GetRecordSize() + sizeof(ArcBlock);
    }
    int32_t GetKindCode() const override { return kKindCode; }
    UINT GetKindTextId() const override { return kKindTextId; }
    void FromEditorObject(const ScreenObjectRecord& editorRecord) override;
    void ToEditorObject(ScreenObjectRecord& editorRecord) override;
    // The design row: row number, kind, position and size, line style and width, the colour, row end.
    // An imported rectangle carries the two radial points along; a refused row changes nothing.
    BOOL ExportCsvDesign(ScreenObjectRecord* editorRecord, int unused, CCsvFile& csv, int row) override;
    BOOL ImportCsvDesign(ScreenObjectRecord* editorRecord, int context, CCsvFile& csv, int row) override;

    // A point moved from one rectangle to another in proportion; an extent of 0 counts as 1.
    static CPoint MovedPoint(const CPoint& point, const CRect& from, const CRect& to);

    // attributes
    ArcBlock m_Arc;

private:
    static constexpr int16_t kArcDataLength = 26;
};
