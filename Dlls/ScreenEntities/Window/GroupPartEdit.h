// The group property edit of several parts of one family: one edit record holds the values every
// part shares and a mixed marker where they differ, so that the sheet and the apply leave each part
// its own value there. Markers: -1 for numbers, alignments, option and setting words and the
// rectangle (which holds left, top, width and height here); -1 for the design words, all six of them
// whenever the design source is mixed; 0 for design numbers, colours and message numbers; the empty
// text for texts. Design word 12 and the own-font flag are folded by AND; while the own-font flag
// stays set, each part of the fonts that differs takes the value of a default font. A part drawn
// plainly (source 2) sets the plain-part word. The size byte is taken only from 8 to 128. The words
// the group pages edit beyond the kinds' named fields are folded and taken alike, -1 in their own
// width: the options page's timed option and value, input option and list numbers (buttons, lamp),
// the display page's message and placement options (message kinds), and the format pages' message
// number, extra option, font code and own text address (inputs, numeric display).
#pragma once
#include "Records/ScreenObjects/PartsRecord.h"

class DataRecord;

class GroupPartEdit
{
public:
    // The edit record of the first part: its own values, its rectangle as left, top, width, height.
    static void Begin(PartsRecord& edit);
    // Marks as mixed every value in which the part differs from the edit record.
    static void Merge(PartsRecord& edit, const PartsRecord& part);
    // Gives the part every value the edit record does not leave unchanged; the design words taken
    // also go into the kind's default record when one is given.
    static void Apply(const PartsRecord& edit, PartsRecord& part, DataRecord* kindDefault = nullptr);
    // The same for a keypad's keys: their fonts by the keypad's rule, each message number given, the
    // list settings and the options page's words (list numbers among them) only with ListOption 1; the
    // design words taken go into the buttons' default.
    static void ApplyKeypad(const PartsRecord& edit, PartsRecord& part, DataRecord* buttonDefault = nullptr);

    // A part's group record view (the part's queries and updates of code 95): the record takes every
    // field that a group edit folds and takes, with the part's type code, owner screen and objects;
    // the part takes them back, and keeps every other field of its own.
    static void FillView(PartsRecord& view, const PartsRecord& part);
    static void TakeView(PartsRecord& part, const PartsRecord& view);

    // The word of an edit record that says a listed part is drawn plainly: no word is placed for it,
    // so it lies in the second condition's flag, which no group edit folds or takes.
    static uint32_t& PlainPartWord(PartsRecord& edit) { return edit.m_Condition2Enabled; }
    // The button record's separate off-text flag: in an edit record, 1 when the fonts are taken one
    // by one by their changed markers.
    static uint32_t* FurtherButtonWord(PartsRecord& record);

private:
    static void ApplyTo(const PartsRecord& edit, PartsRecord& part, DataRecord* kindDefault, bool keypad);
};
