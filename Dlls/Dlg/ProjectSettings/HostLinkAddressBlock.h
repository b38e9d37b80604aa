// The host interface driver page's block of linked device addresses, used while the host link serves
// a network of stations: a link address, and a station address block of one address per station from
// a first address on, whose last address the block computes and shows. Its record words change only
// when the page stores; each stored address is registered and referenced by the host link's owner. A
// series without the block (its row) leaves it hidden and its record words untouched; a series without
// the station count edit (its row) keeps the device manager's count of stations.
#pragma once
#include <windows.h>

#include <cstdint>

#include "CustomControls/CImeControlEdit.h"
#include "CString.h"

class CWnd;
class ProjectSettings;

class HostLinkAddressBlock
{
public:
    static constexpr int kAddressKind = 9;
    static constexpr uint32_t kReferenceOwner = 25;

    HostLinkAddressBlock(CWnd& page, ProjectSettings* record);

    // attributes
    bool HasOverflow() const { return m_overflow != 0; }
    int EditedCount() const { return m_count; }
    int StationCount() const;

    // the steps the page calls
    void Load();
    void SubclassEdits();
    void OpenStationRange();
    void OpenShowControls();
    void OpenTexts();
    void Arrange();
    // The checks on apply; FALSE, with the failing edit focused, after the check's message.
    BOOL Check();
    void Store();

    // the page's handlers; each answers whether the command was the block's
    bool OnCommand(int id, int code);
    // Spin 1029: FALSE (the spin's own step is never refused).
    LRESULT OnCountSpin(int delta);

private:
    bool NetworkMode() const;
    void EnableLinkControls(bool linkOn);
    bool OnOtherButton(int id);
    void OnLinkEnabled();
    void OnBlockEnabled();
    void Browse(int edit, CString& text);
    void ComputeLastAddress();
    int32_t FetchTagKind();
    LRESULT ValidateText(const CString& text);
    BOOL CheckAddress(int edit);
    uint32_t RegisterAndReference(const CString& text);
    void Release(uint32_t handle);
    void ShowTexts();

    CWnd& m_page;
    ProjectSettings* m_record;
    CImeControlEdit m_linkEdit;
    CImeControlEdit m_blockEdit;
    bool m_linkOn = false;
    bool m_optionA = true;
    bool m_optionB = true;
    bool m_blockOn = false;
    CString m_linkText;
    CString m_blockText;
    int m_count = 32;
    int32_t m_tagKind = 1;
    int32_t m_overflow = 0;
};
