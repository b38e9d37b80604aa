// The workspace settings' Object page (template 8023): which object kinds (0 to 10) the object list
// shows and in which order. The left list holds the kinds shown, in order, the right one the others;
// each entry carries its kind as item data.
#pragma once
#include "CPropertyPage.h"
#include "CString.h"

class OrderedIndexSetting;

class CWorkspaceSettingsObjectPPage : public CPropertyPage
{
    DECLARE_DYNCREATE(CWorkspaceSettingsObjectPPage)
public:
    static constexpr int kKindCount = 11;
    static constexpr uint32_t kVisibleTriggerType = 5;
    static constexpr uint32_t kVisibleTrigger = 6;

    CWorkspaceSettingsObjectPPage();
    explicit CWorkspaceSettingsObjectPPage(OrderedIndexSetting* record);

    BOOL OnInitDialog() override;
    // also the apply step: the page has no checks
    void OnOK() override;

    // The kind's name; empty outside 0 to 10.
    static CString GetKindText(uint32_t kind);

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    static constexpr DWORD kHelpContext = 196704;

    // Whether the right list offers the kind.
    static bool IsOffered(uint32_t kind);
    void AddKind(int list, uint32_t kind, int index = -1);
    bool HoldsKind(int list, uint32_t kind) const;
    // Every selected entry of one list to the end of the other (a kind already there only leaves).
    void MoveSelected(int from, int to);
    // The current entry of the shown list one place up (-1) or down (+1).
    void MoveItem(int step);
    void UpdateButtons();

    OrderedIndexSetting* m_record;
};

extern "C" CPropertyPage* __cdecl CreateWorkspaceSetupObjectPPage(void* record);
