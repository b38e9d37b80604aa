#include "CUserCommReportWriter.h"

void CUserCommReportWriter::Write(PrintSettings&) {}
