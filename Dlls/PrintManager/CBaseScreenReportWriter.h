// The writer of a base screen: the title, a frame with the screen's properties and the screens it
// shows as windows, then its object summary, image, object sections and addresses as the settings ask;
// and its entry in the screen summaries.
#pragma once

#include "CScreenReportSection.h"

class CBaseScreenReportWriter : public CScreenReportSection
{
public:
    using CScreenReportSection::CScreenReportSection;

    void Write(ScreenFileRequest* record) override;
    void WriteSummary(ScreenFileRequest* record) override;

private:
    void PrintPropertyRows(ScreenFileRequest& record) override;
    void PrintShownScreens(ScreenFileRequest& record);
};
