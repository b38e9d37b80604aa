// One key of a complex design ("(SW" lines): its key code, label, two further texts, five numbers,
// its place in the design and the key design that draws its face, with the label centred on it.
#pragma once
#include <array>

#include "CDesignShape.h"
#include "CString.h"

class CPartDesign;
class KeyLabelFontSelection;

class CSwitchShape : public CDesignShape
{
public:
    CSwitchShape(int32_t switchNumber, const CString& keyCode, const CString& label, const CString& text3,
                 const CString& text4, const std::array<int32_t, 5>& values);
    CSwitchShape(const CSwitchShape& source);
    ~CSwitchShape() override;

    void Draw(const PartsRecord& record, CDC* dc) override;
    // Draws with the label's font selected through `fonts`, which a drawing's keys share.
    void Draw(const PartsRecord& record, CDC* dc, KeyLabelFontSelection& fonts);
    void Transform(float scaleX, float scaleY, int32_t shiftX, int32_t shiftY) override;

    // The key code read as a hexadecimal number; -1 when the text holds none.
    int32_t GetKeyCode() const;
    void PlaceKeyDesign();
    void UnplaceKeyDesign();
    void SetKeyTextColor(int32_t colour);
    BOOL IsKeyDesignSuppressed() const;

    // attributes
    CString GetKeyCodeText() const { return m_keyCode; }
    CString GetLabel() const { return m_label; }
    CString Text3() const { return m_text3; }
    CString Text4() const { return m_text4; }
    const std::array<int32_t, 5>& Values() const { return m_values; }
    int32_t SwitchNumber() const { return m_switchNumber; }
    void SetPosition(POINT position) { m_position = position; }
    POINT Position() const { return m_position; }
    CPartDesign* KeyDesign() const { return m_keyDesign; }
    // Takes over the design; an earlier one is deleted.
    void SetKeyDesign(CPartDesign* design);

private:
    CString m_keyCode;
    CString m_label;
    CString m_text3;
    CString m_text4;
    std::array<int32_t, 5> m_values;
    POINT m_position = {0, 0};
    int32_t m_switchNumber;
    CPartDesign* m_keyDesign = nullptr;
};
