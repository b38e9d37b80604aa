// The base of the screen writers: one writer per screen kind, made by the print job for one screen whose
// record was fetched (and, for Write, whose objects the core holds in its preview cache). It keeps the
// job's settings and offers the screen operations the kinds share: the object summary, the objects'
// sections, the screen image and the address list.
#pragma once

#include "CReportWriter.h"

class MonitorListRecord;
class PrintSettings;
class ScreenFileRequest;

class CScreenReportSection : public CReportWriter
{
public:
    // construction: the settings stay the job's
    explicit CScreenReportSection(PrintSettings* settings) : m_settings(settings) {}

    // overridables
    virtual void Write(ScreenFileRequest* record) = 0;
    // The screen's entry in the screen summaries; nothing in the base.
    virtual void WriteSummary(ScreenFileRequest* record);

    // The screen operations.
    // The summary table of the loaded screen's objects.
    void PrintObjectList(ScreenFileRequest* record);
    // The sections of the loaded screen's objects, each by its kind's part writer; the all-screens
    // section asks without details (0), the screen writers with them (1).
    void PrintObjectSections(ScreenFileRequest* record, int detail);
    // The images the settings' screen-image mode asks for.
    void PrintScreenImage(ScreenFileRequest* record);
    // The device addresses the screen uses.
    void PrintAddressList(MonitorListRecord list);

protected:
    PrintSettings& Settings() const { return *m_settings; }
    // A base or popup screen: the title, the frame of its property rows, then its object summary, image,
    // object sections and addresses as the settings ask (only the image when they ask for pictures only).
    void WriteScreen(ScreenFileRequest* record, int kindTextId);
    // The kind's property rows inside the screen's frame; none in the base.
    virtual void PrintPropertyRows(ScreenFileRequest&) {}
    // Title line of a summary or of a screen: the kind's text, " - " and the number.
    CString TitleText(int kindTextId, int32_t screenNumber);
    // The summary: the title line and, in the table, the file's last write time and the name.
    void WriteSummaryRows(ScreenFileRequest* record, int kindTextId, const CString& name);
    // The addresses of the screen's list key, when the settings ask for them and the device manager lists
    // them.
    void PrintScreenAddresses(ScreenFileRequest* record);
    // Text 100 or 101 of a screen flag.
    void PrintFlagRow(int textId, uint32_t flag);
    // "%03d" of the panel code the project database gives for a colour (0 when it does not answer).
    static CString ColourCodeText(uint32_t colour);
    // The file's last write time as the summaries show it; empty when no file matches the path.
    static CString FileTimeText(const CString& path);

private:
    PrintSettings* m_settings;
};
