// The request of the search text dialog (dialog code 24): kept by the caller across its search loop,
// which opens the dialog again after every answer 1133 ("find the next match"). With keep position
// set the dialog opens where it was last left and stores its rectangle on each 1133.
#pragma once
#include <windows.h>

#include <cstdint>

#include "CString.h"
#include "Records/DataRecord.h"

class SearchTextRecord : public DataRecord
{
public:
    // construction: both texts empty, both options and keep position clear
    SearchTextRecord() = default;
    SearchTextRecord(const SearchTextRecord& source) = default;
    SearchTextRecord& operator=(const SearchTextRecord& source) = default;
    ~SearchTextRecord() override = default;

    // attributes
    CString m_SearchText;
    CString m_SecondText;
    int32_t m_FirstOption = 0;
    int32_t m_SecondOption = 0;
    RECT m_WindowRect = {};
    int32_t m_KeepPosition = 0;
};

// The answer with which the dialog asks its caller for the next match.
constexpr int kSearchNextAnswer = 1133;
