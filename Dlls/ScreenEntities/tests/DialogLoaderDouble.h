// The dialog loader in SLOT_DIALOG_LOADER: records the dialog codes it is asked to run, lets the
// test's edit change the record as a user would, and answers the test's modal result.
#pragma once
#include <functional>

#include "Records/DataRecord.h"
#include "SlotDouble.h"

class DialogLoaderDouble : public SlotDouble
{
public:
    using Edit = std::function<void(int dialogCode, DataRecord* record)>;

    explicit DialogLoaderDouble(ComponentSlotTable& table, LRESULT result = IDOK, Edit edit = nullptr);

    void SetResult(LRESULT result) { m_result = result; }

private:
    LRESULT Answer(UINT message, WPARAM wParam, LPARAM lParam);

    LRESULT m_result;
    Edit m_edit;
};
