// The record a row of a record column, or a row under sorting, carries as its item data.
#pragma once
#include "CString.h"
#include "Controls/GridDateTime.h"
#include <cstdint>

struct GridRowRecord
{
    DWORD_PTR ownerItemData = 0; // the item data the row had before
    CString text;
    GridDateTime referenceTime;  // a copy of the grid's
    uint16_t subKey = 0;
    int32_t category = 0;
    int32_t fontIndex = 0;       // into the grid's font records; 0 when none was set
    GridDateTime textDate;       // text read as a date, when textDateRead, and its value compared in realKey
    bool textDateRead = false;
    // The text read once as the column's number, when numbersRead: an integer column's value, a
    // name-number column's two numbers, a real column's value.
    bool numbersRead = false;
    int32_t integerKey = 0;
    int32_t secondKey = -1;
    double realKey = 0;
    // A colour column's value named once, when colourNamed.
    bool colourNamed = false;
    CString colourName;
};
