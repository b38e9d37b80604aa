// Copies of the objects' data records for undo entries, taken from and written back through the
// screen-object service, with the selector switch and potentiometer layouts through the
// representation manager.
#pragma once
#include "CPtrArray.h"
#include "Records/ScreenObjects/CObjectGroupList.h"
#include "Records/ScreenObjects/SelectionListRecord.h"

namespace UndoRecordCopies
{
// Fills the request's record array with one record per item of its list (null where a type code has
// no record kind). 0, with no records, when the list is empty or the service does not answer for
// every object: an entry must never keep records that were not filled.
BOOL TakeRecords(SelectionListRecord& request);
// Takes the records of the objects of list and moves them to the end of records; 0 when none were taken.
BOOL TakeInto(const CObjectGroupList& list, CPtrArray& records);
// Writes the records back (nulls skipped); the service ignores a snapshot, whose list is the whole screen.
void RestoreRecords(const CPtrArray& records);
} // namespace UndoRecordCopies
