/*
 * Supplies the 4.50 screen-document tables and the two factories that build documents on them.
 * Each of the two tables is a function-local static, built on first use from its series' records
 * and profile, and the factories pass it on by reference. Within a table, the series switch
 * popupModeBytes settles the popup overrides together, so flag bits, mode and one-shot byte cannot
 * disagree.
 */
#include "Format450/Documents/ScreenDocumentFormat450.h"

#include "Documents/ScreenDocumentEntries.h"
#include "Format450/Serializer450Builds.h"
#include "FormatProfile.h"
#include "SerializerSeries.h"

namespace ser450
{
const uint8_t* ScreenDocumentFormat450::PopupFlagBits() const
{
    static const uint8_t kFourFlags[] = {0, 1, 2, 4, kUnstoredFlag};
    return Profile().series->popupModeBytes ? ScreenDocumentFormat470::PopupFlagBits() : kFourFlags;
}

bool ScreenDocumentFormat450::StoresPopupMode() const
{
    return Profile().series->popupModeBytes;
}

bool ScreenDocumentFormat450::StoresOneShotByte() const
{
    return !Profile().series->popupModeBytes;
}

IScreenArchiveDocument* NewRaskScreenDocument(ScreenDocumentHost& host, int screenKind)
{
    return NewScreenDocumentOf(Format450Documents(kRaskSerializerSeries), host, screenKind);
}

IScreenArchiveDocument* NewSevaScreenDocument(ScreenDocumentHost& host, int screenKind)
{
    return NewScreenDocumentOf(Format450Documents(kSevaSerializerSeries), host, screenKind);
}
} // namespace ser450

const ScreenDocumentFormat& Format450Documents(const SerializerSeries& series)
{
    static const ser450::ScreenDocumentFormat450 rask(ser450::Format450Records(kRaskSerializerSeries),
                                                      ser450::kRask450Profile);
    static const ser450::ScreenDocumentFormat450 seva(ser450::Format450Records(kSevaSerializerSeries),
                                                      ser450::kSeva450Profile);
    // The series is recognised by its address, not its contents, so a copy of the Rask row would
    // get the Seva table.
    return &series == &kRaskSerializerSeries ? rask : seva;
}
