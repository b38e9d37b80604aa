// The 32-byte parameter block of the network block: one item per entry of the project's typed-value
// list, made from the entries' present types, stored one after the other while they fit and padded
// with zeros to 32 bytes. An item that would not fit is left out whole, so the block never grows
// past its 32 bytes and the blocks after it stay in place.
#pragma once
#include <memory>
#include <vector>

#include "Records/Project/RecordPointerList.h"
#include "Records/Settings/CParamItemRecord.h"

class CParamItemBlock
{
public:
    static constexpr int kBlockSize = 32;

    // Makes the items anew from the list's entries; an entry without a known type gets none.
    void Build(const RecordPointerList& list);
    void TakeFrom(const RecordPointerList& list);
    // Only the items the last load found in the block give values: an entry past the block's
    // 32 bytes keeps its own rather than taking a value no file held.
    void ApplyTo(RecordPointerList& list);
    // Stores or loads the 32 bytes; 1, or 0 when an item failed.
    int Serialize(CArchive& ar);
    // Loads the block as format 2.40 keeps it: while fewer than 32 bytes are read, the next item whole
    // (a text its full stored width, also past the 32 bytes), then the rest of the 32 bytes when the
    // items end before them. 1 with the block's length in `length`, or 0 when an item failed.
    int LoadWholeItems(CArchive& ar, int& length);

    int GetCount() const { return static_cast<int>(m_items.size()); }
    CParamItemRecord& GetAt(int index) const { return *m_items[index].item; }

private:
    struct Item
    {
        int entryIndex;
        std::unique_ptr<CParamItemRecord> item;
    };
    static TypedSetting* EntryAt(const RecordPointerList& list, int index);
    static int SerializePadding(CArchive& ar, int length);

    std::vector<Item> m_items;
    int m_inBlock = 0; // the items the last Serialize stored or loaded
};
