/*
 * Write has an empty body, so calling it prints nothing.
 */
#include "CMessagesReportWriter.h"

void CMessagesReportWriter::Write() {}
