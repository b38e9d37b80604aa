#include "CScreenReportSection.h"

#include "CFileFind.h"
#include "CTime.h"
#include "COutputDevice.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "MessageParam.h"
#include "Records/Monitor/MonitorListRecord.h"
#include "Records/Print/PrintSettings.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "ScreenImage.h"
#include "SlotTable.h"

void CScreenReportSection::WriteSummary(ScreenFileRequest*) {}

// The object list and the objects' sections are drawn from the core's preview cache; they are filled in
// with the part sections and print nothing until then.
void CScreenReportSection::PrintObjectList(ScreenFileRequest*) {}

void CScreenReportSection::PrintObjectSections(ScreenFileRequest*, int) {}

void CScreenReportSection::PrintScreenImage(ScreenFileRequest* record)
{
    if (record != nullptr)
        ScreenImage(*this, Settings()).Print(*record);
}

void CScreenReportSection::PrintAddressList(MonitorListRecord) {}

CString CScreenReportSection::TitleText(int kindTextId, int32_t screenNumber)
{
    CString title;
    title.Format("%s - %d", static_cast<LPCSTR>(PrintText(kindTextId)), screenNumber);
    return title;
}

void CScreenReportSection::WriteSummaryRows(ScreenFileRequest* record, int kindTextId, const CString& name)
{
    BeginTable();
    PrintTextLine(TitleText(kindTextId, record->ScreenNumber()), 0);
    PrintTextIdValue(118, FileTimeText(record->m_FilePath), 1);
    PrintTextIdValue(504, name, 1);
    DrawRule(RULE_SINGLE);
    EndTable();
}

void CScreenReportSection::PrintScreenAddresses(ScreenFileRequest* record)
{
    if (Settings().m_AddressListSwitch != 1)
        return;
    MonitorListRecord list;
    if (SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_LIST_ADDRESS_TEXTS,
                   static_cast<WPARAM>(record->OwnerScreenKey()), Ptr(list)) != 0)
        PrintAddressList(list);
}

void CScreenReportSection::PrintFlagRow(int textId, uint32_t flag)
{
    PrintTextIdValue(textId, YesNoText(flag), 0);
}

CString CScreenReportSection::ColourCodeText(uint32_t colour)
{
    uint32_t code = 0;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_RGB_TO_COLOUR, static_cast<WPARAM>(colour), Ptr(code));
    CString text;
    text.Format("%03d", static_cast<int>(code));
    return text;
}

CString CScreenReportSection::FileTimeText(const CString& path)
{
    CFileFind finder;
    CTime written;
    if (path.IsEmpty() || !finder.FindFile(path))
        return CString();
    finder.FindNextFile(); // the first match becomes the current file
    if (!finder.GetLastWriteTime(written))
        return CString();
    return written.Format("%a %b %d, %Y %I:%M:%S %p");
}

void CScreenReportSection::WriteScreen(ScreenFileRequest* record, int kindTextId)
{
    const bool details = Settings().m_PictureOnlySwitch != 1;
    DrawRule(RULE_SINGLE);
    PrintTextLine(TitleText(kindTextId, record->ScreenNumber()), 0);
    DrawRule(RULE_SINGLE);
    BeginTable();
    if (details)
        PrintPropertyRows(*record);
    EndTable();
    DrawRule(RULE_SINGLE);
    if (details)
        PrintObjectList(record);
    PrintScreenImage(record);
    if (details)
    {
        if (Settings().m_ObjectListSwitch == 1)
            PrintObjectSections(record, 1);
        PrintScreenAddresses(record);
    }
    DrawRule(RULE_SINGLE);
    NewLines(1);
}
