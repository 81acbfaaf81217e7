#pragma once
// A link of the About window: a text or a picture that acts when the mouse
// button is released over it after being pressed on it, or when Space or
// Enter is pressed while it has the focus (Tab reaches it).
#include <QLabel>

class Lien : public QLabel
{
    Q_OBJECT
public:
    explicit Lien(QWidget* parent = nullptr);

Q_SIGNALS:
    void active();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_enfonce = false; // pressed here, release awaited
};
