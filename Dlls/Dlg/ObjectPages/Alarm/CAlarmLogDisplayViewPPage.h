// The View page of the alarm log display (template 198): the design from the representation
// manager's library, the colours and patterns of its three shapes, an extra colour, the placement of
// the list area inside the design (when its area shape takes the record's colours) or of the part
// itself, and a preview drawn by the representation manager.
#pragma once
#include "ObjectPages/PartSheet/CPartPropertyPage.h"
#include "Records/Editor/EditorViewOptions.h"

#include <array>
#include <cstdint>

class AlarmLogRecord;
class CColorButton;

class CAlarmLogDisplayViewPPage : public CPartPropertyPage
{
    DECLARE_DYNAMIC(CAlarmLogDisplayViewPPage)
public:
    static constexpr DWORD kHelpContext = 196806;
    static constexpr WPARAM kSingleObjectUpdate = 169;

    explicit CAlarmLogDisplayViewPPage(AlarmLogRecord* record);
    ~CAlarmLogDisplayViewPPage() override;

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    BOOL OnApply() override;
    WPARAM ApplyUpdateCode() const override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    AlarmLogRecord& Log() const;
    bool PlacesArea() const;
    void LoadStyleButtons();
    void ApplyDesignShapes();
    void SetPlacementSpins();
    void DrawPreview();
    void OnColorButton(int index);
    void OnPatternButton(bool off);
    void OnExtraColorCheck();
    void OnChooseDesign();
    void ShowPlacement(bool withWidth);

    std::array<CColorButton*, 6> m_colours = {};
    EditorViewOptions m_viewOptions;
    HACCEL m_keys = nullptr;
    int m_width = 320;
    int m_height = 240;
    bool m_initialised = false;
};

extern "C" CPropertyPage* __cdecl CreateAlarmLogDisplayViewPage(void* record);
