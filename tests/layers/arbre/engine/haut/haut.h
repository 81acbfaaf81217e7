#pragma once
#include <QWidget> // a window type in a Core-only library
#include "engine/bas/bas.h"
int haut();
