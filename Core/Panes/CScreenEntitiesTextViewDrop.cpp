// Device allocations dragged from another program onto the object list: CF_TEXT holding an XML
// document, taken on the address and condition cells of parts that take a drop. The text goes through
// an exchange file in the hub's Temp folder, read with document type declarations refused, and the
// device manager's text of the allocation's address is applied like a typed one. A text that is no
// allocation, or under a launching program one of another project's program, is refused.
#include <cstdlib>
#include <ctime>
#include <memory>

#include "CFile.h"
#include "COleDataObject.h"
#include "CXml.h"
#include "CXmlNode.h"
#include "Contracts/Core/CoreScreenMessages.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/Hub/HubLinkMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaResourceIds.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "MessageParam.h"
#include "Panes/CScreenEntitiesTextView.h"
#include "Panes/ObjectListRecords.h"
#include "Records/Devices/DeviceAddress.h"
#include "Records/Devices/DeviceAllocationEntry.h"
#include "Records/Project/ProjectSettings.h"
#include "SlotTable.h"

namespace
{
constexpr int32_t kNoVisibleCondition = 65;

bool TypeAcceptsDrop(int32_t typeCode)
{
    for (int32_t refused : {17, 18, 512, 513, 514, 518, 519, 534, 543, -1})
        if (typeCode == refused)
            return false;
    return true;
}

CString DroppedText(COleDataObject* data)
{
    CString text;
    HGLOBAL global = data != nullptr ? data->GetGlobalData(CF_TEXT) : nullptr;
    if (global == nullptr)
        return text;
    const SIZE_T size = ::GlobalSize(global);
    if (const auto* bytes = static_cast<const char*>(::GlobalLock(global)))
    {
        SIZE_T length = 0;
        while (length < size && bytes[length] != '\0')
            ++length;
        text = CString(bytes, static_cast<int>(length));
        ::GlobalUnlock(global);
    }
    ::GlobalFree(global);
    return text;
}

bool WriteExchangeFile(const CString& path, const CString& text)
{
    HANDLE file = ::CreateFileA(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    DWORD written = 0;
    const BOOL done = ::WriteFile(file, static_cast<LPCSTR>(text), static_cast<DWORD>(text.GetLength()), &written, nullptr);
    ::CloseHandle(file);
    return done && written == static_cast<DWORD>(text.GetLength());
}

// The text of the document element's first child of that name; empty when the file is no document.
CString ElementText(CXml& xml, LPCSTR name)
{
    CXmlNodePtr root = xml.GetRoot();
    if (root->IsEmpty())
        return CString();
    CXmlNodePtr child = root->GetChild(name);
    CString text;
    if (!child->IsEmpty())
        child->_GetValue(text);
    return text;
}

CString ResourceText(UINT number)
{
    CString text;
    text.LoadString(number);
    return text;
}

// A dropped text counts only as a device allocation: a document, without a type declaration, whose
// document element holds a "DeviceAddress". Anything else is refused whole.
bool IsAllocationDocument(CXml& xml)
{
    CXmlNodePtr root = xml.GetRoot();
    return !root->IsEmpty() && !root->GetChild("DeviceAddress")->IsEmpty();
}

bool ReadsAsAllocation(const CString& text, CXml& xml)
{
    return text.Find("<!DOCTYPE") < 0 && xml.LoadXml(text) && IsAllocationDocument(xml);
}

// Under a launching program only an allocation of the open project's program drops: the program file
// the current tag file names, or one whose name up to its first "." is the project's.
bool IsOfTheOpenProject(const CString& programFileName)
{
    int32_t launched = 0;
    SendToSlot(SLOT_HUB, WM_HUB_IS_LAUNCHED, 0, Ptr(launched));
    if (launched != 1)
        return true;
    CString tagFileName;
    SendToSlot(SLOT_HUB, WM_HUB_GET_TAG_FILE_NAME, reinterpret_cast<WPARAM>(&tagFileName), 0);
    if (tagFileName.Find(programFileName) >= 0)
        return true;
    ProjectSettings settings;
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_SETTINGS, 0, Ptr(settings));
    const int dot = programFileName.Find('.');
    const CString stem = dot >= 0 ? programFileName.Left(dot) : programFileName;
    return stem.Compare(settings.m_ProjectName) == 0;
}

// The controller keys whose addresses come with the prefix: I, Q, M or R and a digit, at an address
// that is a multiple of 20.
bool TakesKeyPrefix(const CString& key, const CString& deviceAddress)
{
    const char first = key.GetAt(0);
    const bool letter = first == 'I' || first == 'Q' || first == 'M' || first == 'R';
    const char second = key.GetAt(1);
    return letter && second >= '0' && second <= '9' && strtol(deviceAddress, nullptr, 10) % 20 == 0;
}

// The address kind of the drop row's part, its record read when the kind depends on it.
int32_t AddressKindOfRow(const ObjectListRow* row)
{
    if (row == nullptr)
        return 0;
    std::unique_ptr<DataRecord> record = ObjectListRecords::CreateEmptyRecord(row->typeCode);
    if (record != nullptr &&
        SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_GET_RECORD, row->reference, reinterpret_cast<LPARAM>(record.get())) != 1)
        record.reset();
    return ObjectListRecords::GetAddressKind(row->typeCode, record.get());
}
} // namespace

DWORD CScreenEntitiesTextView::OnDragEnter(COleDataObject*, DWORD, CPoint)
{
    return DROPEFFECT_NONE;
}

void CScreenEntitiesTextView::ClearDropRowSelection()
{
    if (m_dropRow >= 0 && (m_list.GetItemState(m_dropRow, LVIS_SELECTED) & LVIS_SELECTED) != 0)
        m_list.SetItemState(m_dropRow, 0, LVIS_SELECTED);
}

DWORD CScreenEntitiesTextView::OnDragOver(COleDataObject* pDataObject, DWORD, CPoint point)
{
    LVHITTESTINFO hit = {};
    hit.pt = point;
    ::MapWindowPoints(m_hWnd, m_list.m_hWnd, &hit.pt, 1);
    if (m_list.SubItemHitTest(&hit) < 0 || hit.iItem < 0)
        return DROPEFFECT_NONE;
    ClearDropRowSelection();
    if (hit.iSubItem == 0)
        return DROPEFFECT_NONE;
    CXml xml;
    if (!ReadsAsAllocation(DroppedText(pDataObject), xml) || !IsOfTheOpenProject(ElementText(xml, "ProgramFileName")))
        return DROPEFFECT_NONE;
    const int32_t kind = KindOfColumn(hit.iSubItem);
    if (kind != OBJCOL_ADDRESS && kind != OBJCOL_TRIGGER && kind != OBJCOL_VISIBLE_TRIGGER)
        return DROPEFFECT_NONE;
    m_dropRow = hit.iItem;
    m_dropColumn = hit.iSubItem;
    if (!CanDropOnCell())
        return DROPEFFECT_NONE;
    m_list.SetItemState(m_dropRow, LVIS_SELECTED, LVIS_SELECTED);
    return DROPEFFECT_COPY;
}

BOOL CScreenEntitiesTextView::CanDropOnCell() const
{
    const ObjectListRow* record = RowRecord(m_dropRow);
    if (record == nullptr || !record->IsPartRow())
        return FALSE;
    switch (KindOfColumn(m_dropColumn))
    {
    case OBJCOL_ADDRESS:
    {
        std::unique_ptr<DataRecord> data = ObjectListRecords::CreateEmptyRecord(record->typeCode);
        if (data != nullptr)
            SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_GET_RECORD, record->reference, reinterpret_cast<LPARAM>(data.get()));
        bool numberFlag = true;
        return ObjectListRecords::CanEditAddressCell(record->typeCode, data.get(), numberFlag, true);
    }
    case OBJCOL_TRIGGER:
        return record->triggerKind != 0 && record->triggerKind != 3 && record->triggerKind != 6 &&
               TypeAcceptsDrop(record->typeCode);
    case OBJCOL_VISIBLE_TRIGGER:
        return record->visibleTriggerKind != kNoVisibleCondition && record->visibleTriggerKind != 3 &&
               record->visibleTriggerKind != 6 && TypeAcceptsDrop(record->typeCode);
    default:
        return FALSE;
    }
}

void CScreenEntitiesTextView::OnDragLeave()
{
    ClearDropRowSelection();
    m_dropRow = -1;
    m_dropColumn = -1;
    CFormView::OnDragLeave();
}

// DROPEFFECT_COPY only when the dropped allocation changed the object.
DWORD CScreenEntitiesTextView::OnDropEx(COleDataObject* pDataObject, DWORD, DWORD, CPoint)
{
    if (m_dropRow < 0 || m_dropColumn < 0)
        return DROPEFFECT_NONE;
    const CString text = DroppedText(pDataObject);
    CString folder;
    if (text.IsEmpty() || SendToSlot(SLOT_HUB, WM_HUB_GET_TEMP_FOLDER, 0, Ptr(folder)) == 0)
        return DROPEFFECT_NONE;
    char stamp[32] = "";
    const time_t now = time(nullptr);
    strftime(stamp, sizeof stamp, "%Y%m%d%H%M%S", localtime(&now));
    const CString path = folder + "\\Temp_Drop_" + stamp + ".XML";
    int applied = 0;
    CXml xml;
    if (WriteExchangeFile(path, text) && xml.OpenWithoutDtd(path) && IsAllocationDocument(xml))
    {
        DeviceAllocationEntry allocation;
        allocation.Load(path);
        const ObjectListRow* record = RowRecord(m_dropRow);
        ProjectSettings settings;
        SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_SETTINGS, 0, Ptr(settings));
        const int32_t addressKind = AddressKindOfRow(record);
        const bool prefix = (addressKind == 2 || addressKind == 6) &&
                            KindOfColumn(m_dropColumn) == OBJCOL_ADDRESS &&
                            settings.m_ProtocolName.Compare(ResourceText(IDS_SEVA_DROP_PREFIX_PROTOCOL)) == 0 &&
                            TakesKeyPrefix(ElementText(xml, "Key"), ElementText(xml, "DeviceAddress"));
        xml.Close();
        DeviceAddress address;
        address.m_DeviceNumber = allocation.m_DeviceID;
        address.m_StationNumber = allocation.m_PortNo;
        address.m_AddressNumber = static_cast<uint32_t>(allocation.m_AddressNumber);
        address.m_BitNumber = allocation.m_Bit;
        CString addressText;
        SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_FORMAT_ADDRESS, reinterpret_cast<WPARAM>(&address), Ptr(addressText));
        if (prefix)
            addressText = ResourceText(IDS_SEVA_DROP_KEY_PREFIX) + addressText;
        applied = ApplyCellText(addressText, m_dropRow, m_dropColumn);
    }
    ::DeleteFileA(path);
    m_dropRow = -1;
    m_dropColumn = -1;
    if (applied == 0)
        return DROPEFFECT_NONE;
    SendToSlot(SLOT_CORE, WM_CORE_REDRAW_MAIN_FRAME, 0, 0);
    return DROPEFFECT_COPY;
}
