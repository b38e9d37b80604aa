// The record of the paint fill (figure kind 6): the figure attribute block, always one pixel wide and
// high, then the seed point the fill starts from. Its design row has colours and a pattern but no
// line attributes.
#pragma once
#include "Contracts/Serializer/SerializerTexts.h"
#include "Records/Figures/CFigureBaseFileRecord.h"

#pragma pack(push, 1)

struct PaintBlock
{
    int16_t m_SeedX = 0;
    int16_t m_SeedY = 0;
};

#pragma pack(pop)

static_assert(sizeof(PaintBlock) == 4, "the paint block is 4 bytes");

class CPaintFigureFileRecord : public CFigureBaseFileRecord
{
public:
    static constexpr int32_t kKindCode = 6;
    static constexpr UINT kKindTextId = TXT_UI_SER_KIND_PAINT;
    static constexpr uint8_t kStoredFigureKind = 7;

    // construction
    CPaintFigureFileRecord() { m_Block.m_FigureClass = kStoredFigureKind; }
    CPaintFigureFileRecord(const CPaintFigureFileRecord& source)
        : CFigureBaseFileRecord(source), m_Paint(source.m_Paint)
    {
    }

    // overridables
    void Serialize(CArchive& ar) override;
    uint32_t GetRecordSize() const override
    {
        return CFigureBaseFileRecord::GetRecordSize() + sizeof(PaintBlock);
    }
    void ToEditorObject(ScreenObjectRecord& editorRecord) override;
    void FromEditorObject(const ScreenObjectRecord& editorRecord) override;
    int32_t GetKindCode() const override { return kKindCode; }
    // Tests the pixel right of and below the stored position.
    BOOL AddCrossReferences(int unused, CCrossRefRegistry& registry) override;
    // The design row: row number, kind, the seed point and three empty fields, the figure colours and
    // pattern, row end. A refused row changes nothing.
    BOOL ExportCsvDesign(ScreenObjectRecord* editorRecord, int unused, CCsvFile& csv, int row) override;
    BOOL ImportCsvDesign(ScreenObjectRecord* editorRecord, int context, CCsvFile& csv, int row) override;
    UINT GetKindTextId() const override { return kKindTextId; }
    // Only the seed point has to lie on the screen.
    BOOL IsInsideScreen(const FigureRecord& editorRecord) override;

    // attributes
    PaintBlock m_Paint;

private:
    static constexpr int16_t kPaintDataLength = 10;
    static constexpr int kEmptyFieldCount = 3;
};
