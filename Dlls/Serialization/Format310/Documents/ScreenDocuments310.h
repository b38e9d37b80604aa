// The screen documents of format 3.10: the 3.30 documents over the 3.10 record table. The format has no
// composite parts: no MultiButton, MultiFunctionCommand, KeyCommand or ScriptButton is saved or read,
// a stored object class of one makes no record, and a stored operation kind 51 of the command area is
// a bit or a word command, never a key command. The part area's group marker is the 12-byte block of
// format 2.70, which names no group.
#pragma once
#include "Format330/Documents/ScreenDocuments330.h"

namespace ser310
{
class ScreenDocumentFormat310 : public ser330::ScreenDocumentFormat330
{
public:
    using ScreenDocumentFormat330::ScreenDocumentFormat330;

    CFileRecord* CreateGroupMarker(int section, int32_t screenKind) const override;
    CFileRecord* CreateRecordForKind(const ObjectIndexEntry& entry, const uint8_t kindPart[3],
                                     int32_t screenKind) const override;
    CFileRecord* CreateMemberGroup(uint8_t, int32_t) const override { return nullptr; }
    bool SavesTopLevelKind(int32_t typeCode) const override;

    // The documents of a profile's build over the 3.10 record table, made once.
    template <const FormatProfile& kProfile> static const ScreenDocumentFormat310& Of();
};

// The document factory of a 3.10 service window (ScreenDocumentFactory): 0 base, 1 popup, 2 library.
template <const FormatProfile& kProfile>
IScreenArchiveDocument* NewScreenDocument(ScreenDocumentHost& host, int screenKind)
{
    return ser410::NewScreenDocumentOf(ScreenDocumentFormat310::Of<kProfile>(), host, screenKind);
}
} // namespace ser310
