// The writer of a multi-state lamp: its address, design kind and font rows, then one group of rows per
// state, the security row and the comment.
#pragma once

#include "CButtonReportWriter.h"

class MultiLampRecord;
struct LampStateRecord;

class CMultiLampReportWriter : public CButtonReportWriter
{
public:
    void Write(PartsRecord* record) override;

private:
    void PrintStateGroup(MultiLampRecord& lamp, LampStateRecord& state, int index);
    void PrintStateFontDetails(MultiLampRecord& lamp, LampStateRecord& state);
};
