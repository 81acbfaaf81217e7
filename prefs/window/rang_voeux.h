#pragma once
// The Preferences' e-mail of wishes: a subject and a message for a birthday
// and for a wedding anniversary, each on its tab, with the placeholders the
// wish fills in. An empty field is the program's own text, shown in grey.
#include "prefs/settings/reglages.h"

#include <QWidget>

class QLineEdit;
class QPlainTextEdit;
class QTabBar;
class QTabWidget;

class RangVoeux : public QWidget
{
    Q_OBJECT
public:
    explicit RangVoeux(QWidget* parent = nullptr);

    void definir(const Reglages& r);
    void appliquer(Reglages& r) const;
    // Its controls in the order of the rows.
    QList<QWidget*> controles() const;

private:
    // One tab's fields, named `nom` ("Voeux", "VoeuxMariage").
    QWidget* onglet(const QString& nom, const QString& sujetDefaut, QLineEdit*& sujet,
                    QPlainTextEdit*& corps);

    QTabWidget* m_onglets;
    QTabBar* m_barre; // the tabs, which take the focus
    QLineEdit* m_sujet = nullptr;
    QPlainTextEdit* m_corps = nullptr;
    QLineEdit* m_sujetMariage = nullptr;
    QPlainTextEdit* m_corpsMariage = nullptr;
};
