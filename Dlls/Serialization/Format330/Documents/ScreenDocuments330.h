// The screen documents of format 3.30: the shared base, popup and library documents over the 3.30
// record table and the 4.10 rules of the save, each record they make told its screen kind and the
// profile of the document's build. The composite parts (marks 'n' and 'o') are the 3.30 groups, whose
// members the document tells the group's screen kind and profile.
#pragma once
#include "Format410/Documents/ScreenDocuments410.h"

struct FormatProfile;

namespace ser330
{
class ScreenDocumentFormat330 : public ser410::ScreenDocumentFormat410
{
public:
    ScreenDocumentFormat330(const ser410::CRecordFactory& records, const FormatProfile& profile)
        : ScreenDocumentFormat410(records), m_profile(profile)
    {
    }

    CFileRecord* CreateRecord(int32_t typeCode, int32_t screenKind) const override;
    CFileRecord* CreateGroupMarker(int section, int32_t screenKind) const override;
    CFileRecord* CreateFigureRecord(uint8_t tag, uint8_t shapeCode, uint8_t byte20,
                                    int32_t screenKind) const override;
    CFileRecord* CreateRecordForKind(const ObjectIndexEntry& entry, const uint8_t kindPart[3],
                                     int32_t screenKind) const override;
    CFileRecord* CreateMemberGroup(uint8_t objectClass, int32_t screenKind) const override;
    // The key command (537) and the script button (538) are read where a screen holds them but
    // never saved as parts of their own: the panel of this format runs them inside a composite only.
    bool SavesTopLevelKind(int32_t typeCode) const override;

    // The documents of a profile's build over the 3.30 record table, made once.
    template <const FormatProfile& kProfile> static const ScreenDocumentFormat330& Of();

protected:
    CFileRecord* Told(CFileRecord* record) const;

private:
    const FormatProfile& m_profile;
};

// The document factory of a 3.30 service window (ScreenDocumentFactory): 0 base, 1 popup, 2 library.
template <const FormatProfile& kProfile>
IScreenArchiveDocument* NewScreenDocument(ScreenDocumentHost& host, int screenKind)
{
    return ser410::NewScreenDocumentOf(ScreenDocumentFormat330::Of<kProfile>(), host, screenKind);
}
} // namespace ser330
