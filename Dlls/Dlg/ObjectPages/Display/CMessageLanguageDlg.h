// The languages of the project's messages (dialog code 75, template 8002): how many there are (1 to
// 32), their names, the default language and whether the panel switches the language by a device
// word, with that word's address. The dialog edits the CMessageTextList in place; the caller keeps it
// only on IDOK. Lowering the count asks first; the message files of the languages that go are deleted
// only once every check has passed, as the last step before IDOK, and only by a plain file name inside
// the project folder.
#pragma once
#include <array>
#include <cstdint>

#include "Frame/CBaseDlg.h"
#include "CComboBox.h"
#include "CustomControls/CImeControlEdit.h"

class CMessageTextList;

class CMessageLanguageDlg : public CBaseDlg
{
public:
    static constexpr int kMostLanguages = 32;

    explicit CMessageLanguageDlg(CMessageTextList* record, CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;

    // The label and name controls of a language index 0..31.
    static int LabelId(int index);
    static int NameId(int index);
    // Whether a name the project database gives may be deleted from the project folder: a plain file
    // name, without a folder, a drive or a parent step.
    static bool IsPlainFileName(const CString& name);

private:
    enum class CountAnswer
    {
        Passed,
        Kept,
        Stay
    };

    void OnCountChange();
    void OnSwitchByDevice();
    void OnBrowseAddress();
    void SelectDefaultLabel();
    void ApplyUpperCaseRule(CString& text) const;
    int TypedCount() const;
    CountAnswer CheckCount(int& count);
    bool CheckNames(int typedCount);
    bool CheckAddress();
    void UpdateAddressUse(uint32_t handle) const;
    void DeleteMessageFiles(int from, int to) const;

    CMessageTextList* m_record;
    CComboBox m_default;
    CImeControlEdit m_address;
    uint32_t m_openedAddress = 0;
    int32_t m_protocolKind = 1;
    bool m_controlsReady = false;
    // The lower count the engineer agreed to (Yes) on an earlier OK; 0 while none.
    int m_agreedCount = 0;
};
