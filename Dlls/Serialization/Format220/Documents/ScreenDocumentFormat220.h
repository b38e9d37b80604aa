// The screen documents of format 2.20: the 2.00 documents over the 2.20 record table. A base or popup
// screen also gives the request its header's width and height; a library screen keeps its picture
// list at an offset of its own (CLibraryScreenDocument220). A 2.20 screen is never written: its save
// answers 0 and opens no file.
#pragma once
#include "Format200/Documents/ScreenDocumentFormat200.h"

class IScreenArchiveDocument;
class ScreenDocumentHost;

namespace ser220
{
class ScreenDocumentFormat220 : public ser200::ScreenDocumentFormat200
{
public:
    using ScreenDocumentFormat200::ScreenDocumentFormat200;

    // The documents of a profile's build over the 2.20 record table, made once.
    template <const FormatProfile& kProfile> static const ScreenDocumentFormat220& Of();
};

// The document of a screen kind over a table (0 base, 1 popup, 2 library; null for another kind).
IScreenArchiveDocument* NewScreenDocument220(const ScreenDocumentFormat220& format, ScreenDocumentHost& host,
                                             int screenKind);

// The document factory of a 2.20 service window (ScreenDocumentFactory).
template <const FormatProfile& kProfile>
IScreenArchiveDocument* NewScreenDocument(ScreenDocumentHost& host, int screenKind)
{
    return NewScreenDocument220(ScreenDocumentFormat220::Of<kProfile>(), host, screenKind);
}
} // namespace ser220
