#include "InputsAndDisplays/NumericSampleText.h"

#include "CDC.h"

namespace
{
bool IsBcdOrFloat(int32_t dataType) { return dataType >= 4 && dataType <= 6; }

bool DecimalsRestartAtZero(const NumericFormat& format, bool projectOption)
{
    if (projectOption || (format.dataType != 4 && format.dataType != 5))
        return false;
    if (format.isDisplay)
        return format.digitCount == 4 && format.decimalCount == 4;
    return format.digitCount == format.decimalCount;
}

void AppendDigits(CString& text, int count, int& counter)
{
    for (int i = 0; i < count; ++i)
    {
        CString digit;
        digit.Format("%d", counter);
        text += digit;
        counter = (counter + 1) % 10;
    }
}
} // namespace

bool ShowsMinusSign(const NumericFormat& format)
{
    if (format.dataType == 1 || format.dataType == 3)
        return true;
    return IsBcdOrFloat(format.dataType) && format.unsignedFlag != 1;
}

CString BuildNumericSample(const NumericFormat& format, bool projectOption, const CString& separator)
{
    int integerDigits = format.digitCount;
    if (format.decimalFlag == 1 && !(projectOption && IsBcdOrFloat(format.dataType)))
        integerDigits -= format.decimalCount;
    integerDigits = static_cast<int16_t>(integerDigits);
    CString text = ShowsMinusSign(format) ? CString("-") : CString();
    int counter = 1;
    if (integerDigits <= 0)
        text += "0";
    else
        AppendDigits(text, integerDigits, counter);
    const bool separatorShown = format.decimalFlag == 1 && (format.isDisplay || format.decimalCount != 0);
    if (separatorShown)
    {
        text += separator;
        if (DecimalsRestartAtZero(format, projectOption))
            counter = 0;
        AppendDigits(text, format.decimalCount, counter);
    }
    if (!format.isDisplay && format.masking == 1)
    {
        CString masked;
        for (int i = 0; i < text.GetLength(); ++i)
            masked += "*";
        return masked;
    }
    return text;
}

int NumericCharacterCount(const NumericFormat& format, bool projectOption, int labelWidth)
{
    if (projectOption && IsBcdOrFloat(format.dataType))
        return format.digitCount + format.decimalCount + labelWidth + (format.unsignedFlag == 1 ? 1 : 2);
    int count = ShowsMinusSign(format) ? 1 : 0;
    if (format.decimalFlag == 1)
        count += format.digitCount == format.decimalCount ? 2 : 1;
    return count + format.digitCount;
}
