#include "engine/bas/bas.h"
#include "engine/haut/haut.h" // upward: bas does not link haut

int Bas() { return 1; }
