// The video display's View page (template 8045): the part design chosen in the design chooser, the
// colours and patterns of the design's shapes, a preview, and the part's place and size (in every
// design: the screen file keeps no inner area of the user's own). A value the user left empty or out of range
// reaches the record only through the page's own check.
#pragma once
#include <array>

#include "ObjectPages/PartSheet/CPartPropertyPage.h"
#include "Records/Editor/EditorViewOptions.h"

class CColorButton;
class VideoDisplayRecord;

class CVideoDisplayViewPPage : public CPartPropertyPage
{
    DECLARE_DYNCREATE(CVideoDisplayViewPPage)
public:
    static constexpr int kSmallestSide = 20;

    // construction: for run-time class creation only (no record)
    CVideoDisplayViewPPage();
    explicit CVideoDisplayViewPPage(VideoDisplayRecord* record);
    ~CVideoDisplayViewPPage() override;

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    BOOL OnApply() override;
    WPARAM ApplyUpdateCode() const override;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    VideoDisplayRecord* Video() const { return static_cast<VideoDisplayRecord*>(Record()); }
    void SetRanges();
    void ApplyShapes();
    void RefreshButtons();
    void ShowPlace(bool withWidth);
    void KeepPlace();
    void DrawPreview();
    void ChooseColour(int index);
    void ChoosePattern(int button);
    void ChooseDesign();

    std::array<CColorButton*, 5> m_colours = {};
    EditorViewOptions m_viewOptions;
};

extern "C" CPropertyPage* __cdecl CreateVideoDisplayViewPPage(void* record);
