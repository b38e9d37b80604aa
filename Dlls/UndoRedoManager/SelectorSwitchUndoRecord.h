// The undo copy of a selector switch: its record and the representation manager's layout of its
// design, which the object's own record does not hold.
#pragma once
#include "Records/Designs/CPartLayout.h"
#include "Records/ScreenObjects/SelectorSwitchRecord.h"

class SelectorSwitchUndoRecord : public SelectorSwitchRecord
{
public:
    // construction
    SelectorSwitchUndoRecord() = default;
    ~SelectorSwitchUndoRecord() override;

    // operations: the record's copy, then the layout's
    virtual SelectorSwitchUndoRecord& CopyFrom(const SelectorSwitchUndoRecord& source);

    // attributes
    CPartLayout m_Layout;
};
