/*
 * Copies the potentiometer's record through its base class, then the part layout; copying onto
 * itself changes nothing.
 */
#include "PotentioMeterUndoRecord.h"

PotentioMeterUndoRecord::~PotentioMeterUndoRecord() = default;

PotentioMeterUndoRecord& PotentioMeterUndoRecord::CopyFrom(const PotentioMeterUndoRecord& source)
{
    if (&source == this)
        return *this;
    PotentioMeterRecord::CopyFrom(source);
    m_Layout = source.m_Layout;
    return *this;
}
