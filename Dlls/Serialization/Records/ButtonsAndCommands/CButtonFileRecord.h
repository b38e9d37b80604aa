// The base of the button records: the button block with its running number, geometry, design and
// design lists, the label block, the two label texts (with bitmaps rendered at every save for fonts
// the panel does not hold), the button's own address, the two levels and both conditions. The kind's
// own block follows in each concrete class.
#pragma once
#include <array>

#include "Records/ButtonsAndCommands/ButtonRecordBlocks.h"
#include "Records/PartBases/CPartFileRecord.h"
#include "Records/PartBases/RecordLabelSteps.h"
#include "Records/ScreenObjects/FontRecord.h"

class ButtonPartsRecord;

class CButtonFileRecord : public CPartFileRecord
{
public:
    static constexpr uint8_t kDefaultSystemFontKind = RecordLabelSteps::kDefaultSystemFontKind;
    static constexpr int kLibraryScreenKind = 2;

    // construction
    CButtonFileRecord() = default;
    CButtonFileRecord(const CButtonFileRecord& source) : CPartFileRecord(source) { AssignFrom(source); }
    CButtonFileRecord& AssignFrom(const CButtonFileRecord& other);

    // overridables
    void Serialize(CArchive& ar) override;
    uint32_t GetRecordSize() const override;
    void SetAnchorPair(const ObjectIndexEntry& entry) override;
    int32_t AssignObjectNumber() override;
    int32_t GetKindNumber() const override { return m_ButtonBlock.m_Head.m_Number; }
    void ResetObjectNumbers() override;
    BOOL RegisterDesignRects(const ScreenObjectRecord&) override { return TRUE; }
    // The button's address, its pictures, its value as the highest so far and its levels. Answers 1.
    BOOL AddCrossReferences(int unused, CCrossRefRegistry& registry) override;
    // The condition types a button takes: none, the bit states, an expression, no operation condition.
    BOOL IsSupportedType(int32_t editorConditionType) const override;
    void SetLevelPair(int32_t second, int32_t first) override;
    void GetLevelPair(ScreenObjectRecord& editorRecord) const override;
    // The two groups as a screen taken over from another project maps them (first, second), in a
    // format whose buttons keep groups.
    BOOL GetSecurityNumbers(uint32_t& first, uint32_t& second) const override;
    void SetSecurityNumbers(uint32_t first, uint32_t second) override;
    // The base's blocks from and to the editor's button record; each kind adds its own block.
    void FromEditorObject(const ScreenObjectRecord& editorRecord) override;
    void ToEditorObject(ScreenObjectRecord& editorRecord) override;
    // The button's own comment, which a group's first member gives to the group and takes back.
    void CopyCommentFrom(const ScreenObjectRecord& editorRecord) override;
    void CopyCommentTo(ScreenObjectRecord& editorRecord) const override;

    // The alignment bits of the label block from the editor's horizontal and vertical codes, and back.
    static uint8_t AlignmentBits(int horizontal, int vertical)
    {
        return RecordLabelSteps::AlignmentBits(horizontal, vertical);
    }
    static void AlignmentCodes(uint8_t bits, int& horizontal, int& vertical)
    {
        RecordLabelSteps::AlignmentCodes(bits, horizontal, vertical);
    }
    // The font kind the font manager names as its system font's, 16 when it does not answer.
    static uint8_t SystemFontKind() { return RecordLabelSteps::SystemFontKind(); }
    uint32_t ButtonBlockLength() const;
    // Renders both labels once for the save that follows, when the label-font flag is set; the
    // bitmaps are what GetRecordSize counts and Serialize writes.
    void RenderLabels();

    // The editor's design flag: 2 while the button's own address is in use (stored as option bit 4).
    static int32_t& DesignFlag(PartsRecord& part);
    static constexpr int32_t kOwnAddressDesignFlag = 2;
    // The button mode of a key or screen button (2 or 3, -1 keeps the bit) as bit 2 of the flag
    // byte, and back.
    void ButtonModeFromEditor(int32_t buttonMode);
    int32_t ButtonModeToEditor() const;
    // Whether the format keeps the editor's button mode in that bit (RecordProfile::buttonModeStored).
    bool StoresButtonMode() const;

protected:
    void TakeProfileDefaults() override;
    // The conditions after the labels: each one's stored size words, then the condition, display
    // condition first; their stored size; and their exchange with the editor's condition setting.
    virtual void SerializeConditions(CArchive& ar);
    virtual uint32_t StoredConditionsSize() const;
    virtual void ConditionsFromEditor(const TriggerConditionSetting& trigger);
    virtual void ConditionsToEditor(TriggerConditionSetting& trigger);
    // The head's texts after its block (the name and the comment), and their stored size; a format
    // whose head holds no texts stores its own bytes there.
    virtual void SerializeHeadTexts(CArchive& ar);
    virtual uint32_t HeadTextsSize() const;
    // Whether the button shows its two pictures, whose uses the cross references then name.
    virtual bool ShowsPictures() const;
    // The two group numbers the cross references name as security uses (0: none): the halves of the
    // group byte.
    virtual std::array<int32_t, 2> SecurityGroupsInUse() const;

    // The cross-reference steps the key and screen buttons share: the button counted, its far corner
    // checked against the screen and, when the panel reads it, its own address's range.
    void CountButtonOnScreen(CCrossRefRegistry& registry) const;
    void CollectOwnAddressRange(CCrossRefRegistry& registry) const;
    // Both conditions' addresses: their ranges, then their uses.
    void AddConditionChecks(CCrossRefRegistry& registry);
    bool UsesOwnAddress() const;
    // Whether the record stores the two level numbers of a library screen after its label block.
    bool StoresLibraryLevels() const;

public:
    // attributes
    ButtonBlock m_ButtonBlock;
    ButtonGeometry m_ButtonGeometry;
    ButtonDesign m_ButtonDesign;
    ButtonLabelBlock m_ButtonLabelBlock;
    std::array<int32_t, 2> m_LibraryLevels = {};
    CString m_Label1Text;
    CString m_Label2Text;
    UsedTagEntry m_ButtonAddress;
    CString m_Label1FaceName;
    CString m_Label2FaceName;
    FontRecord m_Label1Font;
    FontRecord m_Label2Font;
    std::array<int32_t, 2> m_Label2BitmapSize = {};
    std::array<int32_t, 2> m_Label1BitmapSize = {};

protected:
    // The steps of the editor conversion a format stores differently: the design block and its
    // lists, the two magnification codes, the label's place in the button, the stored label sizes.
    virtual void DesignFromEditor(ButtonPartsRecord& button);
    virtual void DesignToEditor(ButtonPartsRecord& button) const;
    virtual void ScalesFromEditor(ButtonPartsRecord& button);
    virtual void ScalesToEditor(ButtonPartsRecord& button) const;
    virtual void LabelPositionFromEditor(ButtonPartsRecord& button, const PanelFontDescription& font);
    virtual uint32_t StoredLabelSize(const CString& text, int32_t dataLength, const CString& faceName) const;

private:
    LabelSlot FirstLabel();
    LabelSlot SecondLabel();
    void GeometryFromEditor(const ButtonPartsRecord& button);
    // Bit 7 of the design bits is the editor's third flag (the design option), set both ways after
    // the format's design step.
    void Option3FromEditor(ButtonPartsRecord& button);
    void LabelsFromEditor(ButtonPartsRecord& button);
    PanelFontDescription LabelFontFromEditor(ButtonPartsRecord& button);
    void LabelsToEditor(ButtonPartsRecord& button) const;

    RenderedLabel m_RenderedLabel1;
    RenderedLabel m_RenderedLabel2;
    static int32_t s_ButtonCounter;
};
