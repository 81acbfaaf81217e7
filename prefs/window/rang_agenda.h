#pragma once
// The Preferences' row of the desktop's calendar: whether Quorisel's events
// are kept in it, and the calendar file kept current beside it, for other
// calendars to subscribe to.
#include "prefs/settings/reglages.h"

#include <QWidget>

class QCheckBox;
class QLabel;

class RangAgenda : public QWidget
{
    Q_OBJECT
public:
    // `fichierIcs`: the calendar file's path, shown as it is.
    RangAgenda(const QString& fichierIcs, QWidget* parent = nullptr);

    void definir(const Reglages& r);
    void appliquer(Reglages& r) const;
    QList<QWidget*> controles() const;

private:
    QCheckBox* m_calendrier;
    QLabel* m_fichier;
};
