// One code of the dispatcher: the code and how its class runs on the record (DialogPatterns.h).
#pragma once

struct DialogCase
{
    int code;
    int (*run)(void* record);
};

// The cases of the series' dialog list, in its order; the dispatcher answers IDCANCEL for the rest.
const DialogCase* SeriesDialogCases(int& count);
// The case of the code; null when the list has none.
const DialogCase* FindDialogCase(int code);
