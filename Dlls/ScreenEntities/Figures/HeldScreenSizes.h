// The screens' sizes, asked of the project manager for the screen-area limit of grid snapping. While a
// run of requests is held (WM_SE_HOLD_SCREEN_SIZES, or one request that moves many objects), no screen's
// size can change: each screen is asked once in the run and its answer given again. Outside a run, and
// on any thread but the one that holds it, every question goes to the project manager.
#pragma once
#include <cstdint>
#include <map>

class HeldScreenSizes
{
public:
    // The project manager's answer for the screen, its width and height into extent.
    static int Ask(uint32_t screenKey, int32_t extent[2]);
    static void Hold();
    static void Release();
    // The library itself set the screen's size: a held answer for it is dropped.
    static void Forget(uint32_t screenKey);

    // A run for the life of the object.
    class Run
    {
    public:
        Run() { Hold(); }
        ~Run() { Release(); }
        Run(const Run&) = delete;
        Run& operator=(const Run&) = delete;
    };

private:
    struct Answer
    {
        int result;
        int32_t width;
        int32_t height;
    };
    static bool HeldHere();

    static int s_holds;
    static unsigned long s_holder; // the thread of the run
    static std::map<uint32_t, Answer> s_answers;
};
