// The host link's stations as the host interface network page shows them: each station's IP address
// and port, and its four protocol values, each shown or not, as a number in its base, a choice's name or
// on and off, by what the project database gives for the host type.
#pragma once

#include <array>
#include <cstdint>

#include "CDWordArray.h"
#include "CString.h"
#include "CStringArray.h"

class ProjectSettings;

class HostStationTexts
{
public:
    static constexpr int kValueCount = 4;

    // The host type's value descriptions and choices, asked once.
    explicit HostStationTexts(const ProjectSettings& settings);

    bool IsShown(int value) const { return m_shown[Index(value)] == 1; }
    // The value's caption, without its access-key marks.
    CString Caption(int value) const;
    // The station's value as its cell shows it; on and off as the given texts.
    CString ValueText(int value, uint16_t number, const CString& on, const CString& off) const;

private:
    static size_t Index(int value)
    {
        return static_cast<size_t>(value >= 0 && value < kValueCount ? value : 0);
    }
    void LoadChoices(const CString& hostType, int value);

    std::array<int32_t, kValueCount> m_shown = {};
    std::array<int32_t, kValueCount> m_kind = {};
    std::array<int32_t, kValueCount> m_radix = {10, 10, 10, 10};
    std::array<CStringArray, kValueCount> m_names;
    std::array<CDWordArray, kValueCount> m_values;
    CStringArray m_captions;
};
