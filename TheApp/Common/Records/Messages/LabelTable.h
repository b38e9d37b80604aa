// One table of texts with their fonts and the entries that go with it: the label entries of the label
// page and, for a message of the message manager, the list of its uses. Every entry is owned, and a
// copy is independent of its source.
#pragma once

#include "CPtrArray.h"
#include "Records/Messages/TextFontTable.h"

class LabelTable : public TextFontTable
{
public:
    // construction
    LabelTable() = default;
    LabelTable(const LabelTable& source);
    LabelTable& operator=(const LabelTable& source) { return LabelTable::CopyFrom(source); }
    ~LabelTable() override;

    // operations
    using TextFontTable::CopyFrom;
    // Clear, then the table part and a new copy of every label and usage entry.
    virtual LabelTable& CopyFrom(const LabelTable& source);
    // Deletes every label entry, usage entry and text-font record and empties all three.
    void Clear();
    void RemoveAllUsage();

    // attributes
    CPtrArray m_Labels; // IndexedTextRecord*, owned
    CPtrArray m_Usage;  // LabelUsageEntry*, owned
};
