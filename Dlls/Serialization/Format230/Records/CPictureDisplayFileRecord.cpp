/*
 * Loads a picture display into the 2.60 record's fields, then clears the flags and security blocks
 * 2.30 does not store. The format profile decides whether four extra addresses follow the
 * geometry, and Serialize and GetRecordSize both ask it, so they must agree. ToEditorObject runs
 * the 2.60 conversion and then blanks those addresses.
 */
#include "Format230/Records/CPictureDisplayFileRecord.h"

#include "Format260/Records/ActionBodies260.h"
#include "FormatProfile.h"
#include "Records/ScreenObjects/PictureDisplayRecord.h"

namespace ser230
{
namespace
{
constexpr int kPairAddresses = 4;
} // namespace

void CPictureDisplayFileRecord::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        return; // a 2.30 screen is never written
    ReadPartHead(ar);
    ar.ReadExact(&m_Kind, sizeof m_Kind);
    ReadPaddedString(ar, m_ObjectComment);
    ar.ReadExact(&m_Pictures, sizeof m_Pictures);
    // These bytes were just read with the block, so they are zeroed after the read; m_Count stays
    // and sizes the entry list below.
    m_Pictures.m_SwitchingMode = m_Pictures.m_PairFlags = m_Pictures.m_DisplayFlags = 0;
    ar.ReadExact(&m_SwitchingRef, sizeof m_SwitchingRef);
    ser260::ClearUnusedBytes(m_SwitchingRef);
    ar.ReadExact(&m_Geometry, sizeof m_Geometry);
    // Cleared first, so a format that stores no extra addresses leaves none from an earlier read.
    m_ExtraRefs.fill(UsedTagEntry());
    if (Profile().recordFields.picturePairAddresses)
        ar.ReadExact(m_ExtraRefs.data(), sizeof m_ExtraRefs);
    ReadPictureEntries(ar, m_Pictures.m_Count, m_Entries);
    m_Offsets.clear();
    m_Security = PictureSecurityBlock();
    m_LibrarySecurity = LibrarySecurityBlock();
}

void CPictureDisplayFileRecord::ReadPictureEntries(CArchive& ar, size_t count, std::vector<PictureEntry>& entries)
{
    // Replaces all old entries; a count of 0 leaves the list empty and reads nothing.
    entries.assign(count, PictureEntry());
    for (PictureEntry& entry : entries)
    {
        uint16_t kept = 0;
        int16_t number = 0;
        // The first 16-bit value is read only to step over it. Three entries take 3 * 4 = 12
        // bytes, as GetRecordSize counts them.
        ar >> kept >> number;
        entry.m_Reference = number;
    }
}

uint32_t CPictureDisplayFileRecord::GetRecordSize() const
{
    return kPartHeadSize + sizeof m_Kind + PaddedSize(m_ObjectComment) + sizeof m_Pictures +
           sizeof m_SwitchingRef + sizeof m_Geometry + (Profile().recordFields.picturePairAddresses ? sizeof m_ExtraRefs : 0) +
           kPictureEntrySize * static_cast<uint32_t>(m_Entries.size());
}

void CPictureDisplayFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    ser260::CPictureDisplayFileRecord::ToEditorObject(editorRecord);
    auto& display = static_cast<PictureDisplayRecord&>(editorRecord);
    // Done after the 2.60 conversion, so nothing it puts in these four addresses stays.
    for (int i = 0; i < kPairAddresses; ++i)
        display.ExtraAddress(i) = 0;
}
} // namespace ser230
