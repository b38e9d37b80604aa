// The four protocol-specific values of a host station as the host interface network page and the
// host station dialog show, read and default them: value n (1 to 4) has a shown flag, a kind and a
// number base in the record, and from the project database the names and values of its choices (or,
// for a number of a tag-name host type, its bounds as two names).
#pragma once
#include <windows.h>

#include <array>
#include <cstdint>

#include "CDWordArray.h"
#include "CString.h"
#include "CStringArray.h"

class ProjectSettings;

class HostStationValues
{
public:
    static constexpr int kValueCount = 4;
    static constexpr int kStationCount = 32;
    static constexpr int kHighest = 65535;
    static constexpr int32_t kKindNumber = 0;
    static constexpr int32_t kKindChoice = 2; // any other kind is ON/OFF
    static constexpr uint32_t kLogixTags = 2;
    static constexpr uint32_t kRocTags = 3;

    explicit HostStationValues(ProjectSettings* record) : m_record(record) {}

    // The record's tag protocol kind where the series has tag protocols (their host tag files, ROC
    // defaults and bounds), else 0: the older builds' host pages are those of a plain host type.
    static uint32_t TagProtocolKind(const ProjectSettings& record);

    // The kinds (1156) and number bases (1157) of the values the host type has.
    void ReadDescriptors();
    // The choices as the network page asks them: value 1 of a tag-name or ROC host type, and value 2
    // of a ROC one, as bounds (1192); the others as names and values (1160, 1161).
    void LoadPageChoices();
    // As the station dialog asks them: value 1 of a tag-name host type as bounds, the others as names
    // and values.
    void LoadDialogChoices();

    bool IsShown(int n) const;
    int32_t Kind(int n) const;
    int Radix(int n) const;
    const CStringArray& Names(int n) const { return m_names[Index(n)]; }
    const CDWordArray& Values(int n) const { return m_values[Index(n)]; }
    // The first two names of value n's list read as decimal numbers; false when the list has fewer.
    bool BoundsFromNames(int n, int& lowest, int& highest) const;
    // The position of the name in value n's list (the first or the last match), -1 for none.
    int FindName(int n, const CString& name, bool lastMatch) const;
    // The name whose value is the value, empty for none.
    CString NameOf(int n, uint32_t value) const;
    // The station's four values from the host type's defaults (1157, 1155), 0 where it has none.
    void SetDefaults(int station);
    // The default text of value n and the base it is written in (1157, 1155); false without one.
    bool DefaultText(int n, CString& text, int& radix) const;

    // A station's values; an index outside the 32 stations answers a spare set that nothing keeps.
    std::array<uint16_t, 4>& StationValues(int station);
    // A value's text in the cell or field: a number in its base, a choice's name, ON or OFF.
    CString CellText(int n, uint16_t value) const;

private:
    static size_t Index(int n) { return static_cast<size_t>(n >= 1 && n <= kValueCount ? n - 1 : 0); }
    void LoadNamesAndValues(int n);
    void LoadBounds(int n);

    ProjectSettings* m_record;
    std::array<CStringArray, kValueCount> m_names;
    std::array<CDWordArray, kValueCount> m_values;
    std::array<uint16_t, 4> m_spare = {};
};
