#pragma once

#include "frmabout.h"

// The tests' way to the about box's private procedures, which nothing in the
// program calls.
struct frmAboutProbe {
    frmAbout& f;

    void RunSysInfo() { f.RunSysInfo(); }
    void CloseAbout() { f.CloseAbout(); }
};
