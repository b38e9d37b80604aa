// What the meter's General page asks of the Scale page of any build: leaving the detail view removes
// the page, so it first writes what it shows into the record.
#pragma once

class IScalePage
{
public:
    virtual void SaveShownScales() = 0;

protected:
    ~IScalePage() = default;
};
