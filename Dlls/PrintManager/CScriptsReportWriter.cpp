/*
 * Calling this writer leaves the report and its tables unchanged.
 */
#include "CScriptsReportWriter.h"

void CScriptsReportWriter::Write() {}
