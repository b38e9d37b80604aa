#include "CProjectInfoReportWriter.h"

void CProjectInfoReportWriter::Write(ProjectSettingsBundle&, CRecipeSettings*) {}
