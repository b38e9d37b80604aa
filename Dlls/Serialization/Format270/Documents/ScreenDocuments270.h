// The screen documents of format 2.70: the shared base, popup and library documents over the 2.70
// record table and the 4.10 rules of the save, each record they make told its screen kind and the
// profile of the document's build. The base and popup headers are 52 bytes (48 to 51 the popup's
// title), an input order is 0 or 1, the popup's five options stand in bits 0 to 4 in their order, and a
// library screen keeps no security groups and its pictures by their plain names. The part area's group
// marker is its 12-byte block; 2.70 stores no multi-object part, so a stored object class of one makes
// no record.
#pragma once
#include "Format410/Documents/ScreenDocuments410.h"

struct FormatProfile;

namespace ser270
{
class ScreenDocumentFormat270 : public ser410::ScreenDocumentFormat410
{
public:
    using ScreenDocumentFormat410::ScreenDocumentFormat410;

    CFileRecord* CreateGroupMarker(int section, int32_t screenKind) const override;
    CFileRecord* CreateMemberGroup(uint8_t, int32_t) const override { return nullptr; }
    const uint8_t* PopupFlagBits() const override;
    uint32_t HeadLength() const override { return kHeadLength; }
    uint32_t HighestInputOrder() const override { return 1; }
    LibraryScreenLayout LibraryLayout() const override { return {false, false, true}; }

    static constexpr uint32_t kHeadLength = 52;

    // The documents of a profile's build over the 2.70 record table, made once.
    template <const FormatProfile& kProfile> static const ScreenDocumentFormat270& Of();
};

// The document factory of a 2.70 service window (ScreenDocumentFactory): 0 base, 1 popup, 2 library.
template <const FormatProfile& kProfile>
IScreenArchiveDocument* NewScreenDocument(ScreenDocumentHost& host, int screenKind)
{
    return ser410::NewScreenDocumentOf(ScreenDocumentFormat270::Of<kProfile>(), host, screenKind);
}
} // namespace ser270
