// The detail table of a selector switch: its code and direction, one block per position (two for
// codes 0 to 2, three otherwise), the design, text and action rows, the security rows and the comment.
#pragma once

#include "CPartReportWriter.h"

class SelectorSwitchRecord;

class CSelectorSwitchSection : public CPartReportWriter
{
public:
    void Write(PartsRecord* record) override;

private:
    // A position the record does not hold prints its heading only.
    void PrintPosition(SelectorSwitchRecord& selector, int index, int headingId, const LOGFONTA& panelFont);
    void PrintDesignBlock(SelectorSwitchRecord& selector);
};
