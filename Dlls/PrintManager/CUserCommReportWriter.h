// The writer of the user-communication section: the protocols the settings chose. Filled in with the
// user-communication chapter; until then the section prints nothing.
#pragma once

#include "CReportWriter.h"

class PrintSettings;

class CUserCommReportWriter : public CReportWriter
{
public:
    void Write(PrintSettings& settings);
};
