// The object file commands, the rules over the active document's selection, the window list, the
// preview window, the structure diagram, the device list and the user settings.
#include "CSevaEditorCommands.h"

#include <memory>
#include <vector>

#include "CCmdUI.h"
#include "CFileDialog.h"
#include "Contracts/DeviceManager/DeviceBrowserRequest.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Records/ScreenObjects/CObjectGroupList.h"
#include "Screens/CScreenDocBase.h"
#include "CSevaWorkspace.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Contracts/Core/CoreScreenMessages.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "EditorCommandIds.h"
#include "EditorCommandMessages.h"
#include "Contracts/MainFrame/MainFrameMessages.h"
#include "ObjectFileName.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Records/Project/ProjectFlagsSetting.h"
#include "Records/Project/ProjectSettings.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "Records/Screens/ScreenListRecord.h"
#include "Records/ScreenObjects/ScreenObjectRecord.h"
#include "Screens/SelectionTypeCodes.h"
#include "MessageParam.h"
#include "SlotTable.h"
#include "Contracts/DeviceManager/AddressChangeRequest.h"
#include "Records/Devices/DeviceListEntry.h"
#include "Records/ScreenObjects/TextFigureRecord.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "UiText.h"
#include "SeriesTable.h"
#include "UserSettings.h"
#include "Contracts/DialogLibrary/DialogCodes.h"

namespace
{
// One entry with this code or with kTypeNotExported anywhere in the selection makes
// ExportRuleHolds answer FALSE.
constexpr int32_t kGroupMarkerType = 15;
constexpr int32_t kTypeNotExported = 14;
// A selection of exactly one item of this type makes GeometryAllows read the item's record,
// because the rule then also depends on its fixed frame setting.
constexpr int32_t kTextFigureType = 13;
constexpr int kApplySettingsAfterDialog = 1;
// The pane answers of WM_CORE_MAIN_FORWARD_TO_PANE.
constexpr LRESULT kPaneOffersNone = 0;
// A refusal differs from offering none: after 0 the next pane is asked, after 2 it is not. Other
// values mean that the pane has filled the record.
constexpr LRESULT kPaneRefuses = 2;
constexpr WPARAM kProjectTreePane = 2;
constexpr WPARAM kScreenListPane = 4;
// Goes with the start screen number in FindStartScreen, so that the number is looked up as that of
// a base screen.
constexpr LPARAM kBaseScreenKind = 0;

// Commands other than X, Y and width end up as Height, so a further geometry command needs its own
// case here before OnUpdateGeometry can serve it.
GeometryField FieldOf(UINT command)
{
    switch (command)
    {
    case CMD_GEOMETRY_X:
        return GeometryField::X;
    case CMD_GEOMETRY_Y:
        return GeometryField::Y;
    case CMD_GEOMETRY_WIDTH:
        return GeometryField::Width;
    }
    return GeometryField::Height;
}

// The series leaves out the devices whose addresses the change cannot reach; a series that lists
// every address kind asks for none.
BOOL IsListedDevice(int32_t deviceNumber)
{
    const CoreWorkspaceSeries& workspace = CoreSeries().workspace;
    if (workspace.hiddenDeviceAddressKindCount == 0)
        return TRUE;
    // The answer of the request is not looked at; if the device manager writes nothing, the kind
    // stays 0 and is compared as such.
    int32_t kind = 0;
    SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_GET_DEVICE_ADDRESS_KIND, deviceNumber, Ptr(kind));
    // With hidden kinds 3 and 5, a device of kind 5 is left out at index 1, while kind 4 passes
    // the whole loop and is listed.
    for (int32_t index = 0; index < workspace.hiddenDeviceAddressKindCount; ++index)
        if (workspace.hiddenDeviceAddressKinds[index] == kind)
            return FALSE;
    return TRUE;
}
} // namespace

// --- the selection of the active document --------------------------------------------------------------

// The type code of every selected item, 15 for group markers; FALSE when the library gave none.
BOOL CSevaEditorCommands::SelectionTypeCodes(CScreenDocBase& document, std::vector<int32_t>& codes)
{
    CDWordArray answer;
    if (!GetSelectionTypeCodes(document.GetSelection(), answer))
        return FALSE;
    // Cleared after the library has answered, so a failed request leaves the caller's vector as it
    // was.
    codes.clear();
    for (int index = 0; index < answer.GetSize(); ++index)
        codes.push_back(static_cast<int32_t>(answer.GetAt(index)));
    return TRUE;
}

BOOL CSevaEditorCommands::ExportRuleHolds()
{
    // Screens and library screens count together here, so an open library screen alone is enough
    // to go on to the selection.
    if (ScreenCount(PM_COUNT_OPEN_SCREENS) + ScreenCount(PM_COUNT_OPEN_LIBRARY) == 0)
        return FALSE;
    CScreenDocBase* document = ActiveDocument();
    // An empty selection has to be turned away here: the loop below finds nothing to object to in
    // an empty list and would let the export through.
    if (document == nullptr || document->GetSelection().GetItemCount() == 0)
        return FALSE;
    std::vector<int32_t> codes;
    if (!SelectionTypeCodes(*document, codes))
        return FALSE;
    // A single blocked item spoils the whole selection: codes 3, 15, 7 fail at the second item,
    // codes 3, 7 pass.
    for (int32_t code : codes)
    {
        if (code == kGroupMarkerType || code == kTypeNotExported)
            return FALSE;
    }
    return TRUE;
}

// Collects what the geometry rule needs (type codes, group state, text figure sizing) and leaves
// the decision to GeometryRuleResult, where 0 means that the field may be edited.
BOOL CSevaEditorCommands::GeometryAllows(UINT command)
{
    CScreenDocBase* document = ActiveDocument();
    if (!IsScreenWindowOpen() || document == nullptr || document->GetSelection().GetItemCount() == 0)
        return FALSE;
    GeometrySelection selection;
    if (!SelectionTypeCodes(*document, selection.typeCodes))
        return FALSE;
    int state = m_frame->GetSelectionState(*document);
    // States 1 and 2 are treated alike; other values count as a selection that is not a group.
    selection.groupSelection = state == 1 || state == 2;
    CObjectGroupItem item;
    // The size is tested first, since element 0 may be read only when it exists. Two selected text
    // figures skip this block, and textFigureSizing keeps its initial value.
    if (selection.typeCodes.size() == 1 && selection.typeCodes[0] == kTextFigureType &&
        document->GetSelection().GetAt(0, item))
    {
        TextFigureRecord record;
        // The frame setting is taken over only on the answer 1; otherwise the record may not hold
        // the object's values.
        if (SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_GET_RECORD, item.GetReference(), Ptr(record)) == 1)
            selection.textFigureSizing = record.m_FixedFrame;
    }
    return GeometryRuleResult(FieldOf(command), selection) == 0;
}

void CSevaEditorCommands::OnUpdateGeometry(CCmdUI* ui)
{
    ui->Enable(GeometryAllows(ui->m_nID));
}

void CSevaEditorCommands::OnUpdateExportRule(CCmdUI* ui)
{
    ui->Enable(ExportRuleHolds());
}

void CSevaEditorCommands::OnUpdateImportObjects(CCmdUI* ui)
{
    // Unlike the export rule, this one does not count library screens: import needs an open
    // project screen.
    ui->Enable(ScreenCount(PM_COUNT_OPEN_SCREENS) != 0);
}

// --- object files ------------------------------------------------------------------------------------

BOOL CSevaEditorCommands::ChooseFile(BOOL open, CString& path)
{
    CString filter;
    FetchUiText(TXT_UI_FILTER_OBJECT_FILES, filter);
    // Opening insists on an existing file, saving asks before it replaces one; both hide the
    // read-only box.
    const DWORD flags = open ? OFN_FILEMUSTEXIST | OFN_HIDEREADONLY : OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY;
    // The second argument is the default extension, which the dialog appends when the user types a
    // name without one.
    CFileDialog dialog(open, "NMF", nullptr, flags, filter);
    dialog.m_ofn.hwndOwner = CWorkspace::GetMainWindow();
    // On cancel the path stays untouched; callers must stop on FALSE instead of testing the path.
    if (dialog.DoModal() != IDOK)
        return FALSE;
    path = dialog.GetPathName();
    return TRUE;
}

void CSevaEditorCommands::OnExportObjects()
{
    CScreenDocBase* document = ActiveDocument();
    CString chosen;
    // The document is tested before the dialog is opened, so the user is not asked for a file when
    // there is nothing to export from.
    if (document == nullptr || !ChooseFile(FALSE, chosen))
        return;
    CString fileName = WithObjectFileExtension(chosen);
    ScreenObjectRecord record;
    record.m_Objects = document->GetSelection();
    record.m_OwnerKey = document->GetScreenKey();
    // Both arguments are addresses of locals, so the serializer has to be done with them when the
    // call returns.
    SendToSlot(SLOT_CURRENT_SERIALIZER, WM_SER_EXPORT_OBJECTS_FILE, reinterpret_cast<WPARAM>(&fileName),
               Ptr(record));
}

// The file's objects join the first layer of the active screen and are marked as new.
void CSevaEditorCommands::OnImportObjects()
{
    CScreenDocBase* document = ActiveDocument();
    CString path;
    if (document == nullptr || !ChooseFile(TRUE, path))
        return;
    // The format is checked before the serializer reads the file; the answer 0 ends the import
    // with the document still unchanged.
    if (SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_CHECK_FILE_FORMAT, PM_OBJECT_FILE_SERIALIZER, Ptr(path)) == 0)
        return;
    ScreenObjectRecord record;
    // The owner key is set before the import request, so the serializer receives the record with
    // the screen that the objects will belong to.
    record.m_OwnerKey = document->GetScreenKey();
    SendToSlot(SLOT_CURRENT_SERIALIZER, WM_SER_IMPORT_OBJECTS_FILE, reinterpret_cast<WPARAM>(&path),
               Ptr(record));
    CObjectGroupItem item;
    // GetAt ends the loop by failing past the last item. Items without a reference are passed over
    // but do not stop it: references 12, 0, 15 insert 12 and 15.
    for (int index = 0; record.m_Objects.GetAt(index, item); ++index)
    {
        if (item.GetReference() != 0)
            document->InsertObjectCopy(item, 0);
    }
    // The record goes out as a whole after the loop, so the marking covers the same record that
    // the serializer filled.
    SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_MARK_OBJECTS_2, 1, Ptr(record));
    document->SetModifiedFlag(TRUE);
    // The views are updated last, when the objects are in the document and marked.
    m_frame->UpdateViews(*document);
}

void CSevaEditorCommands::OnSendObjectsToPictures()
{
    CScreenDocBase* document = ActiveDocument();
    if (document == nullptr)
        return;
    ScreenObjectRecord record;
    record.m_Objects = document->GetSelection();
    record.m_OwnerKey = document->GetScreenKey();
    // The cast drops the fraction: a zoom of 75.8 is sent as 75.
    auto zoom = static_cast<int>(m_frame->GetZoom(*document));
    SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_EXPORT_OBJECTS, static_cast<WPARAM>(zoom), Ptr(record));
}

// --- windows -----------------------------------------------------------------------------------------

// The dialog leaves the screens the user chose in the record's second list.
void CSevaEditorCommands::OnWindowList()
{
    ScreenListRecord list;
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_LIST_BASE_AND_POPUP, 0, Ptr(list));
    // The chosen list is read only after OK; leaving the dialog in another way activates nothing.
    if (CWorkspace::RunLibraryDialog(DLG_OPEN_SCREENS, &list) != IDOK)
        return;
    for (int index = 0; index < list.m_ChosenScreens.GetSize(); ++index)
    {
        // The elements are addresses of ScreenViewInfo records kept as integers, so those records
        // must still exist while the loop runs. Zero elements are skipped.
        auto* screen =
            reinterpret_cast<const ScreenViewInfo*>(static_cast<uintptr_t>(list.m_ChosenScreens.GetAt(index)));
        if (screen != nullptr)
            ActivateScreen(screen->m_ScreenKey);
    }
}

void CSevaEditorCommands::OnPreview()
{
    CScreenDocBase* document = ActiveDocument();
    if (document == nullptr)
        return;
    CString title;
    FetchUiText(TXT_UI_PREVIEW_TITLE, title);
    CString screenTitle;
    // The title request takes the screen's key: a number would read as one of the system's titles.
    const LRESULT key = SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_FIND_SCREEN,
                                   static_cast<WPARAM>(m_frame->GetScreenNumber(*document)),
                                   static_cast<LPARAM>(document->GetScreenRecord().m_ScreenKind));
    // A key of 0 means that the screen was not found. The screen title then stays empty and the
    // window title ends after the dash.
    if (key != 0)
        SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_SCREEN_TITLE, static_cast<WPARAM>(key), Ptr(screenTitle));
    // With the texts "Preview" and "Main" the window is titled "Preview - Main".
    title += " - " + screenTitle;
    m_frame->ShowPreview(*document, title);
}

void CSevaEditorCommands::OnUpdatePreview(CCmdUI* ui)
{
    // The command needs an active child frame as well as its screen document; OnPreview itself
    // tests the document again.
    ui->Enable(ActiveChildFrame() != nullptr && ActiveDocument() != nullptr);
}

// The diagram opens on the screen a pane offers, else on the project's start screen.
void CSevaEditorCommands::OnStructureDiagram()
{
    ScreenFileRequest record;
    LRESULT offered = SendToMainWindow(WM_CORE_MAIN_FORWARD_TO_PANE, kProjectTreePane, Ptr(record));
    // The screen list is asked only when the project tree offers none. A refusal by the tree is
    // kept and not put to the second pane.
    if (offered == kPaneOffersNone)
        offered = SendToMainWindow(WM_CORE_MAIN_FORWARD_TO_PANE, kScreenListPane, Ptr(record));
    // A refusal counts as having no record, so the start screen is tried next;
    // OnUpdateStructureDiagram disables the command for the same answer.
    BOOL haveRecord = offered != kPaneOffersNone && offered != kPaneRefuses;
    if (!haveRecord)
        haveRecord = FindStartScreen(record);
    if (haveRecord)
    {
        // The open message has to come before the request that carries the record, so that the
        // diagram is there to take it.
        SendToSlot(SLOT_CORE, WM_CORE_OPEN_STRUCTURE_DIAGRAM, 0, 0);
        SendToSlot(SLOT_CORE, WM_CORE_STRUCTURE_DIAGRAM_REQUEST, 0, Ptr(record));
    }
    // The window is asked for even when no record was found, so a diagram that exists already is
    // still shown. The handle starts as null, and without an answer nothing is shown.
    HWND diagram = nullptr;
    SendToSlot(SLOT_CORE, WM_CORE_GET_STRUCTURE_DIAGRAM, 0, Ptr(diagram));
    if (diagram != nullptr)
        ::ShowWindow(diagram, SW_SHOW);
}

// The project's start screen; the project manager's fallback (the lowest base screen, else popup
// screen) only when the project names none that exists.
BOOL CSevaEditorCommands::FindStartScreen(ScreenFileRequest& record)
{
    // The settings are owned by the pointer and released on both ways out of the method.
    auto settings = std::make_unique<ProjectSettings>();
    if (SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_SETTINGS, 0, Ptr(*settings)) != 0)
    {
        LRESULT screen = SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_FIND_SCREEN,
                                    static_cast<WPARAM>(settings->m_StartScreenNumber), kBaseScreenKind);
        // Finding the screen is not enough, its record must be readable too. If either step fails,
        // control falls through to the fallback below, whose failure makes the caller go without a
        // record.
        if (screen != 0 && SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_SCREEN_RECORD,
                                      static_cast<WPARAM>(screen), Ptr(record)) != 0)
            return TRUE;
    }
    return SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_START_SCREEN, 0, Ptr(record)) != 0;
}

void CSevaEditorCommands::OnUpdateStructureDiagram(CCmdUI* ui)
{
    // Serves only to receive the panes' answers; its contents are not used, the return values
    // decide.
    ScreenFileRequest record;
    LRESULT tree = SendToMainWindow(WM_CORE_MAIN_FORWARD_TO_PANE, kProjectTreePane, Ptr(record));
    // Follows the order of OnStructureDiagram: tree 0 and list 2 disable the command, while tree 1
    // goes on to the screen count without asking the list.
    if (tree == kPaneRefuses ||
        (tree == kPaneOffersNone &&
         SendToMainWindow(WM_CORE_MAIN_FORWARD_TO_PANE, kScreenListPane, Ptr(record)) == kPaneRefuses))
    {
        ui->Enable(FALSE);
        return;
    }
    // With no refusal, one base or popup screen in the project is enough.
    ui->Enable(ScreenCount(PM_COUNT_BASE_AND_POPUP) != 0);
}

// The address change dialog (code 56) on the devices whose addresses it can change; the request borrows
// the browser request's entries, which live until the dialog has ended.
void CSevaEditorCommands::OnDeviceList()
{
    auto request = std::make_unique<DeviceBrowserRequest>();
    SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_FILL_BROWSER_REQUEST, 0, Ptr(*request));
    int32_t settingA = 0;
    // An answer of 0 means that the project has no value to give; the host protocol code then
    // fills the same variable and becomes the notation.
    if (SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_SETTING_A, 0, Ptr(settingA)) == 0)
        SendToSlot(SLOT_CORE, WM_CORE_GET_HOST_PROTOCOL_CODE, 0, Ptr(settingA));
    AddressChangeRequest change;
    change.m_Notation = settingA;
    for (int index = 0; index < request->m_Devices.GetSize(); ++index)
    {
        // The entry still belongs to the browser request; the change request only receives its
        // address, so the request must outlive the dialog call.
        auto* entry = static_cast<DeviceListEntry*>(request->m_Devices.GetAt(index));
        if (IsListedDevice(entry->m_DeviceNumber))
            change.m_Devices.Add(entry);
    }
    CWorkspace::RunLibraryDialog(DLG_ADDRESS_CHANGE, &change);
    // Lets go of the borrowed entries while the browser request still holds them; they must not be
    // deleted through this list.
    change.m_Devices.RemoveAll();
}

// The dialog edits a copy; the workspace takes it over on OK and tells whoever shows the changes.
void CSevaEditorCommands::OnUserSettings()
{
    // A reference to the workspace's own record, not a copy: once ApplyEditedSettings has run,
    // reading through it gives the values now in force.
    ProjectFlagsSetting& settings = m_workspace.UserSettingsRecord();
    ProjectFlagsSetting edited(settings);
    // The frame's present layout is put into the copy before the dialog opens, so the dialog
    // starts from what is on the screen.
    if (m_frame != nullptr)
        m_frame->FillViewLayout(edited);
    // Taken after the frame has filled in its layout and before the dialog runs, so a difference
    // from the edited record comes from the dialog. Taking it earlier would mix in the frame's own
    // changes.
    OrderedIndexSetting layoutBefore(edited.m_OrderedIndex);
    if (CWorkspace::RunLibraryDialog(DLG_USER_SETTINGS_PSHEET, &edited) == IDOK)
    {
        m_workspace.ApplyEditedSettings(edited, layoutBefore);
        // The timer is stopped and started again after the settings are applied, so that it starts
        // under the new ones.
        SendToMainWindow(WM_CORE_MAIN_STOP_AUTOSAVE_TIMER, 0, 0);
        SendToMainWindow(WM_CORE_MAIN_START_AUTOSAVE_TIMER, 0, 0);
        // Reads from the workspace's record, not from the edited copy, so this must stay behind
        // ApplyEditedSettings.
        SendToMainWindow(
            WM_CORE_MAIN_SET_RIBBON_NUMBER, UserSettings::Word(settings, UserSetting::IncrementAddress),
            static_cast<LPARAM>(UserSettings::Word(settings, UserSetting::EnableIncrementAddress)));
        if (m_frame != nullptr)
            m_frame->ApplySettings(kApplySettingsAfterDialog);
    }
    // Runs after a cancel as well, since it stands outside the OK branch.
    UpdateActiveViews();
}
