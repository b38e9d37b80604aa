// The detail table of a script command, and its short entry form inside a multi-function part's
// action list.
#pragma once

#include "CPartReportWriter.h"

class CScriptCommandSection : public CPartReportWriter
{
public:
    void Write(PartsRecord* record) override;
    // Rows at indents 1 and 2 into the table the caller has open.
    void PrintScriptCommandEntry(PartsRecord& record);
};
