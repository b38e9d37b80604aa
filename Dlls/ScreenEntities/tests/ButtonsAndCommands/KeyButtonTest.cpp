// The key button: a placed one registers its design once; only the common address is its own; the
// special keys under a refusing project setting; the temporary key button of an action check.
#include <gtest/gtest.h>

#include "ButtonsAndCommands/CKeyButton.h"
#include "Window/CScreenEntitiesWnd.h"
#include "ScreenEntitiesSeries.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "PartOwnersTest.h"
#include "Records/ScreenObjects/ObjectTextRecord.h"

namespace
{
using namespace KeyButtonFields;

// Adds doubles for the representation and project manager slots to those of PartOwnersTest.
// m_designs and m_setting are declared ahead of the doubles whose lambdas read them, so they exist
// before the first message arrives and outlive the last one.
class KeyButtonTest : public PartOwnersTest
{
protected:
    UseCounts m_designs;
    SlotDouble m_representation{m_process.Table(), SLOT_REPRESENTATION, [this](UINT m, WPARAM w, LPARAM l) {
                                    if (m == WM_REP_APPLY_DEFAULT_DESIGN)
                                    {
                                        // Writes the same number that the placement test sets as
                                        // the requested design, so one expected value serves its
                                        // three creation modes.
                                        PartFields::DesignB(*reinterpret_cast<PartsRecord*>(l)) = 31;
                                        return LRESULT(1);
                                    }
                                    return m_designs.Count(m, w, WM_REP_ADD_DESIGN_USE, WM_REP_REMOVE_DESIGN_USE);
                                }};
    int32_t m_setting = 0;
    // The setting travels back through the pointer in lParam, while the return value 1 only says
    // that the question was answered. m_setting is read when the message arrives, so a test can
    // change it between buttons.
    SlotDouble m_projects{m_process.Table(), SLOT_PROJECT_MANAGER, [this](UINT m, WPARAM, LPARAM l) {
                              if (m != WM_PM_GET_PROJECT_SETTING_G)
                                  return LRESULT(0);
                              *reinterpret_cast<int32_t*>(l) = m_setting;
                              return LRESULT(1);
                          }};
};

TEST_F(KeyButtonTest, APlacedKeyButtonRegistersItsDesignOnceAndGivesItBackOnce)
{
    for (int mode : {CREATION_PLACED, CREATION_PART_REBUILD, CREATION_NAMED})
    {
        // Drops the counts of the previous mode, so a 1 below belongs to this button alone.
        m_designs.uses.clear();
        KeyButtonRecord given;
        given.m_RequestedDesign = 31; // the design a named part asks for
        CKeyButton key(mode, given);
        EXPECT_EQ(PartFields::DesignB(key.Record()), 31) << "mode " << mode;
        // An exact 1 catches a design registered twice as well as one never registered.
        EXPECT_EQ(m_designs.Of(31), 1) << "mode " << mode;
        // Releases by hand while the button still exists, so the count must drop through this call
        // and not through the destructor.
        key.ReleaseReferences();
        EXPECT_EQ(m_designs.Of(31), 0) << "mode " << mode;
    }
}

TEST_F(KeyButtonTest, OnlyTheCommonAddressIsTheKeysAndTheInformationShowsNone)
{
    KeyButtonRecord record;
    PartFields::DesignSource(record) = DESIGN_PLAIN;
    CommonAddress(record) = 12;
    CKeyButton key(CREATION_LOADED, record);
    EXPECT_EQ(m_addresses.Of(12), 1);
    ObjectTextRecord info;
    // A marker text: it would show both a cleared field and one overwritten with address 12.
    info.m_AddressText = "kept";
    ASSERT_EQ(key.Query(5, &info), 1);
    EXPECT_EQ(info.m_AddressText, CString("kept")) << "the address text is left as it was";
    key.ReleaseReferences();
    EXPECT_EQ(m_addresses.Of(12), 0);
}

TEST_F(KeyButtonTest, SpecialKeysAreAProblemUnderARefusingSetting)
{
    // The rows pin down the rule: a special key is refused at settings 5 and 1 but not at 0 or -1,
    // so the setting must be positive and not merely nonzero. Key code 65473 passes at setting 5,
    // so the setting alone refuses nothing.
    const struct
    {
        int32_t keyCode;
        int32_t setting;
        bool problem;
    } cases[] = {{KEY_SPECIAL_SECOND, 5, true}, {KEY_SPECIAL_FIRST, 1, true}, {KEY_SPECIAL_SECOND, 0, false},
                 {KEY_SPECIAL_SECOND, -1, false}, {65473, 5, false}};
    for (const auto& c : cases)
    {
        m_setting = c.setting;
        KeyButtonRecord record;
        KeyCode(record) = c.keyCode;
        // The constructor without a creation mode makes the temporary button.
        CKeyButton key(record);
        ObjectListsRecord check;
        check.ScreenWidth() = 640;
        check.ScreenHeight() = 480;
        key.Notify(NOTIFY_CHECK_OBJECT, &check);
        EXPECT_EQ(check.SpecialKeyCount(), c.problem ? 1u : 0u) << c.keyCode << " setting " << c.setting;
        EXPECT_EQ(key.HasProblem(), c.problem) << c.keyCode << " setting " << c.setting;
        ObjectListsRecord actions;
        // CheckAction returns true for an acceptable key, the opposite of the problem flag. It
        // gets a list record of its own, so the totals below don't include what Notify counted; a
        // refused action still counts as one object.
        EXPECT_EQ(key.CheckAction(actions), !c.problem) << c.keyCode << " setting " << c.setting;
        EXPECT_EQ(actions.ButtonCount(), 0u) << "an action is no button";
        EXPECT_EQ(actions.ObjectCount(), 1u);
    }
    EXPECT_EQ(m_addresses.uses.size(), 0u) << "a temporary key button registers nothing";
}

// The Cimo and Rask builds have no special-key setting: they never ask for it and never refuse a key.
TEST_F(KeyButtonTest, SeriesWithoutTheSpecialKeySettingNeverRefuseASpecialKey)
{
    // The value that refuses KEY_SPECIAL_SECOND in the test above, so acceptance here must come
    // from the series.
    m_setting = 5;
    for (const ScreenEntitiesSeries* series : {&CimoScreenEntitiesSeries(), &RaskScreenEntitiesSeries()})
    {
        // On the second pass the slot still holds the handle of the first pass's window, which was
        // destroyed at the end of its scope. It is emptied before the next window is built and
        // filled once that one is initialized.
        m_process.Table().RegisterSlot(SLOT_SCREEN_ENTITIES, nullptr);
        CScreenEntitiesWnd window(*series);
        ASSERT_EQ(1, window.Initialize()) << series->name;
        m_process.Table().RegisterSlot(SLOT_SCREEN_ENTITIES, window.GetSafeHwnd());
        // Forgets what was sent while the window started up, so the count at the end covers this
        // button only.
        m_projects.Window().Clear();
        KeyButtonRecord record;
        KeyCode(record) = KEY_SPECIAL_SECOND;
        CKeyButton key(record);
        ObjectListsRecord check;
        check.ScreenWidth() = 640;
        check.ScreenHeight() = 480;
        key.Notify(NOTIFY_CHECK_OBJECT, &check);
        EXPECT_EQ(check.SpecialKeyCount(), 0u) << series->name;
        ObjectListsRecord actions;
        EXPECT_TRUE(key.CheckAction(actions)) << series->name;
        EXPECT_EQ(m_projects.Window().Count(WM_PM_GET_PROJECT_SETTING_G), 0) << series->name;
    }
    // The last window is gone as well, so its handle must not stay in the table.
    m_process.Table().RegisterSlot(SLOT_SCREEN_ENTITIES, nullptr);
}
// The key's group record view carries the figure-block word, and with the extended settings on the
// check option; the update takes the check option back only while the extended settings are on.
TEST_F(KeyButtonTest, TheGroupViewCarriesTheFigureBlockWordAndTheExtendedWords)
{
    for (uint32_t extended : {0u, 1u})
    {
        KeyButtonRecord record;
        PartFields::DesignSource(record) = DESIGN_PLAIN;
        record.m_FigureBlockWord = 7;
        // m_CommentFlag is the switch for the extended settings and is itself carried in the view.
        record.m_CommentFlag = extended;
        record.m_CheckOption = 1;
        CKeyButton key(CREATION_LOADED, record);
        KeyButtonRecord view;
        ASSERT_EQ(key.Query(95, &view), 1);
        EXPECT_EQ(7u, view.m_FigureBlockWord) << "extended " << extended;
        EXPECT_EQ(extended, view.m_CommentFlag);
        // With the extended settings off the view keeps the default of a fresh record, although
        // the key stores 1.
        EXPECT_EQ(extended == 1 ? 1u : KeyButtonRecord().m_CheckOption, view.m_CheckOption) << "extended " << extended;

        // Both words are changed in the view before it goes back. With extended 1 the stored check
        // option goes from 1 to 0, with extended 0 it stays 1, and the 9 never replaces the stored
        // 7.
        view.m_CheckOption = 0;
        view.m_FigureBlockWord = 9;
        ASSERT_EQ(key.UpdateFromRecord(95, &view), 1);
        EXPECT_EQ(extended == 1 ? 0u : 1u, key.Record().m_CheckOption) << "extended " << extended;
        EXPECT_EQ(7u, key.Record().m_FigureBlockWord) << "only the query reads the figure-block word";
        key.ReleaseReferences();
    }
}
} // namespace
