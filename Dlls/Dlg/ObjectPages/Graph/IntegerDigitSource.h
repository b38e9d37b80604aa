// What the General page of a bar graph, trend chart or meter tells the Scale page of its sheet: how many
// integer digits the value range's bounds need, which the labels' digit count must leave room for.
#pragma once

class IntegerDigitSource
{
public:
    virtual ~IntegerDigitSource() = default;
    virtual int GetRequiredIntegerDigits() const = 0;
};
