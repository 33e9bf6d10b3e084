#pragma once

#include "sdllibraryfiles.h"

#include <SDL.h>
#include <alsa/asoundlib.h>

#include <optional>

// The SDL2 and libasound functions the sound code calls, found at run time.
// Linked in, the two libraries would bring some thirty more with them into
// every start of the game, sounds or not; loaded here, they come in with
// the first sound, on the player's worker thread.
struct SdlLibrary {
    decltype(&::SDL_SetHint) SDL_SetHint;
    decltype(&::SDL_SetHintWithPriority) SDL_SetHintWithPriority;
    decltype(&::SDL_WasInit) SDL_WasInit;
    decltype(&::SDL_InitSubSystem) SDL_InitSubSystem;
    decltype(&::SDL_QuitSubSystem) SDL_QuitSubSystem;
    decltype(&::SDL_OpenAudioDevice) SDL_OpenAudioDevice;
    decltype(&::SDL_CloseAudioDevice) SDL_CloseAudioDevice;
    decltype(&::SDL_PauseAudioDevice) SDL_PauseAudioDevice;
    decltype(&::SDL_QueueAudio) SDL_QueueAudio;
    decltype(&::SDL_ClearQueuedAudio) SDL_ClearQueuedAudio;
    decltype(&::SDL_GetQueuedAudioSize) SDL_GetQueuedAudioSize;
    decltype(&::SDL_GetAudioDeviceStatus) SDL_GetAudioDeviceStatus;
    decltype(&::SDL_RWFromConstMem) SDL_RWFromConstMem;
    decltype(&::SDL_LoadWAV_RW) SDL_LoadWAV_RW;
    decltype(&::SDL_FreeWAV) SDL_FreeWAV;
    decltype(&::SDL_BuildAudioCVT) SDL_BuildAudioCVT;
    decltype(&::SDL_ConvertAudio) SDL_ConvertAudio;
    decltype(&::snd_lib_error_set_handler) snd_lib_error_set_handler;

    // Opens both libraries, for good (code of theirs may still run after
    // any point we could pick to close them), and finds every function.
    // Nothing, and not a word on any stream, when a library or a function
    // is missing: the game then plays silently.
    static std::optional<SdlLibrary> load(const SdlLibraryFiles& files);
};
