// The base of the part writers: one writer per part kind, made for one part of a screen's object list.
// Its Write does nothing; a kind's writer opens the frame with the kind's title, prints its rows and
// closes the frame. The record stays the caller's and is valid only during Write.
#pragma once

#include "CReportWriter.h"

class PartsRecord;

class CPartReportWriter : public CReportWriter
{
public:
    // overridables
    virtual void Write(PartsRecord* record);

protected:
    // Keeps the record and opens the frame: the title line, a rule, the table.
    void BeginPart(PartsRecord* record, int titleTextId);
    template <class Kind> Kind& Record() const { return static_cast<Kind&>(*m_record); }

private:
    PartsRecord* m_record = nullptr;
};
