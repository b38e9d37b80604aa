// The record of the straight line (figure kind 0): the figure attribute block, then the two end
// points in drawing order, not normalised, as the editor's rectangle holds them.
#pragma once
#include "Contracts/Serializer/SerializerTexts.h"
#include "Records/Figures/CFigureBaseFileRecord.h"

#pragma pack(push, 1)

struct LineBlock
{
    int16_t m_StartX = 0;
    int16_t m_StartY = 0;
    int16_t m_EndX = 0;
    int16_t m_EndY = 0;
};

#pragma pack(pop)

static_assert(sizeof(LineBlock) == 8, "the line block is 8 bytes");

class CLineFigureFileRecord : public CFigureBaseFileRecord
{
public:
    static constexpr int32_t kKindCode = 0;
    static constexpr UINT kKindTextId = TXT_UI_SER_KIND_LINE;
    static constexpr uint8_t kStoredFigureKind = 2;

    // construction
    CLineFigureFileRecord() { m_Block.m_FigureClass = kStoredFigureKind; }
    CLineFigureFileRecord(const CLineFigureFileRecord& source)
        : CFigureBaseFileRecord(source), m_Line(source.m_Line)
    {
    }
    CLineFigureFileRecord& AssignFigureBlock(const CLineFigureFileRecord& other);

    // overridables
    void Serialize(CArchive& ar) override;
    uint32_t GetRecordSize() const override
    {
        return CFigureBaseFileRecord::GetRecordSize() + sizeof(LineBlock);
    }
    void ToEditorObject(ScreenObjectRecord& editorRecord) override;
    void FromEditorObject(const ScreenObjectRecord& editorRecord) override;
    int32_t GetKindCode() const override { return kKindCode; }
    // The start point is tested first; the end point only when the start lies inside, so a line
    // counts once at most.
    BOOL AddCrossReferences(int unused, CCrossRefRegistry& registry) override;
    // The design row: row number, kind, start and end point, line width and style, the colour, row
    // end. A refused row changes nothing.
    BOOL ExportCsvDesign(ScreenObjectRecord* editorRecord, int unused, CCsvFile& csv, int row) override;
    BOOL ImportCsvDesign(ScreenObjectRecord* editorRecord, int context, CCsvFile& csv, int row) override;
    UINT GetKindTextId() const override { return kKindTextId; }

    // attributes
    LineBlock m_Line;

private:
    static constexpr int16_t kLineDataLength = 14;
};
