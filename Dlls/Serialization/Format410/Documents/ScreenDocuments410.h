// The screen documents of format 4.10: the shared base, popup and library documents over the 4.10
// record factory and the 4.10 rules of the save. A derived format builds its documents over its own
// copy of the factory.
#pragma once
#include "Documents/ScreenDocumentEntries.h"
#include "Documents/ScreenDocumentFormat.h"

class IScreenArchiveDocument;
class ScreenDocumentHost;

namespace ser410
{
class CRecordFactory;

class ScreenDocumentFormat410 : public ScreenDocumentFormat
{
public:
    explicit ScreenDocumentFormat410(const CRecordFactory& records) : m_records(records) {}
    // A derived format's table over its copy of the factory: every record it makes is told its profile.
    ScreenDocumentFormat410(const CRecordFactory& records, const FormatProfile& profile)
        : m_records(records), m_toldProfile(&profile)
    {
    }

    CFileRecord* CreateRecord(int32_t typeCode, int32_t screenKind) const override;
    ScreenObjectRecord* CreateEditorRecord(int32_t typeCode) const override;
    CFileRecord* CreateGroupMarker(int section, int32_t screenKind) const override;
    bool ShapeHasSubKind(uint8_t shapeCode) const override;
    CFileRecord* CreateFigureRecord(uint8_t tag, uint8_t shapeCode, uint8_t byte20,
                                    int32_t screenKind) const override;
    CFileRecord* CreateRecordForKind(const ObjectIndexEntry& entry, const uint8_t kindPart[3],
                                     int32_t screenKind) const override;
    CFileRecord* CreateMemberGroup(uint8_t objectClass, int32_t screenKind) const override;
    // The Rask 4.10 profile, whose series rows the model filter would read; this format runs none. Its
    // records are not told it: they store addresses as the 4.70 records always have. A derived format's
    // table answers its own profile.
    const FormatProfile& Profile() const override;
    // Format 4.10 stores every operation the editor holds, and linked screens where they stand.
    bool FiltersOperationsByModel() const override { return false; }
    bool RemovesSaveKeys() const override { return false; }
    bool HandsFilteredListBack() const override { return true; }
    bool ScalesLinkedScreens() const override { return false; }
    // Byte 9 holds popup flags 1, 4, 3, 2 and 5 in bits 0 to 4; bytes 53 to 55 are reserved.
    const uint8_t* PopupFlagBits() const override;
    bool StoresPopupMode() const override { return false; }
    // A table of which a row could not be written is not a good one.
    bool TextExportTellsFailedRows() const override { return true; }
    // A popup's title cells read back under the label and the font texts they are written with, the
    // font kinds 7 and 8 included.
    UINT PopupTitleSourceLabel(bool reading) const override;
    const CodeTextTable& PopupTitleFontTexts() const override;
    // Base and popup screens hold a group number in half a byte, library screens in 32 bits.
    uint32_t HighestSecurityGroup(int32_t screenKind) const override;

    // The table of format 4.10 over CRecordFactory::Format410().
    static const ScreenDocumentFormat410& Format410();

protected:
    // The record told the derived format's profile, where there is one.
    CFileRecord* Told(CFileRecord* record) const;

private:
    const CRecordFactory& m_records;
    const FormatProfile* m_toldProfile = nullptr;
};

// The document factory of the 4.10 service window (ScreenDocumentFactory): 0 base, 1 popup, 2 library.
IScreenArchiveDocument* NewScreenDocument(ScreenDocumentHost& host, int screenKind);
using ::NewScreenDocumentOf;
} // namespace ser410
