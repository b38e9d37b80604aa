// The screen documents' table of format 4.20: the 4.10 table over the 4.20 record factory of a series,
// every record it makes told the series' 4.20 profile. The Seva popup header keeps the percentage and
// the popup mode in bytes 53 and 54 and its five option flags in bits 0, 1, 2, 4 and 5 of byte 9 (the
// fifth only in popup modes 0 and 2), bit 3 clear: the old one-shot flag is saved as mode 1; the
// percentage is the number its text starts with before the last "%". The Rask popup header keeps the
// 4.10 bytes.
#pragma once
#include "Format410/Documents/ScreenDocuments410.h"

class IScreenArchiveDocument;
class ScreenDocumentHost;
struct SerializerSeries;

namespace ser420
{
class ScreenDocumentFormat420 : public ser410::ScreenDocumentFormat410
{
public:
    using ScreenDocumentFormat410::ScreenDocumentFormat410;

    const uint8_t* PopupFlagBits() const override;
    bool StoresPopupMode() const override;
    // The Seva percentage is the number its text starts with.
    bool PercentageFromTextStart() const override { return StoresPopupMode(); }
};

// The table of a series' 4.20 build, made once.
const ScreenDocumentFormat420& Format420Documents(const SerializerSeries& series);

// The document factories of the two 4.20 service windows (ScreenDocumentFactory): 0 base, 1 popup,
// 2 library.
IScreenArchiveDocument* NewSevaScreenDocument(ScreenDocumentHost& host, int screenKind);
IScreenArchiveDocument* NewRaskScreenDocument(ScreenDocumentHost& host, int screenKind);
} // namespace ser420
