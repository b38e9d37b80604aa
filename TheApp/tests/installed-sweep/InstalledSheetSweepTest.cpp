// Every page of every part kind's sheet, as a new user tries it, through each series' installed dialog
// library: a new part's sheet is opened and, page by page in the pages' order, each combo box shown and
// enabled is set to another entry, each check box toggled and each edit with a spin stepped as a click on
// its arrow steps it (a second pass over the page takes the controls a change has enabled); OK. The
// sheet is opened again and every such control read, then the screen is saved by the series' serializer,
// the project saved, closed and opened again, and the sheet read once more: a control that shows another
// value than before OK has lost it. A change that OK refuses is found by trying the changes in order,
// left out, and reported. Free-text edits (addresses, names, texts) are the round-trip tables' rows.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "BaseScreenRequest.h"
#include "CPropertyPage.h"
#include "CPropertySheet.h"
#include "CString.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/ProjectDatabase/ModelsWithoutPrinting.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaAlarmPageIds.h"
#include "Contracts/ResourceLibrary/SevaCommonPageIds.h"
#include "Contracts/ResourceLibrary/SevaDisplayPartPageIds.h"
#include "Contracts/ResourceLibrary/SevaGraphInputPageIds.h"
#include "Contracts/ResourceLibrary/SevaInputPageIds.h"
#include "Contracts/ResourceLibrary/SevaLampPageIds.h"
#include "Contracts/ResourceLibrary/SevaScalePageIds.h"
#include "Contracts/ResourceLibrary/SevaTrendChartPageIds.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/ScriptManager/ScriptManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "DialogDriver.h"
#include "InstallationFolder.h"
#include "InstalledProgramHost.h"
#include "PageSweep.h"
#include "MessageBoxAnswerer.h"
#include "Records/ScreenObjects/KindRecordFactory.h"
#include "Records/ScreenObjects/ObjectPacket.h"
#include "Records/ScreenObjects/PartsRecord.h"
#include "Records/ScreenObjects/PictureDisplayRecord.h"
#include "Records/ScreenObjects/PictureImportEntry.h"
#include "Records/ScreenObjects/PictureImportRequest.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "Records/Scripts/ScriptEditRecord.h"
#include "RecordingWindow.h"
#include "ReopenedScreen.h"
#include "ScriptAdding.h"
#include "SeriesBuilds.h"
#include "SheetReadiness.h"
#include "SlotTable.h"

namespace InstalledSheetSweepTests
{
using InstalledSeriesBuilds::kBuilds;
using InstalledSeriesBuilds::SeriesBuild;
using namespace PageSweep;

// A kind a series' tool box offers: the parts of buttons, lamps, switches, inputs and numeric and
// message displays form the second table, whose pages and records another change mends.
struct SweptKind
{
    const char* name;
    int32_t typeCode;
    const char* onlySeries = nullptr;   // a kind one series alone offers
    const char* exceptSeries = nullptr; // a kind one series does not offer
};

// clang-format off
const SweptKind kGraphsDisplaysAndCommands[] = {
    {"bar graph", TYPE_BAR_GRAPH},
    {"trend chart", TYPE_TREND_CHART},
    {"pie chart", TYPE_PIE_CHART},
    {"meter", TYPE_METER},
    {"potentiometer", TYPE_POTENTIO_METER},
    {"alarm list display", TYPE_ALARM_LIST_DISPLAY},
    {"alarm log display", TYPE_ALARM_LOG},
    {"picture display", TYPE_PICTURE_DISPLAY},
    {"video display", TYPE_VIDEO_DISPLAY, "Seva"},
    {"calendar", TYPE_CALENDAR},
    {"timer", TYPE_TIMER},
    {"bit command", TYPE_BIT_COMMAND},
    {"word command", TYPE_WORD_COMMAND},
    {"screen command", TYPE_SCREEN_COMMAND},
    {"print command", TYPE_PRINT_COMMAND, nullptr, "Rask"},
    {"script command", TYPE_SCRIPT_COMMAND},
    {"multi-function command", TYPE_MULTI_FUNCTION_COMMAND},
};
const SweptKind kButtonsLampsSwitchesInputsAndDisplays[] = {
    {"bit button", TYPE_BIT_BUTTON},
    {"word button", TYPE_WORD_BUTTON},
    {"screen button", TYPE_SCREEN_BUTTON},
    {"key button", TYPE_KEY_BUTTON},
    {"print button", TYPE_PRINT_BUTTON, nullptr, "Rask"},
    {"multi button", TYPE_MULTI_BUTTON},
    {"selector switch", TYPE_SELECTOR_SWITCH},
    {"pilot lamp", TYPE_LAMP},
    {"multi-state lamp", TYPE_MULTI_LAMP},
    {"numeric input", TYPE_NUM_INPUT},
    {"character input", TYPE_CHR_INPUT},
    {"numeric display", TYPE_NUM_DISPLAY},
    {"message display", TYPE_MESSAGE_DISPLAY},
    {"message switch", TYPE_MESSAGE_SWITCH},
};

// A control whose value is expected to differ after OK or the reopen, with the reason: it only shows
// another control's value, its page resets it by design, or its loss is known and another change mends
// it ("lost: reported"). A null series is every series.
constexpr int32_t kEveryKind = 0;
struct Exception
{
    int32_t typeCode; // or every kind
    const char* series;
    const char* page;
    int control;
    const char* reason;
};
const Exception kExceptions[] = {
    {kEveryKind, nullptr, "CCommonViewPPage", IDC_VIEW_STATE_OFF, "which state the page shows: it opens on the OFF state"},
    {kEveryKind, nullptr, "CCommonViewPPage", IDC_VIEW_STATE_ON, "which state the page shows: it opens on the OFF state"},
    {TYPE_TREND_CHART, nullptr, "CTrendChartPenLogPPage", IDC_TRENDLOG_STYLE, "the pen row's editing field: the list keeps the row Set writes"},
    {TYPE_TREND_CHART, nullptr, "CTrendChartPenLogPPage", IDC_TRENDLOG_WIDTH, "the pen row's editing field: the list keeps the row Set writes"},
};
// A change OK refuses, with the reason: the sweep leaves it out and reports it. Any other refusal fails.
const Exception kRefusals[] = {
    {kEveryKind, nullptr, "CCommonViewPPage", IDC_VIEW_KIND_DESIGN, "the state pictures ask for the pictures, chosen in the picture dialog"},
    {TYPE_MULTI_LAMP, nullptr, "CMultiStateLampStatePPage", IDC_MLSTATE_COUNT, "a state drawn without a design asks for a picture"},
    {TYPE_NUM_INPUT, nullptr, "CNumericalInputGeneralPPage", IDC_NUMIN_KEYPAD_KIND, "the keypad chosen asks for its popup screen"},
    {TYPE_CHR_INPUT, nullptr, "CCharacterInputGeneralPPage", IDC_CHRIN_KEYPAD_TYPE, "the keypad chosen asks for its popup screen"},
    {TYPE_MESSAGE_SWITCH, nullptr, "CMessageSwitchDisplayMessagePPage", IDC_MSGSWITCH_REGISTERED, "the first row asks for a text"},
    {TYPE_SELECTOR_SWITCH, nullptr, "CSelectorSwitchGeneralPPage", IDC_SELSW_TYPE, "the kind that writes each notch's address asks for them"},
    {TYPE_ALARM_LIST_DISPLAY, nullptr, "CAlarmListDisplayGeneralPPage", IDC_ALARM_SOURCE_SETTINGS, "the own word list asks for its addresses"},
    {TYPE_TREND_CHART, nullptr, "CTrendChartGeneralPPage", IDC_TRENDGEN_CONTROL, "the control addresses, once used, are asked for"},
};
// clang-format on

constexpr uint32_t kScreenKey = 30;
constexpr BaseScreen kScreen = {"B0009.scr", kScreenKey, "SWEEP", 9, 640, 480};

const char* Listed(const Exception* first, const Exception* last, int32_t typeCode, const std::string& series,
                   const std::string& control)
{
    for (const Exception* exception = first; exception != last; ++exception)
        if ((exception->typeCode == kEveryKind || exception->typeCode == typeCode) &&
            (exception->series == nullptr || series == exception->series) &&
            control == ControlKey(exception->page, exception->control))
            return exception->reason;
    return nullptr;
}
const char* ExceptionFor(int32_t typeCode, const std::string& series, const std::string& control)
{
    return Listed(std::begin(kExceptions), std::end(kExceptions), typeCode, series, control);
}
const char* RefusalFor(int32_t typeCode, const std::string& series, const std::string& control)
{
    return Listed(std::begin(kRefusals), std::end(kRefusals), typeCode, series, control);
}
// A series' build and a kind its tool box offers.
struct SweepCase
{
    SeriesBuild build;
    const SweptKind* kind;
};

std::string CaseName(const ::testing::TestParamInfo<SweepCase>& info)
{
    return PageSweep::CaseName(info.param.build.name, info.param.kind->name);
}

class InstalledSheetSweepTest : public ::testing::TestWithParam<SweepCase>
{
protected:
    void SetUp() override { ASSERT_TRUE(m_host.IsReady()) << Build().core; }
    void TearDown() override
    {
        m_boxes.SetDefaultAnswer(IDNO);
        m_host.AskCore(WM_CORE_CLOSE_PROJECT, MB_YESNOCANCEL, 0);
        m_host.FreeCore();
    }
    const SeriesBuild& Build() const { return GetParam().build; }

    // A new part as the tool places it, with what its sheet asks for before its OK: a picture display
    // shows a picture the project holds, imported as the picture browser imports it.
    uint32_t Place(int32_t typeCode)
    {
        if (typeCode == TYPE_SCRIPT_COMMAND && !m_scriptAdded)
            m_scriptAdded = AddScript(1);
        const uint32_t reference = SheetReadiness::PlaceReady(typeCode, kScreenKey, m_placed++);
        if (reference == 0 || typeCode != TYPE_PICTURE_DISPLAY)
            return reference;
        if (m_picture == 0)
        {
            PictureImportEntry imported;
            imported.m_FileName = InstalledFile("Seva\\Pictures\\Tank.bmp").c_str();
            imported.m_PictureName = "Tank";
            PictureImportRequest import;
            import.m_Entries.SetAt("Tank", &imported);
            if (SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_IMPORT, PIC_IMPORT_FILES, Ptr(&import)) != 1)
                return 0;
            m_picture = static_cast<uint32_t>(imported.m_PictureNumber);
        }
        PictureDisplayRecord display;
        if (SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_GET_RECORD, reference, Ptr(&display)) != 1)
            return 0;
        display.m_PictureNumbers.RemoveAll();
        display.m_PictureNumbers.Add(m_picture);
        SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_APPLY_DIALOG_CHANGES, 0, Ptr(&display));
        return reference;
    }

    // The script a new script command's sheet names first.
    bool AddScript(uint32_t number) { return ScriptAdding::AddScript(m_host, number); }

    // The part's sheet run on its record with the action, closed with the button; the sheet's answer,
    // and on IDOK the record applied to the part.
    INT_PTR RunSheet(int32_t typeCode, uint32_t reference, int button,
                     const std::function<void(CPropertySheet&)>& action)
    {
        return SheetReadiness::RunPartSheet(m_dialogs, typeCode, reference, button, action);
    }

    // A new part swept by the plan and its sheet closed with OK: its reference and the sweep, the
    // answer and the message boxes' texts.
    struct PartOutcome : Outcome
    {
        uint32_t reference = 0;
    };
    PartOutcome SweepNewPart(int32_t typeCode, const Plan& plan)
    {
        PartOutcome outcome;
        outcome.reference = Place(typeCode);
        outcome.ran = outcome.reference != 0;
        if (!outcome.ran)
            return outcome;
        const size_t boxesBefore = m_boxes.Count();
        outcome.answer = RunSheet(typeCode, outcome.reference, IDOK,
                                  [&](CPropertySheet& sheet)
                                  {
                                      outcome.sweep = SweepPages(sheet, plan);
                                      PressOkFillingWhatItAsks(sheet, outcome.sweep);
                                  });
        const std::vector<MessageBoxAnswerer::Box> boxes = m_boxes.Boxes();
        for (size_t i = boxesBefore; i < boxes.size(); ++i)
            outcome.boxes += (outcome.boxes.empty() ? "" : " / ") + boxes[i].text;
        return outcome;
    }

    // The kind's sheet swept on a new part each time until OK takes it.
    PartOutcome SweepUntilTaken(const SweptKind& kind, int listStep)
    {
        const std::string series = Build().name;
        return PageSweep::SweepUntilTaken<PartOutcome>(
            series + " " + kind.name, listStep, [&](const Plan& plan) { return SweepNewPart(kind.typeCode, plan); },
            [&](const std::string& control) { return RefusalFor(kind.typeCode, series, control); });
    }

    // The values shown by the part's sheet, closed with Cancel.
    Snapshot ReadSheet(int32_t typeCode, uint32_t reference)
    {
        Snapshot values;
        RunSheet(typeCode, reference, IDCANCEL, [&](CPropertySheet& sheet) { values = Read(sheet); });
        return values;
    }

    // The project saved, closed and opened again, and the screen loaded in it: its parts' references.
    std::vector<uint32_t> SaveCloseReopenAndLoad(const ProjectOpenRecord& created)
    {
        return ReopenedScreen::SaveCloseReopenAndLoad(m_host, Build(), kScreen, created);
    }

    // Each control of the sheet before OK against the values read later.
    void ExpectKept(const SweptKind& kind, const Snapshot& beforeOk, const Snapshot& later, const char* when)
    {
        const std::string series = Build().name;
        PageSweep::ExpectKept(series + " " + kind.name, beforeOk, later, when,
                              [&](const std::string& control) { return ExceptionFor(kind.typeCode, series, control); });
    }

    // A new part's sheet swept with each list moved by the step, OK, the part read again; then saved,
    // the project closed and reopened, and the part read once more.
    void SweepOkSaveAndReopen(int listStep)
    {
        const std::string series = Build().name;
        const SweptKind& kind = *GetParam().kind;
        ProjectOpenRecord created = m_host.NewProjectRecord("Sweep1");
        ASSERT_EQ(m_host.AskCore(WM_CORE_OPEN_PROJECT, CORE_OP_NEW_PROJECT, &created), 1);

        const PartOutcome outcome = SweepUntilTaken(kind, listStep);
        ASSERT_EQ(outcome.answer, IDOK) << series << " " << kind.name;
        for (const std::string& typed : outcome.sweep.typed)
            std::printf("[ typed ] %s %s: field %s, as OK asked\n", series.c_str(), kind.name, typed.c_str());
        EXPECT_GT(ChangedCount(outcome.sweep), 0u) << series << " " << kind.name << ": the sweep changes the sheet";
        ExpectKept(kind, outcome.sweep.beforeOk, ReadSheet(kind.typeCode, outcome.reference), "after OK");

        ScreenFileRequest saved;
        kScreen.Describe(saved, ReopenedScreen::WithSlash(created.m_ProjectFolder));
        saved.m_Objects.InsertAt(new CObjectGroupItem(outcome.reference, 1 << 16, CString()), 1, -1);
        ASSERT_EQ(
            SendToSlot(SLOT_CURRENT_SERIALIZER, Build().SerializerNumber(WM_SER_SAVE_SCREEN), 0, Ptr(&saved)),
            1);
        const std::vector<uint32_t> references = SaveCloseReopenAndLoad(created);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_EQ(references.size(), 1u) << series << " " << kind.name << ": the part comes back";
        ExpectKept(kind, outcome.sweep.beforeOk, ReadSheet(kind.typeCode, references[0]), "after the reopen");
    }

    MessageBoxAnswerer m_boxes;
    DialogDriver m_dialogs;
    InstalledProgramHost m_host{GetParam().build.model, GetParam().build.core};
    int m_placed = 0;
    uint32_t m_picture = 0; // the picture imported for the picture displays
    bool m_scriptAdded = false;
};

// Each list on its next entry.
TEST_P(InstalledSheetSweepTest, EveryPageChangedAsAUserChangesItComesBackAfterOkAndAfterTheReopen)
{
    SweepOkSaveAndReopen(1);
}

// Each list on its previous entry, which from the first entry is the last one.
TEST_P(InstalledSheetSweepTest, EveryListOnItsPreviousEntryComesBackAfterOkAndAfterTheReopen)
{
    SweepOkSaveAndReopen(-1);
}

// Whether the series' tool box offers the kind.
bool Offers(const SeriesBuild& build, const SweptKind& kind)
{
    const std::string series = build.name;
    if ((kind.typeCode == TYPE_PRINT_BUTTON || kind.typeCode == TYPE_PRINT_COMMAND) && !ModelPrints(build.model))
        return false;
    return (kind.onlySeries == nullptr || series == kind.onlySeries) &&
           (kind.exceptSeries == nullptr || series != kind.exceptSeries);
}

template <size_t N> std::vector<SweepCase> Cases(const SweptKind (&kinds)[N])
{
    std::vector<SweepCase> cases;
    for (const SeriesBuild& build : kBuilds)
        for (const SweptKind& kind : kinds)
            if (Offers(build, kind))
                cases.push_back({build, &kind});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(GraphsDisplaysAndCommands, InstalledSheetSweepTest,
                         ::testing::ValuesIn(Cases(kGraphsDisplaysAndCommands)), CaseName);
INSTANTIATE_TEST_SUITE_P(ButtonsLampsSwitchesInputsAndDisplays, InstalledSheetSweepTest,
                         ::testing::ValuesIn(Cases(kButtonsLampsSwitchesInputsAndDisplays)), CaseName);
} // namespace InstalledSheetSweepTests
