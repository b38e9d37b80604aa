/*
 * Turns the print settings into a run of report sections, going from copies to sections to single
 * screens. PrintCopies repeats PrintCopy, which picks section methods out of a table; a single
 * screen goes through EntryAt and FetchScreen before a writer from CreateScreenWriter gets its
 * record. Records are filled by slot requests that take their address, and where a needed record
 * is refused, that section or screen is left out and the job goes on. The constructor has to
 * re-point the chosen lists before a section runs, because the sections read list entries as raw
 * addresses.
 */
#include "CPrintJob.h"

#include "CAddressListReportWriter.h"
#include "CBaseScreenReportWriter.h"
#include "CLibraryScreenReportWriter.h"
#include "CMessageFontSection.h"
#include "COutputDevice.h"
#include "CPictureListReportWriter.h"
#include "CPopupScreenReportWriter.h"
#include "CProjectInfoReportWriter.h"
#include "CScriptListSection.h"
#include "CUserProtocolSection.h"
#include "Contracts/Core/CoreScreenMessages.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Records/Values/CPictureLibrary.h"
#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Records/Project/RecipeSettings.h"
#include "MessageParam.h"
#include "PrintManagerSeries.h"
#include "Records/Monitor/MonitorListRecord.h"
#include "Records/Print/PrintSettings.h"
#include "Records/Project/ProjectSettingsBundle.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "Records/Screens/ScreenListRecord.h"
#include "SlotTable.h"
#include "SlotTableView.h"

namespace
{
constexpr int32_t kBaseScreen = 0;
constexpr int32_t kPopupScreen = 1;
constexpr int32_t kLibraryScreen = 2;
constexpr WPARAM kEveryAddress = 1;
} // namespace

// The sheet chose from lists that the project manager owns and renews whenever a screen list is asked
// for again, as the all-screens section does; the job keeps copies of the chosen entries so that a
// later copy still finds them.
CPrintJob::CPrintJob(PrintSettings& settings, const PrintManagerSeries& series)
    : m_settings(settings), m_series(series)
{
    // The arrays inside the settings are rewritten in place, so from here on they hold addresses
    // into this job and must not be followed once it is gone.
    KeepEntries(m_settings.m_ScreenChoice);
    KeepEntries(m_settings.m_LibraryScreenChoice);
}

void CPrintJob::KeepEntries(ScreenListRecord& list)
{
    // A screen present in both arrays gets two copies, one for each, so match entries by
    // m_ScreenKey and not by address.
    KeepEntries(list.Entries());
    KeepEntries(list.Selection());
}

void CPrintJob::KeepEntries(CDWordArray& entries)
{
    for (int i = 0; i < entries.GetSize(); ++i)
    {
        const auto* entry = reinterpret_cast<const ScreenViewInfo*>(static_cast<uintptr_t>(entries[i]));
        // A zero element stays zero: EntryAt later returns null for it, and the callers pass over
        // that screen.
        if (entry == nullptr)
            continue;
        // The container has to be a deque: push_back leaves the addresses of its earlier elements
        // valid, while a growing vector would move them and break the entries already re-pointed.
        m_keptEntries.push_back(*entry);
        entries[i] = static_cast<DWORD>(reinterpret_cast<uintptr_t>(&m_keptEntries.back()));
    }
}

void CPrintJob::PrintCopies()
{
    // A report asks the other components thousands of times a screen: the job holds one view of the
    // slot table for its length instead of mapping the table for every request.
    SlotTableView held;
    const int32_t copies = m_settings.m_Copies;
    // Three copies give two page changes, after the first and second; a count of zero or less
    // prints nothing.
    for (int32_t copy = 0; copy < copies; ++copy)
    {
        PrintCopy();
        if (copy + 1 < copies)
            NewPage();
    }
}

std::unique_ptr<CScreenReportSection> CPrintJob::CreateScreenWriter(int32_t screenKind, PrintSettings* settings,
                                                                    const PrintManagerSeries& series)
{
    // Kind 2 gives the library writer, while 3 or -1 gives null; the callers test the pointer and
    // skip such a screen.
    switch (screenKind)
    {
    case kBaseScreen:
        return std::make_unique<CBaseScreenReportWriter>(settings, series);
    case kPopupScreen:
        return std::make_unique<CPopupScreenReportWriter>(settings, series);
    case kLibraryScreen:
        return std::make_unique<CLibraryScreenReportWriter>(settings, series);
    default:
        return nullptr;
    }
}

void CPrintJob::PrintCopy()
{
    using Section = void (CPrintJob::*)();
    // The index is the PrintSection value, so the order here must match that enumeration:
    // PrintDevices at index 3 runs when the switch with value 3 is on. A new section needs its
    // method at the matching place, as a missing initialiser would leave a null member pointer to
    // be called.
    static const Section kSections[PRINT_SECTION_COUNT] = {
        &CPrintJob::PrintProjectInformation, &CPrintJob::PrintChosenScreens,
        &CPrintJob::PrintAllScreens,         &CPrintJob::PrintDevices,
        &CPrintJob::PrintPictures,           &CPrintJob::PrintLibraryScreens,
        &CPrintJob::PrintMessages,           &CPrintJob::PrintScripts,
        &CPrintJob::PrintUserCommunication};
    for (int section = 0; section < PRINT_SECTION_COUNT; ++section)
    {
        if (m_settings.IsSectionOn(static_cast<PrintSection>(section)))
            (this->*kSections[section])();
    }
}

// Without the project record the whole section is dropped, summaries included. The recipe settings
// are optional: if they are refused, the writer gets null in their place.
void CPrintJob::PrintProjectInformation()
{
    ProjectSettingsBundle project;
    CRecipeSettings recipe;
    if (SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_INFO, 0, Ptr(project)) == 0)
        return;
    const bool hasRecipe = SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_RECIPE_SETTINGS, 0, Ptr(recipe)) != 0;
    CProjectInfoReportWriter().Write(project, hasRecipe ? &recipe : nullptr, &m_series);
    PrintScreenSummaries();
}

void CPrintJob::PrintScreenSummaries()
{
    PrintTextIdLine(119, 0);
    DrawRule(RULE_SINGLE);
    ScreenListRecord& choice = m_settings.m_ScreenChoice;
    if (choice.Entries().GetSize() == 0)
    {
        PrintTextIdLine(519, 0);
        return;
    }
    // Summaries run over the listed entries, not only the selected ones, and need just the fetched
    // record; no objects are loaded into the core for them.
    for (int i = 0; i < choice.Entries().GetSize(); ++i)
    {
        ScreenFileRequest record;
        if (!FetchScreen(EntryAt(choice, false, i), record))
            continue;
        if (std::unique_ptr<CScreenReportSection> writer =
                CreateScreenWriter(record.ScreenKind(), &m_settings, m_series))
            writer->WriteSummary(&record);
    }
}

void CPrintJob::PrintChosenScreens()
{
    PrintSectionHeading(501);
    ScreenListRecord& choice = m_settings.m_ScreenChoice;
    const int count = choice.Selection().GetSize();
    if (count == 0)
        PrintTextIdLine(519, 0);
    for (int i = 0; i < count; ++i)
    {
        if (const ScreenViewInfo* entry = EntryAt(choice, true, i))
            PrintScreen(*entry);
        // The page change depends on the position alone, so it also follows a null entry; the last
        // screen gets none.
        if (i + 1 < count)
            NewPage();
    }
}

void CPrintJob::PrintAllScreens()
{
    ScreenListRecord screens;
    if (SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_LIST_ALL_SCREENS, 0, Ptr(screens)) == 0)
        return;
    PrintSectionHeading(3074);
    for (int i = 0; i < screens.Entries().GetSize(); ++i)
    {
        ScreenFileRequest record;
        if (!FetchScreen(EntryAt(screens, false, i), record))
            continue;
        if (SendToSlot(SLOT_CORE, WM_CORE_LOAD_SCREEN_OBJECTS, 0, Ptr(record)) != 0)
        {
            if (std::unique_ptr<CScreenReportSection> writer =
                    CreateScreenWriter(record.ScreenKind(), &m_settings, m_series))
                writer->PrintObjectSections(&record, 0);
        }
        // The release stands outside the load's branch and is sent whatever the load answered,
        // before the next screen's record is fetched.
        SendToSlot(SLOT_CORE, WM_CORE_RELEASE_SCREEN_OBJECTS, 0, Ptr(record));
    }
}

void CPrintJob::PrintDevices()
{
    MonitorListRecord addresses;
    // The device manager's message number depends on the series, so the constant is first
    // translated through the series table; a zero answer leaves the section out.
    if (SendToSlot(SLOT_DEVICE_MANAGER, m_series.deviceManagerMessages->SeriesNumberOf(WM_DM_LIST_ALL_ADDRESSES),
                   kEveryAddress, Ptr(addresses)) != 0)
        CAddressListReportWriter().Write(addresses);
}

void CPrintJob::PrintPictures()
{
    CPictureListReportWriter writer(m_settings);
    CPictureLibrary library;
    const CDWordArray& numbers = m_settings.m_PictureNumbers;
    const CStringArray& names = m_settings.m_PictureNames;
    for (int i = 0; i < numbers.GetSize(); ++i)
    {
        // Numbers lead and names follow by index: with three numbers and two names, the third
        // entry keeps its default name. Ownership of the entry passes on as it is added, so it is
        // not deleted here.
        auto* entry = new CPictureEntry;
        entry->m_PictureNumber = numbers[i];
        if (i < names.GetSize()) // a name list shorter than the numbers leaves the rest unnamed
            entry->m_PictureName = names[i];
        library.m_Pictures.Add(TakeOwnership(entry));
    }
    // An empty library is not sent for completion, but the writer still runs on it.
    if (library.m_Pictures.GetSize() > 0)
        SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_COMPLETE_LIBRARY, 0, Ptr(library));
    writer.Write(&library);
}

void CPrintJob::PrintLibraryScreens()
{
    PrintSectionHeading(2501);
    ScreenListRecord& choice = m_settings.m_LibraryScreenChoice;
    if (choice.Selection().GetSize() == 0)
    {
        NewLines(1);
        PrintTextIdLine(2505, 0);
        return;
    }
    // Unlike the chosen screens, library screens follow one another without a page change asked
    // for here.
    for (int i = 0; i < choice.Selection().GetSize(); ++i)
    {
        if (const ScreenViewInfo* entry = EntryAt(choice, true, i))
            PrintScreen(*entry);
    }
}

void CPrintJob::PrintMessages()
{
    CMessageFontSection section;
    section.SetReportFont(m_settings.m_ReportFont);
    section.Print();
}

void CPrintJob::PrintScripts()
{
    CScriptListSection().Print();
}

void CPrintJob::PrintUserCommunication()
{
    CUserProtocolSection().Print(m_settings);
}

void CPrintJob::PrintScreen(const ScreenViewInfo& entry)
{
    ScreenFileRequest record;
    if (!FetchScreen(&entry, record))
        return;
    if (SendToSlot(SLOT_CORE, WM_CORE_LOAD_SCREEN_OBJECTS, 0, Ptr(record)) == 0)
        return;
    // The linked screens have to be looked up before the writer runs, since the results are stored
    // in the record it reads. The release comes after the writer, which works on the loaded
    // objects; a failed load returns earlier and sends none.
    FindShownScreens(record);
    if (std::unique_ptr<CScreenReportSection> writer = CreateScreenWriter(record.ScreenKind(), &m_settings, m_series))
        writer->Write(&record);
    SendToSlot(SLOT_CORE, WM_CORE_RELEASE_SCREEN_OBJECTS, 0, Ptr(record));
}

void CPrintJob::PrintSectionHeading(int textId)
{
    NewPage();
    DrawRule(RULE_DOUBLE_ABOVE);
    PrintTextIdLine(textId, 0);
    DrawRule(RULE_DOUBLE_BELOW);
    NewLines(1);
}

bool CPrintJob::FetchScreen(const ScreenViewInfo* entry, ScreenFileRequest& record)
{
    // The null test comes first so that the key is not read through a null entry. Only an answer
    // of exactly 1 counts as found, not just a nonzero one.
    return entry != nullptr && SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_SCREEN_RECORD,
                                          static_cast<WPARAM>(entry->m_ScreenKey), Ptr(record)) == 1;
}

void CPrintJob::FindShownScreens(ScreenFileRequest& record)
{
    OwnedPtrArray<SmallFlagsRecord>& shown = record.LinkedScreens();
    for (int i = 0; i < shown.GetSize(); ++i)
    {
        // The braces make a screen number type that might not fit 32 bits a compile error, and the
        // widening to WPARAM then starts from a signed value. The answer is kept as it comes,
        // including zero.
        if (auto* entry = static_cast<SmallFlagsRecord*>(shown[i]))
            entry->FoundScreen() =
                static_cast<uint32_t>(SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_FIND_SCREEN,
                                                 static_cast<WPARAM>(int32_t{entry->ScreenNumber()}), 0));
    }
}

const ScreenViewInfo* CPrintJob::EntryAt(ScreenListRecord& list, bool chosen, int index)
{
    // The index must lie within the array picked here: a count taken from Entries does not hold
    // for Selection.
    CDWordArray& entries = chosen ? list.Selection() : list.Entries();
    return reinterpret_cast<const ScreenViewInfo*>(static_cast<uintptr_t>(entries[index]));
}
