// The writer of the scripts section: the script manager's scripts. Filled in with the script chapter;
// until then the section prints nothing.
#pragma once

#include "CReportWriter.h"

class CScriptsReportWriter : public CReportWriter
{
public:
    void Write();
};
