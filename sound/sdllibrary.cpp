/*
 * Fills an SdlLibrary table at run time: dlopen opens SDL2, then libasound, and dlsym looks up
 * each function pointer by the member's own name. Any library or symbol that cannot be found
 * yields an empty optional rather than a partly filled table.
 */
#include "sdllibrary.h"

#include <dlfcn.h>

namespace {

// The cast gives dlsym's untyped address the member's pointer type, deduced from the member
// itself; a name the library lacks comes back null and reports false.
template <typename Function> bool resolve(void* library, const char* name, Function& function)
{
    function = reinterpret_cast<Function>(::dlsym(library, name));
    return function != nullptr;
}

} // namespace

// The member and the symbol share their name, so they cannot drift apart.
#define ZANTER_RESOLVE(library, function) resolve(library, #function, table.function)

std::optional<SdlLibrary> SdlLibrary::load(const SdlLibraryFiles& files)
{
    // RTLD_LOCAL: nothing else in the program should find SDL's symbols.
    void* const sdl = ::dlopen(files.sdl, RTLD_NOW | RTLD_LOCAL);
    if (sdl == nullptr)
        return std::nullopt;
    void* const alsa = ::dlopen(files.alsa, RTLD_NOW | RTLD_LOCAL);
    if (alsa == nullptr)
        return std::nullopt;
    SdlLibrary table{};
    // The && chain stops at the first missing name and leaves later members unset, which does no
    // harm because the table is then dropped.
    const bool complete =
        ZANTER_RESOLVE(sdl, SDL_SetHint) && ZANTER_RESOLVE(sdl, SDL_SetHintWithPriority) &&
        ZANTER_RESOLVE(sdl, SDL_WasInit) && ZANTER_RESOLVE(sdl, SDL_InitSubSystem) &&
        ZANTER_RESOLVE(sdl, SDL_QuitSubSystem) && ZANTER_RESOLVE(sdl, SDL_OpenAudioDevice) &&
        ZANTER_RESOLVE(sdl, SDL_CloseAudioDevice) && ZANTER_RESOLVE(sdl, SDL_PauseAudioDevice) &&
        ZANTER_RESOLVE(sdl, SDL_QueueAudio) && ZANTER_RESOLVE(sdl, SDL_ClearQueuedAudio) &&
        ZANTER_RESOLVE(sdl, SDL_GetQueuedAudioSize) &&
        ZANTER_RESOLVE(sdl, SDL_GetAudioDeviceStatus) && ZANTER_RESOLVE(sdl, SDL_RWFromConstMem) &&
        ZANTER_RESOLVE(sdl, SDL_LoadWAV_RW) && ZANTER_RESOLVE(sdl, SDL_FreeWAV) &&
        ZANTER_RESOLVE(sdl, SDL_BuildAudioCVT) && ZANTER_RESOLVE(sdl, SDL_ConvertAudio) &&
        ZANTER_RESOLVE(alsa, snd_lib_error_set_handler);
    if (!complete)
        return std::nullopt;
    return table;
}

#undef ZANTER_RESOLVE
