// What a series build of the print manager is: its name, the file the core loads for a print, and the
// part kinds only some series have. Each series folder defines one constant table; the manager and the
// core ask it, never the build.
#pragma once

#include <cstddef>
#include <cstdint>

#include "MessageRoutes.h"

// A part kind of the series' own: the screen reports list its objects under the kind title (a text
// number), make its property record and print no details of it.
struct PrintOwnPartKind
{
    int32_t typeCode;
    int titleTextId;
};

// A popup screen's option row: the option word of the screen's options page (its record word by the
// page's order), the row's label and whether the row needs the title bar.
struct PopupOptionRow
{
    int word;
    int labelTextId;
    bool underTitleBar;
};
struct PopupOptionRows
{
    const PopupOptionRow* rows;
    size_t count;
};
// The newer build's page has its title icons at words 1 and 2; the older build's at words 2 and 3, with
// the option that excludes the title bar at word 1.
inline constexpr PopupOptionRow kNewerPopupOptionRowList[] = {
    {1, 513, true}, {2, 514, true}, {4, 515, false}, {3, 516, false}};
inline constexpr PopupOptionRow kOlderPopupOptionRowList[] = {
    {2, 513, true}, {3, 514, true}, {1, 29101, false}, {4, 516, false}};
inline constexpr PopupOptionRows kNewerPopupOptionRows = {kNewerPopupOptionRowList, 4};
inline constexpr PopupOptionRows kOlderPopupOptionRows = {kOlderPopupOptionRowList, 4};

struct PrintManagerSeries
{
    const char* name;        // "Seva"
    const char* libraryFile; // relative to the program folder
    const PrintOwnPartKind* ownPartKinds;
    size_t ownPartKindCount;
    // The numbers under which the series' device manager answers the print job's requests.
    const MessageRoutes* deviceManagerMessages = &kContractRoutes;
    // The popup screens' option rows, as the series' screen options page places the options.
    const PopupOptionRows* popupOptions = &kNewerPopupOptionRows;
    // The alarm log's sheet has a Printing page; it offers the print order in place of its four options.
    bool alarmLogPrinting = true;
    bool alarmLogPrintOrder = false;
    // The device log's memory card page names each output's folder and its trigger's address, where
    // the older page has the trigger alone.
    bool deviceLogCardFolders = false;
    // The communication interface page offers SERIAL2 a baud rate when the port serves the printer.
    bool serial2PrinterBaudRate = true;
};

// The series' own kind of the type code, or null.
const PrintOwnPartKind* OwnPartKindOf(const PrintManagerSeries& series, int32_t typeCode);

const PrintManagerSeries& SevaPrintManagerSeries();
// The series without part kinds of their own.
const PrintManagerSeries& RaskPrintManagerSeries();
const PrintManagerSeries& CimoPrintManagerSeries();
const PrintManagerSeries& TavoPrintManagerSeries();
const PrintManagerSeries& LobiPrintManagerSeries();
const PrintManagerSeries& MivoPrintManagerSeries();
const PrintManagerSeries& BraxPrintManagerSeries();
