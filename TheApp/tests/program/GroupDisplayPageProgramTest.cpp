// Two message displays, and two message switches, selected together with the mouse and edited at once
// through the Properties command: what their group sheet's Display page sets (a font past the list's
// eighth entry, the weight, both magnifications, the alignments, the fixed placement and the message
// option) shows on each part's own sheet after OK and after a save and a restart; a font the parts do
// not share selects nothing there, and each part keeps its own. Neither sheet offers the message
// option's value or the extra display option, which no screen file keeps.
#include "SetAndReopenTest.h"

#include <cstdio>
#include <string>
#include <vector>

#include "Contracts/ResourceLibrary/SevaDataPageIds.h"
#include "Contracts/ResourceLibrary/SevaDisplayPartPageIds.h"
#include "RemoteControls.h"

namespace GroupDisplayPageProgramTests
{
constexpr WPARAM kMessageDisplayTool = 25630;
constexpr WPARAM kMessageSwitchTool = 25631;
// the Properties command of the screen's context menu
constexpr WPARAM kEditProperties = 25408;
// the part sheet's button that switches its detail view on, under which the message option shows
constexpr int kDetailViewButton = 100;
// the font the group page gives both parts: past the first eight fonts, whose numbers are their places
// plus one, and sized by magnifications, as the weight and magnifications the row sets need
constexpr int kGroupEntry = 11;
// a place of the screen no part covers: a click there empties the selection
constexpr POINT kEmptyPlace = {400, 300};

// Two parts of one kind and the band dragged around both of them from an empty place.
struct PartPair
{
    const char* kind;
    WPARAM tool;
    POINT firstFrom, firstTo;
    POINT secondFrom, secondTo;
    POINT bandFrom, bandTo;
    bool offersPlacement; // the message switch's file keeps no fixed placement
    int addressEdit;      // the General page's address, which OK asks for; 0 for none
    bool needsFirstText;  // the switch's OK asks for its first row's text
    int ownEntry;         // the first part's own font: not the one a new part of the kind shows (the
                          // message displays' shares its face and height with the first font)
};

const PartPair kDisplays = {"message displays", kMessageDisplayTool, {20, 15}, {140, 75}, {20, 120}, {140, 180},
                            {8, 5},             {160, 195},          true, 0,          false, 2};
const PartPair kSwitches = {"message switches", kMessageSwitchTool, {200, 15}, {320, 75}, {200, 120}, {320, 180},
                            {188, 5},           {340, 195},         false, IDC_MSGSWITCH_ADDRESS, true, 4};

const int kShownLists[] = {IDC_DISPLAY_WEIGHT, IDC_DISPLAY_MAGNIFY_X, IDC_DISPLAY_MAGNIFY_Y, IDC_DISPLAY_VERTICAL,
                           IDC_DISPLAY_HORIZONTAL};
} // namespace GroupDisplayPageProgramTests

class GroupDisplayPageProgramTest : public SetAndReopenTest
{
protected:
    using PartPair = GroupDisplayPageProgramTests::PartPair;

    // A drop-down list's choice as its face shows it; "none" when nothing is chosen.
    static std::string SelectedText(HWND page, int id)
    {
        HWND list = GetDlgItem(page, id);
        return SendMessageA(list, CB_GETCURSEL, 0, 0) < 0 ? "none" : DialogDriver::WindowText(list);
    }

    // The font list's choice by its place and its name: two fonts may share a name.
    static std::string FontShown(HWND page)
    {
        const LRESULT entry = SendMessageA(GetDlgItem(page, IDC_DISPLAY_FONT), CB_GETCURSEL, 0, 0);
        return "entry " + std::to_string(entry) + " " + SelectedText(page, IDC_DISPLAY_FONT);
    }

    static void Select(HWND page, int id, int entry)
    {
        ASSERT_GT(SendMessageA(GetDlgItem(page, id), CB_GETCOUNT, 0, 0), entry) << "the entries of list " << id;
        SendMessageA(GetDlgItem(page, id), CB_SETCURSEL, static_cast<WPARAM>(entry), 0);
        RemoteControls::Notify(page, id, CBN_SELCHANGE);
    }

    static bool IsChecked(HWND page, int id)
    {
        return SendMessageA(GetDlgItem(page, id), BM_GETCHECK, 0, 0) == BST_CHECKED;
    }

    // What a Display page shows, one line a value, the font first.
    static std::vector<std::string> Shown(HWND page)
    {
        using namespace GroupDisplayPageProgramTests;
        std::vector<std::string> shown;
        shown.push_back(std::to_string(IDC_DISPLAY_FONT) + " " + FontShown(page));
        for (int list : kShownLists)
            shown.push_back(std::to_string(list) + " " + SelectedText(page, list));
        shown.push_back(std::string("placement ") + (IsChecked(page, IDC_DISPLAY_PLACEMENT) ? "on" : "off"));
        shown.push_back(std::string("message option ") + (IsChecked(page, IDC_DISPLAY_MESSAGE_OPTION) ? "on" : "off"));
        // which no screen file keeps
        for (int unstored : {IDC_DISPLAY_MESSAGE_VALUE, IDC_DISPLAY_EXTRA_OPTION})
            if (IsWindowVisible(GetDlgItem(page, unstored)))
                shown.push_back(std::to_string(unstored) + " offered");
        return shown;
    }

    static void ClearSelection(HWND view)
    {
        Click(view, GroupDisplayPageProgramTests::kEmptyPlace.x, GroupDisplayPageProgramTests::kEmptyPlace.y);
        Settle(view);
    }

    // The part's own sheet opened by a double click, its Display page read, and the sheet left with
    // Cancel.
    static std::vector<std::string> OwnPage(ProgramUnderTest& program, HWND view, POINT from, POINT to)
    {
        ClearSelection(view);
        HWND sheet = SheetOpenedAt(program, view, Between(from, to));
        if (sheet == nullptr)
        {
            ADD_FAILURE() << "the part's own sheet";
            return {};
        }
        HWND page = RemoteControls::ShowPageWith(sheet, IDC_DISPLAY_FONT);
        std::vector<std::string> shown = page != nullptr ? Shown(page) : std::vector<std::string>{"no page"};
        CloseSheet(program, sheet, IDCANCEL);
        return shown;
    }

    // On a new part's own sheet what its OK asks for filled in and the detail view switched on (the
    // group page's message option shows only for parts that have it), a font chosen when one is given;
    // OK. The font the page shows then.
    static std::string PrepareOwnPage(ProgramUnderTest& program, HWND view, const PartPair& pair, bool first,
                                      int fontEntry)
    {
        ClearSelection(view);
        HWND sheet = SheetOpenedAt(program, view, first ? Between(pair.firstFrom, pair.firstTo)
                                                        : Between(pair.secondFrom, pair.secondTo));
        if (sheet == nullptr)
        {
            ADD_FAILURE() << "the part's own sheet";
            return {};
        }
        if (pair.addressEdit != 0)
        {
            HWND general = RemoteControls::ShowPageWith(sheet, pair.addressEdit);
            EXPECT_TRUE(general != nullptr && DialogDriver::SetControlText(general, pair.addressEdit, "D00100"));
        }
        if (pair.needsFirstText)
        {
            // the first row, chosen when the page opens, given a text and set
            HWND rows = RemoteControls::ShowPageWith(sheet, IDC_MSGSWITCH_TEXT);
            EXPECT_TRUE(rows != nullptr && DialogDriver::SetControlText(rows, IDC_MSGSWITCH_TEXT, "ON"));
            RemoteControls::Notify(rows, IDC_MSGSWITCH_TEXT, EN_CHANGE);
            EXPECT_TRUE(DialogDriver::PressButton(rows, IDC_MSGSWITCH_SET));
            Settle(rows);
        }
        HWND page = RemoteControls::ShowPageWith(sheet, IDC_DISPLAY_FONT);
        EXPECT_NE(nullptr, page) << "the Display page";
        EXPECT_TRUE(DialogDriver::PressButton(sheet, GroupDisplayPageProgramTests::kDetailViewButton));
        Settle(sheet);
        std::string font = "no page";
        if (page != nullptr)
        {
            if (fontEntry >= 0)
                Select(page, IDC_DISPLAY_FONT, fontEntry);
            font = FontShown(page);
        }
        CloseSheet(program, sheet, IDOK);
        return font;
    }

    // Both parts taken in one band of the mouse from an empty place, and the Properties command: the
    // group sheet that opens; null when none came.
    static HWND GroupSheet(ProgramUnderTest& program, HWND frame, HWND view, const PartPair& pair)
    {
        const std::vector<HWND> open = program.TopLevelWindows();
        Drag(view, pair.bandFrom, pair.bandTo);
        Settle(view);
        Choose(frame, GroupDisplayPageProgramTests::kEditProperties);
        return WindowShownBesides(program, open);
    }

    // The group sheet's Display page given every value other than the font, which it shows as
    // nothing; OK. What the page showed at OK, its font line left out.
    std::vector<std::string> SetEveryValueButTheFont(ProgramUnderTest& program, HWND frame, HWND view,
                                                     const PartPair& pair)
    {
        using namespace GroupDisplayPageProgramTests;
        HWND sheet = GroupSheet(program, frame, view, pair);
        if (sheet == nullptr)
        {
            ADD_FAILURE() << "the group sheet of the " << pair.kind;
            return {};
        }
        HWND page = RemoteControls::ShowPageWith(sheet, IDC_DISPLAY_FONT);
        std::vector<std::string> shown = {"no page"};
        if (page != nullptr)
        {
            EXPECT_EQ("none", SelectedText(page, IDC_DISPLAY_FONT)) << "a font the parts do not share";
            Select(page, IDC_DISPLAY_WEIGHT, 1);
            Select(page, IDC_DISPLAY_MAGNIFY_X, 2);
            Select(page, IDC_DISPLAY_MAGNIFY_Y, 3);
            Select(page, IDC_DISPLAY_HORIZONTAL, 2);
            if (pair.offersPlacement)
                EXPECT_TRUE(RemoteControls::Tick(GetDlgItem(page, IDC_DISPLAY_PLACEMENT), kDialogLimit));
            else
                Select(page, IDC_DISPLAY_VERTICAL, 2);
            EXPECT_TRUE(IsWindowVisible(GetDlgItem(page, IDC_DISPLAY_MESSAGE_OPTION))) << "the message option";
            EXPECT_FALSE(IsWindowVisible(GetDlgItem(page, IDC_DISPLAY_MESSAGE_VALUE))) << "its value, which no file keeps";
            EXPECT_TRUE(RemoteControls::Tick(GetDlgItem(page, IDC_DISPLAY_MESSAGE_OPTION), kDialogLimit));
            shown = Shown(page);
            shown.erase(shown.begin());
        }
        CloseSheet(program, sheet, IDOK);
        return shown;
    }

    // The group sheet's Display page given the font of the entry; OK. The font's name.
    std::string SetTheFont(ProgramUnderTest& program, HWND frame, HWND view, const PartPair& pair)
    {
        HWND sheet = GroupSheet(program, frame, view, pair);
        if (sheet == nullptr)
        {
            ADD_FAILURE() << "the group sheet of the " << pair.kind;
            return {};
        }
        HWND page = RemoteControls::ShowPageWith(sheet, IDC_DISPLAY_FONT);
        std::string font = "no page";
        if (page != nullptr)
        {
            Select(page, IDC_DISPLAY_FONT, GroupDisplayPageProgramTests::kGroupEntry);
            font = FontShown(page);
        }
        CloseSheet(program, sheet, IDOK);
        return font;
    }

    static std::vector<std::string> WithFont(const std::string& font, const std::vector<std::string>& rest)
    {
        std::vector<std::string> whole = {std::to_string(IDC_DISPLAY_FONT) + " " + font};
        whole.insert(whole.end(), rest.begin(), rest.end());
        return whole;
    }

    // Both pairs drawn in a new project of the series and edited through their group sheets, each part's
    // own sheet read after each OK and after a save and a restart.
    void EditEveryPairThroughItsGroupSheet(const SeriesProject& series)
    {
        using namespace GroupDisplayPageProgramTests;
        // each pair's values as both parts' own sheets show them after the group edits
        std::vector<std::vector<std::string>> expected;
        SetSaveAndReopen(
            {series},
            [&](OpenScreen& screen)
            {
                for (const PartPair& pair : {kDisplays, kSwitches})
                {
                    SCOPED_TRACE(pair.kind);
                    ASSERT_NO_FATAL_FAILURE(EditThePairThroughItsGroupSheet(screen, pair, expected));
                }
            },
            [&](OpenScreen& screen)
            {
                ASSERT_EQ(2u, expected.size());
                for (size_t i = 0; i < 2; ++i)
                {
                    const PartPair& pair = i == 0 ? kDisplays : kSwitches;
                    SCOPED_TRACE(pair.kind);
                    EXPECT_EQ(expected[i], OwnPage(screen.program, screen.view, pair.firstFrom, pair.firstTo))
                        << "the first part";
                    EXPECT_EQ(expected[i],
                              OwnPage(screen.program, screen.view, pair.secondFrom, pair.secondTo))
                        << "the second part";
                }
            });
    }

    // The pair drawn, each part given a font of its own, every value but the font set through the group
    // sheet and then the font: each part's own sheet read after each OK; the values both show at the end
    // added to `expected`.
    void EditThePairThroughItsGroupSheet(OpenScreen& screen,
                                         const GroupDisplayPageProgramTests::PartPair& pair,
                                         std::vector<std::vector<std::string>>& expected)
    {
        ProgramUnderTest& program = screen.program;
        const HWND frame = screen.frame;
        const HWND view = screen.view;
        DrawWithTool(frame, view, pair.tool, pair.firstFrom, pair.firstTo);
        DrawWithTool(frame, view, pair.tool, pair.secondFrom, pair.secondTo);
        // the second first: a part whose sheet was never confirmed takes, when it opens, what the last
        // confirmed sheet of a message part set
        const std::string otherFont = PrepareOwnPage(program, view, pair, false, -1);
        const std::string ownFont = PrepareOwnPage(program, view, pair, true, pair.ownEntry);
        ASSERT_NE(ownFont, otherFont) << "the two parts' fonts";

        const std::vector<std::string> set = SetEveryValueButTheFont(program, frame, view, pair);
        EXPECT_EQ(WithFont(ownFont, set), OwnPage(program, view, pair.firstFrom, pair.firstTo))
            << "the first part after OK";
        EXPECT_EQ(WithFont(otherFont, set), OwnPage(program, view, pair.secondFrom, pair.secondTo))
            << "the second part after OK";

        const std::string groupFont = SetTheFont(program, frame, view, pair);
        EXPECT_NE(ownFont, groupFont);
        EXPECT_NE(otherFont, groupFont);
        expected.push_back(WithFont(groupFont, set));
        EXPECT_EQ(expected.back(), OwnPage(program, view, pair.firstFrom, pair.firstTo))
            << "the first part after the font's OK";
        EXPECT_EQ(expected.back(), OwnPage(program, view, pair.secondFrom, pair.secondTo))
            << "the second part after the font's OK";
    }
};

// One series a test, so that each stays short.
TEST_F(GroupDisplayPageProgramTest, WhatTheGroupDisplayPageSetsEveryPartKeepsAfterOkAndARestartInSeva)
{
    EditEveryPairThroughItsGroupSheet({"Seva 52", ".SVA"});
}

TEST_F(GroupDisplayPageProgramTest, WhatTheGroupDisplayPageSetsEveryPartKeepsAfterOkAndARestartInLobi)
{
    EditEveryPairThroughItsGroupSheet({"Lobi 21", ".LBO"});
}
