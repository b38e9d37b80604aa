// The installed screen-object library with the installed script manager of a series: a screen's
// script command made from its loaded record keeps its name and script when the screen is loaded
// again while the earlier load's use is still registered (the manager moves that use to the new
// object and answers 0), and so does a command whose script the project lacks.
#include "InstalledPair.h"

#include <memory>
#include <string>

#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/ScriptManager/ScriptManagerMessages.h"
#include "Contracts/ScriptManager/ShownScreens.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Records/ScreenObjects/ObjectPacket.h"
#include "Records/ScreenObjects/PrintCommandRecord.h"
#include "Records/Scripts/ScriptItemList.h"

namespace
{
constexpr uint32_t kScreenKey = 30;
constexpr uint16_t kScreenNumber = 4;
constexpr uint32_t kObjectNumber = 21;
constexpr int32_t kScript = 2;

template <class T> LPARAM Ptr(T* value)
{
    return reinterpret_cast<LPARAM>(value);
}

class ScriptCommandReload : public InstalledPair, public ::testing::WithParamInterface<const char*>
{
protected:
    void SetUp() override
    {
        Stand(SLOT_CURRENT_SERIALIZER, m_serializer);
        Stand(SLOT_PROJECT_MANAGER, m_projects);
        Stand(SLOT_DEVICE_MANAGER, m_devices);
        const std::string series = GetParam();
        Load({series + "\\" + series + "ScriptManager.dll", series + "\\" + series + "ScreenEntities.dll"});
        ASSERT_EQ(SendToSlot(SLOT_SCRIPT_MANAGER, WM_SCRIPT_LOAD_FILE, SCRIPT_LOAD_PLAIN, 0), 1);
    }

    // The command as a screen load hands it over: the record of the file, the item of its number.
    uint32_t LoadCommand(int32_t script)
    {
        ScriptCommandRecord record;
        record.m_OwnerKey = kScreenKey;
        record.NameText() = "Calc";
        record.m_StartPoint = CPoint(10, 20);
        record.m_EndPoint = CPoint(30, 40);
        record.m_ScriptNumber = script;
        return CreateFromRecord(record, static_cast<int32_t>(kObjectNumber << 16 | kScreenKey));
    }

    static ScriptCommandRecord RecordOf(uint32_t reference)
    {
        ScriptCommandRecord record;
        EXPECT_EQ(SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_GET_RECORD, reference, Ptr(&record)), 1);
        return record;
    }

    // The objects of the screen that use the script, as the manager counts them.
    static LRESULT UsesOnScreen(int32_t script)
    {
        ShownScreens shown;
        shown.m_BaseScreen = kScreenNumber;
        return SendToSlot(SLOT_SCRIPT_MANAGER, WM_SCRIPT_COUNT_SCREEN_USES, static_cast<WPARAM>(script), Ptr(&shown));
    }

    // The manager gives the use of the object with the reference back.
    static LRESULT Release(int32_t script, uint32_t reference)
    {
        ScreenObjectRecord user;
        user.m_OwnerKey = kScreenKey;
        user.m_Objects.InsertAt(new CObjectGroupItem(reference, 0, CString()), 0, -1);
        return SendToSlot(SLOT_SCRIPT_MANAGER, WM_SCRIPT_UNREGISTER_OBJECT, static_cast<WPARAM>(script), Ptr(&user));
    }

    RecordingWindow m_serializer{[](UINT message, WPARAM, LPARAM lParam) -> LRESULT
                                 {
                                     if (message != WM_SER_LOAD_SCRIPT_FILE)
                                         return 0;
                                     auto* script = new ScriptItemRecord;
                                     script->m_ScriptNumber = kScript;
                                     script->m_Name = "Mix";
                                     reinterpret_cast<ScriptItemList*>(lParam)->Add(TakeOwnership(script));
                                     return 1;
                                 }};
    RecordingWindow m_projects{[](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
                               {
                                   if (message == WM_PM_FIND_SCREEN)
                                       return wParam == kScreenNumber && lParam == 0 ? kScreenKey : 0;
                                   if (message == WM_PM_GET_SCREEN_DIMENSIONS)
                                   {
                                       reinterpret_cast<int32_t*>(lParam)[0] = 320;
                                       reinterpret_cast<int32_t*>(lParam)[1] = 240;
                                       return 1;
                                   }
                                   return 0;
                               }};
    RecordingWindow m_devices{[](UINT, WPARAM, LPARAM) -> LRESULT { return 1; }};
};

TEST_P(ScriptCommandReload, AScreenLoadedAgainKeepsItsScriptCommandAndMovesTheUseToTheNewObject)
{
    const uint32_t first = LoadCommand(kScript);
    ASSERT_NE(first, 0u);
    ASSERT_EQ(UsesOnScreen(kScript), 1);
    const uint32_t again = LoadCommand(kScript);
    ASSERT_NE(again, 0u);
    for (uint32_t reference : {first, again})
    {
        const ScriptCommandRecord loaded = RecordOf(reference);
        EXPECT_STREQ(loaded.m_KindName, "Calc") << reference;
        EXPECT_EQ(const_cast<ScriptCommandRecord&>(loaded).m_ScriptNumber, kScript) << reference;
        EXPECT_EQ(loaded.m_EndPoint.x, 30) << reference;
    }
    EXPECT_EQ(UsesOnScreen(kScript), 1) << "the second load's object took the use over";
    EXPECT_EQ(Release(kScript, again), 1);
    EXPECT_EQ(UsesOnScreen(kScript), 0) << "the use names the second load's object";
}

TEST_P(ScriptCommandReload, ACommandOfAScriptTheProjectLacksKeepsItsRecord)
{
    const uint32_t reference = LoadCommand(7);
    ASSERT_NE(reference, 0u);
    ScriptCommandRecord loaded = RecordOf(reference);
    EXPECT_STREQ(loaded.NameText(), "Calc");
    EXPECT_EQ(loaded.m_ScriptNumber, 7);
    EXPECT_EQ(UsesOnScreen(7), 0) << "no use of a script the manager does not hold";
}

INSTANTIATE_TEST_SUITE_P(Series, ScriptCommandReload, ::testing::Values("Seva", "Rask"));
} // namespace
