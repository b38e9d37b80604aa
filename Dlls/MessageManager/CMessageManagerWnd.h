// The message manager's service window in SLOT_MESSAGE_MANAGER: the project's numbered messages with
// one text and font per display language, the display languages, the registry of the screens and
// objects that use each message, and the messages of a paste that wait to be taken over.
#pragma once
#include <map>

#include "CComponentWnd.h"
#include "CMap.h"
#include "MessageStore.h"
#include "Records/Editor/CMessageTextList.h"
#include "Records/ScreenObjects/ObjectNameCache.h"
#include "Records/ScreenObjects/ObjectUseRegistry.h"

class ConditionListRecord;
class TextFontRecord;

class CMessageManagerWnd : public CComponentWnd
{
public:
    // Construction
    CMessageManagerWnd() = default;

    // Overridables: creates the window in SLOT_MESSAGE_MANAGER once, with one display language.
    int Initialize() override;

private:
    // the store, the modified flag, the metrics
    LRESULT OnFreezeModified(WPARAM wParam, LPARAM lParam);
    LRESULT OnUnfreezeModified(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetLongestLine(WPARAM wParam, LPARAM lParam);
    LRESULT OnCopyMessage(WPARAM wParam, LPARAM lParam);
    LRESULT OnExportMessages(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetModified(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetModified(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetMessage(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetText(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetMessage(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetMessageMetrics(WPARAM wParam, LPARAM lParam);
    LRESULT OnExportTable(WPARAM wParam, LPARAM lParam);
    LRESULT OnImportTable(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetTextInLanguage(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetMessageInLanguage(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetFontTable(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetAlternateLoad(WPARAM wParam, LPARAM lParam);
    // editing and loading
    LRESULT OnEditMessage(WPARAM wParam, LPARAM lParam);
    LRESULT OnEditMessageEx(WPARAM wParam, LPARAM lParam);
    LRESULT OnLoadMessages(WPARAM wParam, LPARAM lParam);
    // languages
    LRESULT OnEditLanguages(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetLanguages(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetLanguageList(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetLanguageList(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetLanguageName(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetLanguageCount(WPARAM wParam, LPARAM lParam);
    LRESULT OnSelectLanguage(WPARAM wParam, LPARAM lParam);
    LRESULT OnCanStepLanguage(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetCurrentLanguageName(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetLanguageTitles(WPARAM wParam, LPARAM lParam);
    LRESULT OnCountLanguageFiles(WPARAM wParam, LPARAM lParam);
    LRESULT OnSwitchLanguageDevice(WPARAM wParam, LPARAM lParam);
    LRESULT OnRefreshLanguageDevice(WPARAM wParam, LPARAM lParam);
    LRESULT OnCheckLanguageDevice(WPARAM wParam, LPARAM lParam);
    // usage and paste
    LRESULT OnAddScreenReference(WPARAM wParam, LPARAM lParam);
    LRESULT OnRemoveScreenReference(WPARAM wParam, LPARAM lParam);
    LRESULT OnAddObjectReference(WPARAM wParam, LPARAM lParam);
    LRESULT OnRemoveObjectReference(WPARAM wParam, LPARAM lParam);
    LRESULT OnRebindReferences(WPARAM wParam, LPARAM lParam);
    LRESULT OnClearReferences(WPARAM wParam, LPARAM lParam);
    LRESULT OnLock(WPARAM wParam, LPARAM lParam);
    LRESULT OnUnlock(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetPasteMode(WPARAM wParam, LPARAM lParam);
    LRESULT OnTranslateNumber(WPARAM wParam, LPARAM lParam);

    // the store that lookups read: the pending messages while a paste runs
    const MessageStore& LookupStore() const { return m_PasteLock > 0 ? m_Pending : m_Messages; }
    TextFontRecord* CurrentItem(uint32_t number) const;
    void SetModified(int32_t value);
    void ComputeLongestLine();
    void ExportInto(ConditionListRecord& table) const;
    void ApplyChanges(const ConditionListRecord& table);
    void ApplyChangedMessage(const LabelTable& change);
    void ApplyLoaded(const ConditionListRecord& table);
    void NoticeFonts(LabelTable& message) const;
    LRESULT RunBrowser(WPARAM mode, LPARAM lParam, bool callerField);
    void TakeLanguageList(const CMessageTextList& list);
    void DropLanguagesFrom(int32_t count);
    BOOL MoveLanguageDevice(uint32_t from, uint32_t to) const;

    // usage registry and paste (CMessageManagerWndUsage.cpp)
    int AddReference(uint32_t& number, int32_t screen, const CObjectGroupItem& item);
    // The project manager's answer; while a screen is handed over (modified frozen) asked once a screen.
    bool IsLibraryScreen(int32_t screen);
    void RegisterLoadedUsage(const LabelTable& message);
    void BuildUsage(LabelTable& message) const;
    void TakePending(uint32_t& number);
    bool ResolveConflict(uint32_t& number);
    uint32_t Translate(uint32_t number) const;

    MessageStore m_Messages;
    ObjectUseRegistry m_References;
    ObjectNameCache m_ObjectNames;
    CMessageTextList m_Languages;
    int32_t m_DialogLanguage = 0;
    int32_t m_CurrentLanguage = 0;
    MessageStore m_Pending;
    CMessageTextList m_PendingLanguages;
    int32_t m_Modified = 0;
    int16_t m_LongestLine = 0;
    int32_t m_PasteLock = 0;
    int32_t m_ReferenceLock = 0;
    int32_t m_ConflictMode = 0;
    CMap<uint32_t, uint32_t, uint32_t, uint32_t> m_Renumbering;
    int32_t m_LoadMode = 0;
    int32_t m_ModifiedFrozen = 0;
    std::map<int32_t, bool> m_frozenLibraryScreens; // the answers while frozen

    DECLARE_MESSAGE_MAP()
};
