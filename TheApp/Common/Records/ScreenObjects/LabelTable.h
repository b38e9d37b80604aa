// The text-font table with the label entries of the label page: both kinds of entry are owned,
// and a copy is independent of its source.
#pragma once

#include "CPtrArray.h"
#include "Records/ScreenObjects/TextFontTable.h"

class LabelTable : public TextFontTable
{
public:
    // construction
    LabelTable() = default;
    LabelTable(const LabelTable& source);
    LabelTable& operator=(const LabelTable& source) { return CopyFrom(source); }
    ~LabelTable() override;

    // operations
    using TextFontTable::CopyFrom;
    virtual LabelTable& CopyFrom(const LabelTable& source);
    // Deletes every label entry and every text-font record and empties both.
    void Clear();

    // attributes
    CPtrArray m_Labels; // IndexedTextRecord*, owned
};
