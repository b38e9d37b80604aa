/*
 * Runs part sheets from the installed dialog libraries inside a test process, with scripted
 * windows answering in place of the managers the sheets talk to. The suite loads the shared
 * libraries once; each test then registers its windows in the slot table, makes the templates
 * current, and clears both again at the end. A test queues an action for the sheet and calls Run,
 * which passes the record to the library's CreateVQDlg and returns when the sheet has closed.
 * RunOnPage and RunOnFirstPage wrap this and fill in what other pages demand, so that a test can
 * concentrate on one page. The installed managers and the older series' libraries can be swapped
 * in for single tests.
 */
#include "PartSheetPageFixture.h"

#include "SeriesResources.h"

#include "Contracts/ResourceLibrary/SevaDisplayPartPageIds.h"
#include "CGridControl.h"
#include "Contracts/ResourceLibrary/SevaAlarmListPageIds.h"

#include "Contracts/ResourceLibrary/SevaGraphInputPageIds.h"

#include <cctype>

#include "CStringArray.h"
#include "Contracts/DeviceManager/AddressTextRequest.h"
#include <commctrl.h>

#include "Contracts/Core/CoreMessages.h"
#include "Contracts/Core/FillPatternBitmapIds.h"
#include "Contracts/Core/WorkspaceLookupMessages.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/TriggerConditions/TriggerConditionMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/MessageManager/MessageManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Contracts/ResourceLibrary/SevaActionPageIds.h"
#include "Contracts/ResourceLibrary/SevaBarGraphPageIds.h"
#include "Contracts/ResourceLibrary/SevaPieChartPageIds.h"
#include "Contracts/ResourceLibrary/SevaInputPageIds.h"
#include "Contracts/ResourceLibrary/SevaLampPageIds.h"
#include "Contracts/ResourceLibrary/SevaMeterPageIds.h"
#include "Contracts/ResourceLibrary/SevaTrendChartPageIds.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "Records/Fonts/CFontEntryList.h"
#include "Records/Messages/LabelTable.h"
#include "Records/ScreenObjects/ConditionTextRecord.h"
#include "Records/Messages/TextFontRecord.h"
#include "Records/Project/ProjectSettings.h"
#include "Records/Project/TriggerConditionSetting.h"
#include "Records/ScreenObjects/BitCommandRecord.h"
#include "Records/ScreenObjects/MultiButtonRecord.h"
#include "Records/ScreenObjects/PartsRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "Records/ScreenObjects/SelectorSwitchRecord.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"
#include "TextSplitter.h"
#include "UiText.h"

// Reads interface texts, such as captions and list entries; message box texts come from
// MessageTextOf, which has its own numbering call.
std::string PartSheetPageFixture::UiTextOf(UINT number)
{
    CString text;
    FetchUiText(number, text);
    return std::string(text);
}

std::string PartSheetPageFixture::MessageTextOf(UINT number)
{
    CString text;
    FetchMessageText(number, text);
    return std::string(text);
}

std::string PartSheetPageFixture::ControlText(HWND page, int id)
{
    return DialogDriver::WindowText(::GetDlgItem(page, id));
}

// True for the checked state alone: a three-state box in its indeterminate state counts as not
// checked.
bool PartSheetPageFixture::Checked(HWND page, int box)
{
    return ::IsDlgButtonChecked(page, box) == BST_CHECKED;
}

bool PartSheetPageFixture::Enabled(HWND page, int id)
{
    return ::IsWindowEnabled(::GetDlgItem(page, id)) != FALSE;
}

// Windows counts a control as visible only if its parents are too, so a control on a page that is
// not showing answers false even when it is not hidden itself.
bool PartSheetPageFixture::Shown(HWND page, int id)
{
    return ::IsWindowVisible(::GetDlgItem(page, id)) != FALSE;
}

// Sent, not posted, so the page's click handler has finished when this returns and its effect can
// be checked at once.
void PartSheetPageFixture::Click(HWND page, int box)
{
    ::SendMessageA(::GetDlgItem(page, box), BM_CLICK, 0, 0);
}

// Row and column count from zero. The buffer starts out zeroed, so a missing list or row gives an
// empty string; a text longer than 255 characters is cut.
std::string PartSheetPageFixture::ListCellText(HWND page, int list, int row, int column)
{
    char text[256] = {};
    LVITEMA item = {};
    item.iSubItem = column;
    item.pszText = text;
    item.cchTextMax = sizeof text;
    ::SendDlgItemMessageA(page, list, LVM_GETITEMTEXTA, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
    return text;
}

std::string PartSheetPageFixture::SelectedText(HWND page, int list)
{
    const LRESULT index = ::SendDlgItemMessageA(page, list, CB_GETCURSEL, 0, 0);
    if (index == CB_ERR)
        return "<none>";
    char text[128] = {};
    ::SendDlgItemMessageA(page, list, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(text));
    return text;
}

// Texts in the combo box's own order. An error answer to the count is negative, so the loop is
// skipped and the result is empty.
std::vector<std::string> PartSheetPageFixture::ItemTexts(HWND page, int list)
{
    std::vector<std::string> texts;
    const LRESULT count = ::SendDlgItemMessageA(page, list, CB_GETCOUNT, 0, 0);
    for (LRESULT item = 0; item < count; ++item)
    {
        char text[128] = {};
        ::SendDlgItemMessageA(page, list, CB_GETLBTEXT, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(text));
        texts.push_back(text);
    }
    return texts;
}

// Owned by the suite and shared by its tests: made in SetUpTestSuite, deleted in
// TearDownTestSuite. It holds the slot table that RegisterSlot fills.
SlotTableProcess* PartSheetPageFixture::s_process = nullptr;
HINSTANCE PartSheetPageFixture::s_texts = nullptr;
HINSTANCE PartSheetPageFixture::s_resources = nullptr;
HINSTANCE PartSheetPageFixture::s_library = nullptr;

void PartSheetPageFixture::SetUpTestSuite()
{
    // Load failures are not reported at this point; SetUp asserts the three handles before each
    // test, so a missing file shows up as a failure of the tests.
    s_process = new SlotTableProcess;
    s_texts = AfxLoadLibrary(InstalledFile("PLUGINS\\Velmora.dll").c_str());
    s_resources = ::LoadLibraryA(InstalledFile("Seva\\LexiroEn.dll").c_str());
    s_library = AfxLoadLibrary(InstalledFile("Seva\\SevaDlg.dll").c_str());
}

// Frees in step with the loading: AfxFreeLibrary for what AfxLoadLibrary loaded and FreeLibrary
// for the plain resource library. The process object goes last, after the libraries have been
// unloaded.
void PartSheetPageFixture::TearDownTestSuite()
{
    for (HINSTANCE library : {s_library, s_texts})
        if (library != nullptr)
            AfxFreeLibrary(library);
    if (s_resources != nullptr)
        ::FreeLibrary(s_resources);
    // Drops the stale handles, as these statics are shared by the suites derived from this
    // fixture.
    s_library = s_texts = s_resources = nullptr;
    delete s_process;
    s_process = nullptr;
}

// The assertions come before any change to shared state. GoogleTest skips the test body when one
// fails but still calls TearDown, which therefore has to cope with a half-done setup.
void PartSheetPageFixture::SetUp()
{
    ASSERT_NE(s_texts, nullptr);
    ASSERT_NE(s_resources, nullptr);
    ASSERT_NE(s_library, nullptr);
    m_createDialog = reinterpret_cast<CreateVQDlgFunction>(GetProcAddress(s_library, "CreateVQDlg"));
    ASSERT_NE(m_createDialog, nullptr);
    // Remembered so that TearDown can put it back; a null value there means that there is nothing
    // to restore.
    m_previous = AfxGetResourceHandle();
    AfxSetResourceHandle(s_resources);
    RegisterSlot(SLOT_SCREEN_ENTITIES, m_screenObjects.Handle());
    // the device manager of the General pages' address fields: every text is an address
    m_devices.SetScript([](UINT message, WPARAM, LPARAM lParam) -> LRESULT {
        // The found tag is reported through lParam as handle 1, with an answer of 1 for success.
        // Validating also answers 1, and other messages get 0.
        if (message == WM_DM_FIND_TAG)
            *reinterpret_cast<uint32_t*>(lParam) = 1;
        return message == WM_DM_VALIDATE_ADDRESS || message == WM_DM_FIND_TAG ? 1 : 0;
    });
    RegisterSlot(SLOT_DEVICE_MANAGER, m_devices.Handle());
    m_core.SetScript([this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
        // Answered only when a test has set a row height. Otherwise the message falls through to
        // the pattern check below and ends with 0, as if no height were stored.
        if (message == WM_CORE_LOAD_LIST_ROW_HEIGHT && lParam != 0 && m_listRowHeight != 0)
        {
            *reinterpret_cast<int32_t*>(lParam) = m_listRowHeight;
            return 1;
        }
        // Ordered by pattern number, starting at 1, so the place is pattern - 1: pattern 4 reads
        // entry 3, the vertical bitmap.
        static const int32_t kBitmaps[] = {IDB_FILL_PATTERN_NONE,     IDB_FILL_PATTERN_SOLID,   IDB_FILL_PATTERN_HORIZONTAL,
                                           IDB_FILL_PATTERN_VERTICAL, IDB_FILL_PATTERN_GRID,    IDB_FILL_PATTERN_RISING,
                                           IDB_FILL_PATTERN_FALLING,  IDB_FILL_PATTERN_DIAGONAL_CROSS,
                                           IDB_FILL_PATTERN_SPARSE,   IDB_FILL_PATTERN_HALF_TONE, IDB_FILL_PATTERN_DENSE};
        if (message != WM_CORE_GET_PATTERN_BITMAP_ID || wParam == 0 || lParam == 0)
            return 0;
        const int32_t pattern = *reinterpret_cast<const int32_t*>(wParam);
        // The table has 11 entries; numbers outside 1 to 11 are answered with 0 before the index
        // is formed.
        if (pattern < 1 || pattern > 11)
            return 0;
        *reinterpret_cast<int32_t*>(lParam) = kBitmaps[pattern - 1];
        return 1;
    });
    RegisterSlot(SLOT_CORE, m_core.Handle());
    // The trigger-condition page of the sheets checks its conditions with the library and has it keep
    // them: here every condition passes and is kept under the next number, so that the other pages'
    // tests pass the page; the page's own tests load the library.
    m_triggers.SetScript([this](UINT message, WPARAM wParam, LPARAM) -> LRESULT {
        if (message == WM_TRIG_CHECK_CONDITION || message == WM_TRIG_CHECK_CONDITION_2)
            return 1;
        if (message != WM_TRIG_STORE_CONDITION && message != WM_TRIG_STORE_CONDITION_2)
            return 0;
        auto* trigger = reinterpret_cast<TriggerConditionSetting*>(wParam);
        // The two store messages share this code and differ only in the place: the first condition
        // uses entry 0, the second entry 1.
        uint32_t& number = trigger->m_ConditionNumbers[message == WM_TRIG_STORE_CONDITION_2 ? 1 : 0];
        // A condition that already has a number keeps it, so storing twice does not use up
        // another. With the last number at 4, a new condition gets 5.
        if (number == 0)
            number = ++m_lastConditionNumber;
        return 1;
    });
    RegisterSlot(SLOT_TRIGGER_CONDITIONS, m_triggers.Handle());
    m_hub.SetScript(AnswerHub);
    // Goes to the table directly and not through RegisterSlot, because TearDown has to give this
    // slot back to the process's own hub window, whereas the recorded slots are emptied.
    s_process->Table().RegisterSlot(SLOT_HUB, m_hub.Handle());
}

// Ready answer for a scripted font manager. With count 2 and firstNumber 5 it offers "Font0" and
// "Font1", numbered 5 and 6. A message other than the two font queries gives 0, so the caller can
// go on to its own cases.
LRESULT PartSheetPageFixture::AnswerNumberedFonts(UINT message, LPARAM lParam, int count, int firstNumber)
{
    if (message != WM_FONT_LIST_NAMES && message != WM_FONT_GET_FONT_LIST)
        return 0;
    for (int i = 0; i < count; ++i)
    {
        const std::string name = "Font" + std::to_string(i);
        if (message == WM_FONT_LIST_NAMES)
        {
            // The names query hands over a plain string array and needs no numbers, so the font
            // entry below is made for the other message only.
            reinterpret_cast<CStringArray*>(lParam)->Add(name.c_str());
            continue;
        }
        auto* entry = new FontEntry;
        entry->m_FirstText = name.c_str();
        // Font numbers are stored in one byte, so firstNumber + count - 1 has to stay within 255.
        entry->m_FontNumber = static_cast<uint8_t>(firstNumber + i);
        reinterpret_cast<CFontEntryList*>(lParam)->m_Entries.Add(entry);
    }
    return 1;
}

// Stands in for the hub's text services. The return value says whether the request was handled;
// for the two validations the verdict goes separately through lParam, so invalid text still
// returns 1.
LRESULT PartSheetPageFixture::AnswerHub(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_HUB_SPLIT_LINES)
    {
        auto* request = reinterpret_cast<TextSplitRequest*>(lParam);
        // The request carries the address of the target array as a number in m_Value, which has to
        // be turned back into a pointer. Zero means that no array was given.
        auto* lines = reinterpret_cast<CStringArray*>(static_cast<uintptr_t>(request->m_Value));
        // Empty text is refused here, while the delimiter split below accepts it and refuses only
        // a missing array.
        if (lines == nullptr || request->m_Text.IsEmpty())
            return 0;
        TextSplitter::SplitLines(request->m_Text, *lines);
        return 1;
    }
    if (message == WM_HUB_SPLIT_TEXT)
    {
        auto* request = reinterpret_cast<TextSplitRequest*>(lParam);
        auto* parts = reinterpret_cast<CStringArray*>(static_cast<uintptr_t>(request->m_Value));
        if (parts == nullptr)
            return 0;
        TextSplitter::Split(request->m_Text, request->m_Delimiters, request->m_TrimFlag == 1, FALSE, *parts);
        return 1;
    }
    if (message != WM_HUB_VALIDATE_INTEGER && message != WM_HUB_VALIDATE_HEX)
        return 0;
    const CString& text = *reinterpret_cast<const CString*>(wParam);
    bool valid = true;
    // Each character must be a hex digit: "12AF" passes and "12G" fails. Empty text passes, since
    // no character contradicts it.
    if (message == WM_HUB_VALIDATE_HEX)
        for (int i = 0; i < text.GetLength(); ++i)
            valid = valid && std::isxdigit(static_cast<unsigned char>(text[i])) != 0;
    else
    {
        // A single leading minus is skipped. "-12" passes, while "-" and empty text fail because
        // no digit follows, and "+5" fails on its sign. The size of the number is not tested.
        const int first = text.GetLength() > 0 && text[0] == '-' ? 1 : 0;
        valid = text.GetLength() > first;
        for (int i = first; i < text.GetLength(); ++i)
            valid = valid && text[i] >= '0' && text[i] <= '9';
    }
    *reinterpret_cast<int32_t*>(lParam) = valid ? 1 : 0;
    return 1;
}

// Checks the outcome of entering the station address. boxesBefore must be taken before the OK,
// since the number of new boxes decides. It reads m_stored, which is filled by the answers that
// KeepStoredAddresses installs.
void PartSheetPageFixture::ExpectStationRule(const StationRule& rule, size_t boxesBefore, int focus, int edit,
                                             int kind)
{
    ASSERT_EQ(m_boxes.Count() - boxesBefore, rule.refused ? 1u : 0u) << rule.library;
    if (rule.refused)
    {
        // A refusal has three signs: the station message, the focus back in the address field, and
        // no address passed on for storing.
        EXPECT_EQ(m_boxes.Last().text, MessageTextOf(TXT_MSG_ADDRESS_STATION_INVALID));
        EXPECT_EQ(focus, edit);
        EXPECT_TRUE(m_stored.empty());
        return;
    }
    ASSERT_EQ(m_stored.size(), 1u) << rule.library;
    // Stored entries have the form usage, colon, text, so this compares the kind of use together
    // with the address.
    EXPECT_EQ(m_stored[0], std::to_string(kind) + ":" + kStationAnswerText);
}

// Replaces the accept-everything script of SetUp with one that remembers addresses. The window
// stays in its slot, so this may be called at any time before the sheet runs.
void PartSheetPageFixture::KeepStoredAddresses(uint32_t firstHandle)
{
    m_firstHandle = firstHandle;
    m_devices.SetScript([this](UINT message, WPARAM wParam, LPARAM lParam) {
        return AnswerStoredAddresses(message, wParam, lParam);
    });
}

// Gives addresses a life across calls: storing one yields a handle, and that handle later reads
// back the same text.
LRESULT PartSheetPageFixture::AnswerStoredAddresses(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_DM_VALIDATE_ADDRESS)
    {
        const CString& text = reinterpret_cast<AddressTextRequest*>(lParam)->m_AddressText;
        // Lets a test steer the verdict by what it types: "BAD" is refused, the station text gets
        // the special station answer, and other texts are plain valid addresses.
        return text == "BAD" ? 0 : (text == kStationAnswerText ? kStationAnswer : 1);
    }
    if (message == WM_DM_FIND_TAG)
    {
        auto* request = reinterpret_cast<AddressTextRequest*>(wParam);
        // Added before the handle is formed, hence the - 1: with a first handle of 0x500 the first
        // address gets 0x500 and the second 0x501. The same text stored twice gets two handles.
        m_stored.push_back(std::to_string(request->m_Usage) + ":" + std::string(request->m_AddressText));
        *reinterpret_cast<uint32_t*>(lParam) = m_firstHandle + static_cast<uint32_t>(m_stored.size()) - 1;
        return 1;
    }
    // Only handles given out so far are read back; others fall through to 0, which keeps the index
    // below inside the list.
    if (message == WM_DM_GET_ADDRESS_TEXT && wParam >= m_firstHandle && wParam < m_firstHandle + m_stored.size())
    {
        const std::string& stored = m_stored[wParam - m_firstHandle];
        *reinterpret_cast<CString*>(lParam) = stored.substr(stored.find(':') + 1).c_str();
        return 1;
    }
    return 0;
}

// Undoes the test in an order that matters: installed managers go while the slots are still
// filled, then the slots are emptied, then the old resource handle returns before the series'
// resource library is unloaded.
void PartSheetPageFixture::TearDown()
{
    m_managers.reset();
    // The table outlives the test while the scripted windows belong to it, so each slot must be
    // emptied or the next test would find a dead window there.
    for (int slot : m_filledSlots)
        s_process->Table().RegisterSlot(slot, nullptr);
    m_filledSlots.clear();
    s_process->Table().RegisterSlot(SLOT_HUB, s_process->HubWindow());
    // Must come before the series' resources are freed, or the current resource handle would name
    // an unloaded module.
    if (m_previous != nullptr)
        AfxSetResourceHandle(m_previous);
    if (m_seriesLibrary != nullptr)
        AfxFreeLibrary(m_seriesLibrary);
    m_seriesLibrary = nullptr;
    if (m_seriesResources != nullptr)
        ::FreeLibrary(m_seriesResources);
    m_seriesResources = nullptr;
}

// May be called repeatedly in one test, as when looping over the series: what an earlier call
// loaded is freed first, and TearDown frees the last pair.
void PartSheetPageFixture::UseSeriesLibrary(const char* library)
{
    if (m_seriesLibrary != nullptr)
        AfxFreeLibrary(m_seriesLibrary);
    m_seriesLibrary = AfxLoadLibrary(InstalledFile(library).c_str());
    ASSERT_NE(m_seriesLibrary, nullptr) << library;
    // the series' own templates, as the program makes them current with its library
    const std::string resources = SeriesResourcesOf(library);
    if (m_seriesResources != nullptr)
        ::FreeLibrary(m_seriesResources);
    m_seriesResources = ::LoadLibraryA(InstalledFile(resources.c_str()).c_str());
    ASSERT_NE(m_seriesResources, nullptr) << resources;
    AfxSetResourceHandle(m_seriesResources);
    // Fetched anew, because the earlier pointer leads into another library, possibly one that has
    // just been unloaded.
    m_createDialog = reinterpret_cast<CreateVQDlgFunction>(GetProcAddress(m_seriesLibrary, "CreateVQDlg"));
    ASSERT_NE(m_createDialog, nullptr) << library;
}

// Made on first use, so tests that live with the scripted windows load no managers. TearDown drops
// the object, and the next test starts without one.
InstalledManagers& PartSheetPageFixture::Managers()
{
    if (m_managers == nullptr)
        m_managers = std::make_unique<InstalledManagers>(*s_process);
    return *m_managers;
}

HWND PartSheetPageFixture::UseInstalledManager(int slot, const char* library)
{
    return Managers().Use(slot, library, m_hub.Handle());
}

void PartSheetPageFixture::UseInstalledDeviceManager(const char* library, const char* definitions)
{
    ASSERT_TRUE(Managers().UseDeviceManager(library, m_hub.Handle(), definitions));
}

// Fills the installed message manager with the given texts. The manager and the serializer window
// must both be in their slots before the load message is sent at the end.
void PartSheetPageFixture::UseInstalledMessages(const char* library,
                                                const std::vector<std::pair<uint32_t, std::string>>& messages)
{
    ASSERT_NE(UseInstalledManager(SLOT_MESSAGE_MANAGER, library), nullptr);
    // The messages are captured by copy, because the script stays installed after this function
    // returns, when the caller's list may be gone.
    m_messageFile.SetScript(
        [messages](UINT message, WPARAM, LPARAM lParam) -> LRESULT
        {
            if (message != WM_SER_LOAD_MESSAGE_FILE)
                return 0;
            auto* table = reinterpret_cast<ConditionListRecord*>(lParam);
            for (const auto& [number, text] : messages)
            {
                // Each message becomes a label of its own with the text as item 0; the table's
                // element takes over the label, so nothing is freed here.
                auto* label = new LabelTable;
                label->m_Number = number;
                TextFontRecord item;
                item.m_Text = text.c_str();
                label->SetItem(0, item);
                table->m_Elements.Add(TakeOwnership(label));
            }
            return 1;
        });
    RegisterSlot(SLOT_CURRENT_SERIALIZER, m_messageFile.Handle());
    ASSERT_EQ(SendToSlot(SLOT_MESSAGE_MANAGER, WM_MSGM_LOAD_MESSAGES, 0, 0), 1) << library;
}

void PartSheetPageFixture::UseTagNameProject()
{
    m_tagNameProject.SetScript(
        [](UINT message, WPARAM, LPARAM lParam) -> LRESULT
        {
            if (message != WM_PM_GET_PROJECT_SETTINGS)
                return 0;
            // Only this one field is set; the other settings stay as the asking code passed them
            // in.
            reinterpret_cast<ProjectSettings*>(lParam)->m_TagProtocolKind = 2;
            return 1;
        });
    RegisterSlot(SLOT_PROJECT_MANAGER, m_tagNameProject.Handle());
}

// Records the slot so that TearDown empties it. Tests should fill slots through here, and the
// window has to live until then. Registering a slot again simply replaces its window.
void PartSheetPageFixture::RegisterSlot(int slot, HWND window)
{
    s_process->Table().RegisterSlot(slot, window);
    m_filledSlots.push_back(slot);
}

// Lets a dialog opened from within a sheet run in the same library. The codes are noted in opening
// order in the caller's vector, which is held by reference and must outlive the runs.
void PartSheetPageFixture::RunDialogsInLibrary(RecordingWindow& loader, std::vector<int>& codes)
{
    loader.SetScript(
        [this, &codes](UINT message, WPARAM code, LPARAM record) -> LRESULT
        {
            if (message != WM_DLGLOADER_RUN_DIALOG)
                return 0;
            codes.push_back(static_cast<int>(code));
            // Reads m_createDialog when the message arrives, so after UseSeriesLibrary nested
            // dialogs open in the newly chosen library too.
            return m_createDialog(static_cast<int>(code), reinterpret_cast<void*>(record));
        });
    RegisterSlot(SLOT_DIALOG_LOADER, loader.Handle());
}

// Opens the sheet on the record and returns its result. It blocks, so actions must be queued
// beforehand. The record may be completed first, and those additions stay in it after Cancel.
int PartSheetPageFixture::Run(PartsRecord& record)
{
    // A record with equal corners has no extent yet. With both at (10, 10), the end point becomes
    // (59, 39); a size set by the test is left alone.
    if (record.m_StartPoint == record.m_EndPoint)
        record.m_EndPoint = CPoint(record.m_StartPoint.x + 49, record.m_StartPoint.y + 29);
    // the multi button's General page takes OK only with an action: one without gets a bit action
    if (auto* button = dynamic_cast<MultiButtonRecord*>(&record); button != nullptr && button->m_SubOperations.GetSize() == 0)
        button->m_SubOperations.Add(new BitCommandRecord);
    return m_createDialog(m_sheetCode, &record);
}

bool PartSheetPageFixture::ShowPageOfClass(CPropertySheet& sheet, const char* pageClass)
{
    return DialogDriver::ShowPageOfClass(sheet, pageClass);
}

// Sends the command as a click would, straight to the sheet, so it works whether or not the button
// is visible or enabled.
void PartSheetPageFixture::ApplyNow(CPropertySheet& sheet)
{
    HWND button = ::GetDlgItem(sheet.GetSafeHwnd(), kSheetApplyNow);
    ::SendMessageA(sheet.GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(kSheetApplyNow, BN_CLICKED), reinterpret_cast<LPARAM>(button));
}

// Adds a bar to a graph without one. On a sheet of another kind the page is not found and nothing
// happens, so callers need not look at the kind.
void PartSheetPageFixture::GiveBarGraphABar(CPropertySheet& sheet)
{
    CPropertyPage* active = sheet.GetActivePage();
    if (!DialogDriver::ShowPageOfClass(sheet, "CBarGraphBarPPage"))
        return;
    HWND page = sheet.GetActivePage()->GetSafeHwnd();
    // Column 1 of the first row shows the "not set" text while no bar exists; a bar that the test
    // set up itself is therefore kept.
    if (ListCellText(page, IDC_BARS_LIST, 0, 1) == UiTextOf(TXT_UI_BAR_NOT_SET))
    {
        DialogDriver::SetControlText(page, IDC_BARS_ADDRESS, "D1");
        ::SendMessageA(page, WM_COMMAND, MAKEWPARAM(IDC_BARS_SET, BN_CLICKED),
                       reinterpret_cast<LPARAM>(::GetDlgItem(page, IDC_BARS_SET)));
    }
    // Returns to the page the test was on, so that the button is pressed there and not on the page
    // visited for filling.
    if (active != nullptr)
        sheet.SetActivePage(active);
}

// The alarm list display's own word list refuses OK with a word without an address: the other pages'
// tests give each empty word one.
void PartSheetPageFixture::GiveAlarmListWords(CPropertySheet& sheet)
{
    CPropertyPage* active = sheet.GetActivePage();
    if (!DialogDriver::ShowPageOfClass(sheet, "CAlarmListDisplayListPPage"))
        return;
    HWND page = sheet.GetActivePage()->GetSafeHwnd();
    // The lookup gives null when no grid object is attached to the control, and the filling is
    // then skipped.
    if (auto* grid = static_cast<CGridControl*>(CWnd::FromHandlePermanent(::GetDlgItem(page, IDC_ALLIST_GRID))))
        for (long row = 1; row < grid->GetRows(); ++row)
            if (grid->GetTextMatrix(row, 1).IsEmpty())
                grid->SetTextMatrix(row, 1, "D1");
    if (active != nullptr)
        sheet.SetActivePage(active);
}

void PartSheetPageFixture::GivePieChartAChannel(CPropertySheet& sheet)
{
    CPropertyPage* active = sheet.GetActivePage();
    if (!DialogDriver::ShowPageOfClass(sheet, "CPieChartGeneralPPage"))
        return;
    HWND page = sheet.GetActivePage()->GetSafeHwnd();
    // Same sign as for the bar graph: the unset text in the first row means that no channel has
    // been entered yet.
    if (ListCellText(page, IDC_PIEGEN_LIST, 0, 1) == UiTextOf(TXT_UI_BAR_NOT_SET))
    {
        DialogDriver::SetControlText(page, IDC_PIEGEN_ADDRESS, "D1");
        ::SendMessageA(page, WM_COMMAND, MAKEWPARAM(IDC_PIEGEN_SET, BN_CLICKED),
                       reinterpret_cast<LPARAM>(::GetDlgItem(page, IDC_PIEGEN_SET)));
    }
    if (active != nullptr)
        sheet.SetActivePage(active);
}

// A new trend chart has no cursor address, which its date and time cursor page asks: the other pages'
// tests give it one.
void PartSheetPageFixture::GiveTrendChartACursorAddress(CPropertySheet& sheet)
{
    CPropertyPage* active = sheet.GetActivePage();
    if (!DialogDriver::ShowPageOfClass(sheet, "CDateAndTimeCursorPPage"))
        return;
    HWND page = sheet.GetActivePage()->GetSafeHwnd();
    if (::GetWindowTextLengthA(::GetDlgItem(page, IDC_DTCURSOR_ADDRESS)) == 0)
        DialogDriver::SetControlText(page, IDC_DTCURSOR_ADDRESS, "D10");
    if (active != nullptr)
        sheet.SetActivePage(active);
}

// Works on the first page without switching to it, so it does nothing when that page has no window
// yet, is of another class, or has its control box unchecked.
void PartSheetPageFixture::GiveTrendChartControlAddresses(CPropertySheet& sheet)
{
    CPropertyPage* first = sheet.GetPage(0);
    HWND page = first != nullptr ? first->GetSafeHwnd() : nullptr;
    if (page == nullptr || std::string(first->GetRuntimeClass()->m_lpszClassName) != "CTrendChartGeneralPPage" ||
        ::IsDlgButtonChecked(page, IDC_TRENDGEN_CONTROL) != BST_CHECKED)
        return;
    // The fields are filled one by one where empty, so a test may give one address and leave the
    // other two to this.
    for (int edit : {IDC_TRENDGEN_CONTROL_1, IDC_TRENDGEN_CONTROL_2, IDC_TRENDGEN_CONTROL_3})
        if (::GetWindowTextLengthA(::GetDlgItem(page, edit)) == 0)
            DialogDriver::SetControlText(page, edit, "D1");
}

void PartSheetPageFixture::GiveTrendChartAPen(CPropertySheet& sheet)
{
    CPropertyPage* active = sheet.GetActivePage();
    if (!DialogDriver::ShowPageOfClass(sheet, "CTrendChartPenLogPPage"))
        return;
    HWND page = sheet.GetActivePage()->GetSafeHwnd();
    // Pens that are already set stay as they are; otherwise the values go into the fields first
    // and the Set command then takes them over.
    if (ListCellText(page, IDC_TRENDLOG_LIST, 0, 1) == UiTextOf(TXT_UI_BAR_NOT_SET))
    {
        DialogDriver::SetControlText(page, IDC_TRENDLOG_CHANNEL, "1");
        if (::GetDlgItem(page, IDC_TRENDLOG_ITEM) != nullptr) // the older builds' pens have no item
            DialogDriver::SetControlText(page, IDC_TRENDLOG_ITEM, "1");
        ::SendMessageA(page, WM_COMMAND, MAKEWPARAM(IDC_TRENDLOG_SET, BN_CLICKED),
                       reinterpret_cast<LPARAM>(::GetDlgItem(page, IDC_TRENDLOG_SET)));
    }
    if (active != nullptr)
        sheet.SetActivePage(active);
}

// Gives the first page the address it needs for OK. Only a first page that already has its window
// is touched, and an address already typed is kept.
void PartSheetPageFixture::GiveFirstPageAnAddress(CPropertySheet& sheet)
{
    CPropertyPage* first = sheet.GetPage(0);
    HWND page = first != nullptr ? first->GetSafeHwnd() : nullptr;
    if (page == nullptr)
        return;
    const std::string pageClass = first->GetRuntimeClass()->m_lpszClassName;
    // a character input without a project database offers no popup screen for the fixed keypad: the
    // other pages' tests take one without a keypad
    if (pageClass == "CCharacterInputGeneralPPage")
    {
        if (::GetWindowTextLengthA(::GetDlgItem(page, IDC_CHRIN_ADDRESS)) == 0)
            DialogDriver::SetControlText(page, IDC_CHRIN_ADDRESS, "D1");
        ::SendDlgItemMessageA(page, IDC_CHRIN_KEYPAD_TYPE, CB_SETCURSEL, 2, 0);
        ::SendMessageA(page, WM_COMMAND, MAKEWPARAM(IDC_CHRIN_KEYPAD_TYPE, CBN_SELCHANGE),
                       reinterpret_cast<LPARAM>(::GetDlgItem(page, IDC_CHRIN_KEYPAD_TYPE)));
        // The keypad selection above is followed by a change notification sent by hand, since
        // setting a combo box's selection in code raises none. The page has its own address field,
        // so the table below is not needed.
        return;
    }
    // Picks the field by page class, with the numerical input's as the fallback. A pie chart page,
    // for example, also ends up with that fallback and is sorted out by the next condition.
    const int edit = pageClass == "CMultiStateLampGeneralPPage"         ? IDC_MLAMP_ADDRESS
                     : pageClass == "CPotentiometerGeneralPPage"        ? IDC_POT_ADDRESS
                     : pageClass == "CMeterGeneralPPage"                ? IDC_METERGEN_ADDRESS
                     : pageClass == "CNumericalDisplayGeneralPPage"     ? IDC_NUMDISP_ADDRESS
                     : pageClass == "CMessageSwitchDisplayGeneralPPage" ? IDC_MSGSWITCH_ADDRESS
                     : pageClass == "CPictureDisplayGeneralPPage"       ? IDC_PICDISP_ADDRESS
                                                                        : IDC_NUMIN_ADDRESS;
    // The fallback counts only when the page really is the numerical input's; otherwise an
    // unrelated control with the same number could be overwritten.
    if (edit != IDC_NUMIN_ADDRESS || pageClass == "CNumericalInputGeneralPPage")
        if (::GetDlgItem(page, edit) != nullptr && ::GetWindowTextLengthA(::GetDlgItem(page, edit)) == 0)
            DialogDriver::SetControlText(page, edit, "D1");
}

// Runs the sheet with an action on the page of the given class and then presses the button. The
// record's zero notch addresses are set to 1 beforehand, because zero counts as no address.
int PartSheetPageFixture::RunOnPage(PartsRecord& record, const char* pageClass, const PageAction& action, int button)
{
    // the other pages' tests take a selector switch whose notches have addresses, as its page asks
    if (auto* selector = dynamic_cast<SelectorSwitchRecord*>(&record))
        for (int i = 0; i < selector->m_Positions.GetSize(); ++i)
            if (selector->m_Positions[i].m_Address == 0)
                selector->m_Positions[i].m_Address = 1;
    const std::string name = pageClass;
    m_driver.QueueSheet([name, action, button](CPropertySheet& sheet) {
        ASSERT_TRUE(ShowPageOfClass(sheet, name.c_str())) << name;
        // The action comes before the filling, so the test sees the pages as the record made them.
        // The helpers that follow fill mainly what is still empty, and each leaves sheets of other
        // kinds alone.
        action(sheet, sheet.GetActivePage()->GetSafeHwnd());
        GiveFirstPageAnAddress(sheet);
        GiveBarGraphABar(sheet);
        GivePieChartAChannel(sheet);
        GiveTrendChartACursorAddress(sheet);
        GiveTrendChartControlAddresses(sheet);
        GiveTrendChartAPen(sheet);
        GiveAlarmListWords(sheet);
        DialogDriver::PressSheetButton(sheet, button);
        // An OK that a page refuses leaves the sheet open; the Cancel closes it, so that Run can
        // return and the test does not hang.
        if (button != IDCANCEL)
            DialogDriver::PressSheetButton(sheet, IDCANCEL);
    });
    return Run(record);
}

// Lighter than RunOnPage: apart from the alarm list's words nothing is filled in, so with OK the
// record itself must satisfy the other pages.
int PartSheetPageFixture::RunOnFirstPage(PartsRecord& record, const PageAction& action, int button)
{
    m_driver.QueueSheet([action, button](CPropertySheet& sheet) {
        // Shown explicitly, because the record's start page may have opened the sheet elsewhere.
        DialogDriver::ShowPage(sheet, 0);
        action(sheet, sheet.GetActivePage()->GetSafeHwnd());
        GiveAlarmListWords(sheet);
        DialogDriver::PressSheetButton(sheet, button);
        if (button != IDCANCEL)
            DialogDriver::PressSheetButton(sheet, IDCANCEL);
    });
    return Run(record);
}

void PartSheetPageFixture::Pump()
{
    MSG message;
    // Handles what is waiting, including messages posted while others are dispatched, and returns
    // once the queue is empty. It does not wait for messages that come later.
    while (::PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE))
    {
        ::TranslateMessage(&message);
        ::DispatchMessageA(&message);
    }
}
