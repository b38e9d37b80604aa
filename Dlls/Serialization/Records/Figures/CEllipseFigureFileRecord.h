// The record of the ellipse and the circle (figure kind 10): the figure attribute block, then the
// shape byte (1 circle, 4 ellipse; the arc and the pie share the stored figure kind and take the
// other shapes), the centre and the two radii.
#pragma once
#include "Contracts/Serializer/SerializerTexts.h"
#include "Records/Figures/CFigureBaseFileRecord.h"

#pragma pack(push, 1)

struct EllipseBlock
{
    uint8_t m_Shape = 1;
    uint8_t m_Reserved1 = 0;
    int16_t m_Reserved2 = 0;
    int16_t m_CentreX = 1;
    int16_t m_CentreY = 1;
    int16_t m_RadiusX = 1;
    int16_t m_RadiusY = 1;
    int16_t m_Reserved3[4] = {};
};

#pragma pack(pop)

static_assert(sizeof(EllipseBlock) == 20, "the ellipse block is 20 bytes");

class CEllipseFigureFileRecord : public CFigureBaseFileRecord
{
public:
    static constexpr int32_t kKindCode = 10;
    static constexpr UINT kKindTextId = TXT_UI_SER_KIND_ELLIPSE;
    static constexpr uint8_t kStoredFigureKind = 6;
    static constexpr uint8_t kCircle = 1;
    static constexpr uint8_t kEllipse = 4;

    // construction
    CEllipseFigureFileRecord() { m_Block.m_FigureClass = kStoredFigureKind; }
    CEllipseFigureFileRecord(const CEllipseFigureFileRecord& source)
        : CFigureBaseFileRecord(source), m_Ellipse(source.m_Ellipse)
    {
    }
    CEllipseFigureFileRecord& AssignFigureBlock(const CEllipseFigureFileRecord& other);

    // overridables
    void Serialize(CArchive& ar) override;
    uint32_t GetRecordSize() const override
    {
        return CFigureBaseFileRecord::GetRecordSize() + sizeof(EllipseBlock);
    }
    // In an objects file the rectangle comes from the centre and radii rather than the block.
    void ToEditorObject(ScreenObjectRecord& editorRecord) override;
    void FromEditorObject(const ScreenObjectRecord& editorRecord) override;
    int32_t GetKindCode() const override { return kKindCode; }
    // Tests the bottom-right corner of the stored rectangle.
    BOOL AddCrossReferences(int unused, CCrossRefRegistry& registry) override;
    // The design row: row number, kind, position and size, line width and style, colours and
    // pattern, row end. Any line but the thinnest solid one drops the two-bit line option. A refused
    // row changes nothing.
    BOOL ExportCsvDesign(ScreenObjectRecord* editorRecord, int unused, CCsvFile& csv, int row) override;
    BOOL ImportCsvDesign(ScreenObjectRecord* editorRecord, int context, CCsvFile& csv, int row) override;
    UINT GetKindTextId() const override { return kKindTextId; }

    // attributes
    EllipseBlock m_Ellipse;

private:
    static constexpr int16_t kEllipseDataLength = 26;
};
