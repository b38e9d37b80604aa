#include "CProtocolManagerWnd.h"

#include "CommandLength.h"
#include "Contracts/ProjectManager/DeviceReplacementNotice.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/DeviceManager/ReferenceUse.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProtocolManager/ProtocolManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Contracts/StringResources/StringResourceMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Contracts/TriggerConditions/TriggerConditionMessages.h"
#include "MessageParam.h"
#include "ProtocolFields.h"
#include "ProtocolTableWalk.h"
#include "Records/Communication/OwnedRecordArray.h"
#include "Records/ScreenObjects/FigureTextRecord.h"
#include "SlotTable.h"

// clang-format off
BEGIN_MESSAGE_MAP(CProtocolManagerWnd, CComponentWnd)
    ON_MESSAGE(WM_PROTO_GET_TABLE, OnGetTable)
    ON_MESSAGE(WM_PROTO_REPLACE_TABLE, OnReplaceTable)
    ON_MESSAGE(WM_PROTO_LOAD_FILES, OnLoadFiles)
    ON_MESSAGE(WM_PROTO_LOOKUP, OnLookup)
    ON_MESSAGE(1029, OnUnused)
    ON_MESSAGE(1030, OnUnused)
    ON_MESSAGE(1031, OnUnused)
    ON_MESSAGE(WM_PROTO_EDIT, OnEdit)
    ON_MESSAGE(WM_PROTO_SAVE_FILE, OnSaveFile)
    ON_MESSAGE(WM_PROTO_READ_FILES, OnReadFiles)
    ON_MESSAGE(WM_PROTO_REMAP_ADDRESSES, OnRemapAddresses)
    ON_MESSAGE(WM_PROTO_SET_TABLE, OnSetTable)
    ON_MESSAGE(WM_PROTO_REREGISTER_ADDRESSES, OnReregisterAddresses)
    ON_MESSAGE(WM_PROTO_GET_COMMAND_LENGTH, OnGetCommandLength)
END_MESSAGE_MAP()
// clang-format on

namespace
{
constexpr uint32_t PROTOCOL_TYPE_16 = 16;
constexpr uint32_t PROTOCOL_TYPE_32 = 32;
constexpr uint32_t PROTOCOL_TYPE_64 = 64;

bool AnyProtocolHasType(const OwnedRecordArray& protocols, uint32_t type)
{
    for (INT_PTR p = 0; p < protocols.m_Links.GetSize(); ++p)
    {
        const auto* protocol = static_cast<const LinkSetting*>(protocols.m_Links[p]);
        if (protocol == nullptr)
            continue;
        for (INT_PTR t = 0; t < protocol->m_AllowedFunctions.GetSize(); ++t)
            if (protocol->m_AllowedFunctions[t] == type)
                return true;
    }
    return false;
}

bool QueryTrigger(uint32_t condition, FigureTextRecord& record)
{
    return SendToSlot(SLOT_TRIGGER_CONDITIONS, WM_TRIG_GET_CONDITION, condition, reinterpret_cast<LPARAM>(&record)) == 1;
}

template <class Visit> void ForEachAddressEntry(FigureTextRecord& record, Visit visit)
{
    for (INT_PTR e = 0; e < record.m_FirstTexts.GetSize(); ++e)
        if (record.m_FirstTexts[e].m_Values[0] == TRIGGER_ENTRY_ADDRESS)
            visit(record.m_FirstTexts[e]);
}
} // namespace

CProtocolManagerWnd::~CProtocolManagerWnd()
{
    RemoveAllFileEntries();
}

int CProtocolManagerWnd::Initialize()
{
    if (GetSafeHwnd() != nullptr)
        return 0;
    const int created = Create(SLOT_PROTOCOL_MANAGER);
    AddBuiltInProtocols();
    return created;
}

void CProtocolManagerWnd::AddBuiltInProtocols()
{
    OwnedRecordArray protocols;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_PROTOCOL_TYPES, 0, reinterpret_cast<LPARAM>(&protocols));
    if (AnyProtocolHasType(protocols, PROTOCOL_TYPE_16))
        AddBuiltInProtocol(TXT_UI_USER_PROTOCOL, TXT_UI_BUILT_IN_PROTOCOL_16);
    if (AnyProtocolHasType(protocols, PROTOCOL_TYPE_32))
        AddBuiltInProtocol(TXT_UI_USER_PROTOCOL, TXT_UI_BUILT_IN_PROTOCOL_32);
    if (AnyProtocolHasType(protocols, PROTOCOL_TYPE_64))
        AddBuiltInProtocol(TXT_UI_USER_PROTOCOL, TXT_UI_BUILT_IN_PROTOCOL_64);
}

void CProtocolManagerWnd::AddBuiltInProtocol(int nameText, int secondNameText)
{
    auto* protocol = new CommInterfaceSetting;
    SendToSlot(SLOT_STRING_RESOURCES, WM_STR_GET_UI_TEXT, nameText, reinterpret_cast<LPARAM>(&ProtocolFields::Name(*protocol)));
    SendToSlot(SLOT_STRING_RESOURCES, WM_STR_GET_UI_TEXT, secondNameText,
               reinterpret_cast<LPARAM>(&ProtocolFields::SecondName(*protocol)));
    m_Table.m_Interfaces.Add(TakeOwnership(protocol));
}

LRESULT CProtocolManagerWnd::OnGetTable(WPARAM, LPARAM lParam)
{
    if (lParam == 0)
        return 0;
    *ParamAs<ProjectArraySetting>(lParam) = m_Table;
    return 1;
}

LRESULT CProtocolManagerWnd::OnReplaceTable(WPARAM wParam, LPARAM)
{
    auto* table = ParamAs<ProjectArraySetting>(static_cast<LPARAM>(wParam));
    if (table == nullptr)
        return 0;
    WithdrawAll(m_Table);
    RegisterAll(*table);
    if (table != &m_Table)
        m_Table = *table;
    return 1;
}

LRESULT CProtocolManagerWnd::OnSetTable(WPARAM, LPARAM lParam)
{
    if (lParam == 0)
        return 0;
    m_Table = *ParamAs<ProjectArraySetting>(lParam);
    return 1;
}

LRESULT CProtocolManagerWnd::OnLoadFiles(WPARAM wParam, LPARAM lParam)
{
    if (wParam == 1)
        return SendToSlot(SLOT_SERIALIZER, WM_SER_READ_TEMPLATE_FILES, 1, lParam);
    return SendToSlot(SLOT_CURRENT_SERIALIZER, WM_SER_READ_TEMPLATE_FILES, 0, reinterpret_cast<LPARAM>(&m_Files));
}

LRESULT CProtocolManagerWnd::OnReadFiles(WPARAM wParam, LPARAM lParam)
{
    return SendToSlot(SLOT_CURRENT_SERIALIZER, WM_SER_READ_TEMPLATE_FILES, wParam, lParam);
}

LRESULT CProtocolManagerWnd::OnLookup(WPARAM wParam, LPARAM lParam)
{
    auto* name = ParamAs<CString>(static_cast<LPARAM>(wParam));
    auto* protocol = ParamAs<CommInterfaceSetting>(lParam);
    if (name == nullptr || protocol == nullptr)
        return 0;
    const CommInterfaceSetting* found = FindFileEntry(*name);
    if (found == nullptr)
        return 0;
    *protocol = *found;
    return 1;
}

LRESULT CProtocolManagerWnd::OnUnused(WPARAM, LPARAM)
{
    return 0;
}

LRESULT CProtocolManagerWnd::OnRemapAddresses(WPARAM, LPARAM lParam)
{
    const auto* request = ParamAs<const DeviceReplacementNotice>(lParam);
    if (request == nullptr)
        return 0;
    const AddressHandleMap* handles = &request->m_Handles;
    auto remap = [handles](uint32_t& handle)
    {
        uint32_t mapped = 0;
        if (handles->Lookup(handle, mapped))
            handle = mapped;
    };
    ProtocolTableWalk::ForEachCommand(m_Table,
                                      [&](UserCommSetting& command)
                                      {
                                          ProtocolTableWalk::ForEachCommandHandle(command, remap);
                                          ProtocolTableWalk::ForEachItemHandle(command, remap);
                                          if (ProtocolFields::UsesTriggerCondition(command))
                                              RemapTrigger(command, *handles);
                                      });
    return 1;
}

void CProtocolManagerWnd::RemapTrigger(UserCommSetting& command, const AddressHandleMap& handles)
{
    const uint32_t condition = ProtocolFields::TriggerConditionNumber(command);
    FigureTextRecord record;
    if (!QueryTrigger(condition, record))
        return;
    bool changed = false;
    ForEachAddressEntry(record,
                        [&](TextValuesEntry& entry)
                        {
                            uint32_t mapped = 0;
                            if (!handles.Lookup(static_cast<uint32_t>(entry.m_Values[1]), mapped))
                                return;
                            entry.m_Values[1] = static_cast<int32_t>(mapped);
                            entry.m_Text.Empty();
                            SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_GET_ADDRESS_TEXT, mapped, reinterpret_cast<LPARAM>(&entry.m_Text));
                            changed = true;
                        });
    if (!changed)
        return;
    SendToSlot(SLOT_TRIGGER_CONDITIONS, WM_TRIG_PREPARE_CONDITION, TRIG_PREPARE_STORE, reinterpret_cast<LPARAM>(&record));
    SendToSlot(SLOT_TRIGGER_CONDITIONS, WM_TRIG_STORE_CONDITION, condition, reinterpret_cast<LPARAM>(&record));
}

LRESULT CProtocolManagerWnd::OnReregisterAddresses(WPARAM, LPARAM)
{
    ProtocolTableWalk::ForEachCommand(m_Table,
                                      [](UserCommSetting& command)
                                      {
                                          ProtocolTableWalk::ForEachCommandHandle(command, RegisterHandle);
                                          RegisterTrigger(ProtocolFields::TriggerConditionNumber(command));
                                          ProtocolTableWalk::ForEachItemHandle(command,
                                                                               [](uint32_t& handle)
                                                                               {
                                                                                   WithdrawHandle(handle);
                                                                                   RegisterHandle(handle);
                                                                               });
                                      });
    return 1;
}

LRESULT CProtocolManagerWnd::OnGetCommandLength(WPARAM wParam, LPARAM lParam)
{
    const auto* command = ParamAs<const UserCommSetting>(static_cast<LPARAM>(wParam));
    auto* length = ParamAs<uint32_t>(lParam);
    if (command == nullptr || length == nullptr)
        return 0;
    *length = CommandLength::Of(*command);
    return 1;
}

void CProtocolManagerWnd::RegisterHandle(uint32_t handle)
{
    SendHandleUse(WM_DM_ADD_ADDRESS_USE, handle);
}

void CProtocolManagerWnd::WithdrawHandle(uint32_t handle)
{
    SendHandleUse(WM_DM_REMOVE_ADDRESS_USE, handle);
}

void CProtocolManagerWnd::SendHandleUse(UINT message, uint32_t handle)
{
    if (handle == 0)
        return;
    ReferenceUse use;
    use.m_UsageKind = REFERENCE_USE_PROTOCOL;
    use.m_SubKind = REFERENCE_USE_PROTOCOL;
    SendToSlot(SLOT_DEVICE_MANAGER, message, handle, reinterpret_cast<LPARAM>(&use));
}

void CProtocolManagerWnd::RegisterTrigger(uint32_t condition)
{
    FigureTextRecord record;
    if (QueryTrigger(condition, record))
        ForEachAddressEntry(record, [](TextValuesEntry& entry) { RegisterHandle(static_cast<uint32_t>(entry.m_Values[1])); });
}

void CProtocolManagerWnd::WithdrawTrigger(uint32_t condition)
{
    FigureTextRecord record;
    if (QueryTrigger(condition, record))
        ForEachAddressEntry(record, [](TextValuesEntry& entry) { WithdrawHandle(static_cast<uint32_t>(entry.m_Values[1])); });
    SendToSlot(SLOT_TRIGGER_CONDITIONS, WM_TRIG_RELEASE_CONDITION, condition, 0);
}

void CProtocolManagerWnd::RegisterAll(ProjectArraySetting& table)
{
    ProtocolTableWalk::ForEachCommand(table,
                                      [](UserCommSetting& command)
                                      {
                                          ProtocolTableWalk::ForEachCommandHandle(command, RegisterHandle);
                                          RegisterTrigger(ProtocolFields::TriggerConditionNumber(command));
                                          ProtocolTableWalk::ForEachItemHandle(command, RegisterHandle);
                                      });
}

void CProtocolManagerWnd::WithdrawAll(ProjectArraySetting& table)
{
    ProtocolTableWalk::ForEachCommand(table,
                                      [](UserCommSetting& command)
                                      {
                                          ProtocolTableWalk::ForEachCommandHandle(command, WithdrawHandle);
                                          WithdrawTrigger(ProtocolFields::TriggerConditionNumber(command));
                                          ProtocolTableWalk::ForEachItemHandle(command, WithdrawHandle);
                                      });
}
