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
struct Exception
{
    int32_t typeCode;
    const char* series;
    const char* page;
    int control;
    const char* reason;
};
const Exception kExceptions[] = {
    {TYPE_TREND_CHART, nullptr, "CTrendChartPenLogPPage", IDC_TRENDLOG_STYLE, "the pen row's editing field: the list keeps the row Set writes"},
    {TYPE_TREND_CHART, nullptr, "CTrendChartPenLogPPage", IDC_TRENDLOG_WIDTH, "the pen row's editing field: the list keeps the row Set writes"},
};
// A change OK refuses, with the reason: the sweep leaves it out and reports it. Any other refusal fails.
const Exception kRefusals[] = {
    {TYPE_MULTI_LAMP, nullptr, "CMultiStateLampStatePPage", IDC_MLSTATE_COUNT, "a state drawn without a design asks for a picture"},
    {TYPE_NUM_INPUT, nullptr, "CNumericalInputGeneralPPage", IDC_NUMIN_KEYPAD_KIND, "the keypad chosen asks for its popup screen"},
    {TYPE_CHR_INPUT, nullptr, "CCharacterInputGeneralPPage", IDC_CHRIN_KEYPAD_TYPE, "the keypad chosen asks for its popup screen"},
    {TYPE_MESSAGE_SWITCH, nullptr, "CMessageSwitchDisplayMessagePPage", IDC_MSGSWITCH_REGISTERED, "the first row asks for a text"},
    {TYPE_SELECTOR_SWITCH, nullptr, "CSelectorSwitchGeneralPPage", IDC_SELSW_TYPE, "the kind that writes each notch's address asks for them"},
};
// clang-format on

template <class T> LPARAM Ptr(T* value)
{
    return reinterpret_cast<LPARAM>(value);
}

constexpr uint32_t kScreenKey = 30;
constexpr BaseScreen kScreen = {"B0009.scr", kScreenKey, "SWEEP", 9, 640, 480};

// A control of a page the sweep changes: a combo box, a check box, or the edit a spin steps.
struct SweptControl
{
    enum Kind
    {
        None,
        Combo,
        Check,
        Spin
    } kind = None;
    HWND window = nullptr; // the combo box, check box or spin
    int id = 0;            // the combo box's, check box's or spin's edit's
};

std::string ClassOf(HWND window)
{
    char name[64] = {};
    ::GetClassNameA(window, name, sizeof name);
    return name;
}

SweptControl Classify(HWND child)
{
    const std::string type = ClassOf(child);
    const LONG style = ::GetWindowLongA(child, GWL_STYLE);
    if (_stricmp(type.c_str(), "ComboBox") == 0)
        return {SweptControl::Combo, child, ::GetDlgCtrlID(child)};
    if (_stricmp(type.c_str(), "Button") == 0)
    {
        const LONG kind = style & BS_TYPEMASK;
        if (kind == BS_CHECKBOX || kind == BS_AUTOCHECKBOX || kind == BS_3STATE || kind == BS_AUTO3STATE)
            return {SweptControl::Check, child, ::GetDlgCtrlID(child)};
    }
    if (_stricmp(type.c_str(), UPDOWN_CLASSA) == 0)
    {
        HWND buddy = reinterpret_cast<HWND>(::SendMessageA(child, UDM_GETBUDDY, 0, 0));
        if (buddy != nullptr && _stricmp(ClassOf(buddy).c_str(), "Edit") == 0)
            return {SweptControl::Spin, child, ::GetDlgCtrlID(buddy)};
    }
    return {};
}

bool Offered(const SweptControl& control)
{
    if (!::IsWindowVisible(control.window) || !::IsWindowEnabled(control.window))
        return false;
    if (control.kind == SweptControl::Combo)
        return ::SendMessageA(control.window, CB_GETCOUNT, 0, 0) > 1;
    if (control.kind == SweptControl::Spin)
    {
        HWND buddy = reinterpret_cast<HWND>(::SendMessageA(control.window, UDM_GETBUDDY, 0, 0));
        return ::IsWindowVisible(buddy) && ::IsWindowEnabled(buddy);
    }
    return true;
}

std::string TextOf(HWND window)
{
    char text[512] = {};
    ::GetWindowTextA(window, text, sizeof text);
    return text;
}

std::string ValueOf(const SweptControl& control)
{
    switch (control.kind)
    {
    case SweptControl::Combo:
    {
        const LRESULT index = ::SendMessageA(control.window, CB_GETCURSEL, 0, 0);
        const LRESULT length = ::SendMessageA(control.window, CB_GETLBTEXTLEN, static_cast<WPARAM>(index), 0);
        if (index < 0 || length == CB_ERR)
            return "no entry \"" + TextOf(control.window) + "\"";
        std::string text(static_cast<size_t>(length) + 1, '\0');
        ::SendMessageA(control.window, CB_GETLBTEXT, static_cast<WPARAM>(index), Ptr(&text[0]));
        text.resize(static_cast<size_t>(length));
        return "entry " + std::to_string(index) + " \"" + text + "\"";
    }
    case SweptControl::Check:
        return ::SendMessageA(control.window, BM_GETCHECK, 0, 0) == BST_CHECKED ? "ticked" : "not ticked";
    case SweptControl::Spin:
        return "\"" + TextOf(reinterpret_cast<HWND>(::SendMessageA(control.window, UDM_GETBUDDY, 0, 0))) + "\"";
    default:
        return "";
    }
}

// The change a user makes: the list's entry that many places on (the last entry for -1 from the first)
// chosen and the page told, a click on the box, a click on the spin's up arrow (its down arrow at the top
// of its range).
void Change(HWND page, const SweptControl& control, int listStep)
{
    switch (control.kind)
    {
    case SweptControl::Combo:
    {
        const LRESULT count = ::SendMessageA(control.window, CB_GETCOUNT, 0, 0);
        const LRESULT index = ::SendMessageA(control.window, CB_GETCURSEL, 0, 0);
        ::SendMessageA(control.window, CB_SETCURSEL, static_cast<WPARAM>((index + count + listStep) % count),
                       0);
        ::SendMessageA(page, WM_COMMAND, MAKEWPARAM(control.id, CBN_SELCHANGE), Ptr(control.window));
        break;
    }
    case SweptControl::Check:
        ::SendMessageA(control.window, BM_CLICK, 0, 0);
        break;
    case SweptControl::Spin:
    {
        int low = 0;
        int high = 0;
        ::SendMessageA(control.window, UDM_GETRANGE32, reinterpret_cast<WPARAM>(&low), Ptr(&high));
        // the value the edit shows, which a spin without its own number of the buddy does not follow
        const std::string shown = TextOf(reinterpret_cast<HWND>(::SendMessageA(control.window, UDM_GETBUDDY, 0, 0)));
        const int position = !shown.empty() && shown.find_first_not_of("-0123456789") == std::string::npos
                                 ? atoi(shown.c_str())
                                 : static_cast<int>(::SendMessageA(control.window, UDM_GETPOS32, 0, 0));
        // the range may run downwards: a step towards its far end
        const bool up = low <= high ? position < high : position > high;
        RECT area;
        ::GetClientRect(control.window, &area);
        const bool across = (::GetWindowLongA(control.window, GWL_STYLE) & UDS_HORZ) != 0;
        const int x = across ? (up ? area.right * 3 / 4 : area.right / 4) : area.right / 2;
        const int y = across ? area.bottom / 2 : (up ? area.bottom / 4 : area.bottom * 3 / 4);
        ::SendMessageA(control.window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
        ::SendMessageA(control.window, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
        // the press's repeat timer goes with the press, whether the spin kept the capture or not
        ::SendMessageA(control.window, WM_CANCELMODE, 0, 0);
        break;
    }
    default:
        break;
    }
}

std::vector<HWND> ChildrenOf(HWND page)
{
    std::vector<HWND> children;
    for (HWND child = ::GetWindow(page, GW_CHILD); child != nullptr; child = ::GetWindow(child, GW_HWNDNEXT))
        children.push_back(child);
    return children;
}

// A page's name in the sheet: its class, and which of the sheet's pages of that class it is.
std::string PageKey(CPropertySheet& sheet, int index)
{
    const std::string name = sheet.GetPage(index)->GetRuntimeClass()->m_lpszClassName;
    int before = 0;
    for (int i = 0; i < index; ++i)
        before += name == sheet.GetPage(i)->GetRuntimeClass()->m_lpszClassName;
    return before == 0 ? name : name + "#" + std::to_string(before + 1);
}

// Every page shown in turn, with the action given each page reached.
void ForEachPage(CPropertySheet& sheet, const std::function<void(const std::string&, HWND)>& action)
{
    for (int i = 0; i < sheet.GetPageCount(); ++i)
        if (sheet.SetActivePage(i) && sheet.GetActiveIndex() == i)
            action(PageKey(sheet, i), sheet.GetActivePage()->GetSafeHwnd());
}

// Every swept control the pages show, by page and control id, and its value.
// A disabled control offers no value: its value is not the user's, and the files need not keep it.
struct Shown
{
    std::string value;
    bool offered = false;
};
using Snapshot = std::map<std::string, Shown>;
std::string ControlKey(const std::string& page, int id)
{
    return page + " control " + std::to_string(id);
}
Snapshot Read(CPropertySheet& sheet)
{
    Snapshot values;
    ForEachPage(sheet,
                [&](const std::string& page, HWND window)
                {
                    for (HWND child : ChildrenOf(window))
                    {
                        const SweptControl control = Classify(child);
                        if (control.kind != SweptControl::None && ::IsWindowVisible(child))
                            values[ControlKey(page, control.id)] = {ValueOf(control), Offered(control)};
                    }
                });
    return values;
}

// Which changes a sweep makes: those not left out, up to a count.
struct Plan
{
    std::set<std::string> leftOut;
    size_t limit = SIZE_MAX;
    int listStep = 1; // the entry each list is moved to, from the one it shows
};
struct Sweep
{
    std::vector<std::string> changed; // the controls changed, in order
    Snapshot defaults;                // as the new part's sheet showed them
    Snapshot beforeOk;
    std::vector<std::string> typed; // the fields OK asked for: control id and text
};

// The pages swept in order; on each page, a second pass takes the controls a change has enabled.
Sweep SweepPages(CPropertySheet& sheet, const Plan& plan)
{
    Sweep sweep;
    sweep.defaults = Read(sheet);
    ForEachPage(sheet,
                [&](const std::string& page, HWND window)
                {
                    std::set<int> done;
                    for (int pass = 0; pass < 2; ++pass)
                        for (HWND child : ChildrenOf(window))
                        {
                            if (!::IsWindow(child))
                                continue;
                            const SweptControl control = Classify(child);
                            if (control.kind == SweptControl::None || !Offered(control) ||
                                !done.insert(control.id).second)
                                continue;
                            const std::string key = ControlKey(page, control.id);
                            if (plan.leftOut.count(key) != 0 || sweep.changed.size() >= plan.limit)
                                continue;
                            const std::string before = ValueOf(control);
                            Change(window, control, plan.listStep);
                            if (::IsWindow(child) && ValueOf(control) == before)
                                std::printf("[ unchanged ] %s: still %s after the change\n", key.c_str(), before.c_str());
                            sweep.changed.push_back(key);
                        }
                });
    sweep.beforeOk = Read(sheet);
    return sweep;
}

// The sheet's OK pressed as a click presses it; where OK refuses and leaves the focus in an empty field
// (an address or a condition the changes have asked for), the field is typed in as a user types in
// it, a word's address first and a bit's where the page refuses that; true when the sheet ended.
bool PressOkFillingWhatItAsks(CPropertySheet& sheet, Sweep& sweep)
{
    HWND window = sheet.GetSafeHwnd();
    // a word, an output bit, an input bit
    static const std::string kAddresses[] = {"D008", "Y07", "X07"};
    constexpr int kAddressCount = 3;
    HWND lastTyped = nullptr;
    int tries = 0;
    for (int attempt = 0; attempt < 16; ++attempt)
    {
        ::SendMessageA(window, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), Ptr(::GetDlgItem(window, IDOK)));
        if (PropSheet_GetCurrentPageHwnd(window) == nullptr)
            return true;
        HWND focus = ::GetFocus();
        if (focus == nullptr || !::IsChild(window, focus) || _stricmp(ClassOf(focus).c_str(), "Edit") != 0)
            return false;
        tries = focus == lastTyped ? tries + 1 : 0;
        if ((tries == 0 && !TextOf(focus).empty()) || tries >= kAddressCount)
            return false;
        const std::string typed = kAddresses[tries] + std::to_string(20 + attempt);
        ::SetWindowTextA(focus, typed.c_str());
        sweep.typed.push_back(std::to_string(::GetDlgCtrlID(focus)) + " " + typed);
        lastTyped = focus;
        sweep.beforeOk = Read(sheet);
    }
    return false;
}

const char* Listed(const Exception* first, const Exception* last, int32_t typeCode, const std::string& series,
                   const std::string& control)
{
    for (const Exception* exception = first; exception != last; ++exception)
        if (exception->typeCode == typeCode && (exception->series == nullptr || series == exception->series) &&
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
    std::string name = info.param.build.name;
    bool capital = true;
    for (const char* c = info.param.kind->name; *c != 0; ++c)
    {
        if (!isalnum(static_cast<unsigned char>(*c)))
            capital = true;
        else
        {
            name += capital ? static_cast<char>(toupper(static_cast<unsigned char>(*c))) : *c;
            capital = false;
        }
    }
    return name;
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
    struct Outcome
    {
        uint32_t reference = 0;
        INT_PTR answer = -1;
        Sweep sweep;
        std::string boxes;
    };
    Outcome SweepNewPart(int32_t typeCode, const Plan& plan)
    {
        Outcome outcome;
        outcome.reference = Place(typeCode);
        if (outcome.reference == 0)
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

    // The kind's sheet swept on a new part until OK takes it: each change OK refuses is found as the
    // first of the changes made in order after which OK refuses, left out and reported.
    Outcome SweepUntilTaken(const SweptKind& kind, int listStep)
    {
        const std::string series = Build().name;
        Plan plan;
        plan.listStep = listStep;
        for (int attempt = 0; attempt < 6; ++attempt)
        {
            Outcome outcome = SweepNewPart(kind.typeCode, plan);
            if (outcome.reference == 0 || outcome.answer == IDOK)
                return outcome;
            Plan none = plan;
            none.limit = 0;
            const Outcome unchanged = SweepNewPart(kind.typeCode, none);
            if (unchanged.answer != IDOK)
            {
                ADD_FAILURE() << series << " " << kind.name << ": OK refuses the new part's sheet: "
                              << unchanged.boxes;
                return {};
            }
            size_t taken = 0;
            size_t refused = outcome.sweep.changed.size();
            while (refused - taken > 1)
            {
                Plan some = plan;
                some.limit = (taken + refused) / 2;
                (SweepNewPart(kind.typeCode, some).answer == IDOK ? taken : refused) = some.limit;
            }
            const std::string culprit = outcome.sweep.changed[refused - 1];
            if (const char* reason = RefusalFor(kind.typeCode, series, culprit))
                std::printf("[ refused ] %s %s: %s, OK refuses the change (%s): %s\n", series.c_str(), kind.name,
                            culprit.c_str(), reason, outcome.boxes.c_str());
            else
                ADD_FAILURE() << series << " " << kind.name << ": " << culprit
                              << ", OK refuses the change a user makes: " << outcome.boxes;
            plan.leftOut.insert(culprit);
        }
        ADD_FAILURE() << series << " " << kind.name << ": OK still refuses after six changes left out";
        return {};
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
        for (const auto& [control, shown] : beforeOk)
        {
            if (!shown.offered)
                continue;
            const std::string& value = shown.value;
            const auto found = later.find(control);
            const std::string back = found != later.end() ? found->second.value : "not shown";
            if (back == value)
                continue;
            if (const char* reason = ExceptionFor(kind.typeCode, series, control))
            {
                std::printf("[ exception ] %s %s %s: %s, %s %s (%s)\n", series.c_str(), kind.name, control.c_str(),
                            value.c_str(), when, back.c_str(), reason);
                continue;
            }
            ADD_FAILURE() << series << " " << kind.name << " " << control << ": " << value << " before OK, "
                          << back << " " << when;
        }
    }

    // A new part's sheet swept with each list moved by the step, OK, the part read again; then saved,
    // the project closed and reopened, and the part read once more.
    void SweepOkSaveAndReopen(int listStep)
    {
        const std::string series = Build().name;
        const SweptKind& kind = *GetParam().kind;
        ProjectOpenRecord created = m_host.NewProjectRecord("Sweep1");
        ASSERT_EQ(m_host.AskCore(WM_CORE_OPEN_PROJECT, CORE_OP_NEW_PROJECT, &created), 1);

        const Outcome outcome = SweepUntilTaken(kind, listStep);
        ASSERT_EQ(outcome.answer, IDOK) << series << " " << kind.name;
        for (const std::string& typed : outcome.sweep.typed)
            std::printf("[ typed ] %s %s: field %s, as OK asked\n", series.c_str(), kind.name, typed.c_str());
        size_t changed = 0;
        for (const auto& [control, shown] : outcome.sweep.beforeOk)
        {
            const auto found = outcome.sweep.defaults.find(control);
            changed += shown.offered &&
                       (found == outcome.sweep.defaults.end() || found->second.value != shown.value);
        }
        EXPECT_GT(changed, 0u) << series << " " << kind.name << ": the sweep changes the sheet";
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
