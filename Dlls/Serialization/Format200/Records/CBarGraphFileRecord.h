// The bar graph of format 2.00 (stored type 14, editor kind 516): the part header, the kind block (its
// flag value and the first colour), the comment, the 48-byte scale block (bar count, direction, data
// type, the third, second and first scale values, the scale flags, the second and the first limit), the
// graph address with four bytes not interpreted, the size block and its two design lists, and 32 bytes
// a bar. The blocks are the later graph's, read into their places; more than ten bars refuse the
// record. Scale values and limit constants read by the stored value rule of the converted data type,
// and its right and bottom are one dot inside its width and height.
#pragma once
#include <array>
#include <cstdint>

#include "Format200/Records/CDataPartFileRecord.h"
#include "Format200/Records/InputBlocks200.h"
#include "Records/ChartsAndGraphs/CBarGraphFileRecord.h"

#pragma pack(push, 1)

namespace ser200
{
struct GraphKindBlock200
{
    DataKindBlock200 m_Kind;
    uint8_t m_FirstColour = 0;
    std::array<uint8_t, 3> m_Reserved = {};
};

// Each value holds a 32-bit word in its first four bytes; a limit field an address or a constant.
struct GraphScaleBlock200
{
    uint8_t m_BarCount = 0;
    uint8_t m_Direction = 1;
    uint8_t m_DataType = 0;
    uint8_t m_Reserved1 = 0;
    std::array<uint8_t, 8> m_ThirdValue = {};
    std::array<uint8_t, 8> m_SecondValue = {};
    std::array<uint8_t, 8> m_FirstValue = {};
    uint8_t m_Flags = 0;
    std::array<uint8_t, 3> m_Reserved2 = {};
    std::array<uint8_t, 8> m_SecondLimit = {};
    std::array<uint8_t, 8> m_FirstLimit = {};
};
} // namespace ser200

#pragma pack(pop)

static_assert(sizeof(ser200::GraphKindBlock200) == 12, "the format-2.00 graph kind block is 12 bytes");
static_assert(sizeof(ser200::GraphScaleBlock200) == 48, "the format-2.00 graph scale block is 48 bytes");

namespace ser200
{
class CBarGraphFileRecord : public CDataPartFileRecord<::CBarGraphFileRecord>
{
public:
    void Serialize(CArchive& ar) override;
    uint32_t GetRecordSize() const override;
    void ToEditorObject(ScreenObjectRecord& editorRecord) override;
    // The graph address, then each bar address, under the comment. Answers 1.
    BOOL AddCrossReferences(int unused, CCrossRefRegistry& registry) override;

    GraphKindBlock200 m_Kind200;

private:
    void ReadScaleBlock(CArchive& ar);
    void ScaleToEditor(BarGraphRecord& bar) const;
    void BarsToEditor(BarGraphRecord& bar) const;
};
} // namespace ser200
