#include "sdlhints.h"

#include "sdllibrary.h"

#include <QtGlobal>

#include <mutex>

void clearSdlEnvironment()
{
    static std::once_flag once;
    std::call_once(once, [] {
        // SDL reads the wave chunk limit straight from the environment, where
        // no hint reaches; a small one would lose the data chunk of sound 1.
        qunsetenv("SDL_WAVE_CHUNK_LIMIT");
    });
}

void pinSdlHints(const SdlLibrary& sdl)
{
    clearSdlEnvironment();
    // Environment variables beat a hint set at normal priority, so these are
    // set as overrides.
    const char* const pins[][2] = {
        {SDL_HINT_WAVE_RIFF_CHUNK_SIZE, "ignorezero"},
        {SDL_HINT_WAVE_TRUNCATION, "verystrict"},
        {SDL_HINT_WAVE_FACT_CHUNK, "ignore"},
        {SDL_HINT_NO_SIGNAL_HANDLERS, "1"},
    };
    for (const auto& pin : pins)
        sdl.SDL_SetHintWithPriority(pin[0], pin[1], SDL_HINT_OVERRIDE);
}
