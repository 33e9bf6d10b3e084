#include "computer.h"
