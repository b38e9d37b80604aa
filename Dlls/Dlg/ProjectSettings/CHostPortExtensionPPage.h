// The host port extension page of the project settings sheet (template 5005): up to eight
// protocol-specific items of the record (its typed settings), each laid out by its kind on the controls
// of its position (an IP address control, an edit) or on the next check box, checked by its own rule
// and stored in list order.
#pragma once
#include "ProjectSettings/CProjectSettingsPage.h"

class TypedSetting;

class CHostPortExtensionPPage : public CProjectSettingsPage
{
    DECLARE_DYNCREATE(CHostPortExtensionPPage)
public:
    static constexpr DWORD kHelpContext = 204597;
    static constexpr int kPlaces = 8;

    // construction: for run-time class creation only (no record)
    CHostPortExtensionPPage();
    explicit CHostPortExtensionPPage(ProjectSettings* record);
    ~CHostPortExtensionPPage() override;

    // The controls of an item: its caption, its IP address control or edit (by position) or its check
    // box (by check-box number); -1 where the item has none (an unknown kind, a ninth item).
    struct Place
    {
        int caption = -1;
        int control = -1;
    };
    // The places of the record's items in list order.
    static void PlacesOf(const ProjectSettings& record, Place (&places)[kPlaces]);

    // overridables
    BOOL OnInitDialog() override;
    BOOL OnKillActive() override;
    BOOL OnApply() override;
    void OnOK() override;

private:
    TypedSetting* Item(int index) const;
    int ItemCount() const;
    // The item's value from its control; false (with the refusal shown) when checked and refused.
    bool StoreItem(int index, const Place& place, bool check);

    Place m_places[kPlaces];
};

extern "C" CPropertyPage* __cdecl CreateHostPortExtensionPPage(void* record);
