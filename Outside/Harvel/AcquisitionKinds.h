// The acquisition kinds a running panel serves: per kind whether it is registered, suspended, the
// screen it follows, the data type it was told and the addresses it acquires (at most
// kAcquisitionRowLimit, the rows a monitor shows).
#pragma once

#include <windows.h>

#include <array>

#include "Records/Monitor/ValueMapRecord.h"

struct AcquisitionKind
{
    bool m_Started = false;
    bool m_Suspended = false;
    int m_ScreenNumber = 0;
    int m_DataType = -1;
    ValueMapRecord m_Addresses;
};

class AcquisitionKinds
{
public:
    static constexpr int kKindCount = 32;

    // Operations
    static bool IsKind(WPARAM kind) { return kind > 0 && kind < static_cast<WPARAM>(kKindCount); }
    // The kind's entry; the caller checks IsKind first.
    AcquisitionKind& operator[](WPARAM kind) { return m_Kinds[kind]; }
    const AcquisitionKind& operator[](WPARAM kind) const { return m_Kinds[kind]; }
    bool IsReporting(WPARAM kind) const { return IsKind(kind) && m_Kinds[kind].m_Started && !m_Kinds[kind].m_Suspended; }
    void Start(WPARAM kind, int screenNumber);
    // Forgets the kind with its addresses; whether it was registered.
    bool Stop(WPARAM kind);
    // Takes a copy of the addresses; refuses more than kAcquisitionRowLimit (the kind keeps its own).
    bool SetAddresses(WPARAM kind, const ValueMapRecord& addresses);
    void StopAll();

private:
    std::array<AcquisitionKind, kKindCount> m_Kinds;
};
