// The lamp group and the name-copy buttons that the General pages of the button parts share: the
// three lamp radios (mode 0 the button's own state, 2 an address, 1 no lamp) with the lamp address,
// the view-kind rule of the radios, and the buttons that copy the object's name into a label text.
#pragma once
#include <windows.h>

#include "CustomControls/CImeControlEdit.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"

class ButtonPartsRecord;
class CBasePSheet;
class CWnd;

struct ButtonLampControls
{
    int name;
    int caption;
    int ownState;    // lamp mode 0
    int fromAddress; // lamp mode 2
    int noLamp;      // lamp mode 1
    int address;
    int browse;
    int copyFirst;
    int copySecond;
};

class ButtonLampGroup
{
public:
    static constexpr int kLampAddressKind = 5;
    static constexpr int kViewKindNoLamp = 2;
    // What the name's text change does to the copy buttons.
    enum class NameRule
    {
        ViewKindFirst, // view kind 2 or an empty name disables them, else the label rule
        NameOnly,      // an empty name disables them, any other enables them
    };

    ButtonLampGroup(const ButtonLampControls& ids, NameRule nameRule);

    const ButtonLampControls& Ids() const { return m_ids; }
    AddressField LampField() const { return {m_ids.address, m_ids.browse, kLampAddressKind, 1}; }
    CImeControlEdit& LampEdit() { return m_lampEdit; }
    // Binds the lamp edit; the page's OnInitDialog calls it first.
    void Attach(CWnd& page);

    // The lamp mode step: the radio checked, the address emptied unless mode 2, the mode stored.
    void ApplyLampMode(CWnd& page, ButtonPartsRecord& record, int mode);
    // The lamp mode the checked radio gives; -1 when none is checked.
    int CheckedMode(CWnd& page) const;
    // The label-button rule.
    void ApplyLabelRule(CWnd& page, ButtonPartsRecord& record);
    // A click or change of one of the group's controls; false when the id is not the group's.
    bool HandleCommand(CWnd& page, CBasePSheet* sheet, ButtonPartsRecord& record, int id, int code, int32_t& protocolKind);
    // The lamp controls of the detail view, enabled or shown with the view.
    void EnableLamp(CWnd& page, bool detail);
    void ShowLamp(CWnd& page, bool detail);
    void EnableRadios(CWnd& page, bool detail);

private:
    void OnRadio(CWnd& page, ButtonPartsRecord& record, int mode);
    void OnNameChanged(CWnd& page, ButtonPartsRecord& record);
    void CopyName(CWnd& page, ButtonPartsRecord& record, bool second);

    ButtonLampControls m_ids;
    NameRule m_nameRule;
    CImeControlEdit m_lampEdit;
};
