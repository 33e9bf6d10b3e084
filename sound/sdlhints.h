#pragma once

struct SdlLibrary;

// Removes the SDL_* environment variables the sound code depends on that no
// hint can override. Safe to call any number of times; the first call
// changes the environment, so it belongs at start-up, before other threads
// run.
void clearSdlEnvironment();

// Fixes the SDL hints the sound code depends on, over any SDL_* environment
// variables: how wave files are read (the sample count from "data", never
// "fact"; a truncated file refused whole) and that SDL leaves the program's
// signal handling alone. Belongs before SDL initialises anything; clears
// the environment first if start-up has not.
void pinSdlHints(const SdlLibrary& sdl);
