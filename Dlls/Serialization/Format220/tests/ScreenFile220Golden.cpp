/*
 * Sums the section sizes into absolute offsets first, because the header that stores them leads
 * the file, then writes the sections in the same order. A field added to a section must also enter
 * the sums.
 */
#include "ScreenFile220Golden.h"

#include "ExpectedBytes.h"

namespace golden220
{
namespace
{
constexpr uint32_t kHeadLength = 48;
constexpr uint32_t kIndexEntry = 24;

// Rounds up past the length even at a multiple of 4: 3 characters take 4 bytes, 4 take 8.
uint32_t PaddedLength(const std::string& text)
{
    return static_cast<uint32_t>(text.size() - text.size() % 4 + 4);
}
} // namespace

std::string PictureListItem(const PictureItem& item)
{
    ExpectedBytes bytes;
    bytes.U16(item.number).U16(item.values[0]).U16(item.values[1]).U16(item.values[2]);
    return bytes.PaddedText(item.name).Bytes();
}

std::string LibraryScreenBytes::Build() const
{
    // The 8 covers the two words after the title; "Lib" gives 48 + 4 + 8 = 60.
    const uint32_t figureAt = kHeadLength + PaddedLength(title) + 8;
    const uint32_t tableAt = figureAt + static_cast<uint32_t>(figures.size()) + 4;
    const uint32_t partAt = tableAt + 8 * static_cast<uint32_t>(table.size()) + 4;
    std::string bodies;
    std::vector<uint32_t> bodyAt;
    for (const golden200::StoredPart& part : parts)
    {
        for (const std::string& group : part.groupsBefore)
            bodies += group;
        // Taken after the groups are appended, so the index entry points past them to the body.
        bodyAt.push_back(partAt + static_cast<uint32_t>(bodies.size()));
        bodies += part.body;
    }
    const uint32_t indexAt = partAt + static_cast<uint32_t>(bodies.size()) + 12;
    const uint32_t tailAt = indexAt + kIndexEntry * static_cast<uint32_t>(parts.size());
    ExpectedBytes file;
    file.U8(1).U8(colour).I16(number).I16(width).I16(height).U8(0).U8(0).I16(mode);
    file.U32(figureAt).U32(tableAt).U32(0).U32(partAt).U32(0).U32(0).U32(indexAt).U32(0xFFFF).U32(tailAt);
    // The shift changes only this stored offset; the list itself is still written at tailAt.
    file.PaddedText(title).U32(static_cast<uint32_t>(static_cast<int32_t>(tailAt) + pictureListShift));
    file.U32(0x44444444).Raw(figures).U32(0xFFFFFFFF);
    for (const golden200::TableEntry& entry : table)
        file.I16(entry.number).U16(0).I16(entry.x).I16(entry.y);
    file.U32(0).Raw(bodies).U32(0x11111111).U32(0x22222222).U32(0x55555555);
    for (size_t i = 0; i < parts.size(); ++i)
    {
        const golden200::StoredPart& part = parts[i];
        file.U8(0).U8(part.category).U16(0).I16(part.anchorX).I16(part.anchorY).U32(0);
        file.U8(0).U8(part.storedType).U16(0).U32(0).U32(bodyAt[i] + part.lookAhead);
    }
    for (const PictureItem& item : pictures)
        file.Raw(PictureListItem(item));
    // Without this number, a reader runs into the end of the file after the last item.
    if (closesPictureList)
        file.U16(0);
    return file.Bytes();
}
} // namespace golden220
