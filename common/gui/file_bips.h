#pragma once
// The system beeps that BeepNbT asks for, sounded 10 ticks (1/6 s) apart from
// a timer: beeps in a row would merge into one, and the window goes on
// meanwhile.
#include <QObject>
#include <QTimer>

#include <functional>

namespace Fncts
{

class FileBips : public QObject
{
public:
    explicit FileBips(std::function<void()> son, QObject* parent = nullptr);

    // One beep: at once after a silence, otherwise 10 ticks after the one before.
    void demander();
    int estEnAttente() const { return m_enAttente; }

private:
    void suivant();

    std::function<void()> m_son;
    QTimer m_espacement;
    int m_enAttente = 0;
};

} // namespace Fncts
