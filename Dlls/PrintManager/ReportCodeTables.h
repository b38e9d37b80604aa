// The report's code-to-text tables, one per lookup of the report writers.
#pragma once

#include "CodeTextTable.h"

namespace ReportCodeTables
{
// A text's weight as the registered-text page lists it (the buttons' and lamps' texts), and as the
// value and format pages of the other parts list it.
extern const CodeTextTable kTextAttribute;
extern const CodeTextTable kValueWeight;
extern const CodeTextTable kScale;
extern const CodeTextTable kCode7416;
extern const CodeTextTable kCode7422;
extern const CodeTextTable kPattern;
extern const CodeTextTable kDataKind;
extern const CodeTextTable kSwitch;
extern const CodeTextTable kCode3232;
// The inputs' keypad kinds, as their General pages list them.
extern const CodeTextTable kKeypadKind;
extern const CodeTextTable kScreenType;
extern const CodeTextTable kFrameStyle;
extern const CodeTextTable kConditionKind;
extern const CodeTextTable kDataFormat;
extern const CodeTextTable kScreenOperation;
extern const CodeTextTable kDesignKind;
extern const CodeTextTable kOperationKind;
extern const CodeTextTable kCode6604;
extern const CodeTextTable kCode3198;
extern const CodeTextTable kCode7421;
extern const CodeTextTable kCharset;
// The screen writers' rows; a code they do not list prints no text.
extern const CodeTextTable kScreenDisplayMode;
extern const CodeTextTable kScreenMode3127;
extern const CodeTextTable kAddressKind;
constexpr int kNoText = -1;
} // namespace ReportCodeTables
