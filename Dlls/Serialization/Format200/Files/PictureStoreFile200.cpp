#include "Format200/Files/PictureStoreFile200.h"

#include <algorithm>

#include "Documents/CScreenFileImage.h"
#include "Records/SideFileRecords/PaddedText.h"
#include "SideFiles/SafeFileName.h"

namespace ser200
{
bool PictureStoreFile200::Read(const CScreenFileImage& image, std::vector<StoredPicture200>& pictures,
                               const Layout& layout)
{
    uint32_t tableSize = 0;
    // A table size below its own field has no count: it would wrap.
    if (!image.PeekValue(0, tableSize) || tableSize < kTableHeadSize)
        return false;
    if (layout.wholeTable && (tableSize - kTableHeadSize) % kTableEntrySize != 0)
        return false;
    const uint32_t count = (tableSize - kTableHeadSize) / kTableEntrySize;
    const uint64_t tableEnd = kTableHeadSize + uint64_t{count} * kTableEntrySize;
    if (tableEnd > image.GetLength())
        return false;
    std::vector<StoredPicture200> read(count);
    uint32_t position = static_cast<uint32_t>(tableEnd);
    for (uint32_t k = 0; k < count; ++k)
        if (!image.PeekValue(kTableHeadSize + k * kTableEntrySize, read[k].number) ||
            !ReadBlock(image, position, read[k], layout))
            return false;
    pictures = std::move(read);
    return true;
}

bool PictureStoreFile200::RowsFit(uint64_t rowBytes, int32_t dataSize, const Layout& layout)
{
    if (dataSize < 0 || dataSize > kMostDataSize)
        return false;
    return layout.dataSizeIsRows ? rowBytes == static_cast<uint64_t>(dataSize)
                                 : rowBytes <= static_cast<uint64_t>(dataSize);
}

// The block's sizes are checked before its rows are taken: the padded rows must fit the data size as
// the layout says, and the file must hold them.
bool PictureStoreFile200::ReadBlock(const CScreenFileImage& image, uint32_t& position,
                                    StoredPicture200& picture, const Layout& layout)
{
    if (!image.PeekValue(position, picture.dataSize) || !image.PeekValue(position + 4, picture.width) ||
        !image.PeekValue(position + 6, picture.height) || picture.width < 0 || picture.height < 0)
        return false;
    const uint32_t stride = Stride(static_cast<uint32_t>(picture.width));
    const uint64_t rowBytes = uint64_t{stride} * static_cast<uint32_t>(picture.height);
    const uint32_t rowsStart = position + kBlockHeadSize;
    if (!RowsFit(rowBytes, picture.dataSize, layout) ||
        rowBytes > image.GetLength() - std::min<uint64_t>(rowsStart, image.GetLength()))
        return false;
    const std::vector<uint8_t>& bytes = image.GetBytes();
    const uint64_t dataSize = static_cast<uint32_t>(picture.dataSize);
    picture.rows.assign(static_cast<size_t>(dataSize), '\0');
    // The store keeps the bottom row first, which is the order the picture manager takes rows in: the
    // rows stay in their order, each cut to its width, and end where the data size does.
    const uint64_t firstRow = dataSize - rowBytes;
    for (uint32_t r = 0; r < static_cast<uint32_t>(picture.height); ++r)
        std::copy_n(bytes.begin() + rowsStart + r * stride, picture.width,
                    picture.rows.begin() + (firstRow + uint64_t{r} * stride));
    position = rowsStart + static_cast<uint32_t>(rowBytes);
    if (!ReadName(image, position, picture.name))
        return false;
    if (layout.reservedAfterName > image.GetLength() - position)
        return false;
    position += layout.reservedAfterName;
    return true;
}

bool PictureStoreFile200::ReadName(const CScreenFileImage& image, uint32_t& position, CString& name)
{
    const std::vector<uint8_t>& bytes = image.GetBytes();
    const auto end = std::find(bytes.begin() + position, bytes.end(), uint8_t{0});
    if (end == bytes.end())
        return false;
    name = CString(reinterpret_cast<const char*>(bytes.data()) + position,
                   static_cast<int>(end - bytes.begin() - position));
    const uint32_t stored = PaddedText::StoredSize(name);
    if (stored > bytes.size() - position || !IsSafeFileName(name))
        return false;
    position += stored;
    return true;
}
} // namespace ser200
