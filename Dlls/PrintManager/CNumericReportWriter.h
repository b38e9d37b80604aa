// The base of the numeric display and numeric input writers: the digit rows, the limit rows, the
// font rows and the option value rows they share.
#pragma once

#include <cstdint>

#include "CPartReportWriter.h"

struct NumericLimits
{
    uint32_t mode; // 0 constant values, 1 addresses
    uint32_t numberBase;
    uint32_t firstEnabled;
    double firstValue;
    uint32_t firstAddress;
    uint32_t secondEnabled;
    double secondValue;
    uint32_t secondAddress;
};

class CNumericReportWriter : public CPartReportWriter
{
protected:
    template <class Record> static NumericLimits LimitsOf(Record& record)
    {
        return NumericLimits{record.LimitMode(),         record.NumberBase(),
                             record.FirstLimitEnabled(), record.FirstLimitValue(),
                             record.FirstLimitAddress(), record.SecondLimitEnabled(),
                             record.SecondLimitValue(),  record.SecondLimitAddress()};
    }
    // Rows 3110, 5204 and 5205 (the decimal-point style, a user-interface text).
    void PrintDigitRows(uint32_t flag3110, uint8_t count5204, uint32_t enable5205, uint32_t style5205);
    // Rows 3120 and 3121.
    void PrintLimitRows(const NumericLimits& limits);
    // Heading 3104 and rows 3150, 3028, 3031 and 3113.
    void PrintFontRows(PartsRecord& record, uint32_t style3113);
    // Rows 3256, 3257 and 3258.
    void PrintOptionValueRows(PartsRecord& record);
    // Text 100 for 1, 101 for 0; false (no row) for any other value.
    static bool OneZeroText(uint32_t flag, CString& text);

private:
    CString LimitText(const NumericLimits& limits, uint32_t enabled, double value, uint32_t address);
};
