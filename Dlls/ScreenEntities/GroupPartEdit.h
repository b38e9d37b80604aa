// The group property edit of several parts of one family: one edit record holds the values every
// part takes, and a "keep" marker where the parts differ, so that each part keeps its own value
// there. The rectangle of an edit record holds left, top, width and height (-1 keeps each); the
// design block keeps its source with -1 and each design word with 0; alignments and part options
// keep with -1, as do the design and parts words each kind takes; the size byte is taken only from
// 8 to 128.
#pragma once
#include "Records/ScreenObjects/PartsRecord.h"

class GroupPartEdit
{
public:
    // The edit record of one part: its own values, its rectangle as left, top, width and height.
    static void Begin(PartsRecord& edit);
    // Marks as kept every value in which the part differs from the edit record.
    static void Merge(PartsRecord& edit, const PartsRecord& part);
    // Gives the part every value the edit record does not keep.
    static void Apply(const PartsRecord& edit, PartsRecord& part);
};
