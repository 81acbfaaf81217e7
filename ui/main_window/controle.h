#pragma once
// A control of the main window made with its object name, which the tests
// and accessibility tools find it by.
#include <QLatin1String>
#include <QWidget>

template <typename T> T* controle(QWidget* parent, const char* nom)
{
    auto* c = new T(parent);
    c->setObjectName(QLatin1String(nom));
    return c;
}
