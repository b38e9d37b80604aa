// The script table through slot 23: loading and saving with the serializers, the editor and the
// browser, the users of scripts and the import's take-over.
#include "Contracts/ScriptManager/ShownScreens.h"
#include "Records/Monitor/MonitorItemRecord.h"
#include "Records/Scripts/ScriptEditRecord.h"
#include "ScriptManagerHost.h"

namespace
{
using ScriptTableTest = ScriptManagerHost;

// The two uses cover both kinds of owner. In the saved form the first field is -1 for the project
// and 0 for a base screen, and the object number follows the screen number.
ScriptItemRecord* ScriptWithUses()
{
    ScriptItemRecord* script = NewScript(3, "Start", "[PLC1:D100] = 1;");
    script->AddUse(-1, 0, 1, "");    // the project scripts
    script->AddUse(0, 7, 4, "Lamp"); // object 4 of base screen 7
    return script;
}

TEST_F(ScriptTableTest, LoadingStoresTheScriptsAndRegistersTheirUsersWhichSavingWritesBack)
{
    // These two lines are one mapping in both directions: screen 7 belongs to owner 30, and owner
    // 30 leads back to screen 7 in the upper 16 bits with kind 0 in the lower ones. The saved use
    // must show screen 7 again, not the owner.
    m_screens[7] = 30;
    m_screenOfOwner[30] = 7u << 16 | 0;
    SetScriptFile({ScriptWithUses(), NewScript(8, "Stop", "[PLC1:D5] = 0;")});
    ASSERT_EQ(LoadScripts(), 1);
    EXPECT_STREQ(Script(3).m_Name, "Start");
    EXPECT_TRUE(Stored(8));
    EXPECT_EQ(Modified(), 1);
    ShownScreens shown;
    // The answer is not a sum. The script has one use on screen 7 and one in the project, and the
    // result is 1 with screen 7 shown and also with screen 9, where just the project's use is
    // left.
    shown.m_BaseScreen = 7;
    EXPECT_EQ(AskScripts(WM_SCRIPT_COUNT_SCREEN_USES, 3, &shown), 1);
    shown.m_BaseScreen = 9;
    EXPECT_EQ(AskScripts(WM_SCRIPT_COUNT_SCREEN_USES, 3, &shown), 1)
        << "the project scripts' owner counts last";

    const ScriptItemList saved = Saved();
    ASSERT_EQ(saved.GetCount(), 2);
    // The order of the saved scripts is not assumed, so script 3 is picked by its number. The map
    // below does the same for its uses, with the kind as the key.
    const ScriptItemRecord& start = saved.At(0).m_ScriptNumber == 3 ? saved.At(0) : saved.At(1);
    ASSERT_EQ(start.m_Uses.GetSize(), 2);
    std::map<int32_t, uint32_t> objectOfKind;
    for (int i = 0; i < 2; ++i)
    {
        const auto& use = *static_cast<const IndexedTextRecord*>(start.m_Uses[i]);
        objectOfKind[use.m_Index] = ScriptItemRecord::ObjectOf(use);
        EXPECT_EQ(ScriptItemRecord::ScreenNumberOf(use), use.m_Index == -1 ? 0u : 7u);
    }
    EXPECT_EQ(objectOfKind[-1], 1u) << "a project-level use keeps its reference in the object field";
    EXPECT_EQ(objectOfKind[0], 4u);
}

TEST_F(ScriptTableTest, LoadingTwiceReplacesTheScriptsAndAFailedReadStoresAndMarksNothing)
{
    SetScriptFile({NewScript(3, "Start", "[PLC1:D100] = 1;")});
    ASSERT_EQ(LoadScripts(), 1);
    SetScriptFile({NewScript(3, "Started", "[PLC1:D100] = 2;")});
    ASSERT_EQ(LoadScripts(), 1);
    EXPECT_STREQ(Script(3).m_SourceText, "[PLC1:D100] = 2;");

    // The two good loads have set the modified flag, so it has to be cleared before the failed one
    // can be judged.
    ClearModified();
    SetScriptFile({NewScript(4, "Broken", "[PLC1:D1] = 1;")});
    // The script file still holds script 4, but the serializer now answers -7. The load must pass
    // that answer on and ignore the records.
    m_fileAnswer = -7;
    EXPECT_EQ(LoadScripts(SCRIPT_LOAD_REWRITE), -7);
    EXPECT_FALSE(Stored(4));
    EXPECT_EQ(Modified(), 0) << "a failed read must not lead the next save to overwrite the script file";
}

TEST_F(ScriptTableTest, AProjectOfAnOlderFormatIsReadByItsSerializerAndCompiledOnLoading)
{
    m_oldSerializer.SetScript(
        [this](UINT message, WPARAM, LPARAM lParam) -> LRESULT
        {
            if (message != WM_SER_LOAD_SCRIPT_FILE)
                return 0;
            // The list in lParam belongs to the caller and takes over the new record, as a real
            // serializer would fill it.
            reinterpret_cast<ScriptItemList*>(lParam)->Add(TakeOwnership(NewScript(2, "Old", "[PLC1:D1] = 1;")));
            return 1;
        });
    // The format must be set before the load, since it decides which serializer is asked. The
    // count of 0 further down shows that the current one was not.
    const int oldFormat = 1;
    ASSERT_EQ(AskScripts(WM_SCRIPT_SET_OLD_FORMAT, 0, &oldFormat), 1);
    ASSERT_EQ(LoadScripts(), 1);
    const DataBlockRecord old = Script(2);
    EXPECT_GT(old.m_Bytes.GetSize(), 0);
    EXPECT_EQ(old.GetCompiledFlag(), 0u) << "the flag stays as read";
    EXPECT_EQ(m_serializer.Count(WM_SER_LOAD_SCRIPT_FILE), 0);
    int all = -1;
    // The script already has compiled bytes, yet the answer is 0, so this request goes by the flag
    // and not by the bytes. Compiling the whole table sets the flag and turns the answer to 1.
    AskScripts(WM_SCRIPT_ALL_COMPILED, 0, &all);
    EXPECT_EQ(all, 0);
    ASSERT_EQ(AskScripts(WM_SCRIPT_COMPILE_ALL, 0, nullptr), 1);
    AskScripts(WM_SCRIPT_ALL_COMPILED, 0, &all);
    EXPECT_EQ(all, 1);
    EXPECT_EQ(Saved().GetCount(), 1) << "saving goes to the current format";
}

TEST_F(ScriptTableTest, UsersOfAScreenAreKeptByObjectNumberAndOfTheProjectByEachRegistration)
{
    SetScriptFile({NewScript(3, "Start", "[PLC1:D100] = 1;")});
    ASSERT_EQ(LoadScripts(), 1);
    // The same project use is registered twice and counts twice, unlike the screen object below,
    // which has one place under its number.
    const ScriptUse projectScripts = ProjectUser(1, 6);
    EXPECT_EQ(AskScripts(WM_SCRIPT_REGISTER_USE, 3, &projectScripts), 1);
    EXPECT_EQ(AskScripts(WM_SCRIPT_REGISTER_USE, 3, &projectScripts), 1);
    ScreenObjectRecord lamp = Object(30, 0x101, 4);
    EXPECT_EQ(AskScripts(WM_SCRIPT_REGISTER_OBJECT, 3, &lamp), 1);
    EXPECT_EQ(lamp.m_ReturnedScriptNumber, 3);
    // Same owner and object number as the lamp, but another reference. The answer is 0 although
    // the new reference is stored in place of the old one.
    ScreenObjectRecord sameNumber = Object(30, 0x202, 4);
    EXPECT_EQ(AskScripts(WM_SCRIPT_REGISTER_OBJECT, 3, &sameNumber), 0) << "object 4 takes the new reference";
    ScreenObjectRecord unknown = Object(30, 0x303, 5);
    EXPECT_EQ(AskScripts(WM_SCRIPT_REGISTER_OBJECT, 99, &unknown), 0);
    m_libraryScreen = 31;
    ScreenObjectRecord onLibrary = Object(31, 0x404, 1);
    EXPECT_EQ(AskScripts(WM_SCRIPT_REGISTER_OBJECT, 99, &onLibrary), 1)
        << "library screens are accepted silently";

    ShownScreens shown;
    // Both are registrations of the project use. The object of owner 30 is not counted, because no
    // shown screen leads to that owner here.
    EXPECT_EQ(AskScripts(WM_SCRIPT_COUNT_SCREEN_USES, 3, &shown), 2);
    // The lamp's reference was replaced above, and the request still answers 1. It must not take
    // away the newer reference, which the next line unregisters.
    EXPECT_EQ(AskScripts(WM_SCRIPT_UNREGISTER_OBJECT, 3, &lamp), 1) << "object 4 holds another reference now";
    EXPECT_EQ(AskScripts(WM_SCRIPT_UNREGISTER_OBJECT, 3, &sameNumber), 1);
    // Remove and release take away one registration each, so two calls use up the two made above.
    // A further release finds none and answers 0.
    EXPECT_EQ(AskScripts(WM_SCRIPT_REMOVE_USE, 3, &projectScripts), 1);
    EXPECT_EQ(AskScripts(WM_SCRIPT_RELEASE_USE, 3, &projectScripts), 1);
    EXPECT_EQ(AskScripts(WM_SCRIPT_COUNT_SCREEN_USES, 3, &shown), 0);
    EXPECT_EQ(AskScripts(WM_SCRIPT_RELEASE_USE, 3, &projectScripts), 0);
    EXPECT_EQ(Saved().At(0).m_Uses.GetSize(), 0);
}

TEST_F(ScriptTableTest, TheEditorStoresANewOrChangedScriptUnlessItsFlagsSayNothingChanged)
{
    m_dialog = [](WPARAM code, LPARAM record) -> LRESULT
    {
        auto* edit = reinterpret_cast<ScriptEditRecord*>(record);
        // Here 2 stands for a cancelled dialog and 1 for an accepted one. A dialog code other than
        // 74 also ends as a cancel, so the wrong dialog would make the stores below fail.
        if (code != 74 || edit->m_SourceText == "cancel")
            return 2;
        edit->m_SourceText += " // edited";
        edit->m_Folder = "C:\\Scripts\\";
        return 1;
    };
    DataBlockRecord script;
    script.m_ScriptNumber = 12;
    script.m_SourceText = "[PLC1:D1] = 1;";
    EXPECT_EQ(AskScripts(WM_SCRIPT_EDIT, SCRIPT_EDIT_CHANGE, &script), 1);
    EXPECT_FALSE(Stored(12)) << "a change of a script that is not stored stores nothing";
    // The accepted edit was written back into the caller's record, so the text is reset before the
    // next case.
    script.m_SourceText = "[PLC1:D1] = 1;";
    script.m_StateFlags = SCRIPT_STATE_EDIT_8;
    EXPECT_EQ(AskScripts(WM_SCRIPT_EDIT, SCRIPT_EDIT_NEW, &script), 1);
    EXPECT_FALSE(Stored(12));
    // With the first flag alone the new script was not stored; with both it is. The text was not
    // reset in between, so it carries the dialog's addition twice. The stored script has its state
    // flags cleared.
    script.m_StateFlags = SCRIPT_STATE_EDIT_8 | SCRIPT_STATE_EDIT_9;
    EXPECT_EQ(AskScripts(WM_SCRIPT_EDIT, SCRIPT_EDIT_NEW, &script), 1);
    EXPECT_STREQ(Script(12).m_SourceText, "[PLC1:D1] = 1; // edited // edited");
    EXPECT_EQ(Script(12).m_StateFlags, 0u);

    // The copy still has both flags, so the cancel alone decides here: the answer is 0 and the
    // caller's text does not change.
    DataBlockRecord cancelled = script;
    cancelled.m_SourceText = "cancel";
    EXPECT_EQ(AskScripts(WM_SCRIPT_EDIT, SCRIPT_EDIT_CHANGE, &cancelled), 0);
    EXPECT_STREQ(cancelled.m_SourceText, "cancel");
}

// The browser double marks the records it is told to, as the user's changes.
struct BrowserChanges
{
    LRESULT answer = SCRIPT_BROWSER_CHANGED;
    std::map<uint32_t, uint32_t> flags; // number -> state flags
    uint32_t newNumber = 0;             // a new script the user made
    uint32_t selected = 0;
};

TEST_F(ScriptTableTest, TheBrowsersChangesAreAppliedAndADeletedScriptWithdrawsItsAddresses)
{
    AddAddress(40, 1, 100);
    ScriptItemRecord* doomed = NewScript(5, "Doomed", "[PLC1:D100] = 1;");
    doomed->m_FirstArray.Add(Reference(40, "PLC1:D100", 1, 100));
    SetScriptFile({NewScript(3, "Kept", "[PLC1:D1] = 1;"), doomed});
    ASSERT_EQ(LoadScripts(), 1);
    BrowserChanges changes;
    changes.answer = SCRIPT_BROWSER_CHOSEN;
    changes.flags = {{3, SCRIPT_STATE_CHANGED}, {5, SCRIPT_STATE_DELETED}};
    changes.newNumber = 9;
    changes.selected = 9;
    std::vector<uint32_t> listed;
    m_dialog = [&](WPARAM code, LPARAM record) -> LRESULT
    {
        auto& browser = *reinterpret_cast<ScriptItemList*>(record);
        if (code != 73)
            return 0;
        for (int i = 0; i < browser.GetCount(); ++i)
        {
            listed.push_back(browser.At(i).m_ScriptNumber);
            // A number missing from the map gets 0 here, which leaves that script unmarked. The
            // star added to the name shows whether the browser's version of a script was taken
            // over.
            browser.At(i).m_StateFlags = changes.flags[browser.At(i).m_ScriptNumber];
            browser.At(i).m_Name += "*";
        }
        ScriptItemRecord* made = NewScript(changes.newNumber, "New", "[PLC1:D9] = 9;");
        made->m_StateFlags = SCRIPT_STATE_NEW;
        browser.Add(TakeOwnership(made));
        browser.m_SelectedNumber = changes.selected;
        return changes.answer;
    };
    DataBlockRecord chosen;
    // The record goes in with number 3 and comes back with the script selected in the browser,
    // which is the new number 9.
    chosen.m_ScriptNumber = 3;
    EXPECT_EQ(AskScripts(WM_SCRIPT_BROWSE, SCRIPT_BROWSE_PRESELECT, &chosen), SCRIPT_BROWSER_CHOSEN);
    EXPECT_EQ(listed, (std::vector<uint32_t>{3, 5})) << "the browser lists the scripts by ascending number";
    EXPECT_STREQ(Script(3).m_Name, "Kept*");
    EXPECT_FALSE(Stored(5));
    EXPECT_EQ(Withdrawn(), std::vector<WPARAM>{40});
    EXPECT_STREQ(chosen.m_SourceText, "[PLC1:D9] = 9;") << "the chosen script is handed back";

    // The double still adds a script, now number 10 and flagged as new, but the dialog ends in a
    // cancel. Nothing from its list may then be stored, and the request answers 0.
    changes.answer = IDCANCEL;
    changes.newNumber = 10;
    EXPECT_EQ(AskScripts(WM_SCRIPT_BROWSE, SCRIPT_QUERY_MODE, &chosen), 0);
    EXPECT_FALSE(Stored(10));
}

TEST_F(ScriptTableTest, WithControllerNativeTagsTheBrowserRegistersTheScriptsAnewInsteadOfWithdrawing)
{
    m_settings.m_TagSourceKind = 2;
    AddAddress(40, 1, 100);
    ScriptItemRecord* doomed = NewScript(5, "Doomed", "[PLC1:D100] = 1;");
    doomed->m_FirstArray.Add(Reference(40, "PLC1:D100", 1, 100));
    // Both scripts use handle 40, so it is withdrawn twice, once for the deleted script and once
    // for the kept one, and registered once.
    ScriptItemRecord* kept = NewScript(6, "Kept", "[PLC1:D100] = 2;");
    kept->m_FirstArray.Add(Reference(40, "PLC1:D100", 1, 100));
    SetScriptFile({doomed, kept});
    ASSERT_EQ(LoadScripts(), 1);
    m_dialog = [](WPARAM, LPARAM record) -> LRESULT
    {
        auto& browser = *reinterpret_cast<ScriptItemList*>(record);
        for (int i = 0; i < browser.GetCount(); ++i)
            browser.At(i).m_StateFlags = browser.At(i).m_ScriptNumber == 5 ? SCRIPT_STATE_DELETED : 0;
        return SCRIPT_BROWSER_CHANGED;
    };
    // This query passes no record, so the request must also work when there is nowhere to hand a
    // chosen script back.
    EXPECT_EQ(AskScripts(WM_SCRIPT_BROWSE, SCRIPT_QUERY_MODE, nullptr), SCRIPT_BROWSER_CHANGED);
    EXPECT_EQ(Withdrawn(), (std::vector<WPARAM>{40, 40})) << "every stored script's addresses, once";
    EXPECT_EQ(Registered(), std::vector<WPARAM>{40}) << "only the kept script's";
    EXPECT_FALSE(Stored(5));
}

class ScriptImportTest : public ScriptManagerHost
{
protected:
    // The project holds script 1; the other project brings 1 (clashing) and 5 (new).
    void StartImport()
    {
        AddAddress(40, 1, 100);
        SetScriptFile({NewScript(1, "Ours", "[PLC1:D1] = 1;")});
        ASSERT_EQ(LoadScripts(), 1);
        // The lock has to come between the two loads. A load without it replaces the table, while
        // a load under it sets the scripts aside as pending, so script 1 of the project survives.
        ASSERT_EQ(AskScripts(WM_SCRIPT_LOCK, SCRIPT_LOCK_IMPORT, nullptr), 1);
        ScriptItemRecord* imported = NewScript(5, "Theirs", "[PLC1:D100] = 5;");
        imported->m_FirstArray.Add(Reference(40, "PLC1:D100", 1, 100));
        SetScriptFile({NewScript(1, "Theirs", "[PLC1:D2] = 2;"), imported});
        ASSERT_EQ(LoadScripts(), 1);
        m_dialog = [this](WPARAM code, LPARAM record) -> LRESULT
        {
            // Code 11 is the question about a clash and code 73 the browser. A test that sets no
            // browser function gets 0 from the browser dialog.
            if (code == 11)
            {
                m_questions.push_back(
                    static_cast<LPCSTR>(reinterpret_cast<MonitorItemRecord*>(record)->m_Texts[0]));
                return m_answer;
            }
            return code == 73 && m_browser ? m_browser(*reinterpret_cast<ScriptItemList*>(record)) : 0;
        };
    }
    LRESULT RegisterPasted(uint32_t number, ScreenObjectRecord& part)
    {
        return AskScripts(WM_SCRIPT_REGISTER_OBJECT, number, &part);
    }

    std::vector<std::string> m_questions;
    // The values match the standard Windows button results, where 6 is Yes and 7 is No.
    LRESULT m_answer = 6;
    std::function<LRESULT(ScriptItemList&)> m_browser;
};

TEST_F(ScriptImportTest, ImportedScriptsWaitUntilAPastedObjectUsesThem)
{
    StartImport();
    EXPECT_FALSE(Stored(5));
    EXPECT_STREQ(Script(1).m_Name, "Ours");
    ScreenObjectRecord part = Object(30, 0x101, 1);
    // The registration pulls script 5 out of the pending ones. It is stored and compiled, and its
    // address is registered at that moment, not at the load. The project had no script 5, so no
    // question is asked.
    EXPECT_EQ(RegisterPasted(5, part), 1);
    EXPECT_STREQ(Script(5).m_SourceText, "[PLC1:D100] = 5;");
    EXPECT_EQ(Script(5).GetCompiledFlag(), 1u);
    EXPECT_EQ(Registered(), std::vector<WPARAM>{40});
    EXPECT_TRUE(m_questions.empty());

    // The unlock ends the import. A later use of number 1 is then a plain registration, with
    // neither a question nor an overwrite.
    ASSERT_EQ(AskScripts(WM_SCRIPT_UNLOCK, SCRIPT_LOCK_IMPORT, nullptr), 1);
    ScreenObjectRecord late = Object(30, 0x102, 2);
    EXPECT_EQ(RegisterPasted(1, late), 1);
    EXPECT_STREQ(Script(1).m_Name, "Ours") << "the unlock dropped what was still pending";
}

TEST_F(ScriptImportTest, AClashIsAskedOnceAndYesOverwrites)
{
    StartImport();
    ScreenObjectRecord first = Object(30, 0x101, 1);
    ScreenObjectRecord second = Object(30, 0x102, 2);
    EXPECT_EQ(RegisterPasted(1, first), 1);
    EXPECT_EQ(RegisterPasted(1, second), 1);
    ASSERT_EQ(m_questions.size(), 1u);
    // The middle part is the number of the clashing script.
    EXPECT_EQ(m_questions[0], "5125|1|5126");
    EXPECT_STREQ(Script(1).m_Name, "Theirs");
    EXPECT_EQ(second.m_ReturnedScriptNumber, 1);
}

TEST_F(ScriptImportTest, AnswersKeepAllAndASetImportAnswerDecideWithoutAsking)
{
    StartImport();
    // With answer 2 the registration still succeeds, and the object uses the project's own script
    // 1.
    m_answer = 2;
    ScreenObjectRecord part = Object(30, 0x101, 1);
    EXPECT_EQ(RegisterPasted(1, part), 1);
    EXPECT_STREQ(Script(1).m_Name, "Ours");
    EXPECT_EQ(m_questions.size(), 1u);

    // The unlock must precede the second start, whose first load would otherwise go to the pending
    // scripts and not restore script 1.
    AskScripts(WM_SCRIPT_UNLOCK, SCRIPT_LOCK_IMPORT, nullptr);
    StartImport();
    // The dialog would still answer 2 and keep the project's script, so the overwritten name shows
    // that the preset answer was used. The question count also stays at the one from the first
    // import.
    const int overwriteAll = SCRIPT_IMPORT_OVERWRITE_ALL;
    AskScripts(WM_SCRIPT_SET_IMPORT_ANSWER, 0, &overwriteAll);
    EXPECT_EQ(RegisterPasted(1, part), 1);
    EXPECT_STREQ(Script(1).m_Name, "Theirs");
    EXPECT_EQ(m_questions.size(), 1u) << "no second question";
}

TEST_F(ScriptImportTest, NoLetsTheUserGiveThePendingScriptANewNumberThatEveryUserKeeps)
{
    StartImport();
    m_answer = 7;
    m_browser = [](ScriptItemList& browser) -> LRESULT
    {
        EXPECT_EQ(browser.m_Mode, SCRIPT_BROWSE_NEW_NUMBER);
        EXPECT_STREQ(browser.m_Text, "[PLC1:D2] = 2;");
        // The new record brings just its number. Its text is empty, and the text stored under 9 is
        // the one from the pending script.
        ScriptItemRecord* made = NewScript(9, "Renumbered", "");
        made->m_StateFlags = SCRIPT_STATE_NEW;
        browser.Add(TakeOwnership(made));
        browser.m_SelectedNumber = 9;
        return SCRIPT_BROWSER_CHOSEN;
    };
    ScreenObjectRecord first = Object(30, 0x101, 1);
    ScreenObjectRecord second = Object(30, 0x102, 2);
    EXPECT_EQ(RegisterPasted(1, first), 1);
    // The second object asks for 1 as well. It is led to 9 without another question, so the new
    // number is remembered for the rest of the import.
    EXPECT_EQ(RegisterPasted(1, second), 1);
    EXPECT_EQ(first.m_ReturnedScriptNumber, 9);
    EXPECT_EQ(second.m_ReturnedScriptNumber, 9);
    EXPECT_EQ(m_questions.size(), 1u);
    EXPECT_STREQ(Script(9).m_SourceText, "[PLC1:D2] = 2;") << "the pending script under its new number";
    EXPECT_STREQ(Script(1).m_Name, "Ours");
    ShownScreens shown;
    EXPECT_EQ(AskScripts(WM_SCRIPT_COUNT_SCREEN_USES, 9, &shown), 0) << "screen 0 is not owner 30";
    // The default ShownScreens has base screen 0. Once that screen leads to owner 30, the two
    // objects registered above are counted.
    m_screens[0] = 30;
    EXPECT_EQ(AskScripts(WM_SCRIPT_COUNT_SCREEN_USES, 9, &shown), 2) << "both users are registered under 9";
}

TEST_F(ScriptImportTest, TheHoldLockKeepsAPendingScriptWaiting)
{
    StartImport();
    // Both locks are held now. While the hold lock lasts, a use of the pending script answers 0
    // and leaves it pending. Once it is released the same call takes the script in, with the
    // import lock still on.
    ASSERT_EQ(AskScripts(WM_SCRIPT_LOCK, SCRIPT_LOCK_HOLD, nullptr), 1);
    ScreenObjectRecord part = Object(30, 0x101, 1);
    EXPECT_EQ(RegisterPasted(5, part), 0) << "script 5 is not in the project yet";
    ASSERT_EQ(AskScripts(WM_SCRIPT_UNLOCK, SCRIPT_LOCK_HOLD, nullptr), 1);
    EXPECT_EQ(RegisterPasted(5, part), 1);
    EXPECT_TRUE(Stored(5));
}
} // namespace
