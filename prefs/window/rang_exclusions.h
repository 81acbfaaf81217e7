#pragma once
// The Preferences window's rows of whom the reminders are about: the people
// left out, one of which the user may bring back (those left out by their own
// card are shown as such and stay out), and every contact or only the
// contacts of chosen groups, among those the last search found.
#include "prefs/settings/reglages.h"

#include <QWidget>

class QListWidget;
class QPushButton;
class QRadioButton;

class RangExclusions : public QWidget
{
    Q_OBJECT
public:
    explicit RangExclusions(QWidget* parent = nullptr);

    void definir(const Reglages& r);
    // The people left out and the groups chosen into `r`.
    void appliquer(Reglages& r) const;
    // Brings back the selected person; false when none is selected.
    bool ramener();
    // Its controls in the order of the rows, each from left to right.
    QList<QWidget*> controles() const;

private:
    void majControles();

    PersonnesExclues m_exclus;
    QListWidget* m_listeExclus;
    QPushButton* m_ramener;
    QRadioButton* m_tous;
    QRadioButton* m_seulement;
    QListWidget* m_groupes;
};
