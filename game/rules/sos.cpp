#include "sos.h"
