// The item data of the project tree, the compare tree and the screen list: the node's kind, the
// screen it stands for and its number. The tree control sorts and tells kinds apart by the record's
// first words (TreeItemRecordHead), so the layout is fixed: table pointer, kind, key, number.
#pragma once
#include <cstdint>

#include "Frame/CTreeCtrlEx.h"
#include "Records/DataRecord.h"

class PaneItemRecord : public DataRecord
{
public:
    // construction
    PaneItemRecord() = default;
    PaneItemRecord(int32_t kind, uint32_t screenKey, int16_t number)
        : m_Kind(kind), m_ScreenKey(screenKey), m_Number(number)
    {
    }
    PaneItemRecord(const PaneItemRecord& source) = default;
    PaneItemRecord& operator=(const PaneItemRecord& source) = default;
    ~PaneItemRecord() override;

    // operations
    DataRecord& Assign(const DataRecord& source) override;

    // The record of a tree item's data; null for an item without one.
    static PaneItemRecord* Of(DWORD_PTR itemData) { return reinterpret_cast<PaneItemRecord*>(itemData); }

    // attributes
    int32_t m_Kind = 0;
    uint32_t m_ScreenKey = 0;
    int32_t m_Number = 0; // the screen's 16-bit number, sign-extended; the trees sort by it
    int32_t m_Width = 0;  // the pair the trees never read, copied with the record
    int32_t m_Height = 0;
};

static_assert(sizeof(PaneItemRecord) == 24, "PaneItemRecord: table pointer, kind, key, number, width, height");
