/*
 * Copies the selector switch's record through its base class, then the part layout; self-copying
 * changes nothing.
 */
#include "SelectorSwitchUndoRecord.h"

SelectorSwitchUndoRecord::~SelectorSwitchUndoRecord() = default;

SelectorSwitchUndoRecord& SelectorSwitchUndoRecord::CopyFrom(const SelectorSwitchUndoRecord& source)
{
    if (&source == this)
        return *this;
    SelectorSwitchRecord::CopyFrom(source);
    m_Layout = source.m_Layout;
    return *this;
}
