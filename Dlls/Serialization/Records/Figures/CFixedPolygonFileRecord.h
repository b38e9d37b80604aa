// The records of the fixed polygons (figure kinds 3, 4, 5, 7 and 8): closed filled figures with a
// fixed number of corners. One class family from one table: the kind, its corner count and its kind
// text; each stores the figure attribute block, the corner count (the byte the screen document
// chooses the class by), three reserved bytes, then the corners.
#pragma once
#include "Contracts/Serializer/SerializerTexts.h"
#include "Records/Figures/CFigureBaseFileRecord.h"
#include "Records/ScreenObjects/MultiPointFigureRecord.h"

struct FixedPolygonKind
{
    int32_t m_KindCode;
    uint8_t m_PointCount;
    UINT m_KindTextId;
};

// The family's table, one row per kind.
extern const FixedPolygonKind kFixedPolygonKinds[5];
// The row of a kind code; the first row for a code the family does not know.
const FixedPolygonKind& FixedPolygonKindOf(int32_t kindCode);

#pragma pack(push, 1)

struct PolygonPoint
{
    int16_t m_X = 0;
    int16_t m_Y = 0;
};

struct FixedPolygonHead
{
    uint8_t m_PointCount = 0;
    uint8_t m_Reserved1 = 0;
    int16_t m_Reserved2 = 0;
};

#pragma pack(pop)

static_assert(sizeof(PolygonPoint) == 4, "a stored corner is 4 bytes");
static_assert(sizeof(FixedPolygonHead) == 4, "the corner head is 4 bytes");

class CFixedPolygonFileRecord : public CFigureBaseFileRecord
{
public:
    static constexpr uint8_t kStoredFigureKind = 5;
    static constexpr int kMostPoints = 8;

    // construction
    explicit CFixedPolygonFileRecord(const FixedPolygonKind& kind);
    CFixedPolygonFileRecord(const CFixedPolygonFileRecord& source);
    // The block, the corners, the count and the reserved fields; a record of another kind copies
    // the corners both kinds have.
    CFixedPolygonFileRecord& AssignFigureBlock(const CFixedPolygonFileRecord& other);

    // overridables
    void Serialize(CArchive& ar) override;
    uint32_t GetRecordSize() const override;
    void ToEditorObject(ScreenObjectRecord& editorRecord) override;
    void FromEditorObject(const ScreenObjectRecord& editorRecord) override;
    int32_t GetKindCode() const override { return m_Kind.m_KindCode; }
    // Tests the bottom-right corner of the stored rectangle.
    BOOL AddCrossReferences(int unused, CCrossRefRegistry& registry) override;
    // The design row: row number, kind, position and size, line width and style, colours and
    // pattern, row end. An accepted row rescales the corners to the new rectangle; a refused row
    // changes nothing.
    BOOL ExportCsvDesign(ScreenObjectRecord* editorRecord, int unused, CCsvFile& csv, int row) override;
    BOOL ImportCsvDesign(ScreenObjectRecord* editorRecord, int context, CCsvFile& csv, int row) override;
    UINT GetKindTextId() const override { return m_Kind.m_KindTextId; }

    // attributes
    int GetPointCount() const { return m_Kind.m_PointCount; }
    PolygonPoint m_Points[kMostPoints];
    FixedPolygonHead m_Head; // the count as loaded; the conversions leave it

private:
    int16_t OwnDataLength() const;
    // Corner i of the editor's list. A list short of corners repeats its last one (the rectangle's
    // top-left corner when it has none), so that no corner lands on the screen's origin and draws a
    // sliver across the screen.
    static CPoint CornerOf(const MultiPointFigureRecord& polygon, int index);

    const FixedPolygonKind& m_Kind;
};

// The member of the family for one kind code, as the class tables make it.
template <int32_t kKind> class CFixedPolygonFileRecordOf : public CFixedPolygonFileRecord
{
public:
    static constexpr int32_t kKindCode = kKind;

    CFixedPolygonFileRecordOf() : CFixedPolygonFileRecord(FixedPolygonKindOf(kKind)) {}
};

using CFixedPolygon3FileRecord = CFixedPolygonFileRecordOf<3>;
using CFixedPolygon4FileRecord = CFixedPolygonFileRecordOf<4>;
using CFixedPolygon5FileRecord = CFixedPolygonFileRecordOf<5>;
using CFixedPolygon7FileRecord = CFixedPolygonFileRecordOf<7>;
using CFixedPolygon8FileRecord = CFixedPolygonFileRecordOf<8>;
