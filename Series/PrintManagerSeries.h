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

struct PrintManagerSeries
{
    const char* name;        // "Seva"
    const char* libraryFile; // relative to the program folder
    const PrintOwnPartKind* ownPartKinds;
    size_t ownPartKindCount;
    // The numbers under which the series' device manager answers the print job's requests.
    const MessageRoutes* deviceManagerMessages = &kContractRoutes;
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
