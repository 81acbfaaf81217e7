#pragma once
// A combo box's list bounded to a number of rows, scrolling past them.
class QComboBox;

namespace Fncts
{
// The style's menu-like popup (as tall as the screen for a long list) gives
// way to a scrolling list of `lignes` rows.
void bornerMenuDeroulant(QComboBox* menu, int lignes);
} // namespace Fncts
