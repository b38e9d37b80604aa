// A serializer window in its slot with recording components around it: every component's requests go
// into one log in the order they came, so a test checks the order across components; a scripted
// screen document stands in for the documents and records what the window asks of it.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "RecordingWindow.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "Service/CSerializerWnd.h"
#include "SlotTableProcess.h"

struct LoggedRequest
{
    int slot;
    UINT message;
    WPARAM wParam;
    bool operator==(const LoggedRequest& other) const
    {
        return slot == other.slot && message == other.message && wParam == other.wParam;
    }
};
std::ostream& operator<<(std::ostream& out, const LoggedRequest& request);

// What the scripted document answers and what it saw.
struct ScriptedDocumentState
{
    int saveAnswer = 1;
    int loadAnswer = 1;
    int handOverAnswer = 1;
    int remapAnswer = 0;
    int exportAnswer = 1;
    CString version = "4.70";
    int createMode7 = 0;
    int storeInPlace = 0;
    int createMode7DuringLoad = 0;
    int createdKind = -1;
    int documentsAlive = 0;
    std::vector<std::string> calls;
};

class ScriptedDocument : public IScreenArchiveDocument
{
public:
    explicit ScriptedDocument(ScriptedDocumentState& state);
    ~ScriptedDocument() override;
    int Save(ScreenFileRequest* request) override;
    int Load(ScreenFileRequest* request) override;
    void SetCreateMode7(int on) override;
    void SetStoreInPlace(int on) override;
    int HandOverObjects() override;
    int RemapSecurityGroups() override;
    int ReadVersion(CString& version, ScreenFileRequest* request) override;
    int ExportTexts(ScreenFileRequest* request, int passThrough, CCsvFile* csv, int format) override;
    int ImportTexts(ScreenFileRequest* request, int context, CCsvFile* csv, int format) override;
    int ApplyImportedRecords() override;
    int CollectCrossReferences(CCrossRefRegistry& registry) override;

private:
    ScriptedDocumentState& m_state;
};

class ServiceWindowFixture : public ::testing::Test
{
protected:
    explicit ServiceWindowFixture(const SerializerBuild& build);
    ServiceWindowFixture();
    ~ServiceWindowFixture() override;

    // A recording component in a slot; its answer to a message, 0 unless set.
    void AddComponent(int slot);
    void RemoveComponent(int slot);
    void Answer(int slot, UINT message, LRESULT answer) { m_answers[{slot, message}] = answer; }
    // What a component does when it receives the message, before it answers (a request of its own).
    void During(int slot, UINT message, std::function<void()> step) { m_steps[{slot, message}] = std::move(step); }
    // The value the grid-frame manager writes for its suspended flag.
    void SetGridSuspended(int32_t value) { m_gridSuspended = value; }
    LRESULT Send(UINT request, WPARAM wParam, void* lParam);
    // A request of the kind and origin with the screen key 0x1234 and one object.
    static void Prepare(ScreenFileRequest& request, int kind, uint32_t origin = 1);
    // The requests whose record the log keeps a copy of.
    void KeepRecordsOf(int slot, UINT message) { m_carriesSavedRecord.insert({slot, message}); }

    static ScriptedDocumentState s_document;
    SlotTableProcess m_process;
    std::unique_ptr<CSerializerWnd> m_window;
    std::map<int, std::unique_ptr<RecordingWindow>> m_components;
    std::map<std::pair<int, UINT>, LRESULT> m_answers;
    std::map<std::pair<int, UINT>, std::function<void()>> m_steps;
    std::vector<LoggedRequest> m_log;
    std::vector<ScreenObjectRecord> m_savedRecords; // copies of the records the kept requests carried
    std::set<std::pair<int, UINT>> m_carriesSavedRecord;
    int32_t m_gridSuspended = 0;

private:
    static IScreenArchiveDocument* NewScriptedDocument(ScreenDocumentHost& host, int kind);
};
