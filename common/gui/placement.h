#pragma once
// Windows kept whole in the free area of a screen (without the panels), frame
// and title bar included, at any scale.
#include <QMargins>
#include <QRect>
#include <QSize>

class QWidget;

namespace Fncts
{

// The margins the window manager draws around `fenetre` (title bar, borders);
// before it is shown, an estimate of them.
QMargins margesCadre(const QWidget* fenetre);

// `cadre` (a window with its frame) made no larger than `dispo`, though never
// below `minimum`, then moved into it.
QRect cadreDansLEcran(const QRect& cadre, const QRect& dispo, const QSize& minimum = {});

} // namespace Fncts
