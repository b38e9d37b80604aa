// The rectangle (kind 9) of a part design: a reserved word and the four corners after the design
// figure header. Its corners come back to an editor rectangle unchanged.
#pragma once
#include "SideFiles/CDesignFigureFileRecord.h"

#pragma pack(push, 1)

struct DesignRectangleBlock
{
    int32_t m_Reserved = 0;
    int16_t m_Left = 0;
    int16_t m_Top = 0;
    int16_t m_Right = 0;
    int16_t m_Bottom = 0;
};

#pragma pack(pop)

static_assert(sizeof(DesignRectangleBlock) == 12, "the design rectangle's block is 12 bytes");

class CDesignRectangleFileRecord : public CDesignFigureFileRecord
{
public:
    static constexpr uint8_t kFigureClass = 4;

    // construction
    CDesignRectangleFileRecord() { m_Header.m_FigureClass = kFigureClass; }

    // overridables
    void Serialize(CArchive& ar) override;
    uint32_t GetRecordSize() const override { return GetHeaderSize() + sizeof(DesignRectangleBlock); }
    // Takes any figure record: the editor rectangle is what it stores.
    void FromEditorObject(const ScreenObjectRecord& editorRecord) override;
    void ToEditorObject(ScreenObjectRecord& editorRecord) override;
    int32_t GetKindCode() const override { return 9; }
    CDesignRectangleFileRecord& AssignFrom(const CDesignRectangleFileRecord& other);

    DesignRectangleBlock m_Corners;
};
