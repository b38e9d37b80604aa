// Small records of the screen-object text view that travel with its grid: the position of a cell
// (eight words), the parameters of a drop (a callback, twenty-one words, a half word and two data
// pointers, all given at construction), and the two groups of texts the view hands around. The view
// gives them meaning.
#pragma once
#include <cstdint>

#include "CString.h"

struct TextViewCellPosition
{
    int32_t m_field1 = -1;
    int32_t m_field2 = -1;
    int32_t m_field3 = 0;
    void* m_field4 = nullptr;
    int32_t m_field5 = -1;
    int32_t m_field6 = 0;
    int32_t m_field7 = -1;
    int32_t m_field8 = 0;
};

struct TextViewDropParameters
{
    using Callback = void (*)();
    static constexpr int kWordCount = 21;

    TextViewDropParameters(Callback callback, const int32_t (&words)[kWordCount], uint16_t halfWord,
                           void* firstData, void* secondData)
        : m_Callback(callback), m_HalfWord(halfWord), m_FirstData(firstData), m_SecondData(secondData)
    {
        for (int index = 0; index < kWordCount; ++index)
            m_Words[index] = words[index];
    }

    Callback m_Callback;
    int32_t m_Words[kWordCount];
    uint16_t m_HalfWord;
    void* m_FirstData;
    void* m_SecondData;
};

struct TextViewTextQuintuple
{
    CString m_field1;
    CString m_field2;
    CString m_field3;
    CString m_field4;
    CString m_field5;
};

struct TextViewTextPair
{
    CString m_field1;
    CString m_field2;
};
