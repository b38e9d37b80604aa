#include "Records/Print/PrintSettings.h"

#include <cstdlib>

PrintSettings::PrintSettings()
{
    ZeroMemory(&m_ReportFont, sizeof(m_ReportFont));
}

PrintSettings::~PrintSettings() = default;

void PrintSettings::FreePrinterSettings()
{
    free(m_PrinterSettings);
    m_PrinterSettings = nullptr;
    m_PrinterSettingsSize = 0;
}
