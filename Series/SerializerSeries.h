// The serializer's rows by series: the model codes a project header of the series keeps, the model a
// new header holds, and the request numbers where the series' builds depart from the format's table
// (a request it lacks, a number that answers what another number answers, two numbers swapped). The
// format profiles name their series' row; the window and the workers ask it, never the series' name.
#pragma once
#include <windows.h>

#include <cstdint>

struct SerializerRequestPair
{
    UINT number;
    UINT other;
};

struct SerializerSeries
{
    const char* name; // "Seva"
    // The model codes a header of the series keeps; any other stored code reads as -1.
    const int32_t* headerModels;
    int32_t headerModelCount;
    int32_t newHeaderModel; // the model of a header made anew
    // The format's requests this series' builds do not answer.
    const UINT* droppedRequests;
    int32_t droppedRequestCount;
    // A number answered with the handler the format's table gives the other number.
    const SerializerRequestPair* answersAs;
    int32_t answersAsCount;
    // Two numbers whose handlers change places (the series numbers the pair the other way round).
    const SerializerRequestPair* swappedRequests;
    int32_t swappedRequestCount;

    // Whether a header of the series keeps the stored model code.
    bool KeepsModel(int32_t model) const;
    // The stored code when the series keeps it, else -1.
    int32_t ModelOfHeader(uint8_t stored) const;
    bool Drops(UINT number) const;
    // The number whose handler answers this one: another row's, the swapped partner, or itself.
    UINT AnsweredAs(UINT number) const;
};

extern const SerializerSeries kSevaSerializerSeries;
extern const SerializerSeries kRaskSerializerSeries;
