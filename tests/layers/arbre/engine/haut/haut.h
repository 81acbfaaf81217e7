#pragma once
#include "engine/bas/bas.h"
#include <QWidget> // a window type in a Core-only library
int haut();
