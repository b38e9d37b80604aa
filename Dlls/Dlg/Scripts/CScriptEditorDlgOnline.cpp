// The script editor's online values: while the panel is online and shows screens that use the script,
// the data acquisition keeps the script's addresses (kind 20) and the editor's map their last values,
// which the text control shows for the address under the mouse.
#include "Scripts/CScriptEditorDlg.h"

#include "Contracts/DataAcquisition/DataAcquisitionMessages.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/Online/OnlineMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ScriptManager/ScriptManagerMessages.h"
#include "Contracts/ScriptManager/ShownScreens.h"
#include "OnlineValueText.h"
#include "Records/Monitor/OnlineScreenData.h"
#include "Records/Scripts/ScriptEditRecord.h"
#include "Scripts/ScriptAddressTexts.h"
#include "SlotTable.h"
#include "Frame/SeriesRequests.h"

namespace
{
constexpr WPARAM kForwardedKind = 19;
constexpr int32_t kHexDeviceFlag = 1;
constexpr uint16_t kWordAddress = 255;
} // namespace

void CScriptEditorDlg::AskOnlineState()
{
    m_Online = 0;
    SendToSlot(SLOT_ONLINE, WM_ONLINE_IS_ACTIVE, 0, reinterpret_cast<LPARAM>(&m_Online));
    m_ScreenUses = 0;
    if (m_Online != 0)
    {
        OnlineScreenData screens;
        SendToSlot(SLOT_ONLINE, WM_ONLINE_CALLBACK_1068, 0, reinterpret_cast<LPARAM>(&screens));
        ShownScreens shown;
        shown.m_BaseScreen = screens.m_ScreenNumber;
        for (int slot = 0; slot < OnlineScreenData::kPopupCount; ++slot)
            shown.m_PopupScreens[static_cast<size_t>(slot)] = screens.PopupScreen(slot);
        m_ScreenUses = static_cast<int32_t>(SendToSlot(SLOT_SCRIPT_MANAGER, WM_SCRIPT_COUNT_SCREEN_USES,
                                                       m_Record->m_ScriptNumber, reinterpret_cast<LPARAM>(&shown)));
    }
    SendToProjectManager(WM_PM_GET_MODEL_BYTE, 0, reinterpret_cast<LPARAM>(&m_WordOrder));
}

void CScriptEditorDlg::RegisterOnline()
{
    SendToSlot(SLOT_ONLINE, WM_ONLINE_IS_ACTIVE, 0, reinterpret_cast<LPARAM>(&m_Online));
    SendToSlot(SLOT_ONLINE, WM_ONLINE_REGISTER_WINDOW, reinterpret_cast<WPARAM>(m_hWnd), 0);
    SendToSlot(SLOT_ONLINE, WM_ONLINE_FORWARD_1027, kForwardedKind, 0);
    if (m_Record->m_CompiledFlag == 1)
        FillValueMap();
    SendValueMap();
}

// One key and one value per reference; a later reference with an equal key takes the earlier's place.
void CScriptEditorDlg::FillValueMap()
{
    for (int i = 0; i < m_Record->m_FirstArray.GetSize(); ++i)
    {
        NamedArrayRecord& reference = m_Record->m_FirstArray[i];
        AddressNode key;
        key.m_DeviceNumber = reference.m_Address.m_Device;
        key.m_BitNumber = reference.m_Address.m_Bit;
        key.m_AddressNumber = reference.m_Address.m_Address;
        key.m_StationNumber = reference.m_Address.m_Station;
        int32_t deviceFlag = 0;
        SendToDeviceManager(WM_DM_GET_DEVICE_UNIT, reference.m_Address.m_Device,
                   reinterpret_cast<LPARAM>(&deviceFlag));
        key.m_Unit = deviceFlag;
        key.m_DataType = m_Record->m_DataType;
        const CString text = ScriptAddressTexts::FormattedText(reference);
        if (!text.IsEmpty())
            reference.m_Name = text;
        auto* value = new MonitorValueRecord;
        value->m_DeviceNumber = reference.m_Address.m_Device;
        value->m_AddressNumber = reference.m_Address.m_Address;
        value->m_BitNumber = reference.m_Address.m_Bit;
        value->m_StationNumber = reference.m_Address.m_Station;
        value->m_AddressText = reference.m_Name;
        value->m_Value = static_cast<int32_t>(m_Record->m_DataType);
        m_Values.SetAt(key, value);
    }
}

void CScriptEditorDlg::SendValueMap()
{
    if (m_AcquisitionRegistered == 0)
    {
        SendToSlot(SLOT_DATA_ACQUISITION, WM_DAQ_START_KIND, ACQUISITION_KIND_REGISTERED_WINDOW, 0);
        m_AcquisitionRegistered = 1;
    }
    ValueMapRecord copy(m_Values);
    SendToSlot(SLOT_DATA_ACQUISITION, WM_DAQ_SET_ADDRESSES, ACQUISITION_KIND_REGISTERED_WINDOW,
               reinterpret_cast<LPARAM>(&copy));
}

void CScriptEditorDlg::ClearValueMap()
{
    m_Values.RemoveAll();
}

void CScriptEditorDlg::UnregisterOnline()
{
    SendToSlot(SLOT_ONLINE, WM_ONLINE_UNREGISTER_WINDOW, reinterpret_cast<WPARAM>(m_hWnd), 0);
    if (m_AcquisitionRegistered != 0)
    {
        PostToSlot(SLOT_DATA_ACQUISITION, WM_DAQ_STOP_KIND, ACQUISITION_KIND_REGISTERED_WINDOW, 0);
        ClearValueMap();
        m_AcquisitionRegistered = 0;
    }
    SendToSlot(SLOT_ONLINE, WM_ONLINE_FORWARD_1028, kForwardedKind, 0);
}

LRESULT CScriptEditorDlg::OnValuesChanged(WPARAM, LPARAM)
{
    if (m_ScreenUses <= 0 || !::IsWindow(m_hWnd))
        return 1;
    ValueMapRecord current;
    SendToSlot(SLOT_DATA_ACQUISITION, WM_DAQ_GET_VALUES, ACQUISITION_KIND_REGISTERED_WINDOW,
               reinterpret_cast<LPARAM>(&current));
    POSITION position = current.m_Values.GetStartPosition();
    while (position != nullptr)
    {
        AddressNode key;
        MonitorValueRecord* value = nullptr;
        current.m_Values.GetNextAssoc(position, key, value);
        MonitorValueRecord* mine = value != nullptr ? m_Values.Find(key) : nullptr;
        if (mine == nullptr)
            continue;
        mine->m_FirstWordValue = value->m_FirstWordValue;
        mine->m_SecondWordValue = value->m_SecondWordValue;
        mine->m_FirstWordValid = value->m_FirstWordValid;
        mine->m_SecondWordValid = value->m_SecondWordValid;
    }
    return 1;
}

LRESULT CScriptEditorDlg::OnGetValueText(WPARAM wParam, LPARAM lParam)
{
    const auto* address = reinterpret_cast<LPCSTR>(wParam);
    auto* text = reinterpret_cast<CString*>(lParam);
    if (m_ScreenUses <= 0 || address == nullptr || text == nullptr)
        return 0;
    POSITION position = m_Values.m_Values.GetStartPosition();
    while (position != nullptr)
    {
        AddressNode key;
        MonitorValueRecord* value = nullptr;
        m_Values.m_Values.GetNextAssoc(position, key, value);
        if (value == nullptr || value->m_AddressText.Compare(address) != 0)
            continue;
        const auto dataType = static_cast<int32_t>(key.m_DataType);
        CString shown = OnlineValueText::FormatOnlineValue(dataType, *value, m_WordOrder);
        if (key.m_Unit == kHexDeviceFlag && value->m_BitNumber == kWordAddress)
        {
            OnlineValueText::AppendRawHex(dataType, shown, *value, m_WordOrder);
            // the list's separator after the hexadecimal part is not the tip's
            if (shown.GetLength() >= 2 && shown.Mid(shown.GetLength() - 2) == ", ")
                shown = shown.Left(shown.GetLength() - 2);
        }
        *text = shown;
        return 1;
    }
    return 0;
}

LRESULT CScriptEditorDlg::OnClearValues(WPARAM, LPARAM)
{
    m_AcquisitionRegistered = 0;
    ClearValueMap();
    return 1;
}
