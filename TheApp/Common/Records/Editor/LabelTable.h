// One numbered message: its kind word (0 when stored; 1 added, 2 changed, 3 deleted in a table of
// changes), one text item per display language and the list of its uses. It travels in the element
// list of a ConditionListRecord, so it is a ConditionTextRecord that copies itself as a LabelTable.
#pragma once

#include <cstdint>

#include "CMap.h"
#include "CPtrArray.h"
#include "CString.h"
#include "Records/ScreenObjects/ConditionTextRecord.h"

class TextFontRecord;

// One use of a message: the screen's two identifying values (high 0 and low -1 for a user that is no
// screen), the object's or user's number and the object's name.
struct LabelUsageEntry
{
    int32_t m_LowWord = -1;
    int32_t m_HighWord = 0;
    uint32_t m_Object = 0;
    CString m_Name;
};

// Kinds of a message in a table of changes.
constexpr int32_t LABEL_STORED = 0;
constexpr int32_t LABEL_ADDED = 1;
constexpr int32_t LABEL_CHANGED = 2;
constexpr int32_t LABEL_DELETED = 3;

using TextFontMap = CMap<int32_t, int32_t, TextFontRecord*, TextFontRecord*>;

class LabelTable : public ConditionTextRecord
{
public:
    // construction
    LabelTable() = default;
    LabelTable(const LabelTable& source);
    LabelTable& operator=(const LabelTable& source) { return LabelTable::CopyFrom(source); }
    ~LabelTable() override;

    // operations: every item and usage entry copied as a new record
    virtual LabelTable& CopyFrom(const LabelTable& source);
    ConditionTextRecord* NewCopy() const override { return new LabelTable(*this); }
    // The item of a language, or null.
    TextFontRecord* Item(int32_t language) const;
    // Stores a copy of item under the language, replacing what was there.
    void SetItem(int32_t language, const TextFontRecord& item);
    void RemoveItem(int32_t language);
    void RemoveAllItems();
    void RemoveAllUsage();

    // attributes
    uint32_t m_Number = 0;
    int32_t m_Kind = LABEL_STORED;
    TextFontMap m_Items;
    CPtrArray m_Usage; // LabelUsageEntry*, owned
};
