#pragma once

#include "sdllibrary.h"

#include <QtGlobal>

#include <optional>

// SDL as the game loads it, for tests that decode waves themselves.
inline const SdlLibrary& loadedSdl()
{
    static const std::optional<SdlLibrary> sdl = SdlLibrary::load(SdlLibraryFiles{});
    if (!sdl)
        qFatal("SDL2 or libasound could not be loaded");
    return *sdl;
}
