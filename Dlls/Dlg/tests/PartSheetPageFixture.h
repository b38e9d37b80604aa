// What every test of a page in the part sheet (code 22) sets up alike: the installed "Seva\SevaDlg.dll"
// with its dispatcher, the texts of "PLUGINS\Velmora.dll", the templates of "Seva\LexiroEn.dll" as the
// resource handle, a slot table with a recording window in the screen-object library's slot (and one
// in the trigger-condition library's that accepts every condition), a dialog driver and a message-box
// answerer.
#pragma once

#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "CPropertyPage.h"
#include "CPropertySheet.h"
#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "DialogDriver.h"
#include "InstalledManagers.h"
#include "MessageBoxAnswerer.h"
#include "RecordingWindow.h"

class SlotTableProcess;
class PartsRecord;

// The sheet's Apply button.
constexpr int kSheetApplyNow = 12321;

class PartSheetPageFixture : public ::testing::Test
{
public:
    // The General pages of the numerical input, the multi-state lamp and the potentiometer refuse OK
    // without an address: an empty one gets "D1".
    static void GiveFirstPageAnAddress(CPropertySheet& sheet);
    // The bar graph's Bar page refuses OK without a bar: one without gets "D1" in its first row.
    static void GiveBarGraphABar(CPropertySheet& sheet);
    // The pie chart's General page refuses OK without a channel: one without gets "D1" in its first row.
    static void GivePieChartAChannel(CPropertySheet& sheet);
    static void GiveTrendChartACursorAddress(CPropertySheet& sheet);
    // A trend chart's General page refuses OK with an empty control address while they are used: each
    // empty one gets "D1".
    static void GiveTrendChartControlAddresses(CPropertySheet& sheet);
    // A trend chart's Pen (log) page refuses OK without a pen: one without gets channel 1, item 1.
    static void GiveTrendChartAPen(CPropertySheet& sheet);
    static void GiveAlarmListWords(CPropertySheet& sheet);
    // The program hub's decimal-integer and hexadecimal checks, its split at delimiters and into lines, for a test's
    // hub.
    static LRESULT AnswerHub(UINT message, WPARAM wParam, LPARAM lParam);
    // A font manager's list of `count` fonts named "Font0" on, numbered from `firstNumber` (apart from
    // their places in the list): its names (WM_FONT_LIST_NAMES) and its entries (WM_FONT_GET_FONT_LIST).
    static LRESULT AnswerNumberedFonts(UINT message, LPARAM lParam, int count, int firstNumber);
    using PageAction = std::function<void(CPropertySheet& sheet, HWND page)>;

protected:
    static std::string UiTextOf(UINT number);
    static std::string MessageTextOf(UINT number);
    static std::string ControlText(HWND page, int id);
    static bool Checked(HWND page, int box);
    static bool Enabled(HWND page, int id);
    static bool Shown(HWND page, int id);
    static void Click(HWND page, int box);
    // The text of a cell of a list control.
    static std::string ListCellText(HWND page, int list, int row, int column);
    // The selected text of a drop list, "<none>" without a selection.
    static std::string SelectedText(HWND page, int list);
    // The texts of a drop list's items, in list order.
    static std::vector<std::string> ItemTexts(HWND page, int list);

    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    // Runs this test's sheets through another series' installed library ("Lobi\\LobiDlg.dll") on its
    // own templates (the "LexiroEn.dll" beside it), loaded beside the Seva ones until TearDown.
    void UseSeriesLibrary(const char* library);
    // Puts the window in the slot for this test; TearDown empties every slot so filled.
    void RegisterSlot(int slot, HWND window);
    // Loads an installed manager library ("Seva\\SevaDeviceManager.dll") into its slot as the program
    // does (InstalledManagers) and returns its window; TearDown frees it.
    HWND UseInstalledManager(int slot, const char* library);
    // The installed device manager of the library's series with the definition file opened (the
    // installation's "ModbusRtu.def" when none is named).
    void UseInstalledDeviceManager(const char* library, const char* definitions = nullptr);
    // The installed message manager of the library's series holding these messages, as it reads them
    // from the project's message file through the current serializer.
    void UseInstalledMessages(const char* library,
                              const std::vector<std::pair<uint32_t, std::string>>& messages);
    // Puts a project manager in its slot whose project addresses controller data by tag name (tag
    // protocol kind 2).
    void UseTagNameProject();
    // Puts the window in the dialog loader's slot to hand every run to the installed library, as the
    // program's loader does, adding each code it ran to the codes.
    void RunDialogsInLibrary(RecordingWindow& loader, std::vector<int>& codes);
    // The device manager takes any text but "BAD" as an address, "STATION" with its station answer (4,
    // which only a series with range refusals refuses); each stored text (kind and text, "2:D100")
    // gets the next handle from the first one, whose text it then shows.
    static constexpr const char* kStationAnswerText = "STATION";
    static constexpr LRESULT kStationAnswer = 4;
    // The Seva build refuses the station answer with its message, an older build takes it.
    struct StationRule
    {
        const char* library;
        bool refused;
    };
    static constexpr StationRule kStationRules[] = {{"Seva\\SevaDlg.dll", true},
                                                    {"Lobi\\LobiDlg.dll", false}};
    // After a run through KeepStoredAddresses with the station text typed into the edit: the refusal's
    // one message with the focus on the edit and nothing stored, or no message and the text stored
    // once under its kind.
    void ExpectStationRule(const StationRule& rule, size_t boxesBefore, int focus, int edit, int kind);
    void KeepStoredAddresses(uint32_t firstHandle);
    LRESULT AnswerStoredAddresses(UINT message, WPARAM wParam, LPARAM lParam);
    // Opens the part sheet on the record (a part in the editor always has a size: one without gets
    // 50 x 30, as the view page refuses an empty one; a multi button without actions gets one, as its
    // General page refuses OK without) and returns how it ended.
    int Run(PartsRecord& record);
    // Runs the sheet on the page of the class (its run-time class name) with the action, then presses
    // the button, and Cancel after a button that leaves the sheet open. A selector switch's notches
    // without an address get one, as its General page refuses them.
    int RunOnPage(PartsRecord& record, const char* pageClass, const PageAction& action, int button);
    // Runs the sheet on its first page, the part's General page, as RunOnPage does.
    int RunOnFirstPage(PartsRecord& record, const PageAction& action, int button);
    // Shows the sheet's page of that run-time class name; false when the sheet has none. Pages of
    // different templates may share control ids, so a page is found by its class.
    static bool ShowPageOfClass(CPropertySheet& sheet, const char* pageClass);
    // Presses the sheet's Apply button and returns once the sheet has handled it.
    static void ApplyNow(CPropertySheet& sheet);
    // Dispatches the messages the sheet posted while a test's action ran.
    static void Pump();

    // The code Run opens the record with: the part sheet, or a group sheet for a merged record.
    int m_sheetCode = DLG_PARTS_OBJECT_PSHEET;
    static SlotTableProcess* s_process;
    // the installed string resources, resource library ("Seva\LexiroEn.dll") and dialog library
    static HINSTANCE s_texts;
    static HINSTANCE s_resources;
    static HINSTANCE s_library;
    CreateVQDlgFunction m_createDialog = nullptr;
    RecordingWindow m_screenObjects;
    RecordingWindow m_devices;
    RecordingWindow m_triggers;
    RecordingWindow m_hub;
    RecordingWindow m_tagNameProject;
    // the core as far as the grid lists draw: the fill patterns' bitmap ids, and the workspace's row
    // height of dialog lists where a test gives one (0: the core answers none)
    RecordingWindow m_core;
    int32_t m_listRowHeight = 0;
    DialogDriver m_driver;
    MessageBoxAnswerer m_boxes;
    std::vector<std::string> m_stored; // the texts stored through KeepStoredAddresses
    uint32_t m_lastConditionNumber = 0; // the last number the stand-in trigger library kept a condition under

private:
    InstalledManagers& Managers();
    std::unique_ptr<InstalledManagers> m_managers;
    RecordingWindow m_messageFile;
    HINSTANCE m_previous = nullptr;
    HINSTANCE m_seriesLibrary = nullptr;
    HINSTANCE m_seriesResources = nullptr;
    std::vector<int> m_filledSlots;
    uint32_t m_firstHandle = 0;
};
