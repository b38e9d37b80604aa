#include "Service/CSerializerWnd.h"

#include <objbase.h>

#include <exception>

#include "Contracts/ProjectManager/FileFormatQuery.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "DeviceAddressKind.h"
#include "Format470/DefaultScreenLibraryFile.h"
#include "Format470/TransferFileHeader.h"
#include "FormatProfile.h"
#include "Records/Project/ProjectSettings.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "Service/CTextFileWorker.h"
#include "SideFiles/CObjectsFile.h"
#include "SideFiles/UserProtocolFile.h"
#include "TextBitmaps/BuildFontBitmaps.h"
#include "SlotTable.h"

namespace
{
// The wParam of the library-screen scope requests.
constexpr WPARAM kLibraryScreenScope = 2;
// FileFormatQuery::m_Kind: 1 a transfer project, 2 a library screen, 3 a template, 4 an objects file.
constexpr int32_t kFirstVersionedFile = 1;
constexpr int32_t kTransferProjectFile = 1;
constexpr int32_t kLibraryScreenFile = 2;
constexpr int32_t kUserProtocolFile = 3;
constexpr int32_t kObjectsFile = 4;
constexpr int32_t kLastVersionedFile = 4;
} // namespace

CSerializerWnd::CSerializerWnd(const SerializerBuild& build) : m_build(build) {}

const FormatProfile& CSerializerWnd::Profile() const
{
    return m_build.profile != nullptr ? *m_build.profile : kSeva470Profile;
}

CSerializerWnd::~CSerializerWnd()
{
    m_document.reset();
    if (m_comStarted)
        ::CoUninitialize();
}

int CSerializerWnd::Initialize()
{
    if (GetSafeHwnd() != nullptr || !Create(m_build.slot))
        return 0;
    // Its answer is not needed: a thread that has COM already keeps it, and the XML work finds out.
    m_comStarted = SUCCEEDED(::CoInitialize(nullptr));
    return 1;
}

BOOL CSerializerWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const SerializerRequest* request = FindRequest(message);
    if (request == nullptr)
        return CComponentWnd::OnWndMsg(message, wParam, lParam, pResult);
    // The senders that are not told their series ask the device manager as this build's series does.
    const DeviceAddressKind::RequestSeries series(Profile().series);
    // A screen request asks other components thousands of times: the library's held view of the slot
    // table answers each (GetSlotWindow), with no table opened per request.
    LRESULT result = 0;
    // A file too damaged to fit in memory fails its request; no exception of the language leaves the
    // library (the archive's file errors, which some requests pass on by their contract, do).
    try
    {
        result = request->handler != nullptr ? (this->*(request->handler))(wParam, lParam)
                                             : request->worker(*this, wParam, lParam);
    }
    catch (const std::exception&)
    {
        result = 0;
    }
    if (pResult != nullptr)
        *pResult = result;
    return TRUE;
}

const SerializerRequest* CSerializerWnd::FindRequest(UINT message) const
{
    // Beyond the build's table: the conversion's store, which only the current-format serializer makes.
    static const SerializerRequest kConvertedScreenStore = {WM_SER_STORE_CONVERTED_SCREEN,
                                                            &CSerializerWnd::OnStoreConvertedScreen};
    if (message == kConvertedScreenStore.number && m_build.slot == SLOT_CURRENT_SERIALIZER)
        return &kConvertedScreenStore;
    for (int32_t i = 0; i < m_build.requestCount; ++i)
    {
        const SerializerRequest& request = m_build.requests[i];
        if (request.number == message && (request.handler != nullptr || request.worker != nullptr))
            return &request;
    }
    return nullptr;
}

IScreenArchiveDocument* CSerializerWnd::CreateDocument(int screenKind)
{
    if (screenKind < kBaseScreenKind || screenKind > kLibraryScreenKind || m_documentFactory == nullptr)
        return nullptr;
    return m_documentFactory(*this, screenKind);
}

LRESULT CSerializerWnd::SendToComponent(int slot, UINT message, WPARAM wParam, LPARAM lParam)
{
    return SendToSlot(slot, message, wParam, lParam);
}

CString CSerializerWnd::FolderToRead(const CString& given) const
{
    return m_libraryNesting > 0 ? m_libraryFolder : given;
}

LRESULT CSerializerWnd::OnEnterLibraryScreen(WPARAM wParam, LPARAM lParam)
{
    const auto* library = reinterpret_cast<const ProjectSettings*>(lParam);
    if (wParam != kLibraryScreenScope || library == nullptr)
        return 0;
    ++m_libraryNesting;
    m_libraryFolder = library->m_ProjectFolder;
    m_libraryProjectName = library->m_ProjectName;
    return 1;
}

LRESULT CSerializerWnd::OnLeaveLibraryScreen(WPARAM wParam, LPARAM)
{
    if (wParam != kLibraryScreenScope)
        return 0;
    // A stray close must not leave the count below zero, where the next open would not redirect; the
    // folder stays while an outer scope is still open.
    if (m_libraryNesting > 0)
        --m_libraryNesting;
    if (m_libraryNesting == 0)
        m_libraryFolder.Empty();
    return 1;
}

LRESULT CSerializerWnd::OnReadFileVersion(WPARAM, LPARAM lParam)
{
    auto* query = reinterpret_cast<FileFormatQuery*>(lParam);
    if (query == nullptr)
        return 0;
    // A kind without a version does nothing.
    if (query->m_Kind < kFirstVersionedFile || query->m_Kind > kLastVersionedFile)
        return 1;
    if (query->m_Kind == kUserProtocolFile)
    {
        UserProtocolFile::ReadFileVersion(query->m_Path, query->m_VersionText);
        return 1;
    }
    if (query->m_Kind == kObjectsFile)
    {
        CObjectsFile::ReadVersionText(query->m_Path, query->m_VersionText);
        return 1;
    }
    if (query->m_Kind == kTransferProjectFile)
    {
        TransferFileHeader header(Profile());
        return header.ReadVersion(query->m_VersionText, query->m_Path);
    }
    ScreenFileRequest request;
    request.m_ScreenKind = kLibraryScreenKind;
    request.m_FilePath = query->m_Path;
    std::unique_ptr<IScreenArchiveDocument> document(CreateDocument(kLibraryScreenKind));
    if (document == nullptr)
        return 0;
    document->ReadVersion(query->m_VersionText, &request);
    return 1;
}

LRESULT CSerializerWnd::OnLoadTextFile(WPARAM wParam, LPARAM lParam)
{
    auto* text = reinterpret_cast<CString*>(wParam);
    const auto* path = reinterpret_cast<const CString*>(lParam);
    if (text == nullptr || path == nullptr)
        return 0;
    return CTextFileWorker(*text, *path).Read();
}

LRESULT CSerializerWnd::OnSaveTextFile(WPARAM wParam, LPARAM lParam)
{
    auto* text = reinterpret_cast<CString*>(wParam);
    const auto* path = reinterpret_cast<const CString*>(lParam);
    if (text == nullptr || path == nullptr)
        return 0;
    return CTextFileWorker(*text, *path).Write();
}

LRESULT CSerializerWnd::OnBuildFontBitmaps(WPARAM, LPARAM lParam)
{
    return BuildFontBitmaps(reinterpret_cast<TextBitmapRequest*>(lParam),
                            Profile().switches.closingBreakAddsLine);
}

LRESULT CSerializerWnd::OnWorkerNotBuilt(WPARAM, LPARAM)
{
    return 0;
}

// The Rask build's 1100: needs an open project, whose folder and name the project manager gives.
LRESULT CSerializerWnd::OnWriteDefaultScreenLibraryFile(WPARAM, LPARAM)
{
    CString folder;
    CString name;
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_FOLDER, 0, reinterpret_cast<LPARAM>(&folder));
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_NAME, 0, reinterpret_cast<LPARAM>(&name));
    if (folder.IsEmpty() || name.IsEmpty())
        return 0;
    return DefaultScreenLibraryFile::Write(DefaultScreenLibraryFile::PathFor(folder, name)) ? 1 : 0;
}
