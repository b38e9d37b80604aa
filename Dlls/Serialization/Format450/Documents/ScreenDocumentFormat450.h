// The screen documents' table of format 4.50: the 4.70 table over the series' 4.50 record classes and
// profile, without the rules format 4.70 added for the project-path option: a save keeps the keys that
// save the project (65474, 65475) and never hands the filtered list back to the editor's screen. The
// popup header's bytes 53 and 54 follow the series.
#pragma once
#include "Format470/ScreenDocumentFormat470.h"

class IScreenArchiveDocument;
class ScreenDocumentHost;

namespace ser450
{
class ScreenDocumentFormat450 : public ScreenDocumentFormat470
{
public:
    using ScreenDocumentFormat470::ScreenDocumentFormat470;

    bool RemovesSaveKeys() const override { return false; }
    bool HandsFilteredListBack() const override { return false; }
    // The Seva series keeps the percentage and the popup mode in bytes 53 and 54 and five flags; the Rask
    // series the one-shot flag in byte 54 and four flags, bit 3 and bit 5 left clear.
    const uint8_t* PopupFlagBits() const override;
    bool StoresPopupMode() const override;
    bool StoresOneShotByte() const override;
};

// The document factories of the two 4.50 service windows (ScreenDocumentFactory): 0 base, 1 popup,
// 2 library.
IScreenArchiveDocument* NewRaskScreenDocument(ScreenDocumentHost& host, int screenKind);
IScreenArchiveDocument* NewSevaScreenDocument(ScreenDocumentHost& host, int screenKind);
} // namespace ser450
