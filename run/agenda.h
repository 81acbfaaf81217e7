#pragma once
// Quorisel's events in the desktop's calendar: a run of its own over the
// next 12 months with the user's sources, its list written as an .ics file
// (for calendars that subscribe to one) and brought into the desktop's
// calendar service, changing only what changed. Everything slow happens on
// workers; the owner is told once it is done, and decides what the user
// sees of a failure. The list of the window is never touched.
#include "engine/agenda/agenda_bureau.h"
#include "run/recherche.h"

#include <QDateTime>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

class QThread;

struct IssueAgenda {
    bool reussi = true;
    // What failed, naming the service or the file and the reason, in the
    // user's language; "" when all went well.
    QString message;
    AgendaBureau::Bilan bilan;
};

class Agenda : public QObject
{
    Q_OBJECT
public:
    // `modules`: the folder of the calendar's module ("" when not installed).
    explicit Agenda(QObject* parent = nullptr, QString modules = AgendaBureau::dossierModules());
    // Stops and joins the work in progress; no fini follows.
    ~Agenda() override;

    // `p` looking from `maintenant`'s day through the day before it a year
    // later.
    static ParametresRecherche Parametres12Mois(ParametresRecherche p, const QDateTime& maintenant);

    // Brings the calendar and the file `fichierIcs` ("": none) to the rows of
    // `p` over the next 12 months. A run that cannot give its rows (its event
    // file gone, stopped) leaves both as they are.
    void actualiser(const ParametresRecherche& p, const QDateTime& maintenant,
                    const QString& fichierIcs);
    // Removes the calendar from the service, and the file `fichierIcs`.
    void retirer(const QString& fichierIcs);
    // A request made while one is in progress waits for its end; a later one
    // takes its place.
    bool enCours() const { return m_enCours; }

Q_SIGNALS:
    // Once per request, on the owner's thread.
    void fini(const IssueAgenda& issue);

private:
    struct demande {
        bool retrait = false;
        ParametresRecherche p;
        QDateTime maintenant;
        QString fichierIcs;
    };
    void commencer(const demande& d);
    void apresRecherche(const IssueRecherche& issue, const demande& d);
    template <typename Travail> void travailler(Travail travail);
    void terminer(const IssueAgenda& issue);

    QString m_modules;
    Recherche m_recherche;
    QThread* m_thread = nullptr;
    bool m_enCours = false;
    demande m_courante;
    std::optional<demande> m_suivante;
};

// The user's settings as saved: whether Quorisel's events go to the desktop's
// calendar, with the run's parameters `p` and the calendar file when they do.
// For the daily reminder, which brings the calendar up to date as the window
// does.
bool AgendaDesReglages(ParametresRecherche& p, QString& fichierIcs);
