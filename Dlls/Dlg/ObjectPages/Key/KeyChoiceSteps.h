// What the key button's General page and the key operation dialog of the multi-function parts share
// on their one template (209): the key chosen through the key choice (code 33) and shown in the panel
// font of its keypad font, the keypad font combo, the key's parameter (a repeat count of a stepping or
// counted key, the two-way choice of key 0xFE1A) and the settings of the five file keys. The owner
// says where the two differ in the rules, and tells the steps when its view changes.
#pragma once
#include <windows.h>
#include <commctrl.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "CString.h"
#include "ObjectPages/Key/KeyFileSettings.h"

class CWnd;
class KeyButtonRecord;

struct KeyChoiceRules
{
    // A new key replaces labels that differ from the key's text only after the question (133).
    bool askBeforeReplacingLabels;
    // The counted key's label is compared without regard to case.
    bool countedKeyIgnoresCase;
    // The record's key code when the chosen keypad font's layout lacks the key.
    int32_t clearedKeyCode;
    // A refused count names only the range while the stepping count is shown (else for any stepping
    // key).
    bool rangeMessageFollowsView;
    // The project's protocol names a controller line without regard to case (else exactly).
    bool protocolIgnoresCase;
};

class KeyChoiceSteps
{
public:
    static constexpr int32_t kNoKey = -1;
    static constexpr int32_t kTwoWayKey = 0xFE1A;

    // construction: the file keys' staging values, the station range and the project's protocol name
    // (written into the record now)
    KeyChoiceSteps(KeyButtonRecord* record, const KeyChoiceRules& rules);
    ~KeyChoiceSteps();
    KeyChoiceSteps(const KeyChoiceSteps&) = delete;
    KeyChoiceSteps& operator=(const KeyChoiceSteps&) = delete;

    // The window that shows the controls and the owner's view (true: the extended settings are shown).
    void Attach(CWnd& window, std::function<bool()> extendedShown);
    // The opening steps, in order: the dialog font, the keypad fonts, the key, the parameter, the file
    // keys, the two-way choice and the folders' length.
    void Open();
    // A command of one of the key's controls; false when it is none of them.
    bool OnControl(int id, int code);
    // A spin's step; false when the spin is none of the key's.
    bool OnSpin(const NMUPDOWN& step, LRESULT& result);
    // The owner's view changed: the parameter shows or hides and takes its range again.
    void OnViewChanged();

    // The checks of OK, each showing its message and setting the focus on a failure.
    bool CheckParameter();
    bool CheckKeyChosen();
    bool CheckFiles();
    // Key parameter, key code, keypad font and the file keys' settings into the record; the two-way
    // choice from its buttons.
    void Write();

    int32_t KeyCode() const { return m_keyCode; }
    bool IsCountedKey() const;
    bool IsSteppingKey() const;
    // The keypad font code of the combo's item; the record's when the item names no font.
    int SelectedFontCode() const;
    bool ChoiceShown() const { return m_choiceShown; }

private:
    struct FontName
    {
        int code;
        CString name;
    };
    KeyButtonRecord& Key() const { return *m_record; }
    HWND Window() const;

    void FillFontCodes();
    void OnFontChange();
    void ChooseKey();
    void ShowKeyText(const CString& text, bool symbolKey);
    void ClearKey();
    void ShowParameter(bool reset);
    void SetParameterRange();
    bool StepParameter(LRESULT& result, int delta);
    void ShowChoice();
    // The key whose own settings (file keys, the two-way choice) the series shows; no key where the
    // series' keypads have none of them.
    int32_t SettingsKey() const;

    KeyButtonRecord* m_record;
    KeyChoiceRules m_rules;
    CWnd* m_window = nullptr;
    std::function<bool()> m_extendedShown;
    KeyFileSettings m_files;
    int32_t m_keyCode;
    int32_t m_codeBeforeChoice;
    int32_t m_parameter = 1;
    int m_comboPosition = -1;
    int m_lowerLimit = 1;
    int m_upperLimit = 1023;
    HFONT m_dialogFont = nullptr;
    HFONT m_panelFont = nullptr;
    std::vector<FontName> m_fontList;
    CString m_countedKeyText;
    bool m_choiceShown = false;
};
