// The record of the rectangle (figure kind 9): after the attribute block its corner style and
// radius and its four edges, which an objects file stores relative to its origin.
#pragma once
#include "Contracts/Serializer/SerializerTexts.h"
#include "Records/Figures/CFigureBaseFileRecord.h"

#pragma pack(push, 1)

struct RectangleBlock
{
    uint8_t m_CornerStyle = 0; // the editor's rounded (1) and cut (2) corners exchanged, else 0
    uint8_t m_Reserved = 0;    // kept as loaded
    int16_t m_CornerRadius = 0;
    int16_t m_Left = 0;
    int16_t m_Top = 0;
    int16_t m_Right = 0; // both edges included
    int16_t m_Bottom = 0;
};

#pragma pack(pop)

static_assert(sizeof(RectangleBlock) == 12, "the rectangle's block is 12 bytes");

class CRectangleFigureFileRecord : public CFigureBaseFileRecord
{
public:
    static constexpr int32_t kKindCode = 9;
    static constexpr uint8_t kStoredFigureKind = 4;

    // construction
    CRectangleFigureFileRecord() { m_Block.m_FigureClass = kStoredFigureKind; }
    CRectangleFigureFileRecord(const CRectangleFigureFileRecord& source) = default;
    CRectangleFigureFileRecord& AssignRectangle(const CRectangleFigureFileRecord& other);

    // overridables
    void Serialize(CArchive& ar) override;
    uint32_t GetRecordSize() const override
    {
        return CFigureBaseFileRecord::GetRecordSize() + sizeof(RectangleBlock);
    }
    void ToEditorObject(ScreenObjectRecord& editorRecord) override;
    void FromEditorObject(const ScreenObjectRecord& editorRecord) override;
    int32_t GetKindCode() const override { return kKindCode; }
    // Tests the stored bottom-right corner.
    BOOL AddCrossReferences(int unused, CCrossRefRegistry& registry) override;
    // Row number, kind, position and size, line width and style, colours and pattern, row end; a line
    // other than the thinnest solid one drops the shape setting. A refused row changes nothing.
    BOOL ExportCsvDesign(ScreenObjectRecord* editorRecord, int unused, CCsvFile& csv, int row) override;
    BOOL ImportCsvDesign(ScreenObjectRecord* editorRecord, int context, CCsvFile& csv, int row) override;
    UINT GetKindTextId() const override { return TXT_UI_SER_KIND_RECTANGLE; }

    // The corner-style exchange, the same both ways.
    static int MapCornerStyle(int style);

    // attributes
    RectangleBlock m_Rectangle;
};
