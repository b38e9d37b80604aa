// One table of texts with their fonts and the entries that go with it: the label entries of the label
// page and, for a message of the message manager, the list of its uses. Every entry is owned, and a
// copy is independent of its source.
#pragma once

#include "Records/Messages/LabelUsageEntry.h"
#include "Records/Messages/TextFontTable.h"
#include "Records/OwnedPtrArray.h"
#include "Records/Values/IndexedTextRecord.h"

class LabelTable : public TextFontTable
{
public:
    // construction
    LabelTable() = default;
    LabelTable(const LabelTable& source);
    LabelTable& operator=(const LabelTable& source) { return LabelTable::CopyFrom(source); }
    ~LabelTable() override = default;

    // operations
    using TextFontTable::CopyFrom;
    // Clear, then the table part and a new copy of every label and usage entry.
    virtual LabelTable& CopyFrom(const LabelTable& source);
    // Deletes every label entry, usage entry and text-font record and empties all three.
    void Clear();
    void RemoveAllUsage();

    // attributes
    OwnedPtrArray<IndexedTextRecord> m_Labels;
    OwnedPtrArray<LabelUsageEntry> m_Usage;
};
