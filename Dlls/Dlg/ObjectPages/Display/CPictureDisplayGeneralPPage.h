// The picture display's General page (template 188): the name, the display option, how the picture is
// chosen (by the address with 16 or 200 slots, or, where the build has it, switched at an interval)
// and, in the detail view, two optional pairs of further addresses. The detail view takes the Trigger
// condition and Option pages into the sheet.
#pragma once
#include <array>

#include "CustomControls/CImeControlEdit.h"
#include "ObjectPages/PartSheet/CPartGeneralPage.h"

class PictureDisplayRecord;

class CPictureDisplayGeneralPPage : public CPartGeneralPage
{
    DECLARE_DYNCREATE(CPictureDisplayGeneralPPage)
public:
    static constexpr int kShortestInterval = 2;
    static constexpr int kLongestInterval = 600;

    // construction: for run-time class creation only (no record)
    CPictureDisplayGeneralPPage();
    explicit CPictureDisplayGeneralPPage(PictureDisplayRecord* record);
    ~CPictureDisplayGeneralPPage() override;

    // The interval spin's step: a negative step lengthens by one up to 600, any other shortens by one
    // down to 2; a number outside the range first comes to its nearer bound.
    static int StepInterval(int shown, int delta);

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    BOOL OnApply() override;
    void OnOK() override;
    void CommitToRecord() override;

protected:
    bool OnControl(int id, int code) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

private:
    PictureDisplayRecord* Picture() const { return static_cast<PictureDisplayRecord*>(Record()); }
    int SelectedMode() const;
    void ModeChosen(int mode);
    void ApplyMode(int mode);
    // Whether the build has the switching mode.
    static bool Switches();
    void StoreSwitching(PictureDisplayRecord& picture);
    void GroupClicked(int group);
    void EnableGroup(int group, bool enable);
    void ShowView();
    void ToggleDetail();
    bool CheckGroups();
    void ResetDetailSettings();

    std::array<CImeControlEdit, 5> m_edits;
    bool m_groupOn[2] = {false, false};
};

extern "C" CPropertyPage* __cdecl CreatePictureDisplayGeneralPage(void* record);
