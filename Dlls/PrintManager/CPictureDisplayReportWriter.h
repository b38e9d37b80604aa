// The writer of a picture display: its value and address rows, one row per picture, the position,
// condition, security and comment.
#pragma once

#include "CPartReportWriter.h"

class CPictureDisplayReportWriter : public CPartReportWriter
{
public:
    void Write(PartsRecord* record) override;
};
