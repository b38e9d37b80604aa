// The View page of the alarm list display (template 177): the design, the colours and patterns of
// the design's shapes and an extra colour, written into the record at once and shown in a live
// preview, and the part's position and size (or, for a design with an "OFF_CMPLX" shape, the area
// of that shape), checked and written by OnApply.
#pragma once
#include <windows.h>

#include <cstdint>
#include <memory>

#include "ObjectPages/PartSheet/CPartPropertyPage.h"
#include "Records/Editor/EditorViewOptions.h"

class AlarmListDisplayRecord;
class CColorButton;

class CAlarmListDisplayViewPPage : public CPartPropertyPage
{
    DECLARE_DYNAMIC(CAlarmListDisplayViewPPage)
public:
    static constexpr DWORD kHelpContext = 196785;
    static constexpr int kLeastSize = 20;
    static constexpr UINT kAccelerators = 228; // IDR_SEVA_ALARM_LIST_VIEW_KEYS

    explicit CAlarmListDisplayViewPPage(AlarmListDisplayRecord* record);
    ~CAlarmListDisplayViewPPage() override;

    BOOL OnInitDialog() override;
    BOOL OnApply() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    WPARAM ApplyUpdateCode() const override;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    AlarmListDisplayRecord& Alarms() const;
    bool EditsOffArea() const;
    void ApplyShapes();
    void SetSpinRanges();
    void ShowGeometry();
    void OnColour(int button);
    void OnPattern(int button);
    void OnExtraColourOn();
    void OnDesign();
    void DrawPreview();

    std::unique_ptr<CColorButton> m_colours[6];
    EditorViewOptions m_viewOptions;
    HACCEL m_accelerators = nullptr;
    int m_extraOn = 0;
};

extern "C" CPropertyPage* __cdecl CreateAlarmListDisplayViewPage(void* record);
