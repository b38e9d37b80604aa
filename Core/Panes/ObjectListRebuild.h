// One rebuild of the object list: walks the document's list once, producing the rows of the shown
// sections, and collects the conditions that the condition monitor is to watch while online.
#pragma once
#include <cstdint>
#include <vector>

#include "CString.h"
#include "Contracts/ConditionMonitor/ConditionMonitorMessages.h"
#include "Records/ScreenObjects/CObjectGroupList.h"

class CScreenDocBase;
class CScreenEntitiesTextView;
class ListDrawingPause;
class ObjectTextRecord;
struct ObjectListRow;

class ObjectListRebuild
{
public:
    // Every change to the list is announced to the pause first.
    ObjectListRebuild(CScreenEntitiesTextView& view, CScreenDocBase& document, ListDrawingPause& pause);

    void Run();
    // Whether this rebuild registers what the online values watch (online and the values on).
    bool Registering() const { return m_registering; }
    std::vector<TriggerWatchEntry>& WatchList() { return m_watchList; }

private:
    void RemoveVanishedRows();
    void ProduceSection(uint32_t section);
    void MarkerTexts(ObjectTextRecord& texts, const CObjectGroupItem& item, uint32_t section, bool begin,
                     int depth) const;
    void ProduceObjectRow(ObjectTextRecord& texts, uint32_t reference, uint32_t section, int depth, int entry);
    void ProduceRow(const ObjectTextRecord& texts, uint32_t reference, uint32_t section, int entry, int itemKind);
    void CellOfKind(int32_t kind, const ObjectTextRecord& texts, uint32_t reference, uint32_t section, CString& text,
                    CString& tip);
    CString AddressCell(const ObjectTextRecord& texts, uint32_t section);
    void WriteRow(const ObjectListRow& contents);
    void MarkSpecialFontCells();

    CScreenEntitiesTextView& m_view;
    ListDrawingPause& m_pause;
    CObjectGroupList m_objects;
    bool m_onlineActive = false;
    bool m_registering = false;
    int m_row = 0;
    CString m_valueModeKind;
    CString m_figureBegin;
    CString m_figureEnd;
    CString m_markedKind;
    CString m_unnamedGroup;
    CString m_partBegin;
    CString m_partEnd;
    std::vector<CString> m_texts;
    std::vector<CString> m_tips;
    std::vector<TriggerWatchEntry> m_watchList;
};
