// Property editing of the selection: a single object's own sheet with its command and anchoring
// rules, the group sheet of each part family, and the records of every part after OK and cancel.
#include <cstring>
#include <string>
#include <vector>

#include "Contracts/Core/CoreMessages.h"
#include "Contracts/Core/WorkspaceValueId.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "DialogLoaderDouble.h"
#include "ButtonsAndCommands/CKeyButton.h"
#include "Window/KindDefaultField.h"
#include "KindTestPart.h"
#include "PartBases/PartFields.h"
#include "Records/ScreenObjects/AlarmListDisplayRecord.h"
#include "Records/ScreenObjects/BitButtonRecord.h"
#include "Records/ScreenObjects/BitCommandRecord.h"
#include "Records/ScreenObjects/KeyButtonRecord.h"
#include "Records/ScreenObjects/LampRecord.h"
#include "Records/ScreenObjects/MessageDisplayRecord.h"
#include "Records/ScreenObjects/MessageSwitchRecord.h"
#include "Records/ScreenObjects/NumDisplayRecord.h"
#include "Records/ScreenObjects/NumInputRecord.h"
#include "Records/ScreenObjects/PrintButtonRecord.h"
#include "Records/ScreenObjects/RectangleFigureRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "Records/ScreenObjects/WindowsFontEntry.h"
#include "Records/ScreenObjects/WordButtonRecord.h"
#include "ServiceWindowFixture.h"
#include "SlotDouble.h"
#include "SlotTable.h"

namespace ScreenEntitiesPropertyEditingTests
{
// Drives the edit requests for a selection and for newly made objects, and checks which sheet
// opens and what the parts hold afterwards. An object's own sheet shows up as entries in the
// shared TestObject log, while shared sheets go to a dialog loader double that notes the dialog
// code, may change the record and answers OK or cancel. The tests then read the records of the
// registered parts to see what was applied. Log and dialog codes build up during a test, so steps
// that need a fresh view clear them first.
constexpr WPARAM kEditAlways = 5;

// The helpers keep the two kinds of evidence apart: Logged looks for calls made on the parts
// themselves, m_dialogCodes holds the sheets asked of the loader.
class ScreenEntitiesPropertyEditingTest : public ServiceWindowFixture
{
protected:
    // Gives back the part for reading its record and writes its reference for use in lists. Record
    // and typeCode must belong together; nothing here checks that they do.
    template <typename Record>
    KindTestPart<Record>* AddPart(int32_t typeCode, RECT rect, const char* name, uint32_t* reference)
    {
        auto* part = new KindTestPart<Record>(typeCode, rect, name);
        *reference = m_window.AddObject(part);
        return part;
    }

    // Runs the selection's edit with a dialog loader that notes its dialog codes, lets edit change
    // the record and answers result.
    LRESULT EditWithDialog(FigureRecord& list, LRESULT result, DialogLoaderDouble::Edit edit = nullptr)
    {
        // Lives for this one request only. After the call there is no loader double any more,
        // which the test of a missing loader relies on.
        DialogLoaderDouble loader(m_process.Table(), result,
                                  [this, edit](int code, DataRecord* record)
                                  {
                                      m_dialogCodes.push_back(code);
                                      // The edit runs whatever the result will be, so a cancelled
                                      // sheet still has a changed record that must not reach the
                                      // parts.
                                      if (edit)
                                          edit(code, record);
                                  });
        return Send(WM_SE_EDIT_SELECTION, 0, &list);
    }

    // Finds an entry anywhere in the log and so says nothing about order; tests that depend on the
    // order compare the whole log.
    bool Logged(const std::string& entry) const
    {
        for (const std::string& logged : TestObject::Log())
            if (logged == entry)
                return true;
        return false;
    }

    // Grows over several EditWithDialog calls until a test clears it.
    std::vector<int> m_dialogCodes;
};

// New objects take the core's property-setting mode, and open their sheet in the user's operation.
class ScreenEntitiesNewObjectsTest : public ScreenEntitiesPropertyEditingTest
{
protected:
    // Given out by the core double for values other than the property-setting mode. It is read
    // when the request comes, so a test can change it midway.
    int32_t m_operationMode = 1;
    SlotDouble m_core{m_process.Table(), SLOT_CORE,
                      [this](UINT message, WPARAM wParam, LPARAM lParam)
                      {
                          if (message != WM_CORE_GET_VALUE)
                              return LRESULT(0);
                          // The 7 is easy to recognise in the log, where a part that took the mode
                          // shows Update20=7.
                          auto* value = reinterpret_cast<int32_t*>(lParam);
                          *value = wParam == WSV_PROPERTY_SETTING_MODE ? 7 : m_operationMode;
                          return LRESULT(1);
                      }};
};

TEST_F(ScreenEntitiesPropertyEditingTest, ASingleObjectOpensItsOwnSheetAndAMissingOneIsNotEdited)
{
    uint32_t lamp = 0;
    AddPart<LampRecord>(TYPE_LAMP, {0, 0, 10, 10}, "lamp", &lamp);
    FigureRecord list = ListOf({lamp});
    EXPECT_EQ(1, Send(WM_SE_EDIT_SELECTION, 0, &list));
    EXPECT_TRUE(Logged("lamp:EditProperties"));

    FigureRecord missing = ListOf({777});
    // An unknown reference, a null list and an empty list all answer 0.
    EXPECT_EQ(0, Send(WM_SE_EDIT_SELECTION, 0, &missing)) << "nothing was edited";
    EXPECT_EQ(0, Send(WM_SE_EDIT_SELECTION, 0, nullptr));
    FigureRecord empty = ListOf({});
    EXPECT_EQ(0, Send(WM_SE_EDIT_SELECTION, 0, &empty));
}

TEST_F(ScreenEntitiesPropertyEditingTest, ACommandOpensOnlyWithCodeFiveOrTheCommandEditFlag)
{
    uint32_t command = 0;
    // The part's sheet reports cancel, so an answer of 0 means that it opened, while 1 means that
    // it was passed over.
    AddPart<BitCommandRecord>(TYPE_BIT_COMMAND, {0, 0, 10, 10}, "command", &command)->m_editAnswer = 0;
    FigureRecord list = ListOf({command});
    m_window.m_viewOptions.m_Word10 = 0;
    // A command whose sheet may not open is not a failure: the request answers 1 and leaves the
    // log without an edit.
    EXPECT_EQ(1, Send(WM_SE_EDIT_SELECTION, 0, &list));
    EXPECT_FALSE(Logged("command:EditProperties"));
    // The flag is still clear here; the code in wParam alone opens the sheet.
    EXPECT_EQ(0, Send(WM_SE_EDIT_SELECTION, kEditAlways, &list)) << "the sheet opened and was cancelled";
    EXPECT_TRUE(Logged("command:EditProperties"));
    // Without this the entry from the step before would satisfy the last check.
    TestObject::Log().clear();
    m_window.m_viewOptions.m_Word10 = 1;
    EXPECT_EQ(0, Send(WM_SE_EDIT_SELECTION, 0, &list));
    EXPECT_TRUE(Logged("command:EditProperties"));
}

TEST_F(ScreenEntitiesPropertyEditingTest, AKeyedDisplayIsAnchoredAroundItsSheet)
{
    uint32_t display = 0;
    AddPart<AlarmListDisplayRecord>(TYPE_ALARM_LIST_DISPLAY, {0, 0, 10, 10}, "alarms", &display);
    FigureRecord list = ListOf({});
    // The 1 puts the display into the list's second section, where parts are kept; ListOf fills
    // the first.
    list.m_Objects.InsertAt(new CObjectGroupItem(display, 0, CString()), 1, -1);
    EXPECT_EQ(1, Send(WM_SE_EDIT_SELECTION, 0, &list));
    // The whole log is compared, so the anchoring must surround the sheet, one call before it and
    // one after, with no other logged call.
    EXPECT_EQ(std::vector<std::string>({"alarms:Anchor1/2", "alarms:EditProperties", "alarms:Anchor2/2"}),
              TestObject::Log());
}

TEST_F(ScreenEntitiesPropertyEditingTest, TheCurrentStyleFollowsAFigureEditedInTheFirstSection)
{
    uint32_t figure = 0;
    AddPart<RectangleFigureRecord>(TYPE_RECTANGLE, {0, 0, 10, 10}, "figure", &figure);
    FigureRecord list = ListOf({figure});
    EXPECT_EQ(1, Send(WM_SE_EDIT_SELECTION, 0, &list));
    // This query on the edited figure is the visible sign that the current style was taken from
    // it.
    EXPECT_TRUE(Logged("figure:Query21"));

    // Cleared so that the checks below speak about the lamp only.
    TestObject::Log().clear();
    uint32_t part = 0;
    AddPart<LampRecord>(TYPE_LAMP, {0, 0, 10, 10}, "part", &part);
    FigureRecord parts = ListOf({});
    parts.m_Objects.InsertAt(new CObjectGroupItem(part, 0, CString()), 1, -1);
    EXPECT_EQ(1, Send(WM_SE_EDIT_SELECTION, 0, &parts));
    EXPECT_TRUE(Logged("part:EditProperties"));
    EXPECT_FALSE(Logged("part:Query21")) << "a part in the second section leaves the style alone";
}

TEST_F(ScreenEntitiesPropertyEditingTest, EachFamilyOpensItsSheetAndMixedFamiliesOpenNone)
{
    uint32_t bit = 0, word = 0, print = 0, lamp = 0, input1 = 0, input2 = 0, number = 0, message = 0,
             switcher = 0;
    AddPart<BitButtonRecord>(TYPE_BIT_BUTTON, {0, 0, 10, 10}, "bit", &bit);
    AddPart<WordButtonRecord>(TYPE_WORD_BUTTON, {0, 0, 10, 10}, "word", &word);
    AddPart<PrintButtonRecord>(TYPE_PRINT_BUTTON, {0, 0, 10, 10}, "print", &print);
    AddPart<LampRecord>(TYPE_LAMP, {0, 0, 10, 10}, "lamp", &lamp);
    AddPart<NumInputRecord>(TYPE_NUM_INPUT, {0, 0, 10, 10}, "in1", &input1);
    AddPart<NumInputRecord>(TYPE_NUM_INPUT, {0, 0, 10, 10}, "in2", &input2);
    AddPart<NumDisplayRecord>(TYPE_NUM_DISPLAY, {0, 0, 10, 10}, "num", &number);
    AddPart<MessageDisplayRecord>(TYPE_MESSAGE_DISPLAY, {0, 0, 10, 10}, "msg", &message);
    AddPart<MessageSwitchRecord>(TYPE_MESSAGE_SWITCH, {0, 0, 10, 10}, "msw", &switcher);
    struct Case
    {
        std::vector<uint32_t> selection;
        // The codes expected from the loader, empty where the selection may not open a shared
        // sheet.
        std::vector<int> dialogs;
    };
    // Code 89 serves both the buttons and the lamps, yet a lamp added to the buttons opens
    // nothing: sharing a sheet's code does not make two kinds one family.
    const std::vector<Case> cases = {
        {{bit, word, print}, {89}}, {{bit, word, print, lamp}, {}}, {{kBegin, lamp, lamp, kEnd}, {89}},
        {{input1, input2}, {90}},   {{kBegin, number, kEnd}, {91}}, {{message, message}, {92}},
        {{message, switcher}, {}},
    };
    for (const Case& c : cases)
    {
        m_dialogCodes.clear();
        FigureRecord list = ListOf({});
        // The group marks go in as ordinary references, so loose and grouped selections take the
        // same path.
        for (uint32_t reference : c.selection)
            list.m_Objects.InsertAt(new CObjectGroupItem(reference, 0, CString()), 0, -1);
        // Answers 1 even when no sheet opens, so only the noted dialog codes tell these cases
        // apart.
        EXPECT_EQ(1, EditWithDialog(list, IDOK)) << "selection of " << c.selection.size();
        EXPECT_EQ(c.dialogs, m_dialogCodes) << "selection of " << c.selection.size();
    }
}

TEST_F(ScreenEntitiesPropertyEditingTest, CancellingLeavesEveryRecordAsItWas)
{
    uint32_t a = 0, b = 0, c = 0;
    std::vector<KindTestPart<NumInputRecord>*> inputs = {
        AddPart<NumInputRecord>(TYPE_NUM_INPUT, {0, 0, 10, 10}, "a", &a),
        AddPart<NumInputRecord>(TYPE_NUM_INPUT, {20, 5, 40, 25}, "b", &b),
        AddPart<NumInputRecord>(TYPE_NUM_INPUT, {50, 5, 55, 9}, "c", &c)};
    // Makes one part differ from the others, so that a merged value written back to all of them
    // would be noticed.
    PartFields::DesignSource(inputs[1]->PartRecord()) = DESIGN_PLAIN;
    // Copies, not pointers: they have to keep the old values while the request works on the parts.
    std::vector<NumInputRecord> before;
    for (auto* input : inputs)
        before.push_back(input->PartRecord());
    FigureRecord list = ListOf({a, b, c});
    EXPECT_EQ(0, EditWithDialog(list, IDCANCEL,
                                [](int, DataRecord* record)
                                {
                                    auto& edit = *dynamic_cast<PartsRecord*>(record);
                                    // Changes the place and the design of the shared record, the
                                    // two things compared afterwards.
                                    edit.m_StartPoint = CPoint(1, 1);
                                    PartFields::DesignSource(edit) = DESIGN_FROM_PICTURES;
                                }));
    // Shows that the sheet really opened; otherwise the unchanged records would prove nothing.
    EXPECT_EQ(std::vector<int>({90}), m_dialogCodes);
    for (size_t index = 0; index < inputs.size(); ++index)
    {
        EXPECT_EQ(before[index].m_StartPoint, inputs[index]->PartRecord().m_StartPoint) << index;
        EXPECT_EQ(before[index].m_EndPoint, inputs[index]->PartRecord().m_EndPoint) << index;
        EXPECT_EQ(PartFields::DesignSource(before[index]),
                  PartFields::DesignSource(inputs[index]->PartRecord()));
    }
}

TEST_F(ScreenEntitiesPropertyEditingTest, OkGivesEveryPartTheEditAndKeepsWhereThePartsDiffered)
{
    uint32_t a = 0, b = 0;
    auto* first = AddPart<LampRecord>(TYPE_LAMP, {0, 0, 10, 10}, "a", &a);
    auto* second = AddPart<LampRecord>(TYPE_LAMP, {20, 30, 50, 40}, "b", &b);
    FigureRecord list = ListOf({a, b});
    // Taken out of the callback, because the record offered to the sheet is only looked at while
    // it is open.
    LONG offeredTop = 0;
    EXPECT_EQ(1, EditWithDialog(list, IDOK,
                                [&offeredTop](int, DataRecord* record)
                                {
                                    auto& edit = *dynamic_cast<PartsRecord*>(record);
                                    offeredTop = edit.m_StartPoint.y;
                                    // Only the left is set. The top stays at the -1 that stands
                                    // for differing values, and so each part must keep its own.
                                    edit.m_StartPoint.x = 10;
                                    PartFields::DesignSource(edit) = DESIGN_PLAIN;
                                }));
    EXPECT_EQ(-1, offeredTop) << "the parts differ in their tops";
    EXPECT_EQ(CPoint(10, 0), first->PartRecord().m_StartPoint);
    // The left moves from 0 to 10, and the right edge follows to 20 because the width of 10 is
    // kept.
    EXPECT_EQ(CPoint(20, 10), first->PartRecord().m_EndPoint) << "its width and height stay";
    EXPECT_EQ(CPoint(10, 30), second->PartRecord().m_StartPoint);
    // This part was 30 wide, so its right edge comes to 10 + 30 = 40; its top of 30 and bottom of
    // 40 are untouched.
    EXPECT_EQ(CPoint(40, 40), second->PartRecord().m_EndPoint);
    EXPECT_EQ(DESIGN_PLAIN, PartFields::DesignSource(first->PartRecord()));
    EXPECT_EQ(DESIGN_PLAIN, PartFields::DesignSource(second->PartRecord()));
}

// A group sheet's Windows font marked as changed is the font every part takes: the font manager keeps
// it once for each part that takes it, and no part keeps the mark.
TEST_F(ScreenEntitiesPropertyEditingTest, AWindowsFontTheGroupSheetMarkedGoesToTheFontManagerForEachPart)
{
    std::vector<std::string> kept;
    // Answers 1 to all messages but notes only fonts handed over. The face name is copied at once
    // into a string, so it does not depend on how long the entry lives.
    SlotDouble fonts{m_process.Table(), SLOT_FONT_MANAGER,
                     [&kept](UINT message, WPARAM, LPARAM lParam)
                     {
                         if (message == WM_FONT_TAKE_WINDOWS_FONT)
                             kept.push_back(static_cast<LPCSTR>(reinterpret_cast<WindowsFontEntry*>(lParam)->m_FaceName));
                         return LRESULT(1);
                     }};
    uint32_t a = 0, b = 0;
    auto* first = AddPart<LampRecord>(TYPE_LAMP, {0, 0, 10, 10}, "a", &a);
    auto* second = AddPart<LampRecord>(TYPE_LAMP, {20, 30, 50, 40}, "b", &b);
    FigureRecord list = ListOf({a, b});
    EXPECT_EQ(1, EditWithDialog(list, IDOK,
                                [](int, DataRecord* record)
                                {
                                    auto& edit = *dynamic_cast<PartsRecord*>(record);
                                    PartFields::WindowsFontFlag(edit) = 1;
                                    // The name takes 12 characters with its end mark, which fits
                                    // the 32 of lfFaceName.
                                    std::strcpy(PartFields::OnFont(edit).m_LogFont.lfFaceName, "Courier New");
                                    // The mark that the font is still to be handed over. Left in
                                    // the parts, it would outlive the edit that set it.
                                    PartFields::OnFont(edit).m_RegisterPending = 1;
                                }));
    // One entry for each of the two parts, not one for the edit.
    EXPECT_EQ((std::vector<std::string>{"Courier New", "Courier New"}), kept);
    for (auto* part : {first, second})
    {
        EXPECT_STREQ("Courier New", PartFields::OnFont(part->PartRecord()).m_LogFont.lfFaceName);
        EXPECT_EQ(0, PartFields::OnFont(part->PartRecord()).m_RegisterPending);
        // The sheet marked only the font of the on state; the off state must not have gained the
        // mark either.
        EXPECT_EQ(0, PartFields::OffFont(part->PartRecord()).m_RegisterPending);
    }
}

TEST_F(ScreenEntitiesPropertyEditingTest, AMissingMemberOpensNoSheetAndADisplaysKeyGroupOpensItsOwn)
{
    uint32_t lamp = 0, key = 0, display = 0;
    AddPart<LampRecord>(TYPE_LAMP, {0, 0, 10, 10}, "lamp", &lamp);
    AddPart<KeyButtonRecord>(TYPE_KEY_BUTTON, {0, 0, 10, 10}, "key", &key);
    auto* alarms =
        AddPart<AlarmListDisplayRecord>(TYPE_ALARM_LIST_DISPLAY, {0, 20, 10, 30}, "alarms", &display);
    // A known lamp beside an unknown reference: one missing member is enough to keep the sheet
    // from opening.
    FigureRecord missing = ListOf({lamp, 777});
    EXPECT_EQ(0, EditWithDialog(missing, IDOK));
    EXPECT_TRUE(m_dialogCodes.empty());
    // The key stands first, but the group opens the sheet of the display, code 22.
    FigureRecord keyGroup = ListOf({kBegin, key, display, kEnd});
    EXPECT_EQ(0, EditWithDialog(keyGroup, IDCANCEL,
                                [](int, DataRecord* record)
                                { dynamic_cast<PartsRecord*>(record)->m_Comment = "cancelled"; }));
    EXPECT_EQ(std::vector<int>({22}), m_dialogCodes);
    // The double wrote the comment before it answered cancel, so the empty comment shows that the
    // edit was made on something other than the part's record.
    EXPECT_STREQ("", alarms->PartRecord().m_Comment);
    // The lamp is listed twice to make a selection of several, which needs a shared sheet. Sent
    // directly and not through EditWithDialog, so no loader double is there to open one.
    FigureRecord noLoader = ListOf({lamp, lamp});
    EXPECT_EQ(0, Send(WM_SE_EDIT_SELECTION, 0, &noLoader)) << "without a dialog loader nothing is applied";
}

TEST_F(ScreenEntitiesPropertyEditingTest, AKeypadOpensTheKeypadDesignSheetOrItsKeysSheet)
{
    uint32_t first = 0, second = 0;
    auto* firstKey = AddPart<KeyButtonRecord>(TYPE_KEY_BUTTON, {0, 0, 10, 10}, "k0", &first);
    auto* secondKey = AddPart<KeyButtonRecord>(TYPE_KEY_BUTTON, {12, 0, 22, 10}, "k1", &second);
    // Only the first key carries the keypad's marks: the design number, the first-key word and the
    // flag that leads to the keypad design sheet.
    KeyButtonFields::KeypadDesignNumber(firstKey->PartRecord()) = 12;
    KeyButtonFields::FirstKeyWord(firstKey->PartRecord()) = 1;
    KeyButtonFields::KeypadFlag(firstKey->PartRecord()) = 1;
    // The codes differ so that a look copied from one record to all keys would be caught if it
    // took the code along.
    firstKey->PartRecord().KeyCode() = 0x41;
    secondKey->PartRecord().KeyCode() = 0x42;
    FigureRecord keypad = ListOf({kBegin, first, second, kEnd});
    auto restyle = [](int, DataRecord* record)
    {
        auto& edited = *dynamic_cast<KeyButtonRecord*>(record);
        // The sheet gets a record typed as a keypad design although the parts are key buttons; the
        // check runs while the dialog is open.
        EXPECT_EQ(TYPE_KEYPAD_DESIGN, edited.m_TypeCode);
        WriteKindField(*record, DesignWord(1), 0x55);
        // the two states' caption colours of the label dialog
        edited.OffTextColour() = 0x0000FF;
        // Different from the off colour, so exchanged states would be noticed.
        edited.OnTextColour() = 0x00FF00;
    };

    // Cancelled: no key changes.
    const int64_t before = KindFieldOf(secondKey->PartRecord(), DesignWord(1));
    // If the field already held 0x55, the check after the cancelled edit could not tell whether
    // anything had been applied.
    ASSERT_NE(0x55, before);
    EXPECT_EQ(0, EditWithDialog(keypad, IDCANCEL, restyle));
    EXPECT_EQ(before, KindFieldOf(secondKey->PartRecord(), DesignWord(1)));

    // Confirmed with the same keypad design: every key takes the look and keeps its own code; the
    // first keeps the keypad's marks, and the keypad default is the edited record.
    EXPECT_EQ(1, EditWithDialog(keypad, IDOK, restyle));
    // One entry from the cancelled edit and one from the confirmed one, as the codes were not
    // cleared in between.
    EXPECT_EQ(std::vector<int>({52, 52}), m_dialogCodes);
    for (auto* key : {firstKey, secondKey})
    {
        EXPECT_EQ(0x55, KindFieldOf(key->PartRecord(), DesignWord(1)));
        EXPECT_EQ(0x0000FFu, key->PartRecord().OffTextColour());
        EXPECT_EQ(0x00FF00u, key->PartRecord().OnTextColour());
    }
    // The look was applied to this key, yet its code is still its own.
    EXPECT_EQ(0x42, secondKey->PartRecord().KeyCode());
    EXPECT_EQ(12u, KeyButtonFields::KeypadDesignNumber(firstKey->PartRecord()));
    EXPECT_EQ(1u, KeyButtonFields::FirstKeyWord(firstKey->PartRecord()));
    // Fatal, because the next line follows the pointer.
    ASSERT_NE(nullptr, m_window.m_kindDefaults.RecordOf(TYPE_KEYPAD_DESIGN));
    EXPECT_EQ(0x55, KindFieldOf(*m_window.m_kindDefaults.RecordOf(TYPE_KEYPAD_DESIGN), DesignWord(1)));
    RECT bounds = {};
    firstKey->GetBoundingRect(&bounds, 0);
    EXPECT_EQ(CRect(0, 0, 10, 10), CRect(bounds)) << "no key area given: the keys keep their places";

    // A key area given by the sheet: the keypad is laid out from where it stood into that area.
    auto resize = [](int, DataRecord* record)
    {
        auto& edited = *dynamic_cast<KeyButtonRecord*>(record);
        KeyButtonFields::KeyAreaLeft(edited) = 100;
        KeyButtonFields::KeyAreaTop(edited) = 50;
        // The keys stand from 0 to 22 across and 0 to 10 down, so an area of 44 by 20 doubles the
        // keypad in both directions.
        KeyButtonFields::KeyAreaWidth(edited) = 44;
        KeyButtonFields::KeyAreaHeight(edited) = 20;
    };
    EXPECT_EQ(1, EditWithDialog(keypad, IDOK, resize));
    firstKey->GetBoundingRect(&bounds, 0);
    EXPECT_EQ(CPoint(100, 50), CPoint(bounds.left, bounds.top));
    secondKey->GetBoundingRect(&bounds, 0);
    // The far corner of the last key is the far corner of the area: 100 + 44 and 50 + 20.
    EXPECT_EQ(CPoint(144, 70), CPoint(bounds.right, bounds.bottom));

    // The label dialog opens on the keypad's place and size as they are now, not on an area an earlier
    // edit gave, so that an OK that changes nothing else leaves the keypad where it stands.
    RECT opened = {};
    auto look = [&opened](int, DataRecord* record)
    {
        auto& edited = *dynamic_cast<KeyButtonRecord*>(record);
        // Turns left, top, width and height from the record into edges, for comparison with the
        // place the keypad took above.
        opened = {edited.KeyX(), edited.KeyY(), edited.KeyX() + edited.KeyWidth(), edited.KeyY() + edited.KeyHeight()};
    };
    // Plants an outdated left in the first key's record. The sheet must open at 100, where the
    // keys stand, and not at this 7.
    firstKey->PartRecord().KeyX() = 7;
    EXPECT_EQ(0, EditWithDialog(keypad, IDCANCEL, look));
    EXPECT_EQ(CRect(100, 50, 144, 70), CRect(opened));

    // A keypad not made from a keypad design edits its keys' common values.
    KeyButtonFields::KeypadFlag(firstKey->PartRecord()) = 0;
    // Drops the codes of the design sheet, so that the next check sees only what this edit opened.
    m_dialogCodes.clear();
    EXPECT_EQ(0, EditWithDialog(keypad, IDCANCEL));
    // Clearing the flag is the only change to the marks, so it alone decides between the keypad
    // design sheet and the sheet of the keys' common values.
    EXPECT_EQ(std::vector<int>({114}), m_dialogCodes);
    // Its sheet too lays the keys out to the key area it gives.
    auto shrink = [](int, DataRecord* record)
    {
        auto& edited = *dynamic_cast<KeyButtonRecord*>(record);
        KeyButtonFields::KeyAreaLeft(edited) = 10;
        KeyButtonFields::KeyAreaTop(edited) = 10;
        // Half of the present 44 by 20, starting at (10, 10), so the last key should end at 32
        // across and 20 down.
        KeyButtonFields::KeyAreaWidth(edited) = 22;
        KeyButtonFields::KeyAreaHeight(edited) = 10;
    };
    EXPECT_EQ(1, EditWithDialog(keypad, IDOK, shrink));
    firstKey->GetBoundingRect(&bounds, 0);
    EXPECT_EQ(CPoint(10, 10), CPoint(bounds.left, bounds.top));
    secondKey->GetBoundingRect(&bounds, 0);
    EXPECT_NEAR(bounds.right, 32, 1) << "halved, to a unit";
    EXPECT_EQ(bounds.bottom, 20);
}

TEST_F(ScreenEntitiesNewObjectsTest, ANewPartTakesTheSettingModeAndOpensItsSheetUnlessTold)
{
    uint32_t part = 0;
    auto* lamp = AddPart<LampRecord>(TYPE_LAMP, {0, 0, 10, 10}, "lamp", &part);
    FigureRecord list = ListOf({});
    // Put into the second section, since only parts there are given the setting mode, as the
    // figures step further down shows.
    list.m_Objects.InsertAt(new CObjectGroupItem(part, 0, CString()), 1, -1);
    EXPECT_EQ(1, Send(WM_SE_EDIT_NEW_OBJECTS, 159, &list));
    // With 159 in wParam the part takes the mode but no sheet opens; the 0 in the next request
    // allows the sheet.
    EXPECT_EQ(std::vector<std::string>({"lamp:Update20=7"}), TestObject::Log());

    TestObject::Log().clear();
    // Makes the part's own sheet report cancel, which is where the answer 0 and the last log entry
    // come from.
    lamp->m_editAnswer = 0;
    EXPECT_EQ(0, Send(WM_SE_EDIT_NEW_OBJECTS, 0, &list));
    // The order counts: the mode is set before the sheet opens, and the part hears of the cancel
    // after it.
    EXPECT_EQ(std::vector<std::string>({"lamp:Update20=7", "lamp:EditProperties", "lamp:Cancelled"}),
              TestObject::Log());

    TestObject::Log().clear();
    // The core now answers 0 for the operation, so no sheet opens and the object's acceptance
    // gives the answer instead.
    m_operationMode = 0;
    // Two bits are set, so an answer of 1 shows that only the lowest is passed on; the whole value
    // would be 3.
    lamp->m_accepts = 3;
    EXPECT_EQ(1, Send(WM_SE_EDIT_NEW_OBJECTS, 0, &list)) << "bit 0 of the object's acceptance";
    EXPECT_FALSE(Logged("lamp:EditProperties"));

    TestObject::Log().clear();
    // The same part, now in the first section: the request succeeds without a single logged call.
    FigureRecord figures = ListOf({part});
    EXPECT_EQ(1, Send(WM_SE_EDIT_NEW_OBJECTS, 0, &figures));
    EXPECT_TRUE(TestObject::Log().empty()) << "only the parts section takes the setting mode";
    FigureRecord missing = ListOf({777});
    EXPECT_EQ(0, Send(WM_SE_EDIT_NEW_OBJECTS, 0, &missing));
    EXPECT_EQ(0, Send(WM_SE_EDIT_NEW_OBJECTS, 0, nullptr));
}

TEST_F(ScreenEntitiesNewObjectsTest, ANewGroupTakesTheModeInEveryMemberAndItsFamilySheet)
{
    uint32_t a = 0, b = 0;
    AddPart<LampRecord>(TYPE_LAMP, {0, 0, 10, 10}, "a", &a);
    AddPart<LampRecord>(TYPE_LAMP, {0, 0, 10, 10}, "b", &b);
    FigureRecord list = ListOf({kBegin, a, b, kEnd});
    EXPECT_EQ(1, Send(WM_SE_EDIT_NEW_OBJECTS, 159, &list));
    // Both members take the mode, in list order, and the group marks around them cause no entry of
    // their own.
    EXPECT_EQ(std::vector<std::string>({"a:Update20=7", "b:Update20=7"}), TestObject::Log());

    TestObject::Log().clear();
    // Kept in the test itself and not in EditWithDialog, because it has to serve both group
    // requests below, and these use the message for new objects.
    DialogLoaderDouble loader(m_process.Table(), IDCANCEL,
                              [this](int code, DataRecord*) { m_dialogCodes.push_back(code); });
    EXPECT_EQ(0, Send(WM_SE_EDIT_NEW_OBJECTS, 0, &list));
    EXPECT_EQ(std::vector<int>({89}), m_dialogCodes);
    EXPECT_TRUE(Logged("b:Cancelled"));
    EXPECT_FALSE(Logged("a:Cancelled")) << "only the last member touched";

    // Both records of the first group are emptied, so the display's group is judged alone.
    TestObject::Log().clear();
    m_dialogCodes.clear();
    uint32_t key = 0, display = 0;
    AddPart<KeyButtonRecord>(TYPE_KEY_BUTTON, {0, 0, 10, 10}, "key", &key);
    AddPart<AlarmListDisplayRecord>(TYPE_ALARM_LIST_DISPLAY, {0, 20, 10, 30}, "alarms", &display);
    FigureRecord keyGroup = ListOf({kBegin, key, display, kEnd});
    EXPECT_EQ(0, Send(WM_SE_EDIT_NEW_OBJECTS, 0, &keyGroup));
    EXPECT_EQ(std::vector<int>({22}), m_dialogCodes) << "the display's group sheet";
    // All members take the mode before the sheet; after the cancel only the last one, here the
    // display, is told.
    EXPECT_EQ(std::vector<std::string>({"key:Update20=7", "alarms:Update20=7", "alarms:Cancelled"}),
              TestObject::Log());
}
} // namespace ScreenEntitiesPropertyEditingTests
