#include "sdlhints.h"

#include <QtGlobal>

#include <SDL.h>

#include <mutex>

void pinSdlHints()
{
    static std::once_flag once;
    std::call_once(once, [] {
        // Environment variables beat a hint set at normal priority, so
        // these are set as overrides.
        const char* const pins[][2] = {
            {SDL_HINT_WAVE_RIFF_CHUNK_SIZE, "ignorezero"},
            {SDL_HINT_WAVE_TRUNCATION, "verystrict"},
            {SDL_HINT_WAVE_FACT_CHUNK, "ignore"},
            {SDL_HINT_NO_SIGNAL_HANDLERS, "1"},
        };
        for (const auto& pin : pins)
            SDL_SetHintWithPriority(pin[0], pin[1], SDL_HINT_OVERRIDE);
        // SDL reads the wave chunk limit straight from the environment, where
        // no hint reaches; a small one would lose the data chunk of sound 1.
        qunsetenv("SDL_WAVE_CHUNK_LIMIT");
    });
}
