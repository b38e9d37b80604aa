// The font lists of the text pages, through each series' installed dialog library and font manager: for
// every entry a text page's font, face, size-kind or weight list offers, a part is placed, the entry is
// chosen on its sheet and the sheet closed with OK; the screen is saved by the series' current-format
// serializer, the project saved, closed and opened again, and each part's sheet opened on the reloaded
// part shows the entry chosen. The entries are the page's own, read from the list as the page fills it,
// so every face a series' list gives is tried, not only the first.
#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <memory>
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
#include "Contracts/ResourceLibrary/SevaAlarmListPageIds.h"
#include "Contracts/ResourceLibrary/SevaAlarmLogPageIds.h"
#include "Contracts/ResourceLibrary/SevaCommonPageIds.h"
#include "Contracts/ResourceLibrary/SevaDataPageIds.h"
#include "Contracts/ResourceLibrary/SevaGraphInputPageIds.h"
#include "Contracts/ResourceLibrary/SevaInputPageIds.h"
#include "Contracts/ResourceLibrary/SevaLampPageIds.h"
#include "Contracts/ResourceLibrary/SevaScalePageIds.h"
#include "Contracts/ResourceLibrary/SevaTriggerDialogIds.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "DialogDriver.h"
#include "InstalledProgramHost.h"
#include "MessageBoxAnswerer.h"
#include "Records/ScreenObjects/KindRecordFactory.h"
#include "Records/ScreenObjects/PartsRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "ReopenedScreen.h"
#include "SeriesBuilds.h"
#include "SheetReadiness.h"
#include "SlotTable.h"

namespace InstalledFontListsRoundTripTests
{
using InstalledSeriesBuilds::kBuilds;
using InstalledSeriesBuilds::SeriesBuild;

// A list of a text page, and the list whose choice enables it (the face list takes the standard font,
// the size kinds and weights a font sized by magnification); 0 where none does. A page that shows the
// list only with a switch on (the trend chart's second scale and its labels, its date and time cursor)
// has the switches' check boxes, ticked first as a user ticks them. A list whose fonts sized in points
// show a point-size edit has it last: each such entry is given a size other than the default.
struct FontList
{
    const char* kind;
    int32_t typeCode;
    const char* page;
    int list;
    int enablingList;
    int ticks[2];
    int pointSizeEdit;
};

// clang-format off
const FontList kLists[] = {
    {"numeric input", TYPE_NUM_INPUT, "CNumericalCharacterInputFormatPPage", IDC_INFMT_FONT, 0},
    {"numeric input", TYPE_NUM_INPUT, "CNumericalCharacterInputFormatPPage", IDC_INFMT_FACE, IDC_INFMT_FONT},
    {"numeric input", TYPE_NUM_INPUT, "CNumericalCharacterInputFormatPPage", IDC_INFMT_SIZE_KIND, IDC_INFMT_FONT},
    {"character input", TYPE_CHR_INPUT, "CNumericalCharacterInputFormatPPage", IDC_INFMT_FONT, 0},
    {"character input", TYPE_CHR_INPUT, "CNumericalCharacterInputFormatPPage", IDC_INFMT_FACE, IDC_INFMT_FONT},
    {"character input", TYPE_CHR_INPUT, "CNumericalCharacterInputFormatPPage", IDC_INFMT_SIZE_KIND, IDC_INFMT_FONT},
    // the font kind list of the series that size fonts in points, and the weights of a magnified font
    {"numeric display", TYPE_NUM_DISPLAY, "CCommonFormatPPage", IDC_FORMAT_FONT, 0},
    {"numeric display", TYPE_NUM_DISPLAY, "CCommonFormatPPage", IDC_FORMAT_WEIGHT, IDC_FORMAT_FONT},
    {"calendar", TYPE_CALENDAR, "CCommonFormatPPage", IDC_FORMAT_FONT, 0},
    {"calendar", TYPE_CALENDAR, "CCommonFormatPPage", IDC_FORMAT_WEIGHT, IDC_FORMAT_FONT},
    {"message display", TYPE_MESSAGE_DISPLAY, "CCommonDisplayPPage", IDC_DISPLAY_WEIGHT, IDC_DISPLAY_FONT},
    {"message switch", TYPE_MESSAGE_SWITCH, "CCommonDisplayPPage", IDC_DISPLAY_WEIGHT, IDC_DISPLAY_FONT},
    {"selector switch", TYPE_SELECTOR_SWITCH, "CCommonDisplayPPage", IDC_DISPLAY_WEIGHT, IDC_DISPLAY_FONT},
    {"bit button", TYPE_BIT_BUTTON, "CCommonRegTextPPage", IDC_REGTEXT_WEIGHT, IDC_REGTEXT_FONT},
    // the Format page's faces of the standard font, and the panel fonts of the Display and
    // registered-text pages, whose records keep the font manager's number of the chosen font
    {"numeric display", TYPE_NUM_DISPLAY, "CCommonFormatPPage", IDC_FORMAT_PANEL_FONT, IDC_FORMAT_FONT},
    {"calendar", TYPE_CALENDAR, "CCommonFormatPPage", IDC_FORMAT_PANEL_FONT, IDC_FORMAT_FONT},
    {"message display", TYPE_MESSAGE_DISPLAY, "CCommonDisplayPPage", IDC_DISPLAY_FONT, 0},
    {"message switch", TYPE_MESSAGE_SWITCH, "CCommonDisplayPPage", IDC_DISPLAY_FONT, 0},
    {"selector switch", TYPE_SELECTOR_SWITCH, "CCommonDisplayPPage", IDC_DISPLAY_FONT, 0},
    {"bit button", TYPE_BIT_BUTTON, "CCommonRegTextPPage", IDC_REGTEXT_FONT, 0},
};
// The registered-text pages of the other switches and the lamps, and the alarm displays' Format pages:
// weights first, then fonts.
const FontList kSwitchLampAndAlarmLists[] = {
    {"pilot lamp", TYPE_LAMP, "CCommonRegTextPPage", IDC_REGTEXT_WEIGHT, IDC_REGTEXT_FONT},
    {"multi-state lamp", TYPE_MULTI_LAMP, "CCommonRegTextPPage", IDC_REGTEXT_WEIGHT, IDC_REGTEXT_FONT},
    {"word button", TYPE_WORD_BUTTON, "CCommonRegTextPPage", IDC_REGTEXT_WEIGHT, IDC_REGTEXT_FONT},
    {"screen button", TYPE_SCREEN_BUTTON, "CCommonRegTextPPage", IDC_REGTEXT_WEIGHT, IDC_REGTEXT_FONT},
    {"key button", TYPE_KEY_BUTTON, "CCommonRegTextPPage", IDC_REGTEXT_WEIGHT, IDC_REGTEXT_FONT},
    {"print button", TYPE_PRINT_BUTTON, "CCommonRegTextPPage", IDC_REGTEXT_WEIGHT, IDC_REGTEXT_FONT},
    {"multi button", TYPE_MULTI_BUTTON, "CCommonRegTextPPage", IDC_REGTEXT_WEIGHT, IDC_REGTEXT_FONT},
    {"alarm list display", TYPE_ALARM_LIST_DISPLAY, "CAlarmListDisplayFormatPPage", IDC_ALFMT_STYLE, 0},
    {"alarm log display", TYPE_ALARM_LOG, "CAlarmLogDisplayFormatPPage", IDC_ALOG_FONT_CHOICE, 0},
    {"pilot lamp", TYPE_LAMP, "CCommonRegTextPPage", IDC_REGTEXT_FONT, 0},
    {"multi-state lamp", TYPE_MULTI_LAMP, "CCommonRegTextPPage", IDC_REGTEXT_FONT, 0},
    {"word button", TYPE_WORD_BUTTON, "CCommonRegTextPPage", IDC_REGTEXT_FONT, 0},
    {"screen button", TYPE_SCREEN_BUTTON, "CCommonRegTextPPage", IDC_REGTEXT_FONT, 0},
    {"key button", TYPE_KEY_BUTTON, "CCommonRegTextPPage", IDC_REGTEXT_FONT, 0},
    {"print button", TYPE_PRINT_BUTTON, "CCommonRegTextPPage", IDC_REGTEXT_FONT, 0},
    {"multi button", TYPE_MULTI_BUTTON, "CCommonRegTextPPage", IDC_REGTEXT_FONT, 0},
    {"alarm log display", TYPE_ALARM_LOG, "CAlarmLogDisplayFormatPPage", IDC_ALOG_FONT, 0},
};
// The trend chart's fonts: its second scale's label font (the bar graph's and meter's Scale pages show
// no font) and its date and time cursor's font.
const FontList kGraphLists[] = {
    {"trend chart", TYPE_TREND_CHART, "CScalePPage", IDC_SCALE_FONT, 0, {IDC_SCALE2_VISIBLE, IDC_SCALE2_LABELS}, IDC_SCALE_POINT_SIZE},
    {"trend chart", TYPE_TREND_CHART, "CDateAndTimeCursorPPage", IDC_DTCURSOR_FONT, 0, {IDC_DTCURSOR_DISPLAY}},
};
// clang-format on

template <class T> LPARAM Ptr(T* value)
{
    return reinterpret_cast<LPARAM>(value);
}

constexpr uint32_t kScreenKey = 30;
// a point size other than the lists' default of 8
constexpr char kPointSize[] = "20";
constexpr BaseScreen kScreen = {"B0009.scr", kScreenKey, "FONTS", 9, 640, 480};

bool Offered(HWND page, int list)
{
    HWND control = ::GetDlgItem(page, list);
    return control != nullptr && ::IsWindowVisible(control) && ::IsWindowEnabled(control);
}
int EntryCount(HWND page, int list)
{
    return static_cast<int>(::SendDlgItemMessageA(page, list, CB_GETCOUNT, 0, 0));
}
std::string EntryText(HWND page, int list, int index)
{
    const LRESULT length = ::SendDlgItemMessageA(page, list, CB_GETLBTEXTLEN, static_cast<WPARAM>(index), 0);
    if (index < 0 || length == CB_ERR)
        return "no entry";
    std::string text(static_cast<size_t>(length) + 1, '\0');
    ::SendDlgItemMessageA(page, list, CB_GETLBTEXT, static_cast<WPARAM>(index), Ptr(&text[0]));
    text.resize(static_cast<size_t>(length));
    return "\"" + text + "\"";
}
std::string ShownText(HWND page, int list)
{
    return EntryText(page, list, static_cast<int>(::SendDlgItemMessageA(page, list, CB_GETCURSEL, 0, 0)));
}
// The chosen entry's text, with its point size where the page shows one for it.
std::string ShownFont(HWND page, const FontList& font)
{
    const std::string entry = ShownText(page, font.list);
    HWND edit = font.pointSizeEdit != 0 ? ::GetDlgItem(page, font.pointSizeEdit) : nullptr;
    if (edit == nullptr || !::IsWindowVisible(edit))
        return entry;
    char size[16] = {};
    ::GetWindowTextA(edit, size, sizeof size);
    return entry + " at " + size + " points";
}
// The entry chosen as a user's click chooses it: the selection, then the page told of the change.
void Choose(HWND page, int list, int index)
{
    HWND control = ::GetDlgItem(page, list);
    ::SendMessageA(control, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    ::SendMessageA(page, WM_COMMAND, MAKEWPARAM(list, CBN_SELCHANGE), Ptr(control));
}
bool Ticked(HWND page, int box)
{
    return ::SendDlgItemMessageA(page, box, BM_GETCHECK, 0, 0) == BST_CHECKED;
}
// A check box ticked as a user's click ticks it: the tick, then the page told of the click.
void Tick(HWND page, int box)
{
    if (!Offered(page, box) || Ticked(page, box))
        return;
    HWND control = ::GetDlgItem(page, box);
    ::SendMessageA(control, BM_SETCHECK, BST_CHECKED, 0);
    ::SendMessageA(page, WM_COMMAND, MAKEWPARAM(box, BN_CLICKED), Ptr(control));
}
// The list made choosable: its page's switches ticked, then the first entry of the enabling list after
// which it is offered.
bool MakeOffered(HWND page, const FontList& font)
{
    for (int box : font.ticks)
        if (box != 0)
            Tick(page, box);
    if (Offered(page, font.list) || font.enablingList == 0 || !Offered(page, font.enablingList))
        return Offered(page, font.list);
    for (int i = 0; i < EntryCount(page, font.enablingList) && !Offered(page, font.list); ++i)
        Choose(page, font.enablingList, i);
    return Offered(page, font.list);
}

class InstalledFontListsRoundTripTest : public ::testing::TestWithParam<SeriesBuild>
{
protected:
    void SetUp() override { ASSERT_TRUE(m_host.IsReady()) << GetParam().core; }
    void TearDown() override
    {
        m_boxes.SetDefaultAnswer(IDNO);
        m_host.AskCore(WM_CORE_CLOSE_PROJECT, MB_YESNOCANCEL, 0);
        m_host.FreeCore();
    }

    // A part of the kind placed as the tool places it, with the addresses its page asks for: its
    // reference, 0 when it was not placed.
    static uint32_t Place(int32_t typeCode, int index)
    {
        return SheetReadiness::PlaceReady(typeCode, kScreenKey, index);
    }

    // The part's sheet run on its record, the action given the font list's page (null when the sheet
    // has no such page); the sheet's answer, and on IDOK the record applied to the part.
    INT_PTR RunSheet(const FontList& font, uint32_t reference, int button,
                     const std::function<void(HWND)>& onPage)
    {
        return SheetReadiness::RunPartSheet(m_dialogs, font.typeCode, reference, button,
                                            [&](CPropertySheet& sheet)
                                            {
                                                const bool shown = DialogDriver::ShowPageOfClass(sheet, font.page);
                                                onPage(shown ? sheet.GetActivePage()->GetSafeHwnd() : nullptr);
                                            });
    }

    // The project saved, closed and opened again, and the screen loaded in it: its parts' references.
    std::vector<uint32_t> SaveCloseReopenAndLoad(const ProjectOpenRecord& created)
    {
        return ReopenedScreen::SaveCloseReopenAndLoad(m_host, GetParam(), kScreen, created);
    }

    template <size_t N> void RoundTripEveryEntry(const FontList (&lists)[N]);

    MessageBoxAnswerer m_boxes;
    DialogDriver m_dialogs;
    InstalledProgramHost m_host{GetParam().model, GetParam().core};
};

// One part of the table: its list, the entry chosen and the text the list showed for it.
struct Chosen
{
    const FontList* font;
    int entry;
    std::string text;
};

// Every entry of the lists, each on a part of its own, chosen on the sheet, kept by OK, the screen
// saved, the project reopened: each reloaded part's sheet shows its entry.
template <size_t N> void InstalledFontListsRoundTripTest::RoundTripEveryEntry(const FontList (&lists)[N])
{
    const std::string series = GetParam().name;
    ProjectOpenRecord created = m_host.NewProjectRecord("Fonts1");
    ASSERT_EQ(m_host.AskCore(WM_CORE_OPEN_PROJECT, CORE_OP_NEW_PROJECT, &created), 1);
    ScreenFileRequest saved;
    kScreen.Describe(saved, ReopenedScreen::WithSlash(created.m_ProjectFolder));

    std::vector<Chosen> chosen;
    int offeredLists = 0;
    for (const FontList& font : lists)
    {
        // a panel without a printer offers no print button
        if (font.typeCode == TYPE_PRINT_BUTTON && !ModelPrints(GetParam().model))
            continue;
        // the list's entries as the page of a new part offers them
        const uint32_t probe = Place(font.typeCode, 0);
        ASSERT_NE(probe, 0u) << series << " " << font.kind;
        int entries = -1;
        RunSheet(font, probe, IDCANCEL,
                 [&](HWND page)
                 {
                     if (page != nullptr && MakeOffered(page, font))
                         entries = EntryCount(page, font.list);
                 });
        if (entries < 0)
            continue; // this series' page does not offer the list
        ++offeredLists;
        EXPECT_GT(entries, 0) << series << " " << font.kind << " list " << font.list;
        for (int entry = 0; entry < entries; ++entry)
        {
            const uint32_t reference = Place(font.typeCode, static_cast<int>(chosen.size()));
            ASSERT_NE(reference, 0u);
            Chosen part{&font, entry, "not chosen"};
            const size_t boxesBefore = m_boxes.Count();
            const INT_PTR answer = RunSheet(font, reference, IDOK,
                                            [&](HWND page)
                                            {
                                                if (page != nullptr && MakeOffered(page, font))
                                                {
                                                    Choose(page, font.list, entry);
                                                    if (font.pointSizeEdit != 0 &&
                                                        Offered(page, font.pointSizeEdit))
                                                        ::SetDlgItemTextA(page, font.pointSizeEdit, kPointSize);
                                                    part.text = ShownFont(page, font);
                                                }
                                            });
            if (answer != IDOK)
            {
                ADD_FAILURE() << series << " " << font.kind << " list " << font.list << " entry " << entry
                              << " refused at OK"
                              << (m_boxes.Count() > boxesBefore ? ": " + m_boxes.Last().text : "");
                continue;
            }
            saved.m_Objects.InsertAt(new CObjectGroupItem(reference, 1 << 16, CString()), 1, -1);
            chosen.push_back(part);
        }
    }
    EXPECT_GT(offeredLists, 0) << series;
    ASSERT_EQ(
        SendToSlot(SLOT_CURRENT_SERIALIZER, GetParam().SerializerNumber(WM_SER_SAVE_SCREEN), 0, Ptr(&saved)),
        1);

    const std::vector<uint32_t> references = SaveCloseReopenAndLoad(created);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(references.size(), chosen.size()) << series << ": every part comes back";
    for (size_t i = 0; i < chosen.size(); ++i)
    {
        const Chosen& part = chosen[i];
        std::string shown = "no page";
        RunSheet(*part.font, references[i], IDCANCEL,
                 [&](HWND page)
                 {
                     if (page != nullptr)
                         shown = ShownFont(page, *part.font);
                 });
        EXPECT_EQ(shown, part.text) << series << " " << part.font->kind << " list " << part.font->list
                                    << " entry " << part.entry;
    }
    for (const auto& box : m_boxes.Boxes())
        ADD_FAILURE() << series << " message box: " << box.text;
}

TEST_P(InstalledFontListsRoundTripTest, EveryEntryOfTheTextPagesFontListsComesBackAfterTheProjectIsReopened)
{
    RoundTripEveryEntry(kLists);
}

// In a test of their own, so that each shard of the program stays short.
TEST_P(InstalledFontListsRoundTripTest, EveryEntryOfTheSwitchesLampsAndAlarmDisplaysFontListsComesBackAfterTheReopen)
{
    RoundTripEveryEntry(kSwitchLampAndAlarmLists);
}

// The trend chart's fonts, which the Seva build's pages alone list.
class InstalledGraphFontListsRoundTripTest : public InstalledFontListsRoundTripTest
{
};

TEST_P(InstalledGraphFontListsRoundTripTest, EveryEntryOfTheTrendChartsScaleAndCursorFontListsComesBackAfterTheReopen)
{
    RoundTripEveryEntry(kGraphLists);
}

std::vector<SeriesBuild> SevaBuild()
{
    std::vector<SeriesBuild> builds;
    for (const SeriesBuild& build : kBuilds)
        if (std::string(build.name) == "Seva")
            builds.push_back(build);
    return builds;
}

INSTANTIATE_TEST_SUITE_P(SevaBuild, InstalledGraphFontListsRoundTripTest, ::testing::ValuesIn(SevaBuild()),
                         InstalledSeriesBuilds::BuildName);

// The older series, whose pages list the fonts of the Seva panels without sizes in points.
std::vector<SeriesBuild> OlderBuilds()
{
    std::vector<SeriesBuild> builds;
    for (const SeriesBuild& build : kBuilds)
        if (std::string(build.name) != "Seva" && std::string(build.name) != "Rask")
            builds.push_back(build);
    return builds;
}

INSTANTIATE_TEST_SUITE_P(OlderSeriesBuilds, InstalledFontListsRoundTripTest,
                         ::testing::ValuesIn(OlderBuilds()), InstalledSeriesBuilds::BuildName);

// The Seva build, whose pages add the font kinds sized in points, and the Rask build, whose numeric
// input lists five fonts and keeps the chosen one's panel font number.
std::vector<SeriesBuild> NewerBuilds()
{
    std::vector<SeriesBuild> builds;
    for (const SeriesBuild& build : kBuilds)
        if (std::string(build.name) == "Seva" || std::string(build.name) == "Rask")
            builds.push_back(build);
    return builds;
}

INSTANTIATE_TEST_SUITE_P(NewerSeriesBuilds, InstalledFontListsRoundTripTest,
                         ::testing::ValuesIn(NewerBuilds()), InstalledSeriesBuilds::BuildName);
} // namespace InstalledFontListsRoundTripTests
