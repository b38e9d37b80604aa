// The popup link of a part that opens another screen (screen kinds 2 and 4 link a popup screen to the
// part's own screen): while the part stands on its screen, the screen's editor keeps the link, one
// per part reference, and for kind 2 a child object that outlines the popup screen at its place.
// Every record change moves the announcement: a kind that stops linking takes the link back, a
// changed link replaces the kept one, and the child object follows the kind, place and name.
#pragma once
#include "Composites/CPopupOutline.h"
#include "Records/ScreenObjects/PartsRecord.h"
#include "Contracts/Core/ObjectStateRecord.h"

// What a link is made of, read from the part's record by the part.
struct PopupLinkState
{
    uint32_t screenKind = 0;
    PopupPlace place;
    int32_t numberFromAddress = 0;
    const PartsRecord* owner = nullptr;
    uint32_t ownerReference = 0;

    bool Links() const { return screenKind == 2 || screenKind == 4; }
    bool ShowsChild() const { return screenKind == 2; }
    ObjectStateRecord Link() const;
};

class CPopupScreenLink
{
public:
    const ChildObjectRecord& ChildObject() const { return m_child.Record(); }

    // The part came onto its screen (registration) or left it (release).
    void Announce(const PopupLinkState& state);
    void Withdraw(const PopupLinkState& state);
    // The part's record changed from one state to the other.
    void Follow(const PopupLinkState& before, const PopupLinkState& after);
    // The child object's handles, while the view shows popup screens.
    int DrawChildTrackers(CDC* dc, const PopupLinkState& state, int showPopups);

private:
    static HWND ScreenEditor(uint32_t screenKey);
    void FollowChild(const PopupLinkState& before, const PopupLinkState& after, HWND editor);

    CPopupOutline m_child;
};
