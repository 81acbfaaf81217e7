/*
 * Turns a QLabel into a link that can be clicked and reached from the keyboard. It emits active()
 * on a left release that follows a left press on it, or on Space, Return or Enter, and it draws
 * the style's focus frame over the label while it has the focus.
 */
#include "about/lien.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

Lien::Lien(QWidget* parent) : QLabel(parent)
{
    setCursor(Qt::PointingHandCursor);
    // StrongFocus lets Tab and clicks give it the focus that keyPressEvent and paintEvent depend
    // on.
    setFocusPolicy(Qt::StrongFocus);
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
    // std::exchange clears the press flag on every left release, so a second release, or a release
    // with no press here, emits nothing.
    if (event->button() != Qt::LeftButton || !std::exchange(m_enfonce, false)) return;
    const QPointF p = event->position();
    if (p.x() >= 0 && p.x() <= width() && p.y() >= 0 && p.y() <= height()) Q_EMIT active();
}

void Lien::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        Q_EMIT active();
        event->accept();
        return;
    default:
        // Other keys keep QLabel's own handling.
        QLabel::keyPressEvent(event);
    }
}

// The focus is drawn around the link, as the style draws it for a button.
void Lien::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (!hasFocus()) return;
    QPainter peintre(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.backgroundColor = palette().color(QPalette::Window);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &peintre, this);
}
