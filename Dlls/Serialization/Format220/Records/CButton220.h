// A format-2.20 button (bit, word, screen and key button) over its 2.00 record (Button200): the button
// head keeps a 32-bit value after its two texts. A button reads no trigger block.
#pragma once

namespace ser220
{
template <class Button200> class CButton220 : public Button200
{
protected:
    bool KeepsWordAfterTexts() const override { return true; }
};
} // namespace ser220
