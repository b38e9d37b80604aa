// The writer of a popup screen: the title, a frame with the screen's properties (size, title text or
// message number, colour, title bar and icons, security), then its object summary, image, object
// sections and addresses as the settings ask; and its entry in the screen summaries.
#pragma once

#include "CScreenReportSection.h"

class CPopupScreenReportWriter : public CScreenReportSection
{
public:
    using CScreenReportSection::CScreenReportSection;

    void Write(ScreenFileRequest* record) override;
    void WriteSummary(ScreenFileRequest* record) override;

private:
    void PrintPropertyRows(ScreenFileRequest& record) override;
};
