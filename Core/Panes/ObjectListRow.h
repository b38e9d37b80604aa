// The record the object list attaches to each of its rows: what the cell editors, the drop and the
// online values need of the row's object without asking the screen-object library again. The grid
// draws a row greyed across from the shade flag, the base's member, which it reads in object-list
// mode.
#pragma once
#include <windows.h>

#include <cstdint>

#include "Records/Screens/TextViewRowRecord.h"

class ObjectTextRecord;

// Type codes of the marker rows.
constexpr int32_t kGroupBeginRow = 17;
constexpr int32_t kGroupEndRow = 18;
constexpr int32_t kMarkedGroupBeginRow = 19; // the marker item's value word is not 0
constexpr int32_t kMarkedGroupEndRow = 20;

struct ObjectListRow : TextViewRowRecord
{
    ObjectListRow();
    // The row of an object or marker from the object's texts (a marker row: from a reset record).
    ObjectListRow(uint32_t reference, const ObjectTextRecord& texts, uint16_t section);

    bool IsMarkerRow() const { return typeCode >= kGroupBeginRow && typeCode <= kMarkedGroupEndRow; }
    bool IsPartRow() const { return sectionFlag == 1; }
    int32_t ShadeFlag() const { return inactive; }

    uint32_t reference = 0;
    int32_t typeCode = -1;
    int32_t triggerKind = -1;
    uint16_t sectionFlag = 0; // 0 figure rows, 1 part rows
    uint32_t triggerValue = 0;
    uint32_t dataFormat = 0;
    LOGFONTA font;
    int32_t visibleTriggerKind = -1;
    uint32_t visibleTriggerValue = 0;
    uint32_t visibleTriggerWord = 0;
};
