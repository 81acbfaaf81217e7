#include "common/gui/placement.h"

#include <QApplication>
#include <QFontMetrics>
#include <QStyle>
#include <QWidget>

#include <algorithm>

namespace Fncts
{

QMargins margesCadre(const QWidget* fenetre)
{
    if (fenetre && fenetre->isVisible()) {
        const QRect cadre = fenetre->frameGeometry(), client = fenetre->geometry();
        return {client.left() - cadre.left(), client.top() - cadre.top(),
                cadre.right() - client.right(), cadre.bottom() - client.bottom()};
    }
    // Room for a title bar of two lines of text or the style's own, whichever
    // is higher, and for borders: the window manager's may be larger than Qt's.
    const int ligne = QFontMetrics(QApplication::font()).height();
    const int titre =
        std::max(2 * ligne, QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight)) + 4;
    return {4, titre, 4, 8};
}

QRect cadreDansLEcran(const QRect& cadre, const QRect& dispo, const QSize& minimum)
{
    const int largeur = std::max(minimum.width(), std::min(cadre.width(), dispo.width()));
    const int hauteur = std::max(minimum.height(), std::min(cadre.height(), dispo.height()));
    const int gauche =
        std::clamp(cadre.left(), dispo.left(), std::max(dispo.left(), dispo.right() + 1 - largeur));
    const int haut =
        std::clamp(cadre.top(), dispo.top(), std::max(dispo.top(), dispo.bottom() + 1 - hauteur));
    return {gauche, haut, largeur, hauteur};
}

} // namespace Fncts
