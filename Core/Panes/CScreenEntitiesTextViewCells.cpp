// The object list's double-click on a cell and its address and condition command (2030): the editor
// that fits the cell: the device browser for a device address, the condition dialog or the browser
// for a trigger, the message editor for a message number, and otherwise the object's property sheet
// with the state code of the column.
#include <cstdlib>
#include <memory>

#include "Contracts/Core/CoreScreenMessages.h"
#include "Contracts/DeviceManager/AddressTextRequest.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/GridFrameManager/GridFrameManagerMessages.h"
#include "Contracts/MessageManager/MessageManagerMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "MessageParam.h"
#include "Panes/CScreenEntitiesTextView.h"
#include "Panes/ObjectListRecords.h"
#include "Records/ScreenObjects/ConditionTextRecord.h"
#include "Records/ScreenObjects/FigureRecord.h"
#include "Records/ScreenObjects/PartsRecord.h"
#include "Screens/CScreenDocBase.h"
#include "SlotTable.h"

namespace
{
// Sent with the address help message for address cells and trigger cells alike; an answer of 1
// means that an address was chosen.
constexpr WPARAM kDeviceBrowser = 35;
constexpr int32_t kNoVisibleCondition = 65;
constexpr WPARAM kMessageEditorRequest = 29;
constexpr LRESULT kMessageChosen = 1138;
// Parts of these two types get the state dialog for their text cell. TextPageOf has no page for
// them, so when that dialog does not answer 1 the property sheet opens without a state code.
constexpr int32_t kStateDialogSwitch = 505;
constexpr int32_t kStateDialogLamp = 534;
// The state codes set on an object before its property sheet opens on a column's page.
constexpr uint32_t kTriggerPage = 8;
constexpr uint32_t kLabelPage = 2;
constexpr uint32_t kMessageSwitchPage = 11;
constexpr uint32_t kListPage = 5;
constexpr uint32_t kGraphPage = 6;
constexpr uint32_t kSecurityPage = 9;

// Whether a part's address cell holds a device address, rather than a number or nothing.
bool IsDeviceAddressCell(const ObjectListRow& row)
{
    if (!row.IsPartRow())
        return false;
    // These types are ruled out without reading the object. Among them is 531, whose address cell
    // takes a script number in ApplyValueMode.
    for (int32_t none : {-1, 17, 18, 504, 513, 514, 526, 530, 531, 543})
        if (row.typeCode == none)
            return false;
    std::unique_ptr<DataRecord> record = ObjectListRecords::CreateEmptyRecord(row.typeCode);
    // When the record cannot be created or fetched, the cell counts as a device address.
    // OnEditCellCommand fetches the record again and stops if that fails too.
    if (record == nullptr ||
        SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_GET_RECORD, row.reference, reinterpret_cast<LPARAM>(record.get())) != 1)
        return true;
    uint32_t mode = 0;
    uint32_t flag = 0;
    // For types with a screen target the flag decides: nonzero means the target comes from a
    // device address, 0 means a fixed screen number, which the device browser cannot supply.
    if (ObjectListRecords::ScreenTarget(row.typeCode, *record, mode, flag))
        return flag != 0;
    return true;
}

// The result is a state code for SetStateCode, and 0 means that the type has no page of its own
// for its text. Type 502 gives 2, type 512 gives 11, and type 505 gives 0.
uint32_t TextPageOf(int32_t typeCode)
{
    if ((typeCode >= 501 && typeCode <= 504) || typeCode == 509 || typeCode == 526 || typeCode == 535)
        return kLabelPage;
    if (typeCode == 512)
        return kMessageSwitchPage;
    if (typeCode == 514 || typeCode == 543)
        return kListPage;
    if (typeCode == 516 || typeCode == 517)
        return kGraphPage;
    return 0;
}
} // namespace

void CScreenEntitiesTextView::SetStateCode(const ObjectListRow& rowRecord, uint32_t code)
{
    CScreenDocBase* document = Document();
    // The record is created only to learn whether the type has one, and is discarded at once. Rows
    // without a record type get no state code.
    if (document == nullptr || ObjectListRecords::CreateEmptyRecord(rowRecord.typeCode) == nullptr)
        return;
    FigureRecord packet;
    // The code goes to the whole selection and not to the given row alone. OpenProperties sends
    // code 0 to the selection once the sheet is done, so a code set here serves one opening.
    packet.m_Objects = document->GetSelection();
    SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_SET_STATE, code, Ptr(packet));
}

void CScreenEntitiesTextView::OnDoubleClick()
{
    const int row = m_list.GetEditRow();
    const int column = m_list.GetEditColumn();
    const ObjectListRow* record = RowRecord(row);
    if (record == nullptr)
        return;
    const ObjectListRow copy = *record;
    // Column 0 holds the row numbers and has no kind, so it is mapped to -1 and ends at the
    // property sheet. In this switch, break leads to that sheet, while return means another editor
    // has dealt with the cell.
    switch (column > 0 ? KindOfColumn(column) : -1)
    {
    case OBJCOL_ADDRESS:
    {
        AddressTextRequest request;
        request.m_AddressText = CellText(row, column);
        // An empty cell passes without being validated, so that a part without an address can
        // still be given one in the browser.
        const bool valid = request.m_AddressText.IsEmpty() ||
                           SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_VALIDATE_ADDRESS, 0, Ptr(request)) == 1;
        if (valid && IsDeviceAddressCell(copy))
        {
            // Grid snapping is suspended just while the browser is open. The two messages must
            // stay paired around the call, with no return between them.
            SendToSlot(SLOT_GRID_FRAME, WM_GRID_SUSPEND_SNAP, 0, 0);
            OnEditCellCommand();
            SendToSlot(SLOT_GRID_FRAME, WM_GRID_RESUME_SNAP, 0, 0);
            return;
        }
        break;
    }
    case OBJCOL_TRIGGER_TYPE:
    case OBJCOL_VISIBLE_TRIGGER_TYPE:
        SetStateCode(copy, kTriggerPage);
        break;
    case OBJCOL_TRIGGER:
        // Kind 0 has no condition to edit, so the sheet opens on the trigger page where a kind can
        // be chosen. The visible condition does the same, with 65 as its kind for none.
        if (copy.triggerKind != 0)
        {
            OnEditCellCommand();
            return;
        }
        SetStateCode(copy, kTriggerPage);
        break;
    case OBJCOL_VISIBLE_TRIGGER:
        if (copy.visibleTriggerKind != kNoVisibleCondition)
        {
            OnEditCellCommand();
            return;
        }
        SetStateCode(copy, kTriggerPage);
        break;
    case OBJCOL_MESSAGE_NUMBER:
        if (CanEditMessageNumber(row))
        {
            EditMessageNumberCell(row);
            return;
        }
        break;
    case OBJCOL_TEXT:
        if ((copy.typeCode == kStateDialogSwitch || copy.typeCode == kStateDialogLamp) && EditStateText(row) == 1)
        {
            ShowAppliedStateText();
            return;
        }
        // A type without a text page skips the state code but still gets the property sheet.
        if (const uint32_t page = TextPageOf(copy.typeCode))
            SetStateCode(copy, page);
        break;
    case OBJCOL_SECURITY_1:
    case OBJCOL_SECURITY_2:
        // When the security cell cannot be edited the sheet still opens, only without being
        // directed to the security page.
        if (CanEditSecurity(row, column))
            SetStateCode(copy, kSecurityPage);
        break;
    default:
        break;
    }
    OpenProperties();
}

// The state dialog applied its change itself: the document's views only show it.
void CScreenEntitiesTextView::ShowAppliedStateText()
{
    CScreenDocBase* document = Document();
    if (document == nullptr)
        return;
    // Passing this view as the sender leaves it out of the update, as MFC notifies the other views
    // only.
    document->UpdateAllViews(this);
    FigureRecord packet;
    packet.m_Objects = document->GetSelection();
    SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_SET_STATE, 0, Ptr(packet));
}

// The property sheet of the first selected row's object, through the document with its undo step.
LRESULT CScreenEntitiesTextView::OpenProperties()
{
    CScreenDocBase* document = Document();
    const ObjectListRow* record = RowRecord(m_list.GetNextItem(-1, LVNI_SELECTED));
    if (document == nullptr || record == nullptr || document->GetObjectList() == nullptr)
        return 0;
    // The document wants the object's place in its own list, which need not be the row number, so
    // it is found through the object's reference.
    const int position = document->GetObjectList()->IndexOf(record->reference);
    const LRESULT answer = document->EditObject(position);
    if (answer != 0)
    {
        document->SetModifiedFlag(TRUE);
        document->UpdateAllViews(this);
        // The other views were told; the list shows what the sheet changed by its own rebuild.
        Rebuild();
    }
    FigureRecord packet;
    packet.m_Objects = document->GetSelection();
    // This is sent after a cancelled sheet as well, since a page code set before opening would
    // otherwise stay on the selected objects.
    SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_SET_STATE, 0, Ptr(packet));
    return answer;
}

// The message editor on the cell's number; a chosen message becomes the part's.
void CScreenEntitiesTextView::EditMessageNumberCell(int row)
{
    const ObjectListRow* record = RowRecord(row);
    const CString text = CellText(row, m_layout.MessageNumberColumn());
    std::unique_ptr<DataRecord> data = record != nullptr ? ObjectListRecords::CreateEmptyRecord(record->typeCode)
                                                         : nullptr;
    // The record is fetched before the editor opens, because the new number is later written into
    // it and the whole record handed back. An empty number cell opens no editor.
    if (data == nullptr || text.IsEmpty() ||
        SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_GET_RECORD, record->reference, reinterpret_cast<LPARAM>(data.get())) != 1)
        return;
    ConditionListRecord request;
    request.SetMode(static_cast<int32_t>(kMessageEditorRequest));
    request.m_MessageNumber = static_cast<int32_t>(strtol(text, nullptr, 10));
    // Any other answer leaves the part as it was. After a choice, the request's own number field
    // holds the chosen message, having gone in with the cell's current number.
    if (SendToSlot(SLOT_MESSAGE_MANAGER, WM_MSGM_EDIT_MESSAGE, kMessageEditorRequest, Ptr(request)) != kMessageChosen)
        return;
    const uint32_t reference = record->reference;
    ObjectListRecords::StoreMessageNumber(record->typeCode, *data, static_cast<uint32_t>(request.m_MessageNumber));
    SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_SET_RECORD, reference, reinterpret_cast<LPARAM>(data.get()));
    Rebuild();
    SendToSlot(SLOT_CORE, WM_CORE_REDRAW_MAIN_FRAME, 0, 0);
    if (Document() != nullptr)
        Document()->SetModifiedFlag(TRUE);
}

// Command 2030: the device browser on an address cell, or on a trigger cell whose condition is one
// address; the chosen address becomes the part's. The condition dialog of a composed condition
// (kinds 3 and 6) comes from the dialog library's loader.
void CScreenEntitiesTextView::OnEditCellCommand()
{
    // Row and column come from the list's edit cell and not from parameters, so a caller such as
    // OnDoubleClick must leave that cell set.
    const int row = m_list.GetEditRow();
    const int column = m_list.GetEditColumn();
    const ObjectListRow* record = RowRecord(row);
    std::unique_ptr<DataRecord> data = record != nullptr ? ObjectListRecords::CreateEmptyRecord(record->typeCode)
                                                         : nullptr;
    if (data == nullptr ||
        SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_GET_RECORD, record->reference, reinterpret_cast<LPARAM>(data.get())) != 1)
        return;
    const ObjectListRow copy = *record;
    AddressTextRequest request;
    request.m_AddressText = CellText(row, column);
    const int32_t kind = KindOfColumn(column);
    bool changed = false;
    if (kind == OBJCOL_ADDRESS)
    {
        request.m_Usage = ObjectListRecords::GetAddressKind(copy.typeCode, data.get());
        request.m_SpareValue = 1;
        // The request goes in with the cell's present text and comes back with the chosen address,
        // which is why the same request serves the tag lookup.
        if (SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_SHOW_ADDRESS_HELP, kDeviceBrowser, Ptr(request)) == 1)
        {
            uint32_t handle = 0;
            SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_FIND_TAG, reinterpret_cast<WPARAM>(&request), Ptr(handle));
            // Without a handle the record is not sent, and the part keeps its old address.
            if (handle != 0)
            {
                ObjectListRecords::StoreAddressHandle(copy.typeCode, *data, handle);
                changed = SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_SET_RECORD, copy.reference,
                                     reinterpret_cast<LPARAM>(data.get())) == 1;
            }
        }
    }
    else if (kind == OBJCOL_TRIGGER || kind == OBJCOL_VISIBLE_TRIGGER)
    {
        const bool visible = kind == OBJCOL_VISIBLE_TRIGGER;
        const int32_t trigger = visible ? copy.visibleTriggerKind : copy.triggerKind;
        // Kinds 1, 2, 4 and 5 are single addresses. Kind 7 appears neither here nor in the dialog
        // branch below, so the command opens nothing for it.
        const bool browser = trigger == 0 || trigger == 1 || trigger == 2 || trigger == 4 || trigger == 5 ||
                             (visible && trigger == kNoVisibleCondition);
        request.m_Usage = 3;
        request.m_SpareValue = 1;
        // ApplyCellText fetches, changes and hands back a record of its own. The one fetched above
        // is out of date from then on and must not be sent on this path.
        if (browser && SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_SHOW_ADDRESS_HELP, kDeviceBrowser, Ptr(request)) == 1)
            changed = ApplyCellText(request.m_AddressText, row, column) == 1;
        else if (trigger == 3 || trigger == 6)
        {
            auto* part = dynamic_cast<PartsRecord*>(data.get());
            constexpr WPARAM kConditionDialog = 40;
            // The dialog works directly on the trigger setting inside the fetched record. Only
            // IDOK sends that record back; after any other answer it is dropped together with
            // whatever the dialog changed.
            if (part != nullptr &&
                SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, kConditionDialog, Ptr(part->m_Trigger)) == IDOK)
                changed = SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_SET_RECORD, copy.reference,
                                     reinterpret_cast<LPARAM>(data.get())) == 1;
        }
    }
    if (changed)
    {
        SendToSlot(SLOT_CORE, WM_CORE_REDRAW_MAIN_FRAME, 0, 0);
        if (Document() != nullptr)
            Document()->SetModifiedFlag(TRUE);
    }
    // The rebuild is made even when nothing changed, while the frame redraw and the modified flag
    // depend on a record having been stored.
    Rebuild();
}
