// The marker of a figure group in the figure layer: the union rectangle of the group's members and
// how many direct members follow it (a nested group counts as one). The end of a group is not
// stored; a load rebuilds the group from the count. Nothing of the figure base is stored.
#pragma once
#include <cstdint>

#include "Records/Figures/CFigureFileRecord.h"

#pragma pack(push, 1)

struct FigureGroupBlock
{
    uint8_t m_GroupTag = 4; // the figure layer's mark of a group marker
    uint8_t m_Reserved1[3] = {};
    uint16_t m_X = 0;
    uint16_t m_Y = 0;
    uint16_t m_Width = 0;
    uint16_t m_Height = 0;
    uint16_t m_MemberCount = 0;
    uint16_t m_Reserved14 = 0;
};

#pragma pack(pop)

static_assert(sizeof(FigureGroupBlock) == 16, "the figure group block is 16 bytes");

class CFigureGroupFileRecord : public CFigureFileRecord
{
public:
    static constexpr int32_t kKindCode = 15;
    static constexpr uint8_t kGroupTag = 4;
    static constexpr int kBeginMarker = 2;
    static constexpr int kEndMarker = 3;
    static constexpr int kDesignTable = 2;

    // construction
    CFigureGroupFileRecord() = default;
    CFigureGroupFileRecord(const CFigureGroupFileRecord& source)
        : CFigureFileRecord(source), m_Block(source.m_Block)
    {
    }

    // overridables
    void Serialize(CArchive& ar) override;
    uint32_t GetRecordSize() const override { return sizeof(FigureGroupBlock); }
    // A group has no editor object of its own.
    void ToEditorObject(ScreenObjectRecord&) override {}
    // The packet is a FigureRecord whose list holds the group (its begin marker first) and whose
    // points the screen-object library set to the members' union rectangle.
    void FromEditorObject(const ScreenObjectRecord& packet) override;
    int32_t GetKindCode() const override { return kKindCode; }
    UINT GetKindTextId() const override { return 0; }

    // The design table's row of the group's begin (marker 2) or end (3); the other tables have none.
    BOOL ExportGroupRow(int marker, CCsvFile& csv, int row, int format);
    BOOL ImportGroupRow(int marker, CCsvFile& csv, int row, int format);

    // attributes
    uint16_t GetGroupMemberCount() const { return m_Block.m_MemberCount; }
    const FigureGroupBlock& Block() const { return m_Block; }

private:
    FigureGroupBlock m_Block;
};
