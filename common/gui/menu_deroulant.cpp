/*
 * Caps the popup at `lignes` rows; the style sheet makes styles with menu-like popups honour that
 * cap.
 */
#include "common/gui/menu_deroulant.h"

#include <QComboBox>

namespace Fncts
{

void bornerMenuDeroulant(QComboBox* menu, int lignes)
{
    menu->setMaxVisibleItems(lignes);
    menu->setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
}

} // namespace Fncts
