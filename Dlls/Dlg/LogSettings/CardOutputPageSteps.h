// What the two memory-card output pages (the alarm log's and the device log's) do alike, each on its
// own template, control ids and record: the six address edits that follow the input-method setting,
// the five option boxes that own an address edit and its browse button (the word-address ones also
// caption a label), switching each output on and off, the two selection lists, the detail controls,
// the browse buttons, and the checks of the addresses and folder names in play.
#pragma once
#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <functional>

#include "Contracts/StringResources/TextNumbers.h"
#include "CustomControls/CImeControlEdit.h"
#include "CString.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"

class CBasePSheet;
class CDataExchange;
class CWnd;

class CardOutputPageSteps
{
public:
    static constexpr int kAddressEdits = 6;
    static constexpr int kOptionCount = 5;
    // The option boxes by their roles, in this order.
    enum OptionRole
    {
        kTriggeredWord,
        kContinuousWord,
        kTriggeredInternal,
        kContinuousInternal,
        kContinuousBit,
    };
    struct Option
    {
        int box;
        const AddressField* field;
        int caption; // 0: none
        // The caption's texts with the box checked and unchecked.
        int captionOn = TXT_UI_OPLOG_CARD_OPTION_ON;
        int captionOff = TXT_UI_OPLOG_CARD_OPTION_OFF;
        int label = 0; // a plain label of the address, enabled with the box; 0: none
    };
    struct IdList
    {
        const int* ids;
        size_t count;
    };
    // A page's controls by their roles.
    struct Layout
    {
        int triggeredBox;
        int continuousBox;
        const AddressField* trigger;
        Option options[kOptionCount]; // by OptionRole
        int triggeredSelect;
        int continuousSelect;
        int triggeredFolder;
        int continuousFolder;
        IdList triggeredControls;  // enabled with the triggered output
        IdList continuousControls; // enabled with the continuous output
        IdList detailControls;     // shown in the detail view
    };

    CardOutputPageSteps(CWnd& page, const Layout& layout);

    // The address edits become input-method edits once, and take the user's setting.
    void SubclassEdits(CDataExchange* pDX);
    void ApplyImeSetting();
    const Option& OptionAt(OptionRole role) const { return m_layout.options[role]; }
    const Option* OptionOf(int box) const;
    // The option's edit and browse button follow its box; an unchecked one empties its edit; a
    // word-address box captions its label.
    void ShowOption(int box);
    // Each word-address box's caption, as its box stands, formatted with the number given (the log's).
    void ShowCaptions();
    void SetCaptionNumber(int number) { m_captionNumber = number; }
    void ShowDetails(bool shown);
    // An output switched on enables its controls; switched off it disables them, unchecks its
    // options (emptying their edits; the triggered one also empties its trigger) and selects its
    // list's first item.
    void SwitchTriggered(bool on);
    void SwitchContinuous(bool on);
    void FillSelections(uint32_t triggered, uint32_t continuous);
    void ResetSelections();
    // A selection change, an option box or a browse button: handled alike; TRUE when it was one.
    BOOL OnCommand(WPARAM wParam, CBasePSheet* sheet);
    // The trigger, then the options in the order triggered internal, triggered word, continuous
    // internal, continuous word, continuous bit: each whose box is checked and whose edit is enabled
    // goes through the page's check; the first refusal answers FALSE.
    BOOL CheckAddresses(const std::function<BOOL(const AddressField&)>& check);
    // Each enabled folder-name edit, the page made active first: the rule of CardOutputRules with the
    // output's default name.
    BOOL CheckFolders(const std::function<void()>& makeActive, const CString& triggeredDefault,
                      const CString& continuousDefault);

    int32_t m_triggeredSelection = 0;
    int32_t m_continuousSelection = 0;

private:
    void Enable(const IdList& list, bool enable);
    void Uncheck(OptionRole role);
    void ShowCaption(const Option& option);

    CWnd& m_page;
    const Layout& m_layout;
    CImeControlEdit m_edits[kAddressEdits];
    int m_captionNumber = 0;
};
