// The record of the picture figure (kind 14): a picture of the project's library placed in a
// rectangle. It has no figure attribute block: one 12-byte block of its own, the picture named by its
// number in the project's picture file, which only the picture manager translates to and from the
// editor's picture and its name. Width and height are the plain differences of the edges.
#pragma once
#include "Contracts/Serializer/SerializerTexts.h"
#include "Records/Figures/CFigureFileRecord.h"

#pragma pack(push, 1)

struct PictureBlock
{
    uint8_t m_Group = 1;
    uint8_t m_Flags = 3; // bit 7: the editor's picture flag; the other bits kept
    int16_t m_PictureNumber = 0;
    int16_t m_Left = 0;
    int16_t m_Top = 0;
    int16_t m_Width = 0;
    int16_t m_Height = 0;
};

#pragma pack(pop)

static_assert(sizeof(PictureBlock) == 12, "the picture block is 12 bytes");

class PictureFigureRecord;

class CPictureFigureFileRecord : public CFigureFileRecord
{
public:
    static constexpr int32_t kKindCode = 14;
    static constexpr UINT kKindTextId = TXT_UI_SER_KIND_PICTURE;
    static constexpr uint8_t kFlagBit = 0x80;

    // construction
    CPictureFigureFileRecord() = default;
    CPictureFigureFileRecord(const CPictureFigureFileRecord& source)
        : CFigureFileRecord(source), m_Picture(source.m_Picture)
    {
    }
    CPictureFigureFileRecord& AssignPicture(const CPictureFigureFileRecord& other);

    // overridables
    void Serialize(CArchive& ar) override;
    uint32_t GetRecordSize() const override { return sizeof(PictureBlock); }
    void ToEditorObject(ScreenObjectRecord& editorRecord) override;
    void FromEditorObject(const ScreenObjectRecord& editorRecord) override;
    int32_t GetKindCode() const override { return kKindCode; }
    // Records the use of the picture, then tests the corner right of and below the rectangle.
    BOOL AddCrossReferences(int unused, CCrossRefRegistry& registry) override;
    // The design row: row number, kind, position and size, the picture's name, row end. A name the
    // picture manager does not know refuses the row; a refused row changes nothing.
    BOOL ExportCsvDesign(ScreenObjectRecord* editorRecord, int unused, CCsvFile& csv, int row) override;
    BOOL ImportCsvDesign(ScreenObjectRecord* editorRecord, int context, CCsvFile& csv, int row) override;
    UINT GetKindTextId() const override { return kKindTextId; }
    // The position and the plain size: no 1 added or taken away.
    BOOL WriteCsvPosition(const FigureRecord& editorRecord, CCsvFile& csv) override;
    BOOL ReadCsvPosition(FigureRecord& editorRecord, int& column, CCsvFile& csv) override;

    // attributes
    PictureBlock m_Picture;
};
