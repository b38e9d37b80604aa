// The meter's Range page (template 7994): one to five colour ranges between the meter's minimum and
// maximum, each with its colour; each boundary between two ranges is a constant (above the minimum
// and the boundaries before it, below the maximum) or a device address. In projects with
// controller-native tags the address texts stay texts until OK registers them.
#pragma once
#include <array>
#include <cstdint>

#include "CustomControls/CImeControlEdit.h"
#include "ObjectPages/PartSheet/CPartPropertyPage.h"
#include "ObjectPages/Graph/BarGraphRangeRules.h"

class CColorButton;
class MeterRecord;

class CRangePPage : public CPartPropertyPage
{
    DECLARE_DYNAMIC(CRangePPage)
public:
    static constexpr int kRangeCount = 5;
    static constexpr int kBoundaryCount = 4;

    explicit CRangePPage(MeterRecord* record);
    ~CRangePPage() override;

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    BOOL OnApply() override;
    void OnOK() override;
    void CommitToRecord() override;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

private:
    static constexpr DWORD kHelpContext = 204599;

    MeterRecord& Meter() const;
    int DataType() const;
    bool IsReal() const;
    void Load();
    void Save(bool final);
    void WriteCount(int count);
    void OnCheckBox();
    void EnableRangeControls(bool enable);
    void ShowRangeCount(int count);
    void OnCountText();
    void StepBoundary(int boundary, int delta);
    void OnBoundaryKillFocus(int boundary);
    void OnConstantSource(int boundary);
    void OnDeviceSource(int boundary);
    void OnBrowse(int boundary);
    void OnColour(int range);
    void ShowBoundarySpins();
    bool CheckRangeCount();
    bool CheckBoundaries();
    bool BoundaryTextPasses(const CString& text) const;
    void RefuseBoundary(int boundary);

    std::array<uint32_t, kRangeCount> m_colours = {0, 0xFFFFFF, 0, 0xFFFFFF, 0};
    std::array<CColorButton*, kRangeCount> m_colourButtons = {};
    std::array<CImeControlEdit, kBoundaryCount> m_addressEdits;
    std::array<int, kBoundaryCount> m_sources = {};
    bool m_checked = false;
    // the last count within 1 to 5: a count edit outside it is refused by the Apply check, never stored
    int m_count = 1;
    bool m_writingCount = false;
    BarGraphRangeRules::IntegerRange m_range = {0, 0};
    int32_t m_protocolKind = 1;
};

extern "C" CPropertyPage* __cdecl CreateRangePage(void* record);
