#include "about/lien.h"

#include <QMouseEvent>

Lien::Lien(QWidget* parent) : QLabel(parent)
{
    setCursor(Qt::PointingHandCursor);
}

void Lien::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) m_enfonce = true;
    event->accept();
}

// The right and bottom edges count as over the control.
void Lien::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() != Qt::LeftButton || !std::exchange(m_enfonce, false)) return;
    const QPointF p = event->position();
    if (p.x() >= 0 && p.x() <= width() && p.y() >= 0 && p.y() <= height()) Q_EMIT Active();
}
