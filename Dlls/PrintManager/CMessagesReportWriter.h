// The writer of the messages section: the message manager's texts in the report font. Filled in with
// the message chapters; until then the section prints nothing.
#pragma once

#include "CReportWriter.h"

class CMessagesReportWriter : public CReportWriter
{
public:
    explicit CMessagesReportWriter(const LOGFONTA& reportFont) : m_reportFont(reportFont) {}

    void Write();

private:
    LOGFONTA m_reportFont;
};
