// The base of the part writers: one writer per part kind, made for one part of a screen's object list.
// Its Write does nothing; a kind's writer opens the frame with the kind's title, prints its rows and
// closes the frame. The record stays the caller's and is valid only during Write.
#pragma once

#include "CReportWriter.h"

class PartsRecord;
struct DataLimitBlock;

class CPartReportWriter : public CReportWriter
{
public:
    // overridables
    virtual void Write(PartsRecord* record);

protected:
    // Keeps the record and opens the frame: the title line, a rule, the table.
    void BeginPart(PartsRecord* record, int titleTextId);
    template <class Kind> Kind& Record() const { return static_cast<Kind&>(*m_record); }
    // The rows of a graph's scale: whether it is shown and, when it is, its divisions and axis line.
    void PrintScaleAxisRows(DataLimitBlock& scale);
    // The rows of a graph's grid: whether it is shown and, when it is, its kind, line and colour.
    void PrintScaleGridRows(DataLimitBlock& scale);
    // Text 151 for 1, 150 for 0; no row for any other value.
    void PrintOnOffRow(int textId, uint32_t flag, int column);

private:
    PartsRecord* m_record = nullptr;
};
