// The document requests: save, load, quiet load and the library screen's version. Each replaces the
// current document with one of the request's screen kind, which stays until the next such request.
#include "Service/CSerializerWnd.h"

#include <iterator>

#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/MessageManager/MessageManagerMessages.h"
#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/ScriptManager/ScriptManagerMessages.h"
#include "Contracts/UserManager/UserManagerMessages.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "Service/GridSuspendToggle.h"
#include "Service/LibraryScreenBracket.h"
#include "ProjectSettingsSnapshot.h"
#include "SlotTable.h"

namespace
{
constexpr WPARAM kLoadInCreationMode7 = 7;
constexpr WPARAM kLoadTellsRepresentation = 1;
constexpr WPARAM kHandOverScope = 7;
constexpr WPARAM kBatchMode = 1;
// The origin of a screen taken over from a screen library (a project's own screens are 1).
constexpr uint32_t kOriginScreenLibrary = 2;

// The request's origin is the first of its properties-sheet words.
uint32_t Origin(ScreenFileRequest& request)
{
    return request.Origin();
}

bool TellsRepresentation(ScreenFileRequest& request, WPARAM mode)
{
    return mode == kLoadTellsRepresentation && Origin(request) != kOriginScreenLibrary;
}

// Who is told of a stored screen, in this order, where the build names no list of its own.
const SavedScreenAnnouncement kSavedNotifications[] = {
    {SLOT_SCREEN_ENTITIES, WM_SE_SAVE_STATE},          {SLOT_DEVICE_MANAGER, WM_DM_SET_OBJECT_NUMBERS},
    {SLOT_MESSAGE_MANAGER, WM_MSGM_REBIND_REFERENCES}, {SLOT_PICTURE_MANAGER, WM_PIC_SCREEN_SAVED},
    {SLOT_USER_MANAGER, WM_UM_SCREEN_SAVED},           {SLOT_SCRIPT_MANAGER, WM_SCRIPT_UPDATE_OBJECT_USES},
};
} // namespace

void CSerializerWnd::ReleaseDocument()
{
    m_document.reset();
}

IScreenArchiveDocument* CSerializerWnd::ReplaceDocument(ScreenFileRequest& request)
{
    ReleaseDocument();
    m_request = &request;
    m_document.reset(CreateDocument(request.m_ScreenKind));
    return m_document.get();
}

LRESULT CSerializerWnd::OnSaveScreen(WPARAM, LPARAM lParam)
{
    return SaveScreen(reinterpret_cast<ScreenFileRequest*>(lParam), false);
}

LRESULT CSerializerWnd::OnStoreConvertedScreen(WPARAM, LPARAM lParam)
{
    return SaveScreen(reinterpret_cast<ScreenFileRequest*>(lParam), true);
}

LRESULT CSerializerWnd::SaveScreen(ScreenFileRequest* request, bool inPlace)
{
    if (request == nullptr || DocumentInUse())
        return 0;
    const DocumentUse use(m_documentUses);
    IScreenArchiveDocument* document = ReplaceDocument(*request);
    if (document == nullptr)
        return 0;
    document->SetStoreInPlace(inPlace ? 1 : 0);
    LibraryScreenBracket bracket(request->m_ScreenKind, m_build.screenRules.tellsUserManager);
    SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_SCREEN_SAVING, request->m_OwnerKey, 0);
    LRESULT result = 0;
    {
        // Its parts read the project's settings one by one; nothing of the save changes them.
        const ProjectSettingsSnapshot settings;
        result = document->Save(request);
    }
    if (result != 0)
        result = NotifySaved(*request, result);
    return result;
}

// Each component present answers in turn and its answer becomes the request's. A component that is not
// loaded has no say: the file is written, and an empty slot must not report it as failed.
LRESULT CSerializerWnd::NotifySaved(ScreenFileRequest& request, LRESULT result)
{
    ScreenObjectRecord saved;
    saved.m_OwnerKey = request.m_OwnerKey;
    saved.m_Objects = request.m_Objects;
    const bool ownList = m_build.savedAnnouncements != nullptr;
    const SavedScreenAnnouncement* first = ownList ? m_build.savedAnnouncements : kSavedNotifications;
    const int32_t count = ownList ? m_build.savedAnnouncementCount : static_cast<int32_t>(std::size(kSavedNotifications));
    for (int32_t i = 0; i < count; ++i)
    {
        const SavedScreenAnnouncement& notification = first[i];
        if (GetSlotWindow(notification.slot) == nullptr)
            continue;
        result = SendToSlot(notification.slot, notification.message, 0, reinterpret_cast<LPARAM>(&saved));
    }
    return result;
}

LRESULT CSerializerWnd::OnLoadScreen(WPARAM wParam, LPARAM lParam)
{
    return LoadScreen(wParam, reinterpret_cast<ScreenFileRequest*>(lParam), &CSerializerWnd::LoadAndHandOver);
}

LRESULT CSerializerWnd::OnLoadScreenQuiet(WPARAM wParam, LPARAM lParam)
{
    return LoadScreen(wParam, reinterpret_cast<ScreenFileRequest*>(lParam), &CSerializerWnd::LoadQuietly);
}

// What both loads share: the grid-frame toggle around everything, the new document, the bracket.
LRESULT CSerializerWnd::LoadScreen(WPARAM mode, ScreenFileRequest* request, LoadStep load)
{
    if (request == nullptr || DocumentInUse())
        return 0;
    const DocumentUse use(m_documentUses);
    ReleaseDocument();
    GridSuspendToggle grid;
    IScreenArchiveDocument* document = ReplaceDocument(*request);
    if (document == nullptr)
        return 0;
    LibraryScreenBracket bracket(request->m_ScreenKind, m_build.screenRules.tellsUserManager);
    return (this->*load)(*document, *request, mode);
}

// Every part read asks for the project's settings, which nothing of the reading changes: one copy
// serves them all. The hand-over that follows may change them (a library screen's security groups).
LRESULT CSerializerWnd::ReadDocument(IScreenArchiveDocument& document, ScreenFileRequest& request)
{
    const ProjectSettingsSnapshot settings;
    return document.Load(&request);
}

LRESULT CSerializerWnd::LoadAndHandOver(IScreenArchiveDocument& document, ScreenFileRequest& request,
                                        WPARAM mode)
{
    const bool creationMode7 = mode == kLoadInCreationMode7 && m_build.screenRules.modeSevenLoadsQuietly;
    if (creationMode7)
        document.SetCreateMode7(1);
    LRESULT result = ReadDocument(document, request);
    if (creationMode7)
        document.SetCreateMode7(0);
    if (result != 1)
        return result;
    if (!m_build.screenRules.handOverBracket)
        return HandOverQuietly(document, request, mode);
    result = HandOver(document, request, mode);
    if (result == 1)
        AnnounceLoadedParts(request);
    return result;
}

// The parts just handed over registered their list uses under new object references; the uses an
// earlier load of the same screen left (its objects are gone, released from a cache or a closed
// window) are dropped, so that each part of the screen counts once in every list it names.
void CSerializerWnd::AnnounceLoadedParts(ScreenFileRequest& request)
{
    if (request.m_ScreenKind == kLibraryScreenKind || GetSlotWindow(SLOT_USER_MANAGER) == nullptr)
        return;
    ScreenObjectRecord loaded;
    loaded.m_OwnerKey = request.m_OwnerKey;
    loaded.m_Objects = request.m_Objects;
    SendToSlot(SLOT_USER_MANAGER, WM_UM_SCREEN_SAVED, 0, reinterpret_cast<LPARAM>(&loaded));
}

LRESULT CSerializerWnd::HandOver(IScreenArchiveDocument& document, ScreenFileRequest& request, WPARAM mode)
{
    const bool tellRepresentation = TellsRepresentation(request, mode);
    if (tellRepresentation)
        SendToSlot(SLOT_REPRESENTATION, WM_REP_SET_BATCH_MODE, kBatchMode, 0);
    if (Origin(request) == kOriginScreenLibrary && document.RemapSecurityGroups() != 0)
        request.SecurityNoticeFlag() = 1;

    SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_ENTER_SCOPE, kHandOverScope, 0);
    const bool tellScripts = m_build.screenRules.tellsScriptManager;
    if (tellScripts)
        SendToSlot(SLOT_SCRIPT_MANAGER, WM_SCRIPT_SUSPEND_MODIFIED, 0, 0);
    SendToSlot(SLOT_MESSAGE_MANAGER, WM_MSGM_FREEZE_MODIFIED, 0, 0);
    SendToSlot(SLOT_REPRESENTATION, WM_REP_FREEZE_MODIFIED, 0, 0);
    SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_BEGIN_HAND_OVER, 0, 0);
    SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_SUSPEND_UPDATES, 0, 0);
    LRESULT result = document.HandOverObjects();
    SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_RESUME_UPDATES, 0, 0);
    SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_END_HAND_OVER, 0, 0);
    SendToSlot(SLOT_REPRESENTATION, WM_REP_UNFREEZE_MODIFIED, 0, 0);
    SendToSlot(SLOT_MESSAGE_MANAGER, WM_MSGM_UNFREEZE_MODIFIED, 0, 0);
    if (tellScripts)
        SendToSlot(SLOT_SCRIPT_MANAGER, WM_SCRIPT_RESUME_MODIFIED, 0, 0);
    SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_LEAVE_SCOPE, kHandOverScope, 0);

    if (tellRepresentation)
        SendToSlot(SLOT_REPRESENTATION, WM_REP_CLEAR_BATCH_MODE, kBatchMode, 0);
    return result;
}

// Creation mode 7 stays set for the life of this document; no other component is told.
LRESULT CSerializerWnd::LoadQuietly(IScreenArchiveDocument& document, ScreenFileRequest& request, WPARAM mode)
{
    document.SetCreateMode7(1);
    LRESULT result = ReadDocument(document, request);
    if (result == 1)
        result = HandOverQuietly(document, request, mode);
    return result;
}

LRESULT CSerializerWnd::HandOverQuietly(IScreenArchiveDocument& document, ScreenFileRequest& request,
                                        WPARAM mode)
{
    const bool tellRepresentation = TellsRepresentation(request, mode);
    if (tellRepresentation)
        SendToSlot(SLOT_REPRESENTATION, WM_REP_SET_BATCH_MODE, kBatchMode, 0);
    LRESULT result = document.HandOverObjects();
    if (tellRepresentation)
        SendToSlot(SLOT_REPRESENTATION, WM_REP_CLEAR_BATCH_MODE, kBatchMode, 0);
    return result;
}

LRESULT CSerializerWnd::OnCheckLibraryScreenVersion(WPARAM wParam, LPARAM lParam)
{
    auto* request = reinterpret_cast<ScreenFileRequest*>(lParam);
    auto* version = reinterpret_cast<CString*>(wParam);
    if (DocumentInUse())
        return 0;
    const DocumentUse use(m_documentUses);
    m_request = request;
    if (request == nullptr || version == nullptr || request->m_ScreenKind != kLibraryScreenKind)
        return 0;
    IScreenArchiveDocument* document = ReplaceDocument(*request);
    if (document == nullptr)
        return 0;
    document->ReadVersion(*version, request);
    return 1;
}
