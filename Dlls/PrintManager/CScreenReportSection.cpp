/*
 * Prints one screen for the project report: title, property rows, object list, image, part
 * sections and address list. The object operations share m_request, which PrepareRequest builds
 * from the core's object list and which is dropped again when the operation ends. Within it the
 * items, type codes, records and part writers run in parallel, so one index must mean the same
 * object in all of them. The request goes through the screen-object library twice, first for type
 * codes and then for records, because a record can't be created before its type is known.
 */
#include "CScreenReportSection.h"

#include <algorithm>

#include "CFileFind.h"
#include "CPartReportWriter.h"
#include "CTime.h"
#include "COutputDevice.h"
#include "CheckedFormat.h"
#include "CodeTextTable.h"
#include "Contracts/Core/CoreScreenMessages.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "MessageParam.h"
#include "PartRecordTable.h"
#include "PartWriterTable.h"
#include "PrintManagerSeries.h"
#include "Records/Monitor/MonitorListRecord.h"
#include "Records/Print/PrintSettings.h"
#include "Records/ScreenObjects/ObjectTextRecord.h"
#include "Records/ScreenObjects/PartsRecord.h"
#include "Records/ScreenObjects/SelectionListRecord.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "ScreenImage.h"
#include "SlotTable.h"

namespace
{
// The screen documents keep their parts in the second section of the object list.
constexpr uint32_t kPartSection = 1;

// Pairs a part's type code with its title text, so 503 gives text 4402. The default of -1 marks a
// code without a title, and GetKindText tests for it by sign.
const CodeTextEntry kKindEntries[] = {
    {501, 4002}, {502, 4201}, {503, 4402}, {504, 3131}, {505, 4802}, {506, 5001}, {507, 5202}, {508, 5602},
    {509, 6001}, {510, 6202}, {511, 6402}, {512, 6602}, {513, 6802}, {514, 7002}, {515, 5404}, {516, 7202},
    {517, 7426}, {518, 7602}, {519, 7807}, {520, 8801}, {521, 8002}, {522, 8202}, {523, 8402}, {524, 8601},
    {526, 9001}, {530, 9201}, {531, 9203}, {535, 5441}, {536, 5442}};
const CodeTextTable kKindTexts = MakeCodeTextTable(kKindEntries, -1);

const CodeTextEntry kScreenKindEntries[] = {{0, 66}, {1, 67}, {2, 2504}};
const CodeTextTable kScreenKindTexts = MakeCodeTextTable(kScreenKindEntries, -1);

// Cuts a whole run of the character from the end and leaves inner ones alone: "A,B,," becomes
// "A,B". A text made only of that character ends up empty.
CString WithoutTrailing(CString text, char cut)
{
    while (!text.IsEmpty() && text[text.GetLength() - 1] == cut)
        text = text.Left(text.GetLength() - 1);
    return text;
}
} // namespace

// Both arguments are kept by address, not copied, so they must outlive this object. The settings
// must not be null, since Settings() dereferences them unchecked.
CScreenReportSection::CScreenReportSection(PrintSettings* settings, const PrintManagerSeries& series)
    : m_settings(settings), m_series(series)
{
}

// The sections go before the request: a section never outlives the records it printed.
CScreenReportSection::~CScreenReportSection()
{
    m_sections.clear();
    m_request.reset();
}

void CScreenReportSection::WriteSummary(ScreenFileRequest*) {}

void CScreenReportSection::GetKindText(int32_t typeCode, CString& text) const
{
    // The series' own part kinds win over the common table, so a series can give a type code its
    // own title.
    const PrintOwnPartKind* own = OwnPartKindOf(m_series, typeCode);
    const int textId = own != nullptr ? own->titleTextId : kKindTexts.TextIdOf(typeCode);
    if (textId >= 0)
        text = PrintText(textId);
}

// Answers 1 only when both requests succeeded. A request object exists even after a failure, so
// callers can reset it on every path, but its contents may be used only after a 1.
int CScreenReportSection::PrepareRequest(ScreenFileRequest* record)
{
    m_request = std::make_unique<SelectionListRecord>();
    if (record == nullptr)
        return 0;
    int result = static_cast<int>(SendToSlot(SLOT_CORE, WM_CORE_GET_SCREEN_OBJECTS, 0, Ptr(*record)));
    if (result != 1)
        return result;
    CObjectGroupList& objects = record->m_Objects;
    // The linked group markers must go before the copy, or they would be numbered and typed as
    // items of the request. The record's list is emptied after the copy, so each later operation
    // has to fetch the objects anew.
    objects.RemoveLinkedGroupMarkers();
    objects.CopySection(kPartSection, m_request->m_Objects);
    objects.RemoveAll();
    const int count = m_request->m_Objects.GetItemCount();
    // One zeroed slot per item has to exist before the request is sent, because the slots are read
    // back by item index as type codes.
    m_request->m_Values.SetSize(count);
    for (int i = 0; i < count; ++i)
        m_request->m_Values[i] = 0;
    return static_cast<int>(SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_GET_TYPE_CODES, 0, Ptr(*m_request)));
}

int CScreenReportSection::PrintObjectSections(ScreenFileRequest* record, int fixedTitle)
{
    if (record == nullptr)
        return 0;
    // The title is printed whatever the answer, so a screen whose objects could not be fetched
    // still shows its heading. The later steps run only after a 1, as each works on what the
    // previous one filled in.
    int result = PrepareRequest(record);
    DrawRule(RULE_SINGLE);
    PrintTextLine(ObjectSectionsTitle(*record, fixedTitle), 0);
    if (result == 1)
        result = CreateObjectRecords();
    if (result == 1)
        result = CreatePartSections();
    // A kind without a section leaves an empty entry: the other parts print all the same.
    if (!m_sections.empty())
        PrintPartSections();
    m_sections.clear();
    // The writers are dropped before the request that owns the records they printed.
    m_request.reset();
    return result;
}

CString CScreenReportSection::ObjectSectionsTitle(ScreenFileRequest& record, int fixedTitle)
{
    if (fixedTitle == 1)
        return PrintText(527);
    const int kindTextId = kScreenKindTexts.TextIdOf(record.ScreenKind());
    CString title;
    // The cast is needed because Format takes variable arguments and can't convert a CString
    // itself. Kind 2 with number 15 gives text 2504 followed by " - 15"; an unlisted kind gives
    // just " - 15".
    title.Format("%s - %d", static_cast<LPCSTR>(kindTextId >= 0 ? PrintText(kindTextId) : CString()),
                 record.ScreenNumber());
    return title;
}

int CScreenReportSection::CreateObjectRecords()
{
    CDWordArray& typeCodes = m_request->m_Values;
    // A type code without a record still adds its null entry. Skipping it would shift the later
    // records away from their items and part writers.
    for (int i = 0; i < typeCodes.GetSize(); ++i)
        m_request->m_Records.Add(TakeOwnership(CreatePartRecord(static_cast<int32_t>(typeCodes[i]))));
    return static_cast<int>(SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_GET_RECORD_OF_ITEM, 0, Ptr(*m_request)));
}

DataRecord* CScreenReportSection::CreatePartRecord(int32_t typeCode) const
{
    return NewPartRecord(typeCode, m_series);
}

int CScreenReportSection::CreatePartSections()
{
    // The type codes are copied in item order, because the writers come back in that order and are
    // matched to the records by index.
    std::vector<int32_t> typeCodes;
    for (int i = 0; i < m_request->m_Values.GetSize(); ++i)
        typeCodes.push_back(static_cast<int32_t>(m_request->m_Values[i]));
    return PartWriterTable(m_series).CreatePartSections(typeCodes, m_sections);
}

void CScreenReportSection::PrintPartSections()
{
    // The smaller of the two counts bounds the loop, so with five records and three writers only
    // the first three are visited. An entry lacking either its record or its writer is passed
    // over, rules included.
    const int count = std::min(static_cast<int>(m_sections.size()), m_request->m_Records.GetSize());
    for (int i = 0; i < count; ++i)
    {
        auto* record = static_cast<DataRecord*>(m_request->m_Records[i]);
        if (record == nullptr || m_sections[i] == nullptr)
            continue;
        DrawRule(RULE_SINGLE);
        m_sections[i]->Write(static_cast<PartsRecord*>(record));
        DrawRule(RULE_SINGLE);
    }
}

int CScreenReportSection::PrintObjectList(ScreenFileRequest* record)
{
    PrintTextIdValue(3071, CString(), 0);
    PrintTextIdLine(523, 0);
    // Both formats are read once here and handed to ObjectLine for each item, rather than looked
    // up again per line.
    const CString partFormat = PrintText(524);
    const CString groupFormat = PrintText(537);
    const int result = PrepareRequest(record);
    if (result == 1)
    {
        const CObjectGroupList& objects = m_request->m_Objects;
        const int first = objects.GetSectionStart(kPartSection);
        const int end = first + objects.GetSectionSize(kPartSection);
        // The index runs over the whole object list while the printed number restarts at 1 in the
        // part section: with a section start of 4, item 6 is printed as number 3. Group markers
        // use up a number too.
        for (int i = first; i < end; ++i)
            PrintTextLine(ObjectLine(partFormat, groupFormat, i - first + 1, i), 0);
    }
    m_request.reset();
    DrawRule(RULE_SINGLE);
    return result;
}

CString CScreenReportSection::ObjectLine(const CString& partFormat, const CString& groupFormat, int number,
                                         int itemIndex)
{
    CObjectGroupItem item;
    int kind = ITEM_OBJECT;
    // The kind is preset to a plain object, and only the two group kinds take the marker branch.
    // An unnamed group shows text 539 in place of its name.
    m_request->m_Objects.GetItemKind(itemIndex, item, kind);
    if (kind == ITEM_GROUP_BEGIN || kind == ITEM_GROUP_END)
    {
        const CString name = item.GetName().IsEmpty() ? PrintText(539) : item.GetName();
        return CheckedFormat::Format(groupFormat,
                                     {int32_t{number}, name, PrintText(kind == ITEM_GROUP_BEGIN ? 536 : 538)});
    }
    ObjectTextRecord texts;
    SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_QUERY_OBJECT, static_cast<WPARAM>(item.GetReference()), Ptr(texts));
    // An item beyond the type codes gets -1, which has no title, so GetKindText leaves the kind
    // name as the library's answer set it.
    const int typeCode = itemIndex < m_request->m_Values.GetSize()
                             ? static_cast<int32_t>(m_request->m_Values[itemIndex])
                             : -1;
    GetKindText(typeCode, texts.m_KindName);
    const CString line =
        CheckedFormat::Format(partFormat, {int32_t{number}, texts.m_Name, texts.m_KindName, texts.m_AddressText,
                                           texts.m_TriggerTypeText, texts.m_TriggerText});
    // Empty closing fields can leave separators at the end of the formatted line, so trailing
    // commas are cut.
    return WithoutTrailing(line, ',');
}

void CScreenReportSection::PrintScreenImage(ScreenFileRequest* record)
{
    if (record != nullptr)
        ScreenImage(*this, Settings()).Print(*record);
}

// The device manager's entries carry a leading empty text before the names of the uses.
void CScreenReportSection::PrintAddressList(MonitorListRecord list)
{
    DrawRule(RULE_SINGLE);
    PrintTextIdValue(528, CString(), 0);
    DrawRule(RULE_SINGLE);
    PrintTextIdLine(529, 0);
    const CString format = PrintText(530);
    for (int i = 0; i < list.m_Items.GetSize(); ++i)
    {
        auto* entry = static_cast<BrowserAddressEntry*>(list.m_Items[i]);
        if (entry == nullptr)
            continue;
        CString uses;
        // Counting starts at 1 to pass the leading empty text. Each use adds its own dash, so the
        // uses "A" and "B" give "A-B-", and the dash left at the end of the line is cut before
        // printing.
        for (int t = 1; t < entry->m_ReferenceTexts.GetSize(); ++t)
            uses += entry->m_ReferenceTexts[t] + "-";
        const CString line = CheckedFormat::Format(
            format, {static_cast<uint32_t>(entry->m_Handle), int32_t{entry->m_Unit}, uses});
        PrintTextLine(WithoutTrailing(line, '-'), 0);
    }
    DrawRule(RULE_SINGLE);
}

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
    // Any setting other than 1 leaves the chapter out before the device manager is asked. An
    // answer of 0 also prints nothing, not even the heading.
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
    // Preset to 0 so that an unanswered request prints "000"; a code of 7 prints "007".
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
    // The hour is on the twelve-hour clock, so a file written at 15:07 shows 03:07 and PM.
    return written.Format("%a %b %d, %Y %I:%M:%S %p");
}

void CScreenReportSection::WriteScreen(ScreenFileRequest* record, int kindTextId)
{
    // Only the value 1 means pictures only. The title, the empty table frame and the image are
    // then still printed, while the properties, object list, part sections and addresses are left
    // out.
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
        // This fetches the objects a second time, since PrintObjectList has already emptied the
        // record's list and released its request.
        if (Settings().m_ObjectListSwitch == 1)
            PrintObjectSections(record, 1);
        PrintScreenAddresses(record);
    }
    DrawRule(RULE_SINGLE);
    NewLines(1);
}
