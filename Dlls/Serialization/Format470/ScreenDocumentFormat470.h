// The screen documents' table of format 4.70 over a record factory and a profile: the records it
// makes are told the screen kind and the profile, the model filter takes every restricted operation out
// and the keys that save the project where a screen goes to another project, and linked screens are
// scaled for the panel. A format that keeps these documents derives and answers its own rows.
#pragma once
#include "Documents/ScreenDocumentFormat.h"

class CRecordFactory;

class ScreenDocumentFormat470 : public ScreenDocumentFormat
{
public:
    ScreenDocumentFormat470(const CRecordFactory& records, const FormatProfile& profile)
        : m_records(records), m_profile(profile)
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
    const FormatProfile& Profile() const override { return m_profile; }
    bool FiltersOperationsByModel() const override { return true; }
    bool RemovesSaveKeys() const override { return true; }
    bool HandsFilteredListBack() const override { return true; }
    bool ScalesLinkedScreens() const override { return true; }
    const uint8_t* PopupFlagBits() const override;
    bool StoresPopupMode() const override { return true; }
    bool TextExportTellsFailedRows() const override { return false; }
    UINT PopupTitleSourceLabel(bool reading) const override;
    const CodeTextTable& PopupTitleFontTexts() const override;
    uint32_t HighestSecurityGroup(int32_t) const override { return UINT32_MAX; }

protected:
    // A record made by the table: told the screen kind and the profile; null stays null.
    CFileRecord* Told(CFileRecord* record, int32_t screenKind) const;

private:
    const CRecordFactory& m_records;
    const FormatProfile& m_profile;
};
