/*
 * Copies item records through the base class interface and pins the offsets at which the tree
 * control reads them.
 */
#include "Panes/PaneItemRecord.h"

#include <cstddef>

static_assert(offsetof(TreeItemRecordHead, m_ItemKind) == 4 && offsetof(TreeItemRecordHead, m_SortOrder) == 12,
              "the tree control reads the kind and the number where PaneItemRecord keeps them");

PaneItemRecord::~PaneItemRecord() = default;

DataRecord& PaneItemRecord::Assign(const DataRecord& source)
{
    // A source of another record type leaves this one unchanged.
    if (const auto* record = dynamic_cast<const PaneItemRecord*>(&source))
        *this = *record;
    return *this;
}
