/*
 * Draws a 270° arc that a timer turns 30 degrees every 80 ms while the widget is shown, so one
 * full turn takes 960 ms.
 */
#include "ui/main_window/roue_attente.h"

#include <QPainter>

RoueAttente::RoueAttente(QWidget* parent) : QWidget(parent)
{
    setFixedSize(16, 16);
    m_pas.setInterval(80);
    connect(&m_pas, &QTimer::timeout, this, [this] {
        m_angle = (m_angle + 30) % 360;
        update();
    });
}

void RoueAttente::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPen trait(palette().color(QPalette::WindowText), 2.0);
    trait.setCapStyle(Qt::RoundCap);
    p.setPen(trait);
    // Qt counts arc angles in sixteenths of a degree; the negative start turns the arc clockwise
    // as m_angle grows.
    p.drawArc(QRectF(2, 2, 12, 12), -m_angle * 16, 270 * 16);
}

// It turns only while it is seen.
void RoueAttente::showEvent(QShowEvent*)
{
    m_pas.start();
}

void RoueAttente::hideEvent(QHideEvent*)
{
    m_pas.stop();
}
