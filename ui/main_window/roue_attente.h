#pragma once
// The small busy indicator shown while a search runs: a turning arc.
#include <QTimer>
#include <QWidget>

class RoueAttente : public QWidget
{
    Q_OBJECT
public:
    explicit RoueAttente(QWidget* parent = nullptr);
    QSize sizeHint() const override { return {16, 16}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QTimer m_pas;
    int m_angle = 0;
};
