// The base of the screen writers: one writer per screen kind, made by the print job for one screen whose
// record was fetched (and, for Write, whose objects the core holds in its preview cache). It keeps the
// job's settings and offers the screen operations the kinds share: the object summary, the objects'
// sections, the screen image and the address list.
#pragma once

#include <memory>
#include <vector>

#include "CReportWriter.h"

class CPartReportWriter;
class DataRecord;
class MonitorListRecord;
class PrintSettings;
struct PrintManagerSeries;
class ScreenFileRequest;
class SelectionListRecord;

class CScreenReportSection : public CReportWriter
{
public:
    // construction: the settings stay the job's, the series' table the library's
    CScreenReportSection(PrintSettings* settings, const PrintManagerSeries& series);
    ~CScreenReportSection() override;

    // overridables
    virtual void Write(ScreenFileRequest* record) = 0;
    // The screen's entry in the screen summaries; nothing in the base.
    virtual void WriteSummary(ScreenFileRequest* record);

    // The screen operations.
    // The numbered list of the loaded screen's parts and groups; the answer of the last request.
    int PrintObjectList(ScreenFileRequest* record);
    // The sections of the loaded screen's parts, each by its kind's part writer, under text 527 (1,
    // inside a screen's frame) or the screen's kind and number (0, the all-screens section). 1 when
    // every step answered 1.
    int PrintObjectSections(ScreenFileRequest* record, int fixedTitle);
    // The images the settings' screen-image mode asks for.
    void PrintScreenImage(ScreenFileRequest* record);
    // The device addresses the screen uses.
    void PrintAddressList(MonitorListRecord list);
    // The report text of a part kind; the text stays as it was for a kind without one.
    void GetKindText(int32_t typeCode, CString& text) const;

protected:
    PrintSettings& Settings() const { return *m_settings; }
    const PrintManagerSeries& Series() const { return m_series; }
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
    // The loaded screen's part section as a fresh request with its type codes; the answer of the last
    // request, 0 without a record.
    int PrepareRequest(ScreenFileRequest* record);
    // One empty record per type code (null for a kind without one), filled by the screen-object library.
    int CreateObjectRecords();
    // One part section per type code; a kind without one gets an empty entry, as group markers do, so
    // the other parts still print, and the answer is 0.
    int CreatePartSections();
    DataRecord* CreatePartRecord(int32_t typeCode) const;
    void PrintPartSections();
    CString ObjectSectionsTitle(ScreenFileRequest& record, int fixedTitle);
    // The list line of an item: a group marker by the group format, a part by the part format with
    // the part's texts from the screen-object library and its kind's text.
    CString ObjectLine(const CString& partFormat, const CString& groupFormat, int number, int itemIndex);

    std::unique_ptr<SelectionListRecord> m_request; // only during one of the screen operations
    PrintSettings* m_settings;
    const PrintManagerSeries& m_series;
    std::vector<std::unique_ptr<CPartReportWriter>> m_sections; // entry i belongs to item i
};
