// The device browser's panel of the point protocol (address class 3): the point-type and parameter
// trees of the device manager's default point document, the logical number with its spin, the display
// of the "type,logical,parameter" triple, its manual entry, the bit access and the data formats of the
// protocol's definition file. The select command's point composition lives here too.
#pragma once

#include <cstdint>

#include "DeviceBrowser/DeviceBrowserTagPanel.h"
#include "Records/Tags/RocTagRecord.h"

class CStringArray;

class CRocPointPanel : public DeviceBrowserTagPanel
{
public:
    explicit CRocPointPanel(CDeviceBrowserDlg& browser);
    ~CRocPointPanel() override;

    void Start() override;
    void Reload() override;
    void ApplyLayout(int mode) override;
    void ShowAddressText(const CString& text) override;
    bool OnNotify(const NMHDR& header, LRESULT& result) override;
    bool OnCommand(int id, int code) override;
    bool Compose(DeviceBrowserRequest& request, DeviceAddress& current) override;
    void ClearTrees() override;

    // The steps, by their names in the browser's description.
    void LoadRocTagTree();
    void OnPointTypeSelected();
    void OnParameterSelected();
    void ReadPointType(IXMLDOMNode* node);
    void ReadParameter(IXMLDOMNode* node);
    static int ElementTagEquals(IXMLDOMNode* node, const CString& text);
    int FindRocParameterTag(const CString& pointType, const CString& parameter, const CString& bit,
                            CString& result, const CString& dataType);
    LRESULT OnLogicalSpin(NMUPDOWN& change);
    void OnLogicalChanged();
    void OnManualEntry();
    void EnableManualEntry(bool on);
    void OnBitAccess();
    void FillDataFormatBox();
    void ApplyRocAddressText(const CString& text);
    void ShowManualBitAddress(const CString& text, const CString& logical);
    void ShowManualWordAddress(const CString& text, const CString& logical);
    // The tree item whose point type the address text names; false when none does.
    bool SelectTypeItemByAddress(const CString& text);
    bool SelectParameterItemByAddress(const CString& text);

    // The text rules, alone: the bit number of a parameter tag (255 for none), its parameter part.
    static uint8_t ParameterBit(const CString& tag);
    static bool ParameterPart(const CString& tag, CString& parameter);
    // The 32-bit key of a point: type, logical number, parameter, bit 0 for bits 16 to 31.
    static uint32_t PointKey(const RocTagRecord& point);
    // The manual text "type,logical,parameter", each 0 to 255; false for any other text.
    bool ReadManualText(const CString& text, int numbers[3]) const;

    // attributes
    const RocTagRecord& Point() const { return m_point; }
    const CString& ComposedText() const { return m_composed; }

private:
    void FillEmersonROCXMLTree(IXMLDOMNode* node, HTREEITEM parent, bool insert);
    HRESULT FillTypeNode(IXMLDOMNode* node, HTREEITEM parent, bool insert);
    HRESULT SearchParameter(IXMLDOMNode* node, const CString& parameter, const CString& bit, CString& result,
                            const CString& dataType, bool& searching);
    HTREEITEM FindParameterItem(HTREEITEM item, const CString& name);
    void Rebuild();
    void SelectBin();
    bool CheckBitByUsage(bool hasBit, const DeviceBrowserRequest& request) const;
    int AreaOfType(const DeviceBrowserRequest& request, const CString& type, DeviceAddress& current) const;

    XmlComRef<IXMLDOMNode> m_typeNode;
    XmlComRef<IXMLDOMNode> m_parameterNode;
    RocTagRecord m_point;
    CString m_pointTypeText = "0";
    CString m_logicalText = "0";
    CString m_parameterText = "0";
    CString m_composed = "0,0,0";
    int m_valueCheck = 0;
};
