// The writer of the pictures section: one small table and the picture itself for every picture of the
// library the picture manager completed. It keeps its own copy of the job's settings.
#pragma once

#include "CReportWriter.h"
#include "Records/Print/PrintSettings.h"

class CPictureEntry;
class CPictureLibrary;

class CPictureListReportWriter : public CReportWriter
{
public:
    explicit CPictureListReportWriter(const PrintSettings& settings) : m_settings(settings) {}

    void Write(CPictureLibrary* library);

private:
    void PrintPicture(CPictureEntry& entry);

    PrintSettings m_settings;
};
