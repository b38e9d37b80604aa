// The device browser's panel of the controller-native tags (address class 2): the scope box, the tag
// tree of the chosen scope, the chosen tag's data type and comment, up to three index fields with their
// spins, and the member bit of integer tags. The select command's Logix composition lives here too.
#pragma once

#include <cstdint>
#include <vector>

#include "DeviceBrowser/DeviceBrowserTagPanel.h"
#include "Records/Tags/TagEntry.h"

class CControllerTagPanel : public DeviceBrowserTagPanel
{
public:
    explicit CControllerTagPanel(CDeviceBrowserDlg& browser);
    ~CControllerTagPanel() override;

    void Start() override;
    void Reload() override;
    void ApplyLayout(int mode) override;
    void ShowAddressText(const CString&) override {}
    bool OnNotify(const NMHDR& header, LRESULT& result) override;
    bool OnCommand(int id, int code) override;
    bool Compose(DeviceBrowserRequest& request, DeviceAddress& current) override;
    void ClearTrees() override { ClearLogixTree(nullptr); }
    void EmptyTagTree() override { OnSystemClose(); }
    CString ChosenTagName() const override { return m_tag.m_Name; }

    // The steps, by their names in the browser's description.
    void LoadTagDocument(const CString& scope);
    void OnScopeDropDown();
    void OnScopeChanged();
    void OnTagSelected();
    void ShowTagDetails(IXMLDOMNode* node);
    // 1 refuses the spin's change.
    LRESULT OnIndexSpin(int group, NMUPDOWN& change);
    LRESULT OnMemberBitSpin(NMUPDOWN& change);
    // 1 accepted, 0 refused (message 590 shown where the field's text is no fitting number).
    int CheckMemberBit();
    // 1 when every shown index lies in its spin's range; else message 575 and the focus on the field.
    int CheckTagIndexRanges();
    void ClearLogixTree(HTREEITEM item);
    // The system menu's close: the tree is emptied with the selection handler muted.
    void OnSystemClose();

    // attributes
    const TagEntry& Tag() const { return m_tag; }
    const std::vector<CString>& Scopes() const { return m_scopes; }
    int DimensionCount() const { return m_dimensions; }
    int MemberBitLimit() const { return m_memberBitLimit; }
    IXMLDOMNode* CurrentNode() const { return m_current.Get(); }

    // The index groups' controls: caption, field, spin of groups 1 to 3.
    static constexpr int kIndexControls[3][3] = {{5321, 5322, 5323}, {5324, 5325, 5326}, {5327, 5328, 5329}};

private:
    HRESULT WalkNode(IXMLDOMNode* node);
    // Where the series' tree has no scope level: the tags of every scope at the root, in document order.
    static bool GroupsByScope();
    void FillEveryScope();
    void LimitMemberBitField();
    void WalkScopes(IXMLDOMNode* node);
    void ApplyMemberBitRule();
    void ShowIndexGroups();
    bool TakesIndexes() const;

    XmlComRef<IXMLDOMNode> m_current;
    std::vector<CString> m_scopes;
    std::vector<XmlComRef<IXMLDOMNode>> m_scopeNodes; // walk mode 3 collects every Scope element
    int m_walkMode = 0;
    CString m_scopeName;
    HTREEITEM m_selectedItem = nullptr;
    uint8_t m_suppress = 0;
    TagEntry m_tag;
    CString m_typeText;
    int m_sizes[3] = {0, 0, 0};
    int m_dimensions = 0;
    int m_memberBitLimit = 15;
};
