#include "CPartReportWriter.h"

#include "COutputDevice.h"

void CPartReportWriter::Write(PartsRecord*) {}

void CPartReportWriter::BeginPart(PartsRecord* record, int titleTextId)
{
    m_record = record;
    PrintTextIdLine(titleTextId, 0);
    DrawRule(RULE_SINGLE);
    BeginTable();
}
