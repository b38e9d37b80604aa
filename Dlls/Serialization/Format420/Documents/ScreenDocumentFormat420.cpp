/*
 * Chooses between the 4.20 popup header and the inherited 4.10 one by the series' popupModeBytes
 * switch, and keeps one document table per series, from which the two document factories make
 * their documents.
 */
#include "Format420/Documents/ScreenDocumentFormat420.h"

#include "Format420/Serializer420Builds.h"
#include "FormatProfile.h"
#include "SerializerSeries.h"

namespace ser420
{
const uint8_t* ScreenDocumentFormat420::PopupFlagBits() const
{
    static const uint8_t kFiveFlags[] = {0, 1, 2, 4, 5};
    return Profile().series->popupModeBytes ? kFiveFlags : ScreenDocumentFormat410::PopupFlagBits();
}

bool ScreenDocumentFormat420::StoresPopupMode() const
{
    return Profile().series->popupModeBytes;
}

const ScreenDocumentFormat420& Format420Documents(const SerializerSeries& series)
{
    // Both tables are built at the first call and last until the module ends, so the references
    // stay valid. Series are compared by address: a copy of the Rask series would get the Seva
    // table.
    static const ScreenDocumentFormat420 seva(Format420Records(kSevaSerializerSeries), kSeva420Profile);
    static const ScreenDocumentFormat420 rask(Format420Records(kRaskSerializerSeries), kRask420Profile);
    return &series == &kRaskSerializerSeries ? rask : seva;
}

IScreenArchiveDocument* NewSevaScreenDocument(ScreenDocumentHost& host, int screenKind)
{
    return NewScreenDocumentOf(Format420Documents(kSevaSerializerSeries), host, screenKind);
}

IScreenArchiveDocument* NewRaskScreenDocument(ScreenDocumentHost& host, int screenKind)
{
    return NewScreenDocumentOf(Format420Documents(kRaskSerializerSeries), host, screenKind);
}
} // namespace ser420
