// The writer of a library screen: its name in a small frame, then its object summary and its first
// image only; no part sections, and no entry in the screen summaries.
#pragma once

#include "CScreenReportSection.h"

class CLibraryScreenReportWriter : public CScreenReportSection
{
public:
    using CScreenReportSection::CScreenReportSection;

    void Write(ScreenFileRequest* record) override;
};
