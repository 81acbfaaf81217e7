#pragma once
// A link of the About window: a text or a picture that acts when the mouse
// button is released over it after being pressed on it.
#include <QLabel>

class Lien : public QLabel
{
    Q_OBJECT
public:
    explicit Lien(QWidget* parent = nullptr);

Q_SIGNALS:
    void Active();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool m_enfonce = false; // pressed here, release awaited
};
