// A group page of the device-log entry dialog: a modeless child of the entry dialog's tab control
// that edits the sixteen words of one group of an entry (an enable switch, the group address with its
// data length, and up to three levels, each a constant or an address to read it from, with a level
// address of its own). The page writes straight into the entry it is handed; Enter and Escape close
// neither the page nor its host.
#pragma once
#include <windows.h>

#include <cstdint>

#include "Frame/CBaseDlg.h"
#include "CustomControls/CImeControlEdit.h"
#include "LogSettings/LogEntryGroupControls.h"

class OptionsSetting;
struct AddressField;

class CLogEntryGroupDlg : public CBaseDlg
{
public:
    // The words of a group, numbered 1 to 16 as the entry holds them.
    enum Word
    {
        kEnabled = 1,
        kAddress,
        kDataLength,
        kUseLevels,
        kLevelSource,
        kLevelValue1,
        kUseLevel2 = 9,
        kUseLevel3,
        kValueAddress1,
        kLevelAddress1 = 14,
        kLastWord = 16,
    };
    static constexpr int kGroupAddressKind = 11;
    static constexpr int kValueAddressKind = 7;
    static constexpr int kLevelAddressKind = 10;

    CLogEntryGroupDlg(UINT templateId, int group, const LogEntryGroupControls& controls,
                      CWnd* pParentWnd = nullptr);

    // Keeps the entry (not owned) and the direction; a step (+1 or -1) reloads the controls from it.
    void SetEntry(OptionsSetting* entry, int direction);
    // Checks the group; on success writes its sixteen words and answers the entry, else null with the
    // entry untouched and the focus on the refused field.
    OptionsSetting* SaveEntry();

    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}

    // attributes
    uint8_t m_Is32Bit = 0;
    int32_t m_Direction = 0;
    int32_t m_TagProtocolKind = 1;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

private:
    static constexpr uint32_t k16BitMaximum = 65535;
    static constexpr uint32_t k32BitMaximum = 4294967295u;

    uint32_t Word(int word) const;
    void SetWord(int word, uint32_t value);

    void Load();
    void EnableGroup(bool enable);
    void OnEnableClicked();
    void LevelsStep();
    void ConstantsStep();
    void ValueAddressesStep();
    void LevelBoxesFromEntry();
    void LevelStep(int level); // level 2 or 3 (index 1 or 2)
    void OnDataLengthChanged();
    void Spin(int index, int delta);
    void BrowseField(const AddressField& field);

    bool Checked(int id) const;
    void ShowValue(int index, uint32_t value, bool shown);
    void ShowHandle(int editId, uint32_t handle);
    AddressField GroupAddress() const;
    AddressField ValueAddress(int index) const;
    AddressField LevelAddress(int index) const;

    bool CheckValues();
    bool RefuseValue(int message, int index);
    bool CheckAddressField(const AddressField& field);
    uint32_t HandleOf(const AddressField& field) const;

    const int m_group;
    const LogEntryGroupControls m_ids;
    OptionsSetting* m_entry = nullptr;
    CImeControlEdit m_addressEdits[7];
    CImeControlEdit m_valueEdits[3];
};
