// A settings record copied again and again into the same storage: the owned lists take their entries
// in place, and the project settings a module reads per request come into one kept record. Either way
// the reader sees exactly what a fresh copy holds.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <typeinfo>
#include <vector>

#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "FetchedProjectSettings.h"
#include "ProjectSettingsSnapshot.h"
#include "Records/OwnedPtrArray.h"
#include "RecordingWindow.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"

namespace
{
// Element class of the lists under test. The virtual destructor lets a list delete a WiderEntry
// through an Entry pointer, and it makes typeid report the class of the actual object.
struct Entry
{
    virtual ~Entry() = default;
    CString text;
    int value = 0;
};

// Stands for an entry of a class other than the list's own. Assigning an Entry to it in place
// would leave its class and the extra member as they were.
struct WiderEntry : Entry
{
    int extra = 0;
};

// A list of the given texts; "" stands for a null entry.
OwnedPtrArray<Entry> ListOf(const std::vector<const char*>& texts)
{
    OwnedPtrArray<Entry> list;
    for (const char* text : texts)
    {
        if (*text == '\0')
        {
            list.Add(nullptr);
            continue;
        }
        auto* entry = new Entry;
        entry->text = text;
        // The length gives each entry a second member to compare: "bb" carries 2.
        entry->value = static_cast<int>(strlen(text));
        list.Add(TakeOwnership(entry));
    }
    return list;
}

// For each index, either both sides are null or they are two separate objects with the same
// content. A failed ASSERT leaves only this function, so the calling test runs on.
void ExpectSameEntries(const OwnedPtrArray<Entry>& copy, const OwnedPtrArray<Entry>& source)
{
    ASSERT_EQ(copy.GetSize(), source.GetSize());
    for (int i = 0; i < source.GetSize(); ++i)
    {
        const auto* expected = static_cast<const Entry*>(source[i]);
        const auto* got = static_cast<const Entry*>(copy[i]);
        if (expected == nullptr)
        {
            EXPECT_EQ(got, nullptr) << "index " << i;
            continue;
        }
        ASSERT_NE(got, nullptr) << "index " << i;
        EXPECT_NE(got, expected) << "index " << i << " shares the source's entry";
        EXPECT_EQ(got->text, expected->text) << "index " << i;
        EXPECT_EQ(got->value, expected->value) << "index " << i;
    }
}
} // namespace

TEST(OwnedListAssignment, GivesWhatAFreshCopyGivesForEveryShapeOfTheTwoLists)
{
    // The pairs cover an empty target, equal lengths, a longer and a shorter target, and an empty
    // source. In the pair with "" an entry meets a null at index 0, a null meets an entry at index
    // 1, and an entry meets an entry at index 2.
    struct Case
    {
        std::vector<const char*> before;
        std::vector<const char*> source;
    } cases[] = {
        {{}, {"a", "bb"}},
        {{"x", "y"}, {"a", "bb"}},
        {{"x", "y", "z"}, {"a"}},
        {{"x"}, {"a", "bb", "ccc"}},
        {{"x", "", "z"}, {"", "bb", "ccc"}},
        {{"x", "y"}, {}},
    };
    for (const Case& c : cases)
    {
        OwnedPtrArray<Entry> destination = ListOf(c.before);
        const OwnedPtrArray<Entry> source = ListOf(c.source);
        destination = source;
        ExpectSameEntries(destination, source);
    }
}

TEST(OwnedListAssignment, ReusesAnEntryOfItsOwnClassAndReplacesOneOfAnother)
{
    OwnedPtrArray<Entry> destination = ListOf({"x", "y"});
    auto* wider = new WiderEntry;
    wider->text = "wide";
    destination.SetAt(1, TakeOwnership<Entry>(wider));
    // Only the address is kept. If it is unchanged after the assignment, the object was written to
    // and not exchanged.
    const void* first = destination[0];
    const OwnedPtrArray<Entry> source = ListOf({"a", "bb"});

    destination = source;

    ExpectSameEntries(destination, source);
    EXPECT_EQ(destination[0], first) << "the entry of the list's own class is assigned in place";
    EXPECT_TRUE(typeid(*static_cast<Entry*>(destination[1])) == typeid(Entry))
        << "an entry of another class is made anew as the list's class";
}

namespace
{
// Answers the settings request in place of the real manager: its window copies m_settings into the
// record that lParam points to and returns 1, or returns 0 for another message or a null pointer.
// Tests put its handle into the slot table and change m_settings between fetches.
class ProjectManagerDouble
{
public:
    ProjectManagerDouble()
        : m_window([this](UINT message, WPARAM, LPARAM lParam) -> LRESULT {
              if (message != WM_PM_GET_PROJECT_SETTINGS || lParam == 0)
                  return 0;
              reinterpret_cast<ProjectSettings*>(lParam)->CopyFrom(m_settings);
              // Runs after the record is filled but before the answer returns, so a fetch made in
              // here is nested inside one that is still waiting.
              if (m_whileAnswering)
                  m_whileAnswering();
              return 1;
          })
    {
    }
    HWND Handle() const { return m_window.Handle(); }
    int Requests() const { return m_window.Count(WM_PM_GET_PROJECT_SETTINGS); }

    ProjectSettings m_settings;
    // A callback that fetches settings has to clear this member first, or the request it causes
    // would call it again without end.
    std::function<void()> m_whileAnswering;

private:
    // Declared last on purpose: the window's handler uses the two members above, so they must
    // exist before the window and outlive it.
    RecordingWindow m_window;
};
} // namespace

TEST(FetchedProjectSettings, EachFetchAsksOnceAndReadsTheManagersCurrentSettings)
{
    SlotTableProcess process;
    ASSERT_TRUE(process.IsReady());
    ProjectManagerDouble manager;
    ASSERT_TRUE(process.Table().RegisterSlot(SLOT_PROJECT_MANAGER, manager.Handle()));

    // Each round changes the settings first and fetches afterwards. The 0 between 3 and 7 would
    // expose a value left over from the round before.
    for (uint32_t mode : {3u, 0u, 7u})
    {
        manager.m_settings.m_ConversionScaleMode = mode;
        manager.m_settings.m_ProtocolName.Format("protocol %u", mode);
        const FetchedProjectSettings settings;
        EXPECT_TRUE(settings.Answered());
        EXPECT_EQ(settings->m_ConversionScaleMode, mode);
        EXPECT_EQ((*settings).m_ProtocolName, manager.m_settings.m_ProtocolName);
    }
    // Three rounds give three requests: reading through -> and * asks nothing more.
    EXPECT_EQ(manager.Requests(), 3);
}

TEST(FetchedProjectSettings, AFetchWhileOneIsHeldReadsIntoItsOwnRecord)
{
    SlotTableProcess process;
    ASSERT_TRUE(process.IsReady());
    ProjectManagerDouble manager;
    ASSERT_TRUE(process.Table().RegisterSlot(SLOT_PROJECT_MANAGER, manager.Handle()));
    manager.m_settings.m_ModelCode = 11;

    const FetchedProjectSettings outer;
    manager.m_settings.m_ModelCode = 22;
    {
        const FetchedProjectSettings inner;
        // Compares the addresses of the two records. With one shared record, the inner fetch would
        // have overwritten the 11 that the outer one still shows.
        EXPECT_NE(&*inner, &*outer);
        EXPECT_EQ(inner->m_ModelCode, 22);
    }
    EXPECT_EQ(outer->m_ModelCode, 11) << "the held record was not written by the nested fetch";

    // A fetch made from inside the manager's answer holds its own record too.
    int nestedModel = 0;
    manager.m_whileAnswering = [&] {
        manager.m_whileAnswering = nullptr;
        nestedModel = FetchedProjectSettings()->m_ModelCode;
    };
    // Set before the fetch that triggers the callback, so the outer and the nested request both
    // copy 33.
    manager.m_settings.m_ModelCode = 33;
    EXPECT_EQ(FetchedProjectSettings()->m_ModelCode, 33);
    EXPECT_EQ(nestedModel, 33);
}

TEST(FetchedProjectSettings, WithoutAnAnswerReadsAsAFreshRecordAfterAnAnsweredOne)
{
    SlotTableProcess process;
    ASSERT_TRUE(process.IsReady());
    const ProjectSettings fresh;
    {
        ProjectManagerDouble manager;
        ASSERT_TRUE(process.Table().RegisterSlot(SLOT_PROJECT_MANAGER, manager.Handle()));
        // Adding 5 makes sure the answered value differs from a fresh one, so a leftover would be
        // noticed below.
        manager.m_settings.m_ConversionScaleMode = fresh.m_ConversionScaleMode + 5;
        manager.m_settings.m_ProjectName = "answered";
        EXPECT_EQ(FetchedProjectSettings()->m_ProjectName, CString("answered"));
        // The slot is cleared before the window is destroyed, so the next fetch finds no manager
        // to ask.
        ASSERT_TRUE(process.Table().RegisterSlot(SLOT_PROJECT_MANAGER, nullptr));
    }
    const FetchedProjectSettings settings;
    EXPECT_FALSE(settings.Answered());
    EXPECT_EQ(settings->m_ConversionScaleMode, fresh.m_ConversionScaleMode);
    EXPECT_TRUE(settings->m_ProjectName.IsEmpty());
    EXPECT_EQ(settings->m_NetworkAddresses.m_Entries.GetSize(), fresh.m_NetworkAddresses.m_Entries.GetSize());
}

TEST(ProjectSettingsSnapshot, AScopeAsksOnceAndTheNextScopeSeesWhatChangedInBetween)
{
    SlotTableProcess process;
    ASSERT_TRUE(process.IsReady());
    ProjectManagerDouble manager;
    ASSERT_TRUE(process.Table().RegisterSlot(SLOT_PROJECT_MANAGER, manager.Handle()));

    for (uint32_t mode : {3u, 1u})
    {
        manager.m_settings.m_ConversionScaleMode = mode;
        // Counting from here keeps each round's check independent of the requests made in earlier
        // rounds.
        const int before = manager.Requests();
        {
            const ProjectSettingsSnapshot load;
            for (int part = 0; part < 5; ++part)
            {
                const FetchedProjectSettings settings;
                EXPECT_TRUE(settings.Answered());
                EXPECT_EQ(settings->m_ConversionScaleMode, mode);
            }
            {
                // A nested scope reads the outer copy without asking, and its end must not drop
                // that copy: the fetch after this block still counts on it.
                const ProjectSettingsSnapshot nested;
                EXPECT_EQ(FetchedProjectSettings()->m_ConversionScaleMode, mode);
            }
            EXPECT_EQ(FetchedProjectSettings()->m_ConversionScaleMode, mode) << "the nested scope kept the copy";
        }
        // Seven fetches were made in the scope, five in the loop, one in the nested scope and one
        // after it, and together they cost a single request.
        EXPECT_EQ(manager.Requests(), before + 1) << "mode " << mode;
    }
    // Outside a scope every fetch asks again.
    manager.m_settings.m_ConversionScaleMode = 7;
    EXPECT_EQ(FetchedProjectSettings()->m_ConversionScaleMode, 7u);
    EXPECT_EQ(FetchedProjectSettings()->m_ConversionScaleMode, 7u);
    // One request for each of the two scopes and one for each of the two fetches outside them make
    // 4.
    EXPECT_EQ(manager.Requests(), 4);
}

TEST(ProjectSettingsSnapshot, AScopeWithoutAnAnswerReadsAsAFreshRecordAndTheNextOneAsksAgain)
{
    SlotTableProcess process;
    ASSERT_TRUE(process.IsReady());
    const ProjectSettings fresh;
    ProjectManagerDouble manager;
    manager.m_settings.m_ProjectName = "answered";
    manager.m_settings.m_KeepPartSizes = fresh.m_KeepPartSizes + 1;
    ASSERT_TRUE(process.Table().RegisterSlot(SLOT_PROJECT_MANAGER, manager.Handle()));
    {
        const ProjectSettingsSnapshot first;
        EXPECT_EQ(FetchedProjectSettings()->m_ProjectName, CString("answered"));
    }
    ASSERT_TRUE(process.Table().RegisterSlot(SLOT_PROJECT_MANAGER, nullptr));
    {
        // This scope follows an answered one, so it must not pass off the earlier "answered" copy
        // as its own; it reads as a fresh record and reports no answer.
        const ProjectSettingsSnapshot unanswered;
        const FetchedProjectSettings settings;
        EXPECT_FALSE(settings.Answered());
        EXPECT_TRUE(settings->m_ProjectName.IsEmpty());
        EXPECT_EQ(settings->m_KeepPartSizes, fresh.m_KeepPartSizes);
    }
    ASSERT_TRUE(process.Table().RegisterSlot(SLOT_PROJECT_MANAGER, manager.Handle()));
    {
        const ProjectSettingsSnapshot again;
        const FetchedProjectSettings settings;
        EXPECT_TRUE(settings.Answered());
        EXPECT_EQ(settings->m_KeepPartSizes, fresh.m_KeepPartSizes + 1);
    }
    // The first and the last scope asked once each; the middle one had no window to ask.
    EXPECT_EQ(manager.Requests(), 2);
}

TEST(ProjectSettingsSnapshot, AFetchInsideTheCopysOwnAnswerOrOnAnotherThreadAsksForItself)
{
    SlotTableProcess process;
    ASSERT_TRUE(process.IsReady());
    ProjectManagerDouble manager;
    ASSERT_TRUE(process.Table().RegisterSlot(SLOT_PROJECT_MANAGER, manager.Handle()));
    manager.m_settings.m_ModelCode = 11;
    int nestedModel = 0;
    // Installed before the snapshot exists, so it fires inside the snapshot's own request, when
    // the copy is not ready to be read and the nested fetch has to ask for itself.
    manager.m_whileAnswering = [&] {
        manager.m_whileAnswering = nullptr;
        nestedModel = FetchedProjectSettings()->m_ModelCode;
    };
    const ProjectSettingsSnapshot load;
    EXPECT_EQ(FetchedProjectSettings()->m_ModelCode, 11);
    EXPECT_EQ(nestedModel, 11);
    EXPECT_EQ(manager.Requests(), 2) << "the copy's request and the one made inside its answer";

    // A worker thread is not part of the load: it asks (the manager's window answers across threads).
    manager.m_settings.m_ModelCode = 22;
    struct Worker
    {
        // A static member gives CreateThread a plain function with the calling convention it
        // needs; the result goes back through the pointer argument.
        static DWORD WINAPI Run(LPVOID out)
        {
            const ProjectSettingsSnapshot own; // inert while the first thread holds one
            *static_cast<int*>(out) = FetchedProjectSettings()->m_ModelCode;
            return 0;
        }
    };
    int workerModel = 0;
    HANDLE thread = CreateThread(nullptr, 0, &Worker::Run, &workerModel, 0, nullptr);
    ASSERT_NE(thread, nullptr);
    // The manager's window belongs to this thread, so the worker's request is answered only while
    // this thread handles messages; a plain wait on the handle would block both. WAIT_OBJECT_0 + 1
    // means messages have arrived, while the thread's end or 10 seconds without either leaves the
    // loop.
    while (MsgWaitForMultipleObjects(1, &thread, FALSE, 10000, QS_ALLINPUT) == WAIT_OBJECT_0 + 1)
    {
        MSG message;
        // PeekMessageA also delivers messages sent from other threads, even when it finds no
        // posted one to return.
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageA(&message);
    }
    CloseHandle(thread);
    EXPECT_EQ(workerModel, 22);
    EXPECT_EQ(FetchedProjectSettings()->m_ModelCode, 11) << "the load's copy stays";
    // The worker's request is the third; the fetch just above read the held copy and added none.
    EXPECT_EQ(manager.Requests(), 3);
}
