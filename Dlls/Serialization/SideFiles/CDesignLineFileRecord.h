// The line (kind 0) of a part design: its start and end points after the design figure header.
#pragma once
#include "Records/Figures/ShortPoint.h"
#include "SideFiles/CDesignFigureFileRecord.h"

#pragma pack(push, 1)

struct DesignLineBlock
{
    ShortPoint m_Start;
    ShortPoint m_End;
};

#pragma pack(pop)

static_assert(sizeof(DesignLineBlock) == 8, "the design line's block is 8 bytes");

class CDesignLineFileRecord : public CDesignFigureFileRecord
{
public:
    static constexpr uint8_t kFigureClass = 2;

    // construction
    CDesignLineFileRecord() { m_Header.m_FigureClass = kFigureClass; }

    // overridables
    void Serialize(CArchive& ar) override;
    uint32_t GetRecordSize() const override { return GetHeaderSize() + sizeof(DesignLineBlock); }
    // Takes a ColouredFigureRecord: the line runs from the rectangle's left-top to its right-bottom.
    void FromEditorObject(const ScreenObjectRecord& editorRecord) override;
    int32_t GetKindCode() const override { return 0; }
    CDesignLineFileRecord& AssignFrom(const CDesignLineFileRecord& other);

    DesignLineBlock m_Line;
};
