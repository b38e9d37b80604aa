// The screen-object library as the screen documents use it, in slot 1: it keeps the editor records of
// its objects by reference, answers the type code of each listed item, copies an object's record into
// the record the serializer made for it, creates an object from a loaded record, and takes the records
// of a text-table import back. Only the levels
// the part records convert (name and anchor) are kept, and the whole record of a group of operations.
#pragma once
#include <map>
#include <memory>
#include <vector>

#include "RecordingWindow.h"
#include "SlotTableProcess.h"
#include "Records/ScreenObjects/FigureRecord.h"

class CObjectGroupList;
class SelectionListRecord;

class ScreenEntitiesDouble
{
public:
    explicit ScreenEntitiesDouble(SlotTableProcess& process);

    // An object of the type code with a name and anchor; answers its reference.
    uint32_t AddObject(int32_t typeCode, const char* name, int x, int y);
    // An object kept with the whole record given, for the kinds whose records carry more than the
    // name and anchor (the groups of operations).
    uint32_t AddRecord(std::unique_ptr<FigureRecord> record);
    // A screen list of every object in creation order, figures in section 0 and parts in section 1.
    void ListObjects(CObjectGroupList& list) const;
    const FigureRecord* Object(uint32_t reference) const;
    // The object's name: a part's parts-record name, a plain object's own.
    CString Name(uint32_t reference) const;
    FigureRecord* EditObject(uint32_t reference) { return const_cast<FigureRecord*>(Object(reference)); }
    size_t ObjectCount() const { return m_objects.size(); }
    int CreatedCount() const { return m_created; }
    UINT LastCreateMessage() const { return m_lastCreateMessage; }

    RecordingWindow m_window;
    // The number of objects of each group marked, in the order asked.
    std::vector<int> m_markedGroups;
    // The input number each created input part carried, in creation order.
    std::vector<int32_t> m_createdInputNumbers;
    // The reference of each object created from a loaded record, in creation order.
    std::vector<uint32_t> m_createdReferences;
    bool m_failListRect = false;
    // Whether the figures keep their own fields too (line, colours, points...), for screens whose
    // figure bytes are compared; otherwise a figure keeps its name and anchor alone.
    bool m_keepFiguresWhole = false;
    // Whether the alarm parts, the bit, word, key, screen-change, print and script buttons and
    // commands, the message display, the bar graph, the calendar and the numeric display keep their
    // own fields too, for screens whose part bytes are compared.
    bool m_keepPartsWhole = false;

private:
    LRESULT Answer(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT ListRect(FigureRecord& packet) const;
    // The records of a text-table import replace the objects kept whole.
    LRESULT SetRecords(SelectionListRecord& list);
    // The whole record of a group of operations or of a kind kept whole (a lamp among them, so that its
    // conditions reach the text tables) copied into target, and a copy of one made.
    bool CopyWholeRecord(const FigureRecord& source, ScreenObjectRecord& target) const;
    std::unique_ptr<FigureRecord> CloneWholeRecord(const FigureRecord& source) const;
    // A plain object keeps a part's name in its own name text.
    static void CopyPlainRecord(const FigureRecord& source, FigureRecord& target);
    static CString PlainName(const FigureRecord& record);

    std::map<uint32_t, std::unique_ptr<FigureRecord>> m_objects;
    uint32_t m_nextReference = 0x1000;
    int m_created = 0;
    UINT m_lastCreateMessage = 0;
};
