// The script manager's service window in SLOT_SCRIPT_MANAGER: the project's script table, an import's
// pending table, the registry of the objects that use each script with their names, the device
// references of the scripts, the binding of the script compiler and the modified flag.
#pragma once
#include "CComponentWnd.h"
#include "CDWordArray.h"
#include "CMap.h"
#include "Records/Devices/DeviceAddress.h"
#include "Records/ScreenObjects/ObjectNameCache.h"
#include "Records/ScreenObjects/ObjectUseRegistry.h"
#include "ScriptCompilerBinding.h"
#include "ScriptManagerSeries.h"
#include "ScriptTable.h"

#include <vector>

class ScriptItemList;

class CScriptManagerWnd : public CComponentWnd
{
public:
    // Construction
    explicit CScriptManagerWnd(const ScriptManagerSeries& series);
    ~CScriptManagerWnd() override;

    // Overridables: loads the script compiler, then creates the window in SLOT_SCRIPT_MANAGER; 0 when
    // the compiler cannot be loaded or the window exists.
    int Initialize() override;

private:
    // The flags and the compiler (CScriptManagerWnd.cpp)
    LRESULT OnGetModified(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetModified(WPARAM wParam, LPARAM lParam);
    LRESULT OnLock(WPARAM wParam, LPARAM lParam);
    LRESULT OnUnlock(WPARAM wParam, LPARAM lParam);
    LRESULT OnCompile(WPARAM wParam, LPARAM lParam);
    LRESULT OnCompileTriggerCondition(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetOldFormat(WPARAM wParam, LPARAM lParam);
    LRESULT OnCheckText(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetImportAnswer(WPARAM wParam, LPARAM lParam);
    LRESULT OnSuspendModified(WPARAM wParam, LPARAM lParam);
    LRESULT OnResumeModified(WPARAM wParam, LPARAM lParam);
    LRESULT OnAllCompiled(WPARAM wParam, LPARAM lParam);
    LRESULT OnCompileAll(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetFlag(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetName(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetAll(WPARAM wParam, LPARAM lParam);
    // Through the modified-flag suspension.
    void SetModified(int32_t value);
    // Compiles a script of the manager's own; compiled flag 1 when the compiler answers 1.
    int CompileOwn(DataBlockRecord& script) const;

    // Loading, saving, the editor and the browser (CScriptManagerWndTables.cpp)
    LRESULT OnLoadFile(WPARAM wParam, LPARAM lParam);
    LRESULT OnSaveFile(WPARAM wParam, LPARAM lParam);
    LRESULT OnEdit(WPARAM wParam, LPARAM lParam);
    LRESULT OnBrowse(WPARAM wParam, LPARAM lParam);
    void StoreLoaded(const ScriptItemList& list);
    void RegisterLoadedUses(uint32_t number, const ScriptItemRecord& script);
    void BuildSortedList(ScriptItemList& list);
    void ApplyBrowserChanges(const ScriptItemList& browser, bool nativeTags);

    // Users and names (CScriptManagerWndUses.cpp)
    LRESULT OnRegisterUse(WPARAM wParam, LPARAM lParam);
    LRESULT OnRemoveUse(WPARAM wParam, LPARAM lParam);
    LRESULT OnRegisterObject(WPARAM wParam, LPARAM lParam);
    LRESULT OnUnregisterObject(WPARAM wParam, LPARAM lParam);
    LRESULT OnUpdateObjectUses(WPARAM wParam, LPARAM lParam);
    LRESULT OnCountScreenUses(WPARAM wParam, LPARAM lParam);
    LRESULT OnClearUses(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetUses(WPARAM wParam, LPARAM lParam);
    int Register(uint32_t& number, int32_t owner, const CObjectGroupItem& item);
    int RemoveUse(uint32_t number, int32_t owner, uint32_t reference);
    // Appends the uses the registry holds: names from the cache when saving, else asked first.
    void FillUses(ScriptItemRecord& script, bool forSaving) const;
    uint32_t RenumberedOrSame(uint32_t number) const;

    // The import's take-over (CScriptManagerWndImport.cpp)
    void TakeOver(uint32_t& number);
    bool ResolveClash(uint32_t& number);
    bool AskAboutClash(uint32_t& number);
    void PutInPlace(ScriptItemRecord& script);

    // Device references (CScriptManagerWndReferences.cpp)
    LRESULT OnGetScript(WPARAM wParam, LPARAM lParam);
    LRESULT OnRemapAddresses(WPARAM wParam, LPARAM lParam);
    LRESULT OnReregisterAddresses(WPARAM wParam, LPARAM lParam);
    LRESULT OnCountWords(WPARAM wParam, LPARAM lParam);
    LRESULT OnCollectAddresses(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetAddressCount(WPARAM wParam, LPARAM lParam);
    // The script's address handles registered as used by the script manager, or withdrawn.
    static void RegisterAddresses(const DataBlockRecord& script);
    static void WithdrawAddresses(const DataBlockRecord& script);
    void RefreshTags(ScriptItemRecord& script) const;
    void RefreshAfterTakeOver(ScriptItemRecord& script) const;
    void ReregisterAfterBrowser(const ScriptItemList& browser);
    void CollectScriptAddresses(uint32_t number);
    void CollectTriggerAddress(uint32_t condition);
    bool Collect(AddressHandle handle);

    const ScriptManagerSeries& m_Series;
    ScriptTable m_Scripts;
    ObjectUseRegistry m_Uses{4};
    ObjectNameCache m_ObjectNames;
    ScriptTable m_Pending;
    int32_t m_OldFormat = 0;
    int32_t m_Modified = 0;
    int32_t m_ImportLock = 0;
    int32_t m_HoldLock = 0;
    int32_t m_TagSetting = 0;
    ScriptCompilerBinding m_Compiler;
    CString m_EditorFolder;
    CMap<uint32_t, uint32_t, uint32_t, uint32_t> m_Renumbering{10};
    int32_t m_ImportAnswer = 0;
    uint32_t m_NumberBeingRenumbered = 0;
    int32_t m_ModifiedSuspended = 0;
    std::vector<DeviceAddress> m_Addresses;

    DECLARE_MESSAGE_MAP()
};
