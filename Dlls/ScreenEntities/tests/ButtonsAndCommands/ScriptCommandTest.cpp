// The script command's use of its script: a change releases the old use before the new one is
// registered and follows the number the script manager answers; a refused release refuses the
// change, a registration answered 0 does not; script 0 is no use at all.
#include <gtest/gtest.h>

#include "ButtonsAndCommands/CScriptCommand.h"
#include "Contracts/ScriptManager/ScriptManagerMessages.h"
#include "PartOwnersTest.h"

namespace
{
class ScriptCommandTest : public PartOwnersTest
{
protected:
    ScriptCommandRecord Command(int32_t script)
    {
        ScriptCommandRecord record;
        PartFields::ScriptNumber(record) = script;
        record.m_ReferenceHandle = 12;
        return record;
    }
    // Scripts the manager renumbered: a registration of the old number answers the new one.
    std::map<int32_t, int32_t> m_renumbered;
    UseCounts m_scripts;
    bool m_refuseRelease = false;
    // The manager answers 0 to a registration, as it does when an object of a screen loaded again
    // takes over its number's use, or for a script it lacks.
    bool m_registrationAnswersZero = false;
    SlotDouble m_manager{m_process.Table(), SLOT_SCRIPT_MANAGER,
                         [this](UINT m, WPARAM w, LPARAM l)
                         {
                             auto number = static_cast<int32_t>(w);
                             if (m == WM_SCRIPT_UNREGISTER_OBJECT && m_refuseRelease)
                                 return LRESULT(0);
                             if (m == WM_SCRIPT_REGISTER_OBJECT && m_renumbered.count(number) != 0)
                             {
                                 number = m_renumbered[number];
                                 reinterpret_cast<ScreenObjectRecord*>(l)->m_ReturnedScriptNumber = number;
                             }
                             const LRESULT counted = m_scripts.Count(m, static_cast<WPARAM>(number),
                                                                     WM_SCRIPT_REGISTER_OBJECT,
                                                                     WM_SCRIPT_UNREGISTER_OBJECT);
                             return m == WM_SCRIPT_REGISTER_OBJECT && m_registrationAnswersZero ? 0 : counted;
                         }};
};

TEST_F(ScriptCommandTest, AnotherScriptMovesTheUseAndFollowsTheManagersNumber)
{
    CScriptCommand part(CREATION_LOADED, Command(4));
    EXPECT_EQ(m_scripts.Of(4), 1);
    m_renumbered[6] = 9;
    ScriptCommandRecord edited = Command(6);
    ASSERT_EQ(part.SetRecord(&edited), 1);
    EXPECT_EQ(m_scripts.Of(4), 0);
    EXPECT_EQ(m_scripts.Of(9), 1);
    EXPECT_EQ(PartFields::ScriptNumber(part.Record()), 9) << "the command follows its renumbered script";
    ASSERT_EQ(m_manager.Window().Count(WM_SCRIPT_UNREGISTER_OBJECT), 1);
    EXPECT_EQ(m_manager.Window().Received()[1].message, WM_SCRIPT_UNREGISTER_OBJECT) << "released first";
}

TEST_F(ScriptCommandTest, ScriptZeroIsNoUseAndAChangeToItReleasesTheOldOne)
{
    CScriptCommand part(CREATION_LOADED, Command(4));
    ScriptCommandRecord cleared = Command(0);
    ASSERT_EQ(part.SetRecord(&cleared), 1);
    EXPECT_EQ(m_scripts.Of(4), 0) << "script 4 is released and not brought back";
    EXPECT_EQ(PartFields::ScriptNumber(part.Record()), 0);
    const int messages = static_cast<int>(m_manager.Window().Received().size());
    part.ReleaseReferences();
    part.RegisterReferences();
    EXPECT_EQ(static_cast<int>(m_manager.Window().Received().size()), messages) << "script 0 sends nothing";
}

TEST_F(ScriptCommandTest, ARefusedReleaseRefusesTheChange)
{
    CScriptCommand part(CREATION_LOADED, Command(4));
    m_refuseRelease = true;
    ScriptCommandRecord edited = Command(6);
    edited.m_ReferenceHandle = 22;
    EXPECT_EQ(part.SetRecord(&edited), 0);
    EXPECT_EQ(m_scripts.Of(4), 1);
    EXPECT_EQ(m_scripts.Of(6), 0) << "no new use without the old one released";
    EXPECT_EQ(PartFields::ScriptNumber(part.Record()), 4);
    EXPECT_EQ(Holdings({12, 22}, {}), "a12=1 a22=0 ") << "nothing else moved either";
}

// A loaded command keeps its whole record, and a change its new one, when the manager answers 0 to
// the registration: the manager answers so when it moves a use to the object of a screen loaded again.
TEST_F(ScriptCommandTest, ARegistrationAnsweredZeroStillTakesTheRecord)
{
    m_registrationAnswersZero = true;
    m_renumbered[2] = 5;
    ScriptCommandRecord loaded = Command(2);
    loaded.m_ObjectName = "Calc";
    CScriptCommand part(CREATION_LOADED, loaded);
    EXPECT_EQ(std::string(static_cast<LPCSTR>(part.Record().m_ObjectName)), "Calc");
    EXPECT_EQ(PartFields::ScriptNumber(part.Record()), 5) << "the number the manager wrote back";
    EXPECT_EQ(Holdings({12}, {}), "a12=1 ") << "its address is registered as any loaded command's";

    ScriptCommandRecord edited = Command(6);
    edited.m_ReferenceHandle = 22;
    EXPECT_EQ(part.SetRecord(&edited), 1);
    EXPECT_EQ(PartFields::ScriptNumber(part.Record()), 6);
    EXPECT_EQ(m_scripts.Of(5), 0) << "the old use is released";
    EXPECT_EQ(Holdings({12, 22}, {}), "a12=0 a22=1 ");
}
} // namespace
