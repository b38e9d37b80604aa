/*
 * Lays out a complete format-2.00 screen file in memory, so that a test can hand a loader bytes
 * whose offsets it knows. The offset methods build on one another, figures behind the title, the
 * table behind the figures, parts behind the table, and Build writes the header from them before
 * it appends the sections in that same order. Nothing compares the two, so a section that changes
 * size in Build needs the same change in the offsets. PartBodies runs first because the index
 * entries need the place of each body.
 */
#include "ScreenFile200Golden.h"

#include "ExpectedBytes.h"

namespace golden200
{
namespace
{
constexpr uint32_t kHeadLength = 48;
constexpr uint32_t kIndexEntry = 24;

// Rounds up to a multiple of four and leaves at least one byte for the end: "Lib" takes 4 bytes,
// while "Main" takes 8 and not 4.
uint32_t PaddedLength(const std::string& text)
{
    return static_cast<uint32_t>(text.size() - text.size() % 4 + 4);
}

std::string PartBodies(const std::vector<StoredPart>& parts, uint32_t start, std::vector<uint32_t>& bodyAt)
{
    std::string bytes;
    for (const StoredPart& part : parts)
    {
        for (const std::string& group : part.groupsBefore)
            bytes += group;
        // Noted after the groups are appended, so that the index entry points at the body and not
        // at the group records before it.
        bodyAt.push_back(start + static_cast<uint32_t>(bytes.size()));
        bytes += part.body;
    }
    return bytes;
}

std::string IndexEntry(const StoredPart& part, uint32_t bodyAt)
{
    ExpectedBytes entry;
    entry.U8(0).U8(part.category).U16(0).I16(part.anchorX).I16(part.anchorY).U32(0);
    entry.U8(0).U8(part.storedType).U16(0).U32(0).U32(bodyAt + part.lookAhead);
    return entry.Bytes();
}
} // namespace

uint32_t ScreenBytes::FigureOffset() const
{
    return kHeadLength + PaddedLength(title);
}

uint32_t ScreenBytes::TableOffset() const
{
    return FigureOffset() + static_cast<uint32_t>(figures.size()) + 4;
}

uint32_t ScreenBytes::PartOffset() const
{
    // A popup has neither the table nor its closing zero word. With the title "Main", no figures
    // and no table entries, its parts start at 60 and a base screen's at 64.
    return kind == 1 ? TableOffset() : TableOffset() + 8 * static_cast<uint32_t>(table.size()) + 4;
}

std::string ScreenBytes::Build() const
{
    std::vector<uint32_t> bodyAt;
    const std::string bodies = PartBodies(parts, PartOffset(), bodyAt);
    const uint32_t indexAt = PartOffset() + static_cast<uint32_t>(bodies.size()) + 8;
    const uint32_t tailAt = indexAt + kIndexEntry * static_cast<uint32_t>(parts.size());
    ExpectedBytes file;
    file.U8(kind == 1 ? 7 : 1).U8(colour).I16(number).I16(width).I16(height).U8(0).U8(popupBits).I16(mode);
    file.U32(FigureOffset()).U32(kind == 1 ? 0 : TableOffset()).U32(0).U32(PartOffset()).U32(0).U32(0);
    file.U32(indexAt).U32(kind == 2 ? 0xFFFF : 0).U32(tailAt);
    file.PaddedText(title).Raw(figures).U32(figureEnd);
    if (kind != 1)
    {
        for (const TableEntry& entry : table)
            file.I16(entry.number).U16(0).I16(entry.x).I16(entry.y);
        file.U32(0);
    }
    file.Raw(bodies).U32(0x11111111).U32(0x22222222);
    for (size_t i = 0; i < parts.size(); ++i)
        file.Raw(IndexEntry(parts[i], bodyAt[i]));
    if (kind != 2)
    {
        for (int i = 0; i < tailEntries; ++i)
            file.U8(5).U8(0).U16(0).U32(0x100 + i);
        return file.U32(0x33333333).Bytes();
    }
    for (const auto& pair : libraryPairs)
        file.U32(pair.first).U32(pair.second);
    file.U32(0).U16(static_cast<uint16_t>(pictureNames.size()));
    for (const std::string& name : pictureNames)
        file.Raw(name).U8(0);
    return file.Bytes();
}

std::string PartGroup(int16_t members)
{
    return ExpectedBytes().U8(0).U8(100).I16(members).U32(0).U32(0).Bytes();
}

std::string FigureGroup(int16_t members)
{
    return ExpectedBytes().U8(4).Raw(std::string(11, '\0')).I16(members).U16(0).Bytes();
}

std::string PartHeader(uint8_t category, uint8_t deviceCode, uint16_t station, uint32_t address)
{
    ExpectedBytes header;
    header.U8(12).U8(category).U16(0).U32(0).U32(0);
    header.U8(deviceCode).U8(0).U16(station).U32(address);
    return header.U8(0).U16(0).U8(0).Bytes();
}
} // namespace golden200
