// The writer of the devices section: every device address the project uses, grouped by connection when
// the project numbers its stations, each with its address, kind, comment and the places that use it.
#pragma once

#include "CReportWriter.h"

class BrowserAddressEntry;
class MonitorListRecord;

class CAddressListReportWriter : public CReportWriter
{
public:
    void Write(MonitorListRecord& list);

private:
    struct Texts
    {
        CString unused; // the name of a usage group that stands for no use
        CString usageLabel;
        bool groupByConnection = false;
        bool addressByName = false;
    };

    void PrintEntries(MonitorListRecord& list);
    void PrintEntry(BrowserAddressEntry& entry, const Texts& texts);
    void PrintUsageRows(BrowserAddressEntry& entry, const Texts& texts);
    static CString AddressText(BrowserAddressEntry& entry, bool byName);
    static CString SecondPiece(const CString& text, const char* delimiters);
};
