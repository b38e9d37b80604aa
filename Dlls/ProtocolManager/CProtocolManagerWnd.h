// The protocol manager's service window in SLOT_PROTOCOL_MANAGER: the project's protocol table, whose
// address handles and trigger conditions it keeps registered, and the map of the user protocol files.
#pragma once

#include "CComponentWnd.h"
#include "CMapStringToPtr.h"
#include "Contracts/ProtocolManager/ProtocolManagerMessages.h"
#include "Records/Communication/CommInterfaceSetting.h"

class CProtocolManagerWnd : public CComponentWnd
{
public:
    // Construction
    CProtocolManagerWnd() = default;
    ~CProtocolManagerWnd() override;

    // Overridables: creates the window in SLOT_PROTOCOL_MANAGER and adds the built-in protocols that
    // the model's protocol list names; 0 when the window exists or cannot be made.
    int Initialize() override;

private:
    LRESULT OnGetTable(WPARAM wParam, LPARAM lParam);
    LRESULT OnReplaceTable(WPARAM wParam, LPARAM lParam);
    LRESULT OnLoadFiles(WPARAM wParam, LPARAM lParam);
    LRESULT OnLookup(WPARAM wParam, LPARAM lParam);
    LRESULT OnUnused(WPARAM wParam, LPARAM lParam);
    LRESULT OnEdit(WPARAM wParam, LPARAM lParam);
    LRESULT OnSaveFile(WPARAM wParam, LPARAM lParam);
    LRESULT OnReadFiles(WPARAM wParam, LPARAM lParam);
    LRESULT OnRemapAddresses(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetTable(WPARAM wParam, LPARAM lParam);
    LRESULT OnReregisterAddresses(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetCommandLength(WPARAM wParam, LPARAM lParam);

    void AddBuiltInProtocols();
    void AddBuiltInProtocol(int nameText, int secondNameText);

    // Address and trigger-condition registration with the device manager and the trigger conditions.
    static void RegisterHandle(uint32_t handle);
    static void WithdrawHandle(uint32_t handle);
    static void SendHandleUse(UINT message, uint32_t handle); // a handle 0 is not sent
    static void RegisterTrigger(uint32_t condition);
    static void WithdrawTrigger(uint32_t condition);
    static void RegisterAll(ProjectArraySetting& table);
    static void WithdrawAll(ProjectArraySetting& table);
    static void RemapTrigger(UserCommSetting& command, const AddressHandleMap& handles);

    // The protocol-file map, which owns its entries.
    bool ApplyDialogChange(CommInterfaceSetting& changed);
    void StoreFileEntry(const CommInterfaceSetting& entry);
    bool RemoveFileEntry(const CString& name);
    CommInterfaceSetting* FindFileEntry(const CString& name) const;
    void RemoveAllFileEntries();

    // Saving one protocol file.
    int WriteProtocolFile(CommInterfaceSetting& protocol);
    bool MayOverwrite(CommInterfaceSetting& protocol);
    bool KeepSavedInFileMap(CommInterfaceSetting& protocol);

    ProjectArraySetting m_Table;
    CMapStringToPtr m_Files{10}; // name -> owned CommInterfaceSetting*

    DECLARE_MESSAGE_MAP()
};
