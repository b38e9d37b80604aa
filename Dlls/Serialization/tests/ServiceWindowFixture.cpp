/*
 * Runs a real serializer window between recording windows, so that a test sends a request through
 * the slot table and then looks at what the window asked of the others. The window gets its
 * documents from NewScriptedDocument, which ties them to the static s_document: they answer from
 * that state and write their calls back into it. Requests to the added components land in m_log in
 * order of arrival. The constructor resets the state before it creates the window, and the
 * destructor removes the window before it counts the documents still alive.
 */
#include "ServiceWindowFixture.h"

#include "Contracts/GridFrameManager/GridFrameManagerMessages.h"
#include "Format470/Serializer470Builds.h"
#include "SlotTable.h"

// Static because the document factory is handed over as a plain function without a fixture to
// reach; the constructor resets it, so nothing carries over from one test to the next.
ScriptedDocumentState ServiceWindowFixture::s_document;

std::ostream& operator<<(std::ostream& out, const LoggedRequest& request)
{
    return out << "slot " << request.slot << " message " << request.message << " wParam " << request.wParam;
}

ScriptedDocument::ScriptedDocument(ScriptedDocumentState& state) : m_state(state)
{
    ++m_state.documentsAlive;
}

ScriptedDocument::~ScriptedDocument()
{
    --m_state.documentsAlive;
}

int ScriptedDocument::Save(ScreenFileRequest*)
{
    m_state.calls.push_back("Save");
    return m_state.saveAnswer;
}

int ScriptedDocument::Load(ScreenFileRequest*)
{
    m_state.calls.push_back("Load");
    // Keeps the flag as it stands at this moment, so a test can tell that it was set before the
    // load even when it is changed again afterwards.
    m_state.createMode7DuringLoad = m_state.createMode7;
    return m_state.loadAnswer;
}

void ScriptedDocument::SetCreateMode7(int on)
{
    m_state.createMode7 = on;
}

void ScriptedDocument::SetStoreInPlace(int on)
{
    m_state.storeInPlace = on;
}

int ScriptedDocument::HandOverObjects()
{
    m_state.calls.push_back("HandOverObjects");
    return m_state.handOverAnswer;
}

int ScriptedDocument::RemapSecurityGroups()
{
    m_state.calls.push_back("RemapSecurityGroups");
    return m_state.remapAnswer;
}

int ScriptedDocument::ReadVersion(CString& version, ScreenFileRequest*)
{
    m_state.calls.push_back("ReadVersion");
    version = m_state.version;
    return 1;
}

int ScriptedDocument::ExportTexts(ScreenFileRequest*, int, CCsvFile*, int)
{
    m_state.calls.push_back("ExportTexts");
    return m_state.exportAnswer;
}

int ScriptedDocument::ImportTexts(ScreenFileRequest*, int, CCsvFile*, int)
{
    m_state.calls.push_back("ImportTexts");
    // Import and export share this one answer, so a test that sets it changes both.
    return m_state.exportAnswer;
}

int ScriptedDocument::ApplyImportedRecords()
{
    m_state.calls.push_back("ApplyImportedRecords");
    return 1;
}

int ScriptedDocument::CollectCrossReferences(CCrossRefRegistry&)
{
    m_state.calls.push_back("CollectCrossReferences");
    return 1;
}

IScreenArchiveDocument* ServiceWindowFixture::NewScriptedDocument(ScreenDocumentHost&, int kind)
{
    s_document.createdKind = kind;
    return new ScriptedDocument(s_document);
}

ServiceWindowFixture::ServiceWindowFixture() : ServiceWindowFixture(Seva470Build()) {}

ServiceWindowFixture::ServiceWindowFixture(const SerializerBuild& build)
{
    s_document = ScriptedDocumentState();
    m_window = std::make_unique<CSerializerWnd>(build);
    m_window->SetDocumentFactory(&NewScriptedDocument);
    EXPECT_EQ(m_window->Initialize(), 1);
}

ServiceWindowFixture::~ServiceWindowFixture()
{
    m_window->Unregister();
    m_window->DestroyWindow();
    // Must come before the count, since a document the window still owned would be counted as
    // alive.
    m_window.reset();
    EXPECT_EQ(s_document.documentsAlive, 0) << "the window deletes its document";
}

void ServiceWindowFixture::AddComponent(int slot)
{
    auto window = std::make_unique<RecordingWindow>(
        [this, slot](UINT message, WPARAM wParam, LPARAM lParam)
        {
            // Logged before the step runs, so a request the step itself sends stands after this
            // one in the log.
            m_log.push_back({slot, message, wParam});
            if (slot == SLOT_GRID_FRAME && message == WM_GRID_IS_SNAP_ON && lParam != 0)
                *reinterpret_cast<int32_t*>(lParam) = m_gridSuspended;
            if (m_carriesSavedRecord.count({slot, message}) != 0 && lParam != 0)
            {
                // Copied while the request is being handled, because the record belongs to the
                // sender.
                ScreenObjectRecord copy;
                copy.CopyFrom(*reinterpret_cast<ScreenObjectRecord*>(lParam));
                m_savedRecords.push_back(copy);
            }
            auto step = m_steps.find({slot, message});
            if (step != m_steps.end())
                step->second();
            // Looked up after the step, so a step may still set the answer to the very request it
            // runs in.
            auto answer = m_answers.find({slot, message});
            return answer == m_answers.end() ? LRESULT(0) : answer->second;
        });
    m_process.Table().RegisterSlot(slot, window->Handle());
    m_components[slot] = std::move(window);
}

void ServiceWindowFixture::RemoveComponent(int slot)
{
    m_process.Table().RegisterSlot(slot, nullptr);
    m_components.erase(slot);
}

LRESULT ServiceWindowFixture::Send(UINT request, WPARAM wParam, void* lParam)
{
    return SendToSlot(m_window->Build().slot, request, wParam, reinterpret_cast<LPARAM>(lParam));
}

void ServiceWindowFixture::Prepare(ScreenFileRequest& request, int kind, uint32_t origin)
{
    request.m_ScreenKind = kind;
    request.m_OwnerKey = 0x1234;
    request.CreateMode() = origin;
    request.m_Objects.InsertAt(new CObjectGroupItem(77, 0, "Lamp"), 0, -1);
}
