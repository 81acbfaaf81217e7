#include "common/gui/placement.h"

#include <QApplication>
#include <QStyle>
#include <QWidget>

#include <algorithm>

namespace Fncts
{

QMargins MargesCadre(const QWidget* fenetre)
{
    if (fenetre && fenetre->isVisible()) {
        const QRect cadre = fenetre->frameGeometry(), client = fenetre->geometry();
        return {client.left() - cadre.left(), client.top() - cadre.top(), cadre.right() - client.right(),
                cadre.bottom() - client.bottom()};
    }
    // A title bar somewhat higher than the style's own, thin borders.
    const int titre = QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight) + 8;
    return {2, titre, 2, 2};
}

QRect CadreDansLEcran(const QRect& cadre, const QRect& dispo, const QSize& minimum)
{
    const int largeur = std::max(minimum.width(), std::min(cadre.width(), dispo.width()));
    const int hauteur = std::max(minimum.height(), std::min(cadre.height(), dispo.height()));
    const int gauche = std::clamp(cadre.left(), dispo.left(), std::max(dispo.left(), dispo.right() + 1 - largeur));
    const int haut = std::clamp(cadre.top(), dispo.top(), std::max(dispo.top(), dispo.bottom() + 1 - hauteur));
    return {gauche, haut, largeur, hauteur};
}

} // namespace Fncts
