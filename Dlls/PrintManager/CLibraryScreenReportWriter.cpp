#include "CLibraryScreenReportWriter.h"

#include "COutputDevice.h"
#include "Records/Print/PrintSettings.h"
#include "Records/Screens/ScreenFileRequest.h"

void CLibraryScreenReportWriter::Write(ScreenFileRequest* record)
{
    // The first image alone, whatever the settings ask; the next screen sees them unchanged.
    const int32_t imageMode = Settings().m_ScreenImageMode;
    Settings().m_ScreenImageMode = SCREEN_IMAGE_FIRST;
    DrawRule(RULE_SINGLE);
    DrawRule(RULE_SINGLE);
    BeginTable();
    PrintTextIdValue(2502, record->ScreenName(), 0);
    EndTable();
    DrawRule(RULE_SINGLE);
    PrintObjectList(record);
    PrintScreenImage(record);
    Settings().m_ScreenImageMode = imageMode;
}
