// The undo copy of a potentiometer: its record and the representation manager's layout of its
// design, which the object's own record does not hold.
#pragma once
#include "Records/Designs/CPartLayout.h"
#include "Records/ScreenObjects/PotentioMeterRecord.h"

class PotentioMeterUndoRecord : public PotentioMeterRecord
{
public:
    // construction
    PotentioMeterUndoRecord() = default;
    ~PotentioMeterUndoRecord() override;

    // operations: the record's copy, then the layout's
    virtual PotentioMeterUndoRecord& CopyFrom(const PotentioMeterUndoRecord& source);

    // attributes
    CPartLayout m_Layout;
};
