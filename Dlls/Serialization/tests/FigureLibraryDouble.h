// The screen-object library as the objects file uses it, in slot 1: it keeps whole editor records of
// drawing figures by reference and answers both of its message sets alike (the screen's objects and
// the figure-copy table): the type of each listed item (15 for group markers, -1 for an unknown
// reference), copies of the listed records, the rectangle enclosing the listed figures' points, and
// a new object from a record. Which set each request came in is logged.
#pragma once
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "RecordingWindow.h"
#include "Records/ScreenObjects/FigureRecord.h"
#include "SlotTableProcess.h"

class CObjectGroupList;

class FigureLibraryDouble
{
public:
    explicit FigureLibraryDouble(SlotTableProcess& process);

    // Keeps a copy of the record (its m_TypeCode says its kind); answers the new reference.
    uint32_t Add(const FigureRecord& record);
    // An object the library knows by type alone (a part or picture): its record is a plain one.
    uint32_t AddOfType(int32_t typeCode);
    const FigureRecord* Object(uint32_t reference) const;
    // The records created from records sent in, in creation order.
    std::vector<const FigureRecord*> Created() const;
    const std::vector<uint32_t>& CreatedReferences() const { return m_created; }

    RecordingWindow m_window;
    LRESULT m_typeAnswer = 1;              // what the type request answers
    std::set<int> m_refusedCreations;      // which creation requests (from 0) are refused
    std::vector<WPARAM> m_rectModes;       // the wParam of each rectangle request

private:
    LRESULT Answer(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Create(WPARAM wParam, LPARAM lParam);
    void EnclosingRect(FigureRecord& packet) const;

    std::map<uint32_t, std::unique_ptr<FigureRecord>> m_objects;
    std::vector<uint32_t> m_created;
    uint32_t m_nextReference = 0x2000;
    int m_creationRequests = 0;
};

// A whole copy of a drawing figure's editor record, whatever its level.
std::unique_ptr<FigureRecord> CloneFigure(const FigureRecord& source);
