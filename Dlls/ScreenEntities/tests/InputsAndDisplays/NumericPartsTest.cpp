// The numeric input and display: the sample value by format, the one address set per record through
// every edit, the keypad link with the screen's editor, the check, the settings each hands the other
// when it replaces it, and the remapping that changes whole address texts only.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Window/AddressTextReplace.h"
#include "InputsAndDisplays/CNumDisplay.h"
#include "InputsAndDisplays/CNumInput.h"
#include "Canvas.h"
#include "Contracts/Core/CoreScreenMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/StringResources/StringResourceMessages.h"
#include "MessageBox.h"
#include "MessageBoxAnswerer.h"
#include "InputsAndDisplays/NumericSampleText.h"
#include "PartOwnersTest.h"
#include "RecordingWindow.h"
#include "Contracts/Core/CoreMessages.h"
#include "Records/Devices/DeviceAddress.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "Contracts/Core/ObjectStateRecord.h"

namespace
{
using namespace NumInputFields;

// Arguments follow the order in which the case tables read: kind, data type, digits, decimals
// switch, decimal count. The last two default to 0, so a row without them is unmasked and keeps
// the sign if its type has one.
NumericFormat Format(bool display, int type, int digits, int decimalFlag, int decimals, int unsignedFlag = 0,
                     int masking = 0)
{
    NumericFormat f;
    f.isDisplay = display;
    f.dataType = type;
    f.digitCount = digits;
    f.decimalFlag = decimalFlag;
    f.decimalCount = decimals;
    f.unsignedFlag = unsignedFlag;
    f.masking = masking;
    return f;
}

// Digits run 1 to 9, then 0, and start over. The digit count covers the decimals as well, so five
// digits with two decimals give 123 and 45; when no digits are left for the integer part, a 0
// stands there. With the option on, the digit count is the integer part alone, and three digits
// with two decimals give 123.45.
TEST(NumericSampleTextTest, TheSampleHasThePanelsShapeOfTheValue)
{
    // Two kinds of row need care. The masked row counts the bytes of the finished sample: -12.34
    // has six, so six stars. The restart rows begin the decimals with 0 instead of 1; an input
    // does so with three and three as well as four and four, while a display with five and five
    // does not.
    const struct
    {
        const char* what;
        NumericFormat format;
        bool option;
        const char* separator;
        const char* sample;
    } cases[] = {
        {"five digits", Format(false, 0, 5, 0, 1), false, ".", "12345"},
        {"signed", Format(false, 1, 5, 0, 1), false, ".", "-12345"},
        {"twelve digits wrap", Format(false, 0, 12, 0, 1), false, ".", "123456789012"},
        {"signed with decimals", Format(false, 1, 5, 1, 2), false, ",", "-123,45"},
        {"no integer digits left", Format(false, 0, 2, 1, 2), false, ".", "0.12"},
        {"three and three", Format(false, 0, 3, 1, 3), false, ".", "0.123"},
        {"BCD decimals restart", Format(false, 4, 3, 1, 3), false, ".", "-0.012"},
        {"BCD4 four and four", Format(false, 4, 4, 1, 4), false, ".", "-0.0123"},
        {"no separator text", Format(false, 0, 4, 1, 2), false, "", "1234"},
        {"input: decimals 0", Format(false, 0, 3, 1, 0), false, ".", "123"},
        {"display: decimals 0 keeps separator", Format(true, 0, 3, 1, 0), false, ".", "123."},
        {"unsigned BCD8", Format(false, 5, 3, 0, 1, 1), false, ".", "123"},
        {"masked, one star a byte", Format(false, 1, 4, 1, 2, 0, 1), false, ".", "******"},
        {"display ignores masking", Format(true, 0, 3, 0, 1, 0, 1), false, ".", "123"},
        {"display restart only 4 and 4", Format(true, 4, 5, 1, 5), false, ".", "-0.12345"},
        {"display 4 and 4", Format(true, 4, 4, 1, 4), false, ".", "-0.0123"},
        {"option: integer digits", Format(false, 6, 3, 1, 2), true, ".", "-123.45"},
        {"option: no restart", Format(false, 4, 3, 1, 3), true, ".", "-123.456"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BuildNumericSample(c.format, c.option, c.separator), CString(c.sample)) << c.what;
}

// Room is counted as digits plus a sign plus a separator: 5 + 1 + 1 = 7 for a signed value with
// decimals. When the digits equal the decimals, the 0 in front needs a place too, so three digits
// without a sign come to 3 + 1 + 1 = 5.
TEST(NumericSampleTextTest, TheCharacterCountLeavesRoomForSignAndSeparator)
{
    EXPECT_EQ(NumericCharacterCount(Format(false, 1, 5, 1, 2), false, 0), 7);
    EXPECT_EQ(NumericCharacterCount(Format(false, 5, 5, 0, 2, 1), false, 0), 5) << "unsigned BCD8: no sign";
    EXPECT_EQ(NumericCharacterCount(Format(false, 0, 3, 1, 3), false, 0), 5) << "digits equal decimals";
    EXPECT_EQ(NumericCharacterCount(Format(false, 6, 3, 1, 2, 1), true, 4), 10) << "project option";
}

// A match counts only if its neighbours cannot belong to a longer address. A digit, letter, colon
// or dot beside D10 rules it out, while a space, bracket, plus sign or the end of the text lets it
// stand. The text is changed in place and the number of replacements is the answer.
TEST(AddressTextReplaceTest, OnlyWholeAddressTextsChange)
{
    const struct
    {
        const char* text;
        const char* replaced;
        int count;
    } cases[] = {
        {"D10", "D20", 1},
        {"D100", "D100", 0},
        {"D10 and D100", "D20 and D100", 1},
        {"(D10+D10)", "(D20+D20)", 2},
        {"1:D10", "1:D10", 0},
        {"D10.5", "D10.5", 0},
        {"XD10", "XD10", 0},
        {"", "", 0},
    };
    for (const auto& c : cases)
    {
        CString text(c.text);
        EXPECT_EQ(ReplaceWholeAddressText(text, "D10", "D20"), c.count) << c.text;
        EXPECT_EQ(text, CString(c.replaced)) << c.text;
    }
    CString untouched("D10");
    EXPECT_EQ(ReplaceWholeAddressText(untouched, "", "D20"), 0) << "an empty old text replaces nothing";

    // In code page 932, 0x83 0x44 is one character whose second byte is a 'D'.
    CString doubleByte("\x83\x44" "10 D10");
    // Looking at single bytes, D10 would be found twice, first at the second byte of the
    // double-byte character. The count of 1 shows that the search steps by characters when it is
    // given the code page.
    EXPECT_EQ(ReplaceWholeAddressText(doubleByte, "D10", "D20", 932), 1);
    // The literal is written in two pieces because a hex escape takes every hex digit that follows
    // it; in one piece, the 10 would become part of the escape.
    EXPECT_EQ(doubleByte, CString("\x83\x44" "10 D20")) << "no match starts inside a character";
    CString endsOnLeadByte("D10\x83");
    EXPECT_EQ(ReplaceWholeAddressText(endsOnLeadByte, "D10", "D20", 932), 1);
    EXPECT_EQ(endsOnLeadByte, CString("D20\x83")) << "a lead byte at the end stops at the end";
}

NumInputRecord Input(uint32_t data, uint32_t common = 0)
{
    NumInputRecord record;
    PartFields::DesignSource(record) = DESIGN_PLAIN;
    record.m_OwnerKey = 5;
    record.m_StartPoint = CPoint(4, 4);
    record.m_EndPoint = CPoint(60, 30);
    DataAddress(record) = data;
    CommonAddress(record) = common;
    // The item's reference, 321, is how the editor knows this input: keypad links arrive under it,
    // and a preview object names it as its owner.
    record.m_Objects.InsertAt(new CObjectGroupItem(321, 0, CString()), 0, -1);
    return record;
}

// The editor window and the project manager here are doubles that keep notes. Links and previews
// go into maps, so a test can compare what stands on the screen after a step with what the part
// holds in its own lists.
class NumericPartsTest : public PartOwnersTest
{
protected:
    std::map<uint32_t, ObjectStateRecord> m_links;
    // Counts the sends themselves, since the map looks the same when an unchanged link is sent
    // again.
    int m_linkSends = 0;
    // The view's preview objects by reference, as it creates and deletes them.
    std::map<uint32_t, ChildObjectRecord> m_previews;
    // Raised before use, so the first preview gets 901. Numbers are not handed out twice, which
    // lets a test tell a kept preview from one that was deleted and placed again.
    uint32_t m_nextReference = 900;
    RecordingWindow m_editor{[this](UINT m, WPARAM w, LPARAM l) {
        if (m == WM_CORE_FRAME_OBJECT_REQUEST_6074)
        {
            reinterpret_cast<CObjectGroupItem*>(w)->SetReference(++m_nextReference);
            m_previews[m_nextReference] = *reinterpret_cast<ChildObjectRecord*>(l);
        }
        else if (m == WM_CORE_FRAME_OBJECTS_REQUEST_6075)
        {
            const auto& list = *reinterpret_cast<CObjectGroupList*>(l);
            for (int i = 0; i < list.GetItemCount(); ++i)
                m_previews.erase(list.GetObjectReference(i));
        }
        else if (m == WM_CORE_FRAME_OBJECT_REQUEST_6069)
        {
            ++m_linkSends;
            m_links[static_cast<uint32_t>(w)] = *reinterpret_cast<ObjectStateRecord*>(l);
        }
        else if (m == WM_CORE_FRAME_OBJECT_REQUEST_6070)
            return LRESULT(m_links.erase(static_cast<uint32_t>(w)));
        return LRESULT(1);
    }};
    std::vector<WPARAM> m_newScreens;
    bool m_keypadExists = true;
    // Plays the project's side. The search for a screen answers by m_keypadExists, with 77 as a
    // plain nonzero answer, and the window request hands out the recording editor, which is how
    // the part's link and preview messages end up in the maps.
    SlotDouble m_projects{m_process.Table(), SLOT_PROJECT_MANAGER, [this](UINT m, WPARAM, LPARAM l) {
                              if (m == WM_PM_FIND_SCREEN)
                                  return LRESULT(m_keypadExists ? 77 : 0);
                              if (m == WM_PM_GET_SCREEN_DIMENSIONS)
                              {
                                  // Width and height of the keypad screen. A preview placed at
                                  // (10, 20) must therefore end at (210, 170).
                                  reinterpret_cast<int32_t*>(l)[0] = 200;
                                  reinterpret_cast<int32_t*>(l)[1] = 150;
                                  return LRESULT(1);
                              }
                              // There is no return here: after the number is noted, the request
                              // falls through to the next test and is answered with 0.
                              if (m == WM_PM_NEW_SCREEN)
                                  m_newScreens.push_back(static_cast<WPARAM>(l));
                              if (m != WM_PM_GET_SCREEN_WINDOW)
                                  return LRESULT(0);
                              *reinterpret_cast<HWND*>(l) = m_editor.Handle();
                              return LRESULT(1);
                          }};
};

// Each step is a record the part takes (an edit or an undo); after each, every owner holds exactly
// the addresses of the record the part now has.
TEST_F(NumericPartsTest, TheAddressSetFollowsEveryRecordChange)
{
    struct Step
    {
        const char* what;
        uint32_t limitMode, lowerFlag, upperFlag, notifyFlag;
        const char* holdings;
    };
    // The addresses are filled in at each step and only the mode and flags vary, so a count of 0
    // shows that the flag was obeyed and not that the address was missing.
    auto record = [](const Step& s) {
        NumInputRecord r = Input(10, 11);
        r.LimitMode() = s.limitMode;
        LowerLimitFlag(r) = s.lowerFlag;
        UpperLimitFlag(r) = s.upperFlag;
        r.FirstLimitAddress() = 12;
        r.SecondLimitAddress() = 13;
        r.Flag3142() = s.notifyFlag;
        r.Address3142() = 14;
        return r;
    };
    const Step steps[] = {
        {"constants as limits", 0, 1, 1, 0, "a10=1 a11=1 a12=0 a13=0 a14=0 "},
        {"device limits", 1, 1, 1, 0, "a10=1 a11=1 a12=1 a13=1 a14=0 "},
        {"only the upper limit", 1, 0, 1, 0, "a10=1 a11=1 a12=0 a13=1 a14=0 "},
        {"the notify address joins", 1, 0, 1, 1, "a10=1 a11=1 a12=0 a13=1 a14=1 "},
        {"all off again", 0, 0, 0, 0, "a10=1 a11=1 a12=0 a13=0 a14=0 "},
    };
    CNumInput part(CREATION_LOADED, record(steps[0]));
    EXPECT_EQ(Holdings({10, 11, 12, 13, 14}, {}), steps[0].holdings) << "loaded";
    // The first step sets the very record the part was loaded with. Its counts must stay at 1,
    // which fails if the part adds the new set without giving up the old one.
    for (const Step& step : steps)
    {
        part.SaveState();
        NumInputRecord next = record(step);
        ASSERT_EQ(part.SetRecord(&next), 1) << step.what;
        EXPECT_EQ(Holdings({10, 11, 12, 13, 14}, {}), step.holdings) << step.what;
    }
    // The saved state is the one with the upper device limit and the notify address. The record is
    // then set to the same values, which moves nothing, and to constant limits, so the undo has to
    // bring back 13 and 14 across both edits.
    NumInputRecord devices = record(steps[3]);
    part.SetRecord(&devices);
    part.SaveState();
    part.SetRecord(&devices);
    NumInputRecord off = record(steps[0]);
    part.SetRecord(&off);
    ASSERT_EQ(part.RestoreState(), 1);
    EXPECT_EQ(Holdings({10, 11, 12, 13, 14}, {}), steps[3].holdings) << "undo";
    part.ReleaseReferences();
    EXPECT_EQ(Holdings({10, 11, 12, 13, 14}, {}), "a10=0 a11=0 a12=0 a13=0 a14=0 ") << "deleted";
}

// The page in this test works on a copy of the record but registers addresses at once. A cancel
// throws the copy away, so the part must undo those uses itself: 15 goes back from 1 to 0 and 11
// from 0 to 1.
TEST_F(NumericPartsTest, ACancelledSheetMovesEveryChangedAddressBack)
{
    CNumInput part(CREATION_LOADED, Input(10, 11));
    SlotDouble sheet(m_process.Table(), SLOT_DIALOG_LOADER, [this](UINT, WPARAM, LPARAM l) {
        auto& copy = *reinterpret_cast<NumInputRecord*>(l);
        // The page registers the new common address as the user picks it.
        m_addresses.Count(WM_DM_ADD_OBJECT_ADDRESS_USE, 15, WM_DM_ADD_OBJECT_ADDRESS_USE, 0);
        // Giving 0 for the add message leaves only the removal to match, so this call lowers the
        // count of 11; the call before it does the opposite for 15.
        m_addresses.Count(WM_DM_REMOVE_OBJECT_ADDRESS_USE, 11, 0, WM_DM_REMOVE_OBJECT_ADDRESS_USE);
        CommonAddress(copy) = 15;
        return LRESULT(IDCANCEL);
    });
    EXPECT_EQ(part.EditProperties(), 0);
    EXPECT_EQ(Holdings({10, 11, 15}, {}), "a10=1 a11=1 a15=0 ");
    EXPECT_EQ(CommonAddress(part.Record()), 11u);
}

TEST_F(NumericPartsTest, TheKeypadLinkLivesWhileTheLinkModeIsZero)
{
    NumInputRecord record = Input(10);
    KeypadLinkMode(record) = 2;
    CNumInput part(CREATION_LOADED, record);
    EXPECT_EQ(m_links.count(321), 0u) << "link mode 2 sends nothing";

    // The sends column is a running total over the steps. An unchanged record adds none, a moved
    // edge or another keypad adds one each, and unlinking adds none because it goes out as a
    // different request.
    const struct
    {
        const char* what;
        uint32_t mode;
        uint16_t screen;
        int16_t left;
        bool linked;
        int sends;
    } steps[] = {
        {"linked", 0, 3001, 0, true, 1},
        {"unchanged", 0, 3001, 0, true, 1},
        {"only the left edge moves", 0, 3001, 40, true, 2},
        {"another keypad", 0, 3002, 40, true, 3},
        {"unlinked", 2, 3002, 40, false, 3},
    };
    for (const auto& step : steps)
    {
        NumInputRecord next = Input(10);
        KeypadLinkMode(next) = step.mode;
        KeypadScreen(next) = step.screen;
        next.m_field2[0] = static_cast<uint16_t>(step.left);
        ASSERT_EQ(part.SetRecord(&next), 1) << step.what;
        EXPECT_EQ(m_links.count(321), step.linked ? 1u : 0u) << step.what;
        EXPECT_EQ(m_linkSends, step.sends) << step.what;
        if (step.linked)
        {
            EXPECT_EQ(m_links[321].m_LinkKind, 2) << step.what;
            EXPECT_EQ(m_links[321].m_ScreenNumber, step.screen) << step.what;
            EXPECT_EQ(m_links[321].m_Left, step.left) << step.what;
        }
    }
    // The last step left the input unlinked, so it is linked once more; otherwise the release
    // below would have nothing to take back and would pass without showing anything.
    NumInputRecord linked = Input(10);
    KeypadLinkMode(linked) = 0;
    part.SetRecord(&linked);
    part.ReleaseReferences();
    EXPECT_EQ(m_links.count(321), 0u) << "a deleted input takes its link back";
    part.RegisterReferences();
    EXPECT_EQ(m_links.count(321), 1u) << "an undone delete links again";
}

// One preview object stands on the screen while link mode and preview flag are 0, at the keypad's
// place and of the keypad screen's size.
TEST_F(NumericPartsTest, TheKeypadPreviewFollowsTheKeypadSettings)
{
    auto record = [](uint32_t mode, uint32_t previewFlag, int16_t left) {
        NumInputRecord r = Input(10);
        PartFields::Name(r) = "In1";
        KeypadLinkMode(r) = mode;
        KeypadPreviewFlag(r) = previewFlag;
        r.m_field2[0] = static_cast<uint16_t>(left);
        r.m_field2[1] = 20;
        return r;
    };
    CNumInput part(CREATION_LOADED, record(0, 0, 10));
    ASSERT_EQ(m_previews.size(), 1u) << "a loaded input places its preview";
    // A reference into the map, good only while this preview stands. It is not used after the
    // steps begin, since those may delete the object.
    const ChildObjectRecord& placed = m_previews.begin()->second;
    EXPECT_EQ(placed.m_TypeCode, 16);
    EXPECT_EQ(CRect(placed.m_StartPoint, placed.m_EndPoint), CRect(10, 20, 210, 170));
    EXPECT_EQ(placed.m_PopupScreenNumber, 3001);
    EXPECT_EQ(placed.m_PopupScreenName, CString("In1"));
    EXPECT_EQ(placed.m_OwnerReference, 321);
    EXPECT_EQ(placed.m_OwnerTypeCode, TYPE_NUM_INPUT);

    const struct
    {
        const char* what;
        uint32_t mode, previewFlag;
        int16_t left;
        size_t previews;
        int left_of_preview;
    } steps[] = {
        {"unchanged", 0, 0, 10, 1, 10},
        {"the keypad moves", 0, 0, 40, 1, 40},
        {"no preview wanted", 0, 1, 40, 0, 0},
        {"wanted again", 0, 0, 40, 1, 40},
        {"unlinked", 2, 0, 40, 0, 0},
    };
    // Kept for the unchanged step, which must end with the same object. Later steps may delete it
    // and place a new one, so the comparison below is tied to that step by name.
    uint32_t reference = part.KeypadPreview().m_Objects.GetObjectReference(0);
    for (const auto& step : steps)
    {
        NumInputRecord next = record(step.mode, step.previewFlag, step.left);
        ASSERT_EQ(part.SetRecord(&next), 1) << step.what;
        // Two views of the same fact: what the editor holds and what the part has in its own list.
        // If they differ, the part either names an object that is not there or has left one
        // behind.
        ASSERT_EQ(m_previews.size(), step.previews) << step.what;
        ASSERT_EQ(static_cast<size_t>(part.KeypadPreview().m_Objects.GetItemCount()), step.previews) << step.what;
        if (step.previews == 0)
            continue;
        const uint32_t now = part.KeypadPreview().m_Objects.GetObjectReference(0);
        EXPECT_EQ(m_previews.count(now), 1u) << step.what;
        EXPECT_EQ(m_previews[now].m_StartPoint.x, step.left_of_preview) << step.what;
        if (std::string(step.what) == "unchanged")
        {
            EXPECT_EQ(now, reference) << "an unchanged keypad keeps its preview object";
        }
    }
    NumInputRecord shown = record(0, 0, 40);
    part.SetRecord(&shown);
    part.ReleaseReferences();
    EXPECT_TRUE(m_previews.empty()) << "a deleted input deletes its preview";
    part.RegisterReferences();
    EXPECT_EQ(m_previews.size(), 1u) << "an undone delete places it again";

    int drawn = 0;
    SlotDouble view(m_process.Table(), SLOT_SCREEN_ENTITIES, [&drawn](UINT m, WPARAM, LPARAM l) {
        if (m == WM_SE_DRAW_TRACKERS && reinterpret_cast<ScreenObjectRecord*>(l)->m_Objects.GetItemCount() == 1)
            ++drawn;
        return LRESULT(1);
    });
    EditorViewOptions options;
    Canvas canvas{60};
    part.DrawTracker(&canvas.dc, &options, 8);
    EXPECT_EQ(drawn, 0) << "only a view that shows popup screens draws the preview";
    options.m_ShowMarkers = 1;
    part.DrawTracker(&canvas.dc, &options, 8);
    EXPECT_EQ(drawn, 1);
}

// Handle 99 is marked as foreign and 0 stands for not set; both count as problems, and a record
// can have more than one, as in the row with 2. The common address matters only with its flag, and
// the skip setting silences a record that would otherwise have three.
TEST_F(NumericPartsTest, TheCheckCountsEveryUnusableAddressUnlessSkipped)
{
    const struct
    {
        const char* what;
        uint32_t data, common, extended, commonFlag, skip, notifyFlag;
        uint32_t problems;
    } cases[] = {
        {"no data address", 0, 0, 0, 0, 0, 0, 1},
        {"a good one", 10, 0, 0, 0, 0, 0, 0},
        {"the common address in use but 0", 10, 0, 1, 1, 0, 0, 1},
        {"the common address not in use", 10, 0, 1, 0, 0, 0, 0},
        {"a foreign data address and no notify address", 99, 0, 0, 0, 0, 1, 2},
        {"skipped", 0, 0, 1, 1, 1, 1, 0},
    };
    m_foreign[99] = true;
    for (const auto& c : cases)
    {
        NumInputRecord record = Input(c.data, c.common);
        PartFields::Name(record) = "NumInput1";
        ExtendedSettings(record) = c.extended;
        CommonAddressFlag(record) = c.commonFlag;
        CheckSkip(record) = c.skip;
        record.Flag3142() = c.notifyFlag;
        CNumInput part(CREATION_SERIALIZER_COPY, record);
        ObjectListsRecord check;
        check.ScreenWidth() = 640;
        check.ScreenHeight() = 480;
        part.Notify(NOTIFY_CHECK_OBJECT, &check);
        EXPECT_EQ(check.AddressProblemCount(), c.problems) << c.what;
        EXPECT_EQ(part.HasProblem(), c.problems != 0) << c.what;
        if (c.problems != 0)
        {
            EXPECT_EQ(check.FirstProblemName(), CString("NumInput1")) << c.what;
        }
    }
}

// The check enters each good address as the panel uses it: every handle is device 1's address of the
// handle's number, so the word map holds one key a word read and the exact map one a word written.
TEST_F(NumericPartsTest, TheCheckEntersEachAddressAsReadOrWrittenInItsWords)
{
    SlotDouble devices(m_process.Table(), SLOT_DEVICE_MANAGER, [](UINT m, WPARAM w, LPARAM l) {
        auto* address = reinterpret_cast<DeviceAddress*>(l);
        // Spacing the handles 100 apart keeps their words from meeting: handle 1 covers 100 and,
        // for a two-word value, 101, while handles 2 and 3 start at 200 and 300. The number of
        // keys is then the number of words.
        if (m == WM_DM_GET_ADDRESS && w != 0)
        {
            address->m_DeviceNumber = 1;
            address->m_AddressNumber = static_cast<uint32_t>(w) * 100;
        }
        else if (m == WM_DM_NEXT_ADDRESS)
            address->m_AddressNumber += 1;
        return LRESULT(m == WM_DM_IS_FOREIGN_ADDRESS ? 0 : 1);
    });
    // An input's data address is both read and written, so its words land in both maps. In the
    // counted row the common address adds one word read, giving 2 and 1; in the last row the
    // notify address adds one word written, giving 1 and 2.
    const struct
    {
        const char* what;
        uint32_t dataType, counted, commonFlag, notifyFlag;
        int read, written;
        uint32_t countedInputs, commonAddresses;
    } cases[] = {
        {"Bin16: the data address one word both ways", 0, 0, 0, 0, 1, 1, 0, 0},
        {"Bin32: two words both ways", 2, 0, 0, 0, 2, 2, 0, 0},
        {"counted, with its common address read", 0, 1, 1, 0, 2, 1, 1, 1},
        {"the notify address written", 1, 0, 0, 1, 1, 2, 0, 0},
    };
    for (const auto& c : cases)
    {
        NumInputRecord record = Input(1, 2);
        DataType(record) = c.dataType;
        CountedFlag(record) = c.counted;
        ExtendedSettings(record) = 1;
        CommonAddressFlag(record) = c.commonFlag;
        record.Flag3142() = c.notifyFlag;
        record.Address3142() = 3;
        CNumInput part(CREATION_SERIALIZER_COPY, record);
        ObjectListsRecord check;
        part.Notify(NOTIFY_CHECK_OBJECT, &check);
        EXPECT_EQ(check.WordAddresses().GetCount(), c.read) << c.what;
        EXPECT_EQ(check.ExactAddresses().GetCount(), c.written) << c.what;
        EXPECT_EQ(check.CountedInputCount(), c.countedInputs) << c.what;
        EXPECT_EQ(check.InputCommonAddressCount(), c.commonAddresses) << c.what;
        EXPECT_EQ(check.AddressProblemCount(), 0u) << c.what;
    }
    NumDisplayRecord display;
    PartFields::DesignSource(display) = DESIGN_PLAIN;
    NumDisplayFields::DisplayAddress(display) = 1;
    // The flag is set and the address is not. The display is still counted among those with a
    // second address, while the check reports the missing address as its one problem.
    NumDisplayFields::SecondAddressFlag(display) = 1;
    CNumDisplay shown(CREATION_SERIALIZER_COPY, display);
    ObjectListsRecord check;
    shown.Notify(NOTIFY_CHECK_OBJECT, &check);
    EXPECT_EQ(check.DisplaySecondAddressCount(), 1u) << "counted even when the address is unset";
    EXPECT_EQ(check.NumDisplayCount(), 1u) << "every display counts among the numeric displays";
    EXPECT_EQ(check.CountedInputCount(), 0u);
    EXPECT_EQ(check.AddressProblemCount(), 1u);
    EXPECT_EQ(check.WordAddresses().GetCount(), 1) << "the display address read";
    EXPECT_EQ(check.ExactAddresses().GetCount(), 0) << "a display writes nothing";
}

// A copy is made only when every address it carries takes the user's increment; the first that does
// not ends it before the part changes. A pasted copy's addresses advance.
TEST_F(NumericPartsTest, ACopyValidatesEveryAddressBeforeItTakesTheSource)
{
    MessageBoxAnswerer boxes;
    uint32_t refused = 0;
    std::vector<uint32_t> asked;
    SlotDouble devices(m_process.Table(), SLOT_DEVICE_MANAGER, [&](UINT m, WPARAM, LPARAM l) {
        if (m == WM_DM_CAN_STEP_ADDRESS)
        {
            asked.push_back(static_cast<uint32_t>(l));
            return LRESULT(static_cast<uint32_t>(l) == refused ? 0 : 1);
        }
        // Stepping adds 100, far more than the gaps between the handles, so 110 and 112 can only
        // come from 10 and 12 after one step each.
        if (m == WM_DM_STEP_STATION)
            *reinterpret_cast<uint32_t*>(l) += 100;
        return LRESULT(1);
    });
    SlotDouble core(m_process.Table(), SLOT_CORE, [](UINT m, WPARAM, LPARAM) { return LRESULT(m == WM_CORE_GET_VALUE); });
    NumInputRecord source = Input(10, 11);
    // Limit mode 1 with the upper flag brings the second limit address into use. The lower flag is
    // not set here, and the validation is expected to ask about 10, 11 and 12 alone.
    source.LimitMode() = 1;
    UpperLimitFlag(source) = 1;
    source.SecondLimitAddress() = 12;
    for (uint32_t refuse : {0u, 11u, 12u})
    {
        refused = refuse;
        asked.clear();
        // A default-built part has 0 as its data address, so finding 0 after a refusal shows that
        // the source's address did not get through.
        CNumInput part;
        const int answer = part.RefreshFromRecord(3, &source);
        EXPECT_EQ(answer, refuse == 0 ? 1 : 0) << "refusing " << refuse;
        if (refuse == 0)
        {
            EXPECT_EQ(asked, (std::vector<uint32_t>{10, 11, 12}));
            EXPECT_EQ(DataAddress(part.Record()), 110u) << "advanced";
            EXPECT_EQ(part.Record().SecondLimitAddress(), 112u) << "advanced";
        }
        else
        {
            EXPECT_EQ(asked.back(), refuse) << "the first refusal ends the validation";
            EXPECT_EQ(DataAddress(part.Record()), 0u) << "the part is unchanged";
        }
    }
    EXPECT_EQ(boxes.Count(), 2u) << "each refusal shows its box";
}

TEST_F(NumericPartsTest, TheDisplaysSecondAddressCountsOnlyWithItsFlag)
{
    using namespace NumDisplayFields;
    NumDisplayRecord record;
    PartFields::DesignSource(record) = DESIGN_PLAIN;
    record.m_EndPoint = CPoint(40, 30);
    DisplayAddress(record) = 20;
    SecondAddress(record) = 21;
    // The record has a second address from the start but no flag, and the count of 21 stays at 0
    // until the flag arrives with the next record.
    CNumDisplay part(CREATION_LOADED, record);
    EXPECT_EQ(Holdings({20, 21}, {}), "a20=1 a21=0 ");
    NumDisplayRecord second(record);
    SecondAddressFlag(second) = 1;
    ASSERT_EQ(part.SetRecord(&second), 1);
    EXPECT_EQ(Holdings({20, 21}, {}), "a20=1 a21=1 ");
    part.ReleaseReferences();
    EXPECT_EQ(Holdings({20, 21}, {}), "a20=0 a21=0 ");

    SecondAddress(second) = 0;
    CNumDisplay unset(CREATION_SERIALIZER_COPY, second);
    ObjectListsRecord check;
    check.ScreenWidth() = 640;
    check.ScreenHeight() = 480;
    unset.Notify(NOTIFY_CHECK_OBJECT, &check);
    EXPECT_EQ(check.AddressProblemCount(), 1u) << "flag 1 with second address 0";
    EXPECT_EQ(unset.GetInputOrder(), -1);
    unset.SetInputOrder(3);
    EXPECT_EQ(unset.GetInputOrder(), -1) << "a display has no input order";
}

// The handles an address-bearing text names are registered while its flag is set; the display has
// only the second text.
TEST_F(NumericPartsTest, TheAddressesOfTheTextsAreUsedWhileTheirFlagIsSet)
{
    // The record is taken by value and its handle lists are emptied first, so each text names
    // exactly one handle: 30 for the first, 31 for the second. Both are present whatever the flags
    // say.
    auto withTexts = [](NumInputRecord r, uint32_t firstFlag, uint32_t secondFlag) {
        r.m_Condition1Enabled = firstFlag;
        r.m_Condition2Enabled = secondFlag;
        r.PartsRecord::m_ConditionTagHandles[0].RemoveAll();
        r.PartsRecord::m_ConditionTagHandles[1].RemoveAll();
        r.PartsRecord::m_ConditionTagHandles[0].Add(30);
        r.PartsRecord::m_ConditionTagHandles[1].Add(31);
        return r;
    };
    CNumInput input(CREATION_LOADED, withTexts(Input(10), 1, 0));
    EXPECT_EQ(Holdings({30, 31}, {}), "a30=1 a31=0 ");
    // Each step changes one flag, starting from first on and second off. The last returns to that
    // state, which the sheet below relies on: handle 30 must be in use for the page to move it.
    const struct
    {
        uint32_t first, second;
        const char* holdings;
    } steps[] = {{1, 1, "a30=1 a31=1 "}, {0, 1, "a30=0 a31=1 "}, {0, 0, "a30=0 a31=0 "}, {1, 0, "a30=1 a31=0 "}};
    for (const auto& step : steps)
    {
        NumInputRecord next = withTexts(Input(10), step.first, step.second);
        ASSERT_EQ(input.SetRecord(&next), 1);
        EXPECT_EQ(Holdings({30, 31}, {}), step.holdings) << step.first << step.second;
    }

    SlotDouble sheet(m_process.Table(), SLOT_DIALOG_LOADER, [this](UINT, WPARAM, LPARAM l) {
        auto& copy = *reinterpret_cast<NumInputRecord*>(l);
        // The page moves the text's use to the handle the user named.
        m_addresses.Count(WM_DM_REMOVE_OBJECT_ADDRESS_USE, 30, 0, WM_DM_REMOVE_OBJECT_ADDRESS_USE);
        m_addresses.Count(WM_DM_ADD_OBJECT_ADDRESS_USE, 32, WM_DM_ADD_OBJECT_ADDRESS_USE, 0);
        copy.PartsRecord::m_ConditionTagHandles[0].SetAt(0, 32);
        return LRESULT(IDCANCEL);
    });
    EXPECT_EQ(input.EditProperties(), 0);
    EXPECT_EQ(Holdings({30, 31, 32}, {}), "a30=1 a31=0 a32=0 ") << "a cancelled sheet moves the text's use back";
    input.ReleaseReferences();
    EXPECT_EQ(Holdings({30, 31}, {}), "a30=0 a31=0 ");

    NumDisplayRecord display;
    PartFields::DesignSource(display) = DESIGN_PLAIN;
    display.m_Condition1Enabled = 1;
    display.m_Condition2Enabled = 1;
    display.PartsRecord::m_ConditionTagHandles[0].Add(30);
    display.PartsRecord::m_ConditionTagHandles[1].Add(31);
    CNumDisplay shown(CREATION_LOADED, display);
    EXPECT_EQ(Holdings({30, 31}, {}), "a30=0 a31=1 ");
    shown.ReleaseReferences();
    EXPECT_EQ(Holdings({30, 31}, {}), "a30=0 a31=0 ");
}

TEST_F(NumericPartsTest, ADisplayMergesAndTakesOnlyItsDisplayGroup)
{
    NumDisplayRecord record;
    PartFields::DesignSource(record) = DESIGN_PLAIN;
    PartFields::ListNumber1(record) = 4;
    CNumDisplay part(CREATION_LOADED, record);
    EXPECT_EQ(Holdings({}, {4}), "l4=1 ");
    // Stands for a selection whose values are being merged. The part's 4 meets a 5 and the field
    // turns to kMixed; the 6 lies in a group that a display does not take part in, so it stays.
    NumDisplayRecord selection;
    PartFields::ListNumber1(selection) = 5;
    PartFields::ListNumber2(selection) = 6;
    part.Query(kQueryListNumbers, &selection);
    EXPECT_EQ(PartFields::ListNumber1(selection), kMixed);
    EXPECT_EQ(PartFields::ListNumber2(selection), 6) << "the operation group is not the display's";
    // The update moves the list use with the record: 4 is let go and 7 is taken. The 6 still in
    // the selection must not be counted.
    PartFields::ListNumber1(selection) = 7;
    ASSERT_EQ(part.UpdateFromRecord(kQueryListNumbers, &selection), 1);
    EXPECT_EQ(Holdings({}, {4, 6, 7}), "l4=0 l6=0 l7=1 ");
}

TEST_F(NumericPartsTest, InputOrderAndStartPages)
{
    CNumInput part(CREATION_PLACED, NumInputRecord());
    EXPECT_EQ(part.GetInputOrder(), -1);
    part.SetInputOrder(3);
    EXPECT_EQ(part.GetInputOrder(), 3);
    EXPECT_EQ(Alignment(part.Record()), 2u) << "a placed input is right-aligned";
    // Item 9 opens page 5 only with the extended settings; without them it falls back to 0. The
    // switch is written straight into the part's record, so the answer follows the record at the
    // time of the call.
    part.SelectStartPage(9);
    EXPECT_EQ(StartPage(part.Record()), 0) << "item 9 without the extended settings";
    ExtendedSettings(part.Record()) = 1;
    part.SelectStartPage(9);
    EXPECT_EQ(StartPage(part.Record()), 5);
    part.SelectStartPage(10);
    EXPECT_EQ(StartPage(part.Record()), 6);
}

// The context pointer carries the test's counter. Both handlers add to the same one, so the totals
// 1 and 2 run across the change from No to Yes.
int AnswerNo(const AFX_MESSAGEBOX_REQUEST&, void* boxes)
{
    ++*static_cast<int*>(boxes);
    return IDNO;
}
int AnswerYes(const AFX_MESSAGEBOX_REQUEST&, void* boxes)
{
    ++*static_cast<int*>(boxes);
    return IDYES;
}

TEST_F(NumericPartsTest, EachKindTakesOverTheOthersSettings)
{
    using namespace NumDisplayFields;
    NumDisplayRecord display;
    PartFields::DesignSource(display) = DESIGN_PLAIN;
    PartFields::Name(display) = "Shown";
    display.m_EndPoint = CPoint(80, 40);
    DataType(display) = 3;
    NumDisplayFields::DigitCount(display) = 7;
    NumDisplayFields::DecimalFlag(display) = 1;
    NumDisplayFields::DecimalCount(display) = 2;
    DisplayAddress(display) = 20;
    SecondAddressFlag(display) = 1;
    SecondAddress(display) = 21;
    display.LimitMode() = 0;
    LowerLimitFlag(display) = 1;
    display.SetLimitValues(-5.0, 0.0);
    KeypadKind(display) = 1;

    int boxes = 0;
    void* previous = nullptr;
    // The handler and context in place before are kept for the last call, which puts them back.
    // The change to AnswerYes does not ask for the previous ones, so these two are not
    // overwritten.
    auto handler = AfxSetMessageBoxHandler(&AnswerNo, &boxes, &previous);
    m_keypadExists = false;
    CNumInput input(CREATION_SERIALIZER_COPY, Input(0));
    ASSERT_EQ(input.ApplyRecordSettings(&display), 1);
    EXPECT_EQ(PartFields::Name(input.Record()), CString("Shown"));
    EXPECT_EQ(input.GetTypeCode(), TYPE_NUM_INPUT);
    EXPECT_EQ(NumInputFields::DigitCount(input.Record()), 7);
    EXPECT_EQ(NumInputFields::DataAddress(input.Record()), 20u);
    EXPECT_EQ(CommonAddressFlag(input.Record()), 1u);
    EXPECT_EQ(CommonAddress(input.Record()), 21u) << "the second address becomes the common address";
    EXPECT_DOUBLE_EQ(input.Record().FirstLimitValue(), -5.0);
    EXPECT_EQ(boxes, 1) << "the missing keypad is reported";
    EXPECT_TRUE(m_newScreens.empty()) << "No leaves the project without it";

    AfxSetMessageBoxHandler(&AnswerYes, &boxes);
    CNumInput again(CREATION_SERIALIZER_COPY, Input(0));
    again.ApplyRecordSettings(&display);
    ASSERT_EQ(m_newScreens.size(), 1u);
    EXPECT_EQ(m_newScreens[0], 3002u) << "keypad kind 1 is screen 3002";
    m_keypadExists = true;
    CNumInput present(CREATION_SERIALIZER_COPY, Input(0));
    present.ApplyRecordSettings(&display);
    EXPECT_EQ(boxes, 2) << "an existing keypad asks nothing";
    AfxSetMessageBoxHandler(handler, previous);

    // The way back: the input's record, filled from the display a moment ago, now fills a new
    // display. The digit count and both addresses must survive the round trip.
    NumDisplayRecord plain;
    PartFields::DesignSource(plain) = DESIGN_PLAIN;
    CNumDisplay back(CREATION_SERIALIZER_COPY, plain);
    ASSERT_EQ(back.ApplyRecordSettings(&input.Record()), 1);
    EXPECT_EQ(back.GetTypeCode(), TYPE_NUM_DISPLAY);
    EXPECT_EQ(DisplayAddress(back.Record()), 20u);
    EXPECT_EQ(SecondAddressFlag(back.Record()), 1u);
    EXPECT_EQ(SecondAddress(back.Record()), 21u);
    EXPECT_EQ(NumDisplayFields::DigitCount(back.Record()), 7);
    EXPECT_EQ(back.ApplyRecordSettings(&display), 0) << "a display takes only an input's record";
}

// What was drawn inside the box, leaving out the design's frame around it.
CRect InkInside(const Canvas& canvas, const CRect& inside)
{
    // Starts inside out, at the far corner and -1, so the first drawn pixel sets all the edges.
    // Right and bottom are one past the last pixel, as is usual for a CRect.
    CRect box(inside.right, inside.bottom, -1, -1);
    for (int y = inside.top; y < inside.bottom; ++y)
        for (int x = inside.left; x < inside.right; ++x)
            if (canvas.At(x, y) != RGB(255, 255, 255))
                box = CRect(std::min<LONG>(box.left, x), std::min<LONG>(box.top, y), std::max<LONG>(box.right, x + 1),
                            std::max<LONG>(box.bottom, y + 1));
    return box.right < 0 ? CRect(0, 0, 0, 0) : box;
}

// The sample value stands in the design's text area, aligned as the record asks: a longer sample
// reaches further left when right-aligned and further right when left-aligned.
TEST_F(NumericPartsTest, TheSampleIsDrawnInsideThePartByItsAlignment)
{
    // The design's text area: the rectangle less 4 on every side.
    SlotDouble designs(m_process.Table(), SLOT_REPRESENTATION, [](UINT m, WPARAM w, LPARAM l) {
        if (m != WM_REP_LAYOUT_DESIGN)
            return LRESULT(0);
        const auto& part = *reinterpret_cast<PartsRecord*>(w);
        auto* offsets = reinterpret_cast<int32_t*>(l);
        // Offsets count from the part's corner. A part from (4, 4) to (110, 30) gets 4, 4, 102 and
        // 22, so on the canvas its text area runs from (8, 8) to (106, 26), the box that inkOf
        // searches.
        offsets[0] = 4;
        offsets[1] = 4;
        offsets[2] = part.m_EndPoint.x - part.m_StartPoint.x - 4;
        offsets[3] = part.m_EndPoint.y - part.m_StartPoint.y - 4;
        return LRESULT(1);
    });
    auto inkOf = [](int digits, uint32_t alignment) {
        NumInputRecord record = Input(10);
        // The end point is moved from 60 to 110 so that the part is wide enough to compare samples
        // of three and eight digits.
        record.m_EndPoint = CPoint(110, 30);
        NumInputFields::DigitCount(record) = static_cast<uint8_t>(digits);
        Alignment(record) = alignment;
        CNumInput part(CREATION_SERIALIZER_COPY, record);
        EditorViewOptions view;
        Canvas canvas{120};
        part.Draw(&canvas.dc, &view);
        EXPECT_TRUE(canvas.Restored());
        return InkInside(canvas, CRect(8, 8, 106, 26));
    };
    NumInputRecord three = Input(10);
    NumInputFields::DigitCount(three) = 3;
    EXPECT_EQ(CNumInput(CREATION_SERIALIZER_COPY, three).SampleText(), CString("123"));
    // Alignment 2 is right and 0 is left. With one edge held by the alignment, a longer sample
    // must show its growth at the other.
    const CRect shortRight = inkOf(3, 2);
    const CRect longRight = inkOf(8, 2);
    const CRect shortLeft = inkOf(3, 0);
    const CRect longLeft = inkOf(8, 0);
    ASSERT_FALSE(shortRight.IsRectEmpty()) << "the value is drawn";
    EXPECT_GE(longLeft.left, 8);
    EXPECT_LE(longRight.right, 106) << "inside the text area (8 to 106)";
    EXPECT_LT(longRight.left, shortRight.left) << "right-aligned grows to the left";
    EXPECT_GT(longLeft.right, shortLeft.right) << "left-aligned grows to the right";
}

// The remapping uses the device manager's address texts, answered here by handle.
class NumInputRemapTest : public ::testing::Test
{
protected:
    // The text of handle 100 begins with the text of handle 10, so a plain search and replace
    // would turn D100 into D200; this is the trap for the remapping.
    std::map<uint32_t, CString> m_texts{{10, "D10"}, {20, "D20"}, {100, "D100"}};
    SlotTableProcess m_process;
    SlotDouble m_devices{m_process.Table(), SLOT_DEVICE_MANAGER, [this](UINT m, WPARAM w, LPARAM l) {
                             if (m == WM_DM_GET_ADDRESS_TEXT)
                                 *reinterpret_cast<CString*>(l) = m_texts[static_cast<uint32_t>(w)];
                             return LRESULT(1);
                         }};
};

TEST_F(NumInputRemapTest, AnAddressBearingTextChangesOnlyItsWholeAddressTexts)
{
    NumInputRecord record = Input(10);
    record.m_Condition1Enabled = 1;
    record.PartsRecord::m_ConditionTexts[0] = "D10+D100";
    record.PartsRecord::m_ConditionTagHandles[0].Add(10);
    record.PartsRecord::m_ConditionTagHandles[0].Add(100);
    CNumInput part(CREATION_SERIALIZER_COPY, record);
    AddressHandleMap map;
    // Only 10 has a new handle. It occurs as the data address, in the text and in the handle list,
    // and the three must change together, while 100 stays as it is in both the text and the list.
    map.SetAt(10, 20);
    ASSERT_EQ(part.CollectReferences(&map), 1);
    EXPECT_EQ(DataAddress(part.Record()), 20u);
    EXPECT_EQ(part.Record().PartsRecord::m_ConditionTexts[0], CString("D20+D100"));
    EXPECT_EQ(part.Record().PartsRecord::m_ConditionTagHandles[0].GetAt(0), 20u);
    EXPECT_EQ(part.Record().PartsRecord::m_ConditionTagHandles[0].GetAt(1), 100u);
}
} // namespace
