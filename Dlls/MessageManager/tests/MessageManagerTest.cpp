// The message manager as the serializers, property pages and the project manager use it: the built
// "Seva\SevaMessageManager.dll" (and its Rask build) in a process with a slot table, its neighbours
// recording windows.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "CString.h"
#include "CStringArray.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/MessageManager/MessageManagerMessages.h"
#include "Contracts/MessageManager/ScreenReference.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "RecordingWindow.h"
#include "Records/Messages/LabelTable.h"
#include "Records/Messages/LabelUsageEntry.h"
#include "Records/Messages/MessageFontTable.h"
#include "Records/Messages/TextFontRecord.h"
#include "Records/ScreenObjects/ConditionTextRecord.h"
#include "Records/ScreenObjects/ScreenObjectRecord.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"

namespace
{
std::string LibraryPath()
{
    return InstalledFile("Seva\\SevaMessageManager.dll");
}

// Takes lParam as a pointer because most requests pass an object to read or fill. The cast drops
// const, so a handler may write through it. Plain numbers go through SendToSlot directly or are
// cast to a pointer first.
LRESULT Ask(UINT message, WPARAM wParam, const void* lParam)
{
    return SendToSlot(SLOT_MESSAGE_MANAGER, message, wParam, reinterpret_cast<LPARAM>(lParam));
}

// The position of a text in the list becomes its language index: {"nine", "neun"} gives item 0 and
// item 1. The caller owns the new message until it passes it to Load or to a table.
LabelTable* NewMessage(uint32_t number, std::vector<const char*> texts)
{
    auto* message = new LabelTable;
    message->m_Number = number;
    for (int32_t language = 0; language < static_cast<int32_t>(texts.size()); ++language)
    {
        TextFontRecord item;
        item.m_Text = texts[language];
        message->SetItem(language, item);
    }
    return message;
}

// Starts from a marker text, so a lookup that writes nothing shows up as "untouched" and can be
// told from one that gives an empty string.
CString TextOf(uint32_t number)
{
    CString text = "untouched";
    Ask(WM_MSGM_GET_TEXT, number, &text);
    return text;
}

// Exports into an empty table, so the order of the result is the manager's own and owes nothing to
// elements already there.
std::vector<uint32_t> ExportedNumbers()
{
    ConditionListRecord table;
    Ask(WM_MSGM_EXPORT_TABLE, 0, &table);
    std::vector<uint32_t> numbers;
    for (int i = 0; i < table.m_Elements.GetSize(); ++i)
        numbers.push_back(static_cast<LabelTable*>(table.m_Elements[i])->m_Number);
    return numbers;
}

// Runs the built library against three recording windows that stand in for its neighbours. A
// test's messages reach the manager in two steps: Load keeps them in m_file and sends the load
// request, and the serializer's script then puts copies of them into the table that the manager
// passes along. Tests that need answers from the dialog loader or the project manager set a script
// on those windows themselves.
class MessageManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_process.IsReady());
        UseLibrary(LibraryPath());
        m_process.Table().RegisterSlot(SLOT_CURRENT_SERIALIZER, m_serializer.Handle());
        m_process.Table().RegisterSlot(SLOT_DIALOG_LOADER, m_dialogs.Handle());
        m_process.Table().RegisterSlot(SLOT_PROJECT_MANAGER, m_projects.Handle());
        // The script reads m_file when the request arrives, not when it is set, so one script
        // serves every later Load. It adds copies, which leaves the originals with the fixture and
        // lets a test load several times.
        m_serializer.SetScript(
            [this](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                if (message != WM_SER_LOAD_MESSAGE_FILE)
                    return 0;
                auto* table = reinterpret_cast<ConditionListRecord*>(lParam);
                for (LabelTable* message : m_file)
                    table->m_Elements.Add(std::make_unique<LabelTable>(*message));
                return 1;
            });
    }
    // The library is freed here, while the recording windows and the slot table still exist; as
    // members they are destroyed only after TearDown.
    void TearDown() override
    {
        for (LabelTable* message : m_file)
            delete message;
        if (m_library != nullptr)
            AfxFreeLibrary(m_library);
    }
    // The library of the path in slot 10 in place of the one held.
    void UseLibrary(const std::string& path)
    {
        // The held library goes first, so that its window has left the slot before the next build
        // puts its own there.
        if (m_library != nullptr)
            AfxFreeLibrary(m_library);
        m_library = AfxLoadLibrary(path.c_str());
        ASSERT_NE(m_library, nullptr) << path;
    }
    // Loads the messages as the current-format serializer reads them from the message file.
    LRESULT Load(std::vector<LabelTable*> messages)
    {
        // The fixture owns what it was given last. The earlier messages can go because the manager
        // only ever received copies of them.
        for (LabelTable* message : m_file)
            delete message;
        m_file = messages;
        // The request carries no data: the manager has to ask the serializer's window for the
        // messages. The tests expect 1 for a successful load.
        return Ask(WM_MSGM_LOAD_MESSAGES, 0, nullptr);
    }
    void SetLanguages(std::vector<const char*> names)
    {
        CMessageTextList list;
        // The position of a name is its language index, matching the item indices that NewMessage
        // assigns.
        for (int32_t i = 0; i < static_cast<int32_t>(names.size()); ++i)
            list.SetLanguage(i, names[i]);
        // The list travels in wParam and is a local that ends with this call, so tests that ask
        // for names later rely on the manager having its own copy.
        Ask(WM_MSGM_SET_LANGUAGE_LIST, reinterpret_cast<WPARAM>(&list), nullptr);
    }
    // Builds a part holding one object. The object number goes into the high word and the screen
    // into the low word: object 7 on screen 30 gives 7 << 16 | 30, which is 458782. The screen is
    // also the owner key, while reference identifies the group item separately from the object
    // number.
    static ScreenObjectRecord ObjectOnScreen(uint32_t screen, uint32_t reference, uint32_t object)
    {
        ScreenObjectRecord part;
        part.m_OwnerKey = screen;
        part.m_Objects.InsertAt(
            new CObjectGroupItem(reference, static_cast<int32_t>(object << 16 | screen), ""), 0, -1);
        return part;
    }

    SlotTableProcess m_process;
    HINSTANCE m_library = nullptr;
    RecordingWindow m_serializer;
    RecordingWindow m_dialogs;
    RecordingWindow m_projects;
    // Owned by the fixture: freed when the next Load replaces them and in TearDown.
    std::vector<LabelTable*> m_file;
};

// The Rask build is the Seva one under its series' name.
TEST_F(MessageManagerTest, LoadsIntoSlot10WithOneLanguageAndAnswersItsQueries)
{
    for (const char* file : {"Seva\\SevaMessageManager.dll", "Rask\\RaskMessageManager.dll"})
    {
        SCOPED_TRACE(file);
        UseLibrary(InstalledFile(file));
        ASSERT_NE(GetSlotWindow(SLOT_MESSAGE_MANAGER), nullptr);
        // Without a language list having been set there is still one language, and with a single
        // language there is nothing to step to.
        int count = 0;
        Ask(WM_MSGM_GET_LANGUAGE_COUNT, reinterpret_cast<WPARAM>(&count), nullptr);
        EXPECT_EQ(count, 1);
        EXPECT_EQ(Ask(WM_MSGM_CAN_STEP_LANGUAGE, MSGM_LANGUAGE_NEXT, nullptr), 0);
        EXPECT_EQ(Ask(WM_MSGM_LOCK, 3, nullptr), 0);
        EXPECT_EQ(Ask(1028, 0, nullptr), 0) << "a number without a handler";

        // Loaded out of order on purpose, so that the ascending export cannot come from the order
        // of loading.
        ASSERT_EQ(Load({NewMessage(5, {"five"}), NewMessage(2, {"two"}), NewMessage(9, {"nine"})}), 1);
        EXPECT_EQ(ExportedNumbers(), (std::vector<uint32_t>{2, 5, 9}));
        EXPECT_STREQ(TextOf(5), "five");
        EXPECT_STREQ(TextOf(6), "untouched") << "an unknown number leaves the string";
        // A null string for an unknown number is accepted and still answered with 1, so the result
        // does not tell whether the message exists; TextOf's marker does.
        EXPECT_EQ(Ask(WM_MSGM_GET_TEXT, 6, nullptr), 1);

        TextFontRecord item;
        item.m_Text = "FIVE";
        // Number 0 is refused, whereas setting 5 replaces the text of the loaded message.
        EXPECT_EQ(Ask(WM_MSGM_SET_MESSAGE, 0, &item), 0);
        EXPECT_EQ(Ask(WM_MSGM_SET_MESSAGE, 5, &item), 1);
        EXPECT_STREQ(TextOf(5), "FIVE");
        // Freeing the library has to clear the slot as well. The handle is set to null so that
        // neither UseLibrary in the next round nor TearDown frees it a second time.
        AfxFreeLibrary(m_library);
        m_library = nullptr;
        EXPECT_EQ(GetSlotWindow(SLOT_MESSAGE_MANAGER), nullptr);
    }
}

// Messages 9, 4 and 7 in two languages; the fonts by language: 9 (3, 1), 4 (1, 3), 7 (1 with a font of its
// own, 1).
TEST_F(MessageManagerTest, TheFontTableHoldsEachFontsFirstMessagePerLanguage)
{
    LabelTable* nine = NewMessage(9, {"nine", "neun"});
    LabelTable* four = NewMessage(4, {"four", "vier"});
    LabelTable* seven = NewMessage(7, {"seven", "sieben"});
    // In language 0, font 3 is used by message 9 and font 1 by 4 and 7, so the samples are "nine"
    // and "four". In language 1, font 1 is used by 9 and 7 and font 3 by 4, which gives "sieben"
    // and "vier".
    nine->Item(0)->m_FontNumber = 3;
    nine->Item(1)->m_FontNumber = 1;
    four->Item(0)->m_FontNumber = 1;
    four->Item(1)->m_FontNumber = 3;
    seven->Item(0)->m_FontNumber = 1;
    seven->Item(0)->m_OwnFontFlag = 1;
    seven->Item(0)->m_OwnFont = new MessageFont;
    seven->Item(1)->m_FontNumber = 1;
    // Message 9 is loaded first, yet font 1 takes its sample in language 1 from 7: the first
    // message is the one with the lowest number, not the one loaded earliest.
    ASSERT_EQ(Load({nine, four, seven}), 1);

    MessageFontTable fonts;
    ASSERT_EQ(Ask(WM_MSGM_GET_FONT_TABLE, 0, &fonts), 1);
    ASSERT_EQ(fonts.m_Tables.GetSize(), 2);
    // One row per font in ascending font number, with the sample texts indexed by language.
    const struct
    {
        int32_t font;
        const char* samples[2];
    } expected[] = {{1, {"four", "sieben"}}, {3, {"nine", "vier"}}};
    for (int t = 0; t < 2; ++t)
    {
        const auto* table = static_cast<TextFontTable*>(fonts.m_Tables[t]);
        EXPECT_EQ(table->m_Number, expected[t].font) << "table " << t;
        for (int32_t language = 0; language < 2; ++language)
        {
            ASSERT_NE(table->Item(language), nullptr) << "font " << table->m_Number << " language " << language;
            EXPECT_STREQ(table->Item(language)->m_Text, expected[t].samples[language])
                << "font " << table->m_Number << " language " << language;
        }
    }
    // Only message 7 carries a font of its own. A null pointer here shows that the whole sample
    // item comes from message 4, not just its text.
    EXPECT_EQ(fonts.Find(1)->Item(0)->m_OwnFont, nullptr) << "message 4 comes before message 7";
    EXPECT_EQ(Ask(WM_MSGM_GET_FONT_TABLE, 0, nullptr), 0);
}

// Two rounds: in the first the flag is set, frozen and then cleared in vain; in the second it is
// really cleared, frozen again and set by an import.
TEST_F(MessageManagerTest, TheFreezeKeepsTheModifiedFlagExceptForAnImport)
{
    int modified = -1;
    // The new flag value travels in lParam itself, so the 1 is cast to a pointer only to pass
    // through Ask.
    Ask(WM_MSGM_SET_MODIFIED, 0, reinterpret_cast<void*>(1));
    Ask(WM_MSGM_FREEZE_MODIFIED, 0, nullptr);
    SendToSlot(SLOT_MESSAGE_MANAGER, WM_MSGM_SET_MODIFIED, 0, 0);
    Ask(WM_MSGM_GET_MODIFIED, 0, &modified);
    EXPECT_EQ(modified, 1);

    // The freeze has to be lifted before the flag can be cleared; otherwise the 1 from the first
    // round would remain and the import would prove nothing.
    SendToSlot(SLOT_MESSAGE_MANAGER, WM_MSGM_UNFREEZE_MODIFIED, 0, 0);
    SendToSlot(SLOT_MESSAGE_MANAGER, WM_MSGM_SET_MODIFIED, 0, 0);
    Ask(WM_MSGM_FREEZE_MODIFIED, 0, nullptr);
    // The table is empty, so it is the import request itself that marks the project modified, not
    // a change found in it.
    ConditionListRecord changes;
    Ask(WM_MSGM_IMPORT_TABLE, 0, &changes);
    Ask(WM_MSGM_GET_MODIFIED, 0, &modified);
    EXPECT_EQ(modified, 1);
}

// The status bar lists the names as 1041 gives them and selects a language by its position there: each
// position must select the language of its name.
TEST_F(MessageManagerTest, TheLanguageNamesComeInTheirOrderAndEachPositionSelectsItsOwnLanguage)
{
    SetLanguages({"English", "Deutsch", "Francais"});
    ASSERT_EQ(Load({NewMessage(1, {"one", "eins", "un"})}), 1);
    CStringArray names;
    EXPECT_EQ(Ask(WM_MSGM_GET_LANGUAGES, 0, &names), 1);
    ASSERT_EQ(names.GetSize(), 3);
    const char* const texts[] = {"one", "eins", "un"};
    const char* const expectedNames[] = {"English", "Deutsch", "Francais"};
    for (int position = 0; position < 3; ++position)
    {
        EXPECT_STREQ(names[position], expectedNames[position]);
        // The position travels in lParam with wParam 0; a step direction would go in wParam
        // instead. TextOf then reads the text of the language just selected.
        EXPECT_EQ(SendToSlot(SLOT_MESSAGE_MANAGER, WM_MSGM_SELECT_LANGUAGE, 0, position), 1);
        EXPECT_STREQ(TextOf(1), texts[position]) << names[position];
    }
}

TEST_F(MessageManagerTest, LanguagesStepRoundAndAShrinkDropsTheirTexts)
{
    SetLanguages({"English", "Deutsch", "Francais"});
    ASSERT_EQ(Load({NewMessage(1, {"one", "eins", "un"})}), 1);
    struct Step
    {
        WPARAM direction;
        int32_t from;
        int32_t to;
    };
    // Both steps cross an end of the three languages: next from 2 wraps to 0, and previous from 0
    // wraps to 2.
    for (const Step& step : {Step{MSGM_LANGUAGE_NEXT, 2, 0}, Step{MSGM_LANGUAGE_PREVIOUS, 0, 2}})
    {
        SendToSlot(SLOT_MESSAGE_MANAGER, WM_MSGM_SELECT_LANGUAGE, 0, step.from);
        EXPECT_EQ(Ask(WM_MSGM_SELECT_LANGUAGE, step.direction, nullptr), 1);
        int current = -1;
        // With a pointer in wParam the request gives the index of the current language; with an
        // array in lParam, as in the test before, it gives the names.
        Ask(WM_MSGM_GET_LANGUAGES, reinterpret_cast<WPARAM>(&current), nullptr);
        EXPECT_EQ(current, step.to) << "from " << step.from;
    }
    // Index 3 is one past the end and is refused. The current language stays at 2, where the last
    // step left it, hence "un".
    EXPECT_EQ(SendToSlot(SLOT_MESSAGE_MANAGER, WM_MSGM_SELECT_LANGUAGE, 0, 3), 0);
    EXPECT_STREQ(TextOf(1), "un");

    // Plays the language dialog, which edits the list in place: language 2 goes, the count falls
    // to 2 and the default becomes 0. Returning 1 makes the manager take over the edited list.
    m_dialogs.SetScript(
        [](UINT, WPARAM code, LPARAM lParam) -> LRESULT
        {
            if (code != 75)
                return 0;
            auto* list = reinterpret_cast<CMessageTextList*>(lParam);
            list->m_Languages.RemoveKey(2);
            list->m_LanguageCount = 2;
            list->m_DefaultLanguage = 0;
            return 1;
        });
    EXPECT_EQ(Ask(WM_MSGM_EDIT_LANGUAGES, MSGM_LANGUAGES_NEW, nullptr), 1);
    // The current language was the removed 2, so the manager has to fall back to a remaining one,
    // here 0.
    EXPECT_STREQ(TextOf(1), "one");
    TextFontRecord item;
    // The key is the message number followed by the language index. The answer 0 shows that the
    // third text is gone from message 1 and not merely out of reach of the selection.
    const uint32_t key[2] = {1, 2};
    EXPECT_EQ(Ask(WM_MSGM_GET_MESSAGE_IN_LANGUAGE, reinterpret_cast<WPARAM>(&item), key), 0);
    EXPECT_EQ(Ask(WM_MSGM_EDIT_LANGUAGES, 30, nullptr), 0);
}

TEST_F(MessageManagerTest, LanguageTitlesComeFromTheInstalledProjectDatabase)
{
    const std::string path = InstalledFile("PLUGINS\\Ambrel.dll");
    // The titles come from this library, so it has to stay loaded until the request has been
    // answered.
    HINSTANCE database = AfxLoadLibrary(path.c_str());
    ASSERT_NE(database, nullptr) << path;
    SetLanguages({"English", "Japanese"});
    CStringArray titles;
    EXPECT_EQ(Ask(WM_MSGM_GET_LANGUAGE_TITLES, 0, &titles), 1);
    ASSERT_EQ(titles.GetSize(), 2);
    // Compared as sets because the order of the titles is not part of what is checked. The size
    // check before it keeps both indices valid.
    EXPECT_EQ(std::set<std::string>({static_cast<LPCSTR>(titles[0]), static_cast<LPCSTR>(titles[1])}),
              (std::set<std::string>{"ENG", "JPN"}));
    AfxFreeLibrary(database);
}

TEST_F(MessageManagerTest, TheLanguageDeviceCheckFailsForAMissingOrForeignAddress)
{
    // Plays the device manager, for which 77 is the only foreign address.
    RecordingWindow devices([](UINT message, WPARAM handle, LPARAM) -> LRESULT
                            { return message == WM_DM_IS_FOREIGN_ADDRESS && handle == 77 ? 1 : 0; });
    m_process.Table().RegisterSlot(SLOT_DEVICE_MANAGER, devices.Handle());
    struct Case
    {
        uint32_t mode;
        uint32_t device;
        int sound;
    };
    // The address 77 fails even in mode 0, while 78 passes. Address 0 counts as missing only in
    // mode 1; in mode 0 no device is needed and the check succeeds.
    for (const Case& c : {Case{0, 77, 0}, Case{0, 78, 1}, Case{1, 0, 0}, Case{0, 0, 1}})
    {
        CMessageTextList list;
        list.SetLanguage(0, "English");
        list.m_SwitchByDevice = c.mode;
        list.m_SwitchAddress = c.device;
        Ask(WM_MSGM_SET_LANGUAGE_LIST, reinterpret_cast<WPARAM>(&list), nullptr);
        // The verdict comes back through lParam and the request itself answers 1 in every case, so
        // a caller must read the variable and not the return value.
        int sound = -1;
        EXPECT_EQ(Ask(WM_MSGM_CHECK_LANGUAGE_DEVICE, 0, &sound), 1);
        EXPECT_EQ(sound, c.sound) << "mode " << c.mode << ", device " << c.device;
    }
}

TEST_F(MessageManagerTest, ALanguageNameIsCopiedWithinTheDocumentedMaximum)
{
    const std::string longName(200, 'L');
    SetLanguages({"English", longName.c_str()});
    // The 16 extra bytes, filled with '#', make a write beyond the maximum visible. The name of
    // 200 characters is cut to MESSAGE_LANGUAGE_NAME_MAX - 1 plus the terminating zero, so the
    // byte at index MESSAGE_LANGUAGE_NAME_MAX must still be '#'.
    char buffer[MESSAGE_LANGUAGE_NAME_MAX + 16];
    memset(buffer, '#', sizeof(buffer));
    EXPECT_EQ(Ask(WM_MSGM_GET_LANGUAGE_NAME, 1, buffer), 1);
    EXPECT_EQ(strlen(buffer), static_cast<size_t>(MESSAGE_LANGUAGE_NAME_MAX - 1));
    EXPECT_EQ(buffer[MESSAGE_LANGUAGE_NAME_MAX], '#');
    memset(buffer, '#', sizeof(buffer));
    Ask(WM_MSGM_GET_LANGUAGE_NAME, 7, buffer);
    EXPECT_EQ(buffer[0], '#') << "an unknown index leaves the buffer";
}

TEST_F(MessageManagerTest, ReferencesOfObjectsAndUsersAreRegisteredByTheirRules)
{
    ASSERT_EQ(Load({NewMessage(4, {"four"})}), 1);
    ScreenObjectRecord first = ObjectOnScreen(30, 100, 7);
    // A registered reference also writes the message number back into the object's record, in both
    // fields checked below.
    EXPECT_EQ(Ask(WM_MSGM_ADD_OBJECT_REFERENCE, 4, &first), 1);
    EXPECT_EQ(first.m_OperationValue, 4u);
    EXPECT_EQ(first.m_ReturnedMessageNumber, 4) << "the word the screen objects read";
    // Screen 30 already has object 7 under reference 100, so the same object under 101 is not
    // registered a second time.
    ScreenObjectRecord moved = ObjectOnScreen(30, 101, 7);
    EXPECT_EQ(Ask(WM_MSGM_ADD_OBJECT_REFERENCE, 4, &moved), 0) << "same object number, new reference";
    ScreenObjectRecord unknown = ObjectOnScreen(30, 102, 8);
    EXPECT_EQ(Ask(WM_MSGM_ADD_OBJECT_REFERENCE, 99, &unknown), 0);

    // Unlike objects, screen references are not checked for duplicates: the same one is accepted
    // twice and counts twice in the usage list.
    ScreenReference user{3, 3};
    EXPECT_EQ(Ask(WM_MSGM_ADD_SCREEN_REFERENCE, 4, &user), 1);
    EXPECT_EQ(Ask(WM_MSGM_ADD_SCREEN_REFERENCE, 4, &user), 1);

    // Answers for screen 30 only, with the screen number in the high word and its kind in the low
    // word: 5 << 16 | 1. The export needs this to turn the key 30 into the number and kind it
    // lists.
    m_projects.SetScript(
        [](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
        {
            if (message != WM_PM_GET_SCREEN_NUMBER_AND_KIND || wParam != 30)
                return 0;
            *reinterpret_cast<uint32_t*>(lParam) = 5u << 16 | 1u; // popup screen 5
            return 1;
        });
    ConditionListRecord table;
    Ask(WM_MSGM_EXPORT_MESSAGES, 0, &table);
    ASSERT_EQ(table.m_Elements.GetSize(), 1);
    const auto& usage = static_cast<LabelTable*>(table.m_Elements[0])->m_Usage;
    // One entry for the first object and two for the user; the refused references to 7 and to
    // message 99 have left nothing behind.
    ASSERT_EQ(usage.GetSize(), 3) << "one object on screen 30 and the user twice";
    int onScreen5 = 0;
    for (int i = 0; i < usage.GetSize(); ++i)
    {
        const auto& entry = *static_cast<const LabelUsageEntry*>(usage[i]);
        // Adds 1 only if the screen number, the kind and the object all match, so the sum of 1
        // also rules out a duplicate entry.
        onScreen5 += entry.m_HighWord == 5 && entry.m_LowWord == 1 && entry.m_Object == 7 ? 1 : 0;
    }
    EXPECT_EQ(onScreen5, 1) << "the object is listed by its screen's number and kind";

    // Replaces the earlier script, so every screen now counts as a library screen.
    m_projects.SetScript(
        [](UINT message, WPARAM, LPARAM lParam) -> LRESULT
        {
            if (message != WM_PM_IS_LIBRARY_SCREEN)
                return 0;
            *reinterpret_cast<int32_t*>(lParam) = 1;
            return 1;
        });
    // Message 99 still does not exist and was refused for screen 30 above. Here the request
    // succeeds, as nothing is looked up or recorded for a library screen.
    ScreenObjectRecord onLibrary = ObjectOnScreen(31, 200, 1);
    EXPECT_EQ(Ask(WM_MSGM_ADD_OBJECT_REFERENCE, 99, &onLibrary), 1) << "library screens keep no usage";
}

TEST_F(MessageManagerTest, AChangeThatDeletesEveryTextRemovesTheMessage)
{
    ASSERT_EQ(Load({NewMessage(3, {"three"}), NewMessage(8, {"eight"})}), 1);
    ConditionListRecord changes;
    // The single text of message 3 is marked deleted. The kind stays LABEL_CHANGED, so the removal
    // has to follow from no text being left.
    LabelTable* change = NewMessage(3, {"three"});
    change->m_Kind = LABEL_CHANGED;
    change->Item(0)->m_EditState = TEXT_ITEM_DELETED;
    changes.m_Elements.Add(TakeOwnership(change));
    // The counterpart: one of two texts is deleted, so message 12 is stored with the remaining
    // one, which the count of 1 confirms at the end.
    LabelTable* added = NewMessage(12, {"twelve", "zwoelf"});
    added->m_Kind = LABEL_ADDED;
    added->Item(1)->m_EditState = TEXT_ITEM_DELETED;
    changes.m_Elements.Add(TakeOwnership(added));
    Ask(WM_MSGM_IMPORT_TABLE, 0, &changes);
    EXPECT_EQ(ExportedNumbers(), (std::vector<uint32_t>{8, 12}));
    LabelTable copy;
    ASSERT_EQ(Ask(WM_MSGM_COPY_MESSAGE, 12, &copy), 1);
    EXPECT_EQ(copy.m_TextFonts.GetCount(), 1);
}

TEST_F(MessageManagerTest, AStrayUnlockDoesNotLeaveThePasteLockBelowZero)
{
    ASSERT_EQ(Load({NewMessage(1, {"project"})}), 1);
    // Nothing is locked yet. Both unlocks are answered with 1 but must leave the locks at zero; if
    // one went to -1, the next lock would only bring it back to 0 and have no effect.
    EXPECT_EQ(Ask(WM_MSGM_UNLOCK, MSGM_LOCK_PASTE, nullptr), 1);
    EXPECT_EQ(Ask(WM_MSGM_UNLOCK, MSGM_LOCK_REFERENCES, nullptr), 1);
    Ask(WM_MSGM_LOCK, MSGM_LOCK_PASTE, nullptr);
    // Under the paste lock a load fills the pending messages and leaves the project's message 1
    // alone, so both exist under the same number until the unlock.
    ASSERT_EQ(Load({NewMessage(1, {"pasted"})}), 1);
    EXPECT_STREQ(TextOf(1), "pasted") << "while the paste runs, lookups read the pending messages";
    Ask(WM_MSGM_UNLOCK, MSGM_LOCK_PASTE, nullptr);
    EXPECT_STREQ(TextOf(1), "project") << "the pasted message was never taken over";

    // The same check for the other lock: a single lock after the stray unlock must already refuse
    // references.
    Ask(WM_MSGM_LOCK, MSGM_LOCK_REFERENCES, nullptr);
    ScreenObjectRecord part = ObjectOnScreen(30, 5, 1);
    EXPECT_EQ(Ask(WM_MSGM_ADD_OBJECT_REFERENCE, 1, &part), 0);
}

// One way to settle a number clash. pasteMode and answer are the input, the latter being what the
// clash dialog returns; textOf1 is the project's text under number 1 after the paste, and
// keptNumber is the number the pasted object ends up with.
struct ClashCase
{
    const char* name;
    int pasteMode;
    LRESULT answer;
    const char* textOf1;
    uint32_t keptNumber;
};

class MessageClashTest : public MessageManagerTest, public ::testing::WithParamInterface<ClashCase>
{
};

// The project and the paste both hold a message 1. Registering a pasted object that uses it forces
// the decision, and asking for the translated number afterwards must give the same result.
TEST_P(MessageClashTest, APastedNumberThatIsTakenIsDecidedOnceAndTheGivenNumberLeavesThePending)
{
    const ClashCase& clash = GetParam();
    // The order matters: the first load goes to the project, and only after the paste lock does
    // the second one go to the pending messages.
    ASSERT_EQ(Load({NewMessage(1, {"project"})}), 1);
    Ask(WM_MSGM_LOCK, MSGM_LOCK_PASTE, nullptr);
    ASSERT_EQ(Load({NewMessage(1, {"pasted one"}), NewMessage(50, {"pasted fifty"})}), 1);
    Ask(WM_MSGM_SET_PASTE_MODE, 0, &clash.pasteMode);
    // Code 11 is the question about the clash and code 23 the message browser. The browser is
    // needed only for the answer 7.
    m_dialogs.SetScript(
        [&](UINT, WPARAM code, LPARAM lParam) -> LRESULT
        {
            if (code == 11)
                return clash.answer;
            if (code == 23)
            {
                // The user makes the message under the new number 50 in the browser.
                auto* table = reinterpret_cast<ConditionListRecord*>(lParam);
                // The browser's table brings the text of the pasted message along, so the new
                // message 50 takes "pasted one" and not the pending "pasted fifty".
                LabelTable* chosen = NewMessage(50, {table->m_Text});
                chosen->m_Kind = LABEL_ADDED;
                table->m_Elements.Add(TakeOwnership(chosen));
                table->m_MessageNumber = 50;
                return MSGM_BROWSER_CHOSEN;
            }
            return 0;
        });

    ScreenObjectRecord part = ObjectOnScreen(30, 10, 1);
    EXPECT_EQ(Ask(WM_MSGM_ADD_OBJECT_REFERENCE, 1, &part), 1);
    EXPECT_EQ(part.m_OperationValue, clash.keptNumber);
    // Starts at the number asked for and is overwritten with the number that replaces it: 50 for
    // NewNumber, 1 in the other cases.
    int translated = 1;
    Ask(WM_MSGM_TRANSLATE_NUMBER, 1, &translated);
    EXPECT_EQ(static_cast<uint32_t>(translated), clash.keptNumber);
    // Ends the paste, so that TextOf reads the project's messages again and not the pending ones.
    Ask(WM_MSGM_UNLOCK, MSGM_LOCK_PASTE, nullptr);
    EXPECT_STREQ(TextOf(1), clash.textOf1);
    if (clash.answer == 7)
    {
        EXPECT_STREQ(TextOf(50), "pasted one")
            << "the pending 50 stays unused; the chosen number holds the text";
    }
}

// In the two modes that decide for all, the dialog answer 0 plays no part. When asked, 6
// overwrites the project's text, 2 keeps it, and 7 keeps it too but moves the pasted message to
// 50. The case name becomes the suffix of the test name.
INSTANTIATE_TEST_SUITE_P(Answers, MessageClashTest,
                         ::testing::Values(ClashCase{"KeepAll", MSGM_PASTE_KEEP_ALL, 0, "project", 1},
                                           ClashCase{"OverwriteAll", MSGM_PASTE_OVERWRITE_ALL, 0,
                                                     "pasted one", 1},
                                           ClashCase{"Yes", MSGM_PASTE_ASK, 6, "pasted one", 1},
                                           ClashCase{"Cancel", MSGM_PASTE_ASK, 2, "project", 1},
                                           ClashCase{"NewNumber", MSGM_PASTE_ASK, 7, "project", 50}),
                         [](const auto& info) { return std::string(info.param.name); });

// The store enumerates by hash; the export gives every message in ascending number after what the
// caller's table held, each with its own texts.
TEST_F(MessageManagerTest, AnExportListsManyMessagesInAscendingNumberAfterTheTablesOwn)
{
    constexpr uint32_t kCount = 600;
    std::vector<LabelTable*> messages;
    // Indexed by message number, so slot 0 stays unused.
    std::vector<CString> texts(kCount + 1);
    for (uint32_t i = 0; i < kCount; ++i)
    {
        // Mixes the order without repeating a number: 7919 has no common factor with 600, so i =
        // 0, 1, 2 give 1, 120, 239 and the 600 steps reach each number from 1 to 600 once.
        const uint32_t number = (i * 7919) % kCount + 1;
        texts[number].Format("text %u", number);
        messages.push_back(NewMessage(number, {texts[number]}));
    }
    ASSERT_EQ(Load(messages), 1);
    ConditionListRecord table;
    table.m_Elements.Add(TakeOwnership(NewMessage(5000, {"held"})));
    ASSERT_EQ(Ask(WM_MSGM_EXPORT_MESSAGES, 0, &table), 1);
    ASSERT_EQ(table.m_Elements.GetSize(), static_cast<int>(kCount) + 1);
    EXPECT_EQ(static_cast<LabelTable*>(table.m_Elements[0])->m_Number, 5000);
    for (uint32_t number = 1; number <= kCount; ++number)
    {
        // The element already held takes index 0, so message number n is found at index n.
        const auto* message = static_cast<LabelTable*>(table.m_Elements[static_cast<int>(number)]);
        ASSERT_EQ(static_cast<uint32_t>(message->m_Number), number);
        ASSERT_NE(message->Item(0), nullptr) << number;
        // Comparing the text as well catches an export that has the numbers in order but pairs
        // them with the texts of other messages.
        EXPECT_STREQ(message->Item(0)->m_Text, texts[number]) << number;
    }
}
} // namespace
