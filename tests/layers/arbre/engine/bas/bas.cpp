#include "engine/bas/bas.h"
#include "engine/haut/haut.h" // upward: bas does not link haut

int bas()
{
    return 1;
}
