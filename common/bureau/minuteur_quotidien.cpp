#include "common/bureau/minuteur_quotidien.h"

#include "common/bureau/chemin_programme.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>

namespace MinuteurQuotidien
{

namespace
{

int lancerSystemctl(const QStringList& arguments, QString& sortie)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral("systemctl"), QStringList{QStringLiteral("--user")} + arguments);
    // A user manager answers at once; a hung bus must not freeze the window long.
    if (!p.waitForFinished(5000)) {
        p.kill();
        p.waitForFinished();
        sortie = p.errorString();
        return -1;
    }
    sortie = QString::fromLocal8Bit(p.readAll()).trimmed();
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

Systemctl& courant()
{
    static Systemctl s = lancerSystemctl;
    return s;
}

int appeler(const QStringList& arguments, QString& sortie)
{
    return courant()(arguments, sortie);
}

// A path as the program of ExecStart: in double quotes, with the
// specifiers' "%" doubled ("$" is taken as written there). systemd refuses
// a program whose path holds a quote or a backslash.
QString motCommande(QString chemin)
{
    return u'"' + chemin.replace(u'%', QStringLiteral("%%")) + u'"';
}

// A line end would start a line of the unit's own (another ExecStart=);
// systemd refuses a tab, a quote or a backslash there.
bool cheminAccepte(const QString& programme, QString& erreur)
{
    if (Bureau::caractereDeControle(programme)) {
        erreur =
            programme + QStringLiteral(": a line break, a tab or another control character in the "
                                       "path: systemd could not run it");
        return false;
    }
    if (!programme.contains(u'"') && !programme.contains(u'\'') && !programme.contains(u'\\'))
        return true;
    erreur = programme + QStringLiteral(": systemd does not run a program whose path holds a "
                                        "quote or a backslash");
    return false;
}

// The program accepted and the units' folder made, before anything is written.
bool preparer(const QString& programme, const QString& dossier, QString& erreur)
{
    if (!cheminAccepte(programme, erreur)) return false;
    if (QDir().mkpath(dossier)) return true;
    erreur = dossier + QStringLiteral(": cannot create the folder");
    return false;
}

bool ecrireFichier(const QString& chemin, const QString& texte, QString& erreur)
{
    QSaveFile f(chemin);
    if (f.open(QIODevice::WriteOnly) && f.write(texte.toUtf8()) >= 0 && f.commit()) return true;
    erreur = chemin + QStringLiteral(": ") + f.errorString();
    return false;
}

QString cheminUnite(const QString& dossier, QStringView nom)
{
    return dossier + u'/' + nom.toString();
}

bool appelReussi(const QStringList& arguments, QString& erreur)
{
    QString sortie;
    const int statut = appeler(arguments, sortie);
    if (statut == 0) return true;
    erreur = QStringLiteral("systemctl --user ") + arguments.join(u' ') +
             (sortie.isEmpty() ? QString() : QStringLiteral(": ") + sortie);
    return false;
}

// Whether systemd read the service without error: a unit it refuses would
// show the reminder as set while nothing runs.
bool serviceCharge(QString& erreur, QStringView service = NomService)
{
    const QStringList arguments{QStringLiteral("show"), QStringLiteral("--property=LoadState"),
                                QStringLiteral("--value"), service.toString()};
    QString etat;
    if (appeler(arguments, etat) == 0 && etat == u"loaded") return true;
    erreur = QStringLiteral("systemctl --user ") + arguments.join(u' ') + QStringLiteral(": ") +
             (etat.isEmpty() ? QStringLiteral("no answer") : etat);
    return false;
}

} // namespace

QString dossierUnites()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/systemd/user");
}

QString texteMinuteur(QTime heure)
{
    return QStringLiteral("[Unit]\nDescription=Quorisel: daily reminder of birthdays and events\n\n"
                          "[Timer]\nOnCalendar=*-*-* %1:00\nPersistent=true\n\n"
                          "[Install]\nWantedBy=timers.target\n")
        .arg(heure.toString(u"HH:mm"));
}

QString texteService(const QString& programme)
{
    return QStringLiteral("[Unit]\nDescription=Quorisel: notification of birthdays and events\n\n"
                          "[Service]\nType=exec\nExecStart=%1 --notify\n")
        .arg(motCommande(programme));
}

QString TexteMinuteurPlusTard(const QDateTime& quand)
{
    return QStringLiteral("[Unit]\nDescription=Quorisel: a reminder put off\n\n"
                          "[Timer]\nOnCalendar=%1\nAccuracySec=1s\nRemainAfterElapse=false\n")
        .arg(quand.toString(u"yyyy-MM-dd HH:mm:ss"));
}

bool ActiverPlusTard(const QDateTime& quand, const QString& programme, QString& erreur,
                     const QString& dossier)
{
    if (!preparer(programme, dossier, erreur)) return false;
    return ecrireFichier(cheminUnite(dossier, NomServicePlusTard), texteService(programme),
                         erreur) &&
           ecrireFichier(cheminUnite(dossier, NomMinuteurPlusTard), TexteMinuteurPlusTard(quand),
                         erreur) &&
           appelReussi({QStringLiteral("daemon-reload")}, erreur) &&
           serviceCharge(erreur, NomServicePlusTard) &&
           // restart: a timer still waiting takes the new time.
           appelReussi({QStringLiteral("restart"), NomMinuteurPlusTard.toString()}, erreur);
}

std::optional<QTime> heureDuMinuteur(const QString& dossier)
{
    QFile f(cheminUnite(dossier, NomMinuteur));
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    static const QRegularExpression motif(
        QStringLiteral("^OnCalendar=\\*-\\*-\\* (\\d\\d:\\d\\d):00$"),
        QRegularExpression::MultilineOption);
    const QRegularExpressionMatch m = motif.match(QString::fromUtf8(f.readAll()));
    if (!m.hasMatch()) return std::nullopt;
    const QTime heure = QTime::fromString(m.captured(1), u"HH:mm");
    return heure.isValid() ? std::optional<QTime>(heure) : std::nullopt;
}

Systemctl setSystemctl(Systemctl systemctl)
{
    Systemctl ancien = std::move(courant());
    courant() = systemctl ? std::move(systemctl) : Systemctl(lancerSystemctl);
    return ancien;
}

bool gestionnaireActif()
{
    QString etat;
    appeler({QStringLiteral("is-system-running")}, etat);
    // "degraded" (a unit failed) and "starting" still run timers.
    return etat == u"running" || etat == u"degraded" || etat == u"starting";
}

bool activer(QTime heure, const QString& programme, QString& erreur, const QString& dossier)
{
    if (!preparer(programme, dossier, erreur)) return false;
    if (ecrireFichier(cheminUnite(dossier, NomService), texteService(programme), erreur) &&
        ecrireFichier(cheminUnite(dossier, NomMinuteur), texteMinuteur(heure), erreur) &&
        appelReussi({QStringLiteral("daemon-reload")}, erreur) && serviceCharge(erreur) &&
        // restart: a changed time takes effect at once.
        appelReussi({QStringLiteral("enable"), NomMinuteur.toString()}, erreur) &&
        appelReussi({QStringLiteral("restart"), NomMinuteur.toString()}, erreur))
        return true;
    // Units that do not run would show the reminder as set.
    QString ignore;
    retirer(ignore, dossier);
    return false;
}

bool retirer(QString& erreur, const QString& dossier)
{
    if (!QFile::exists(cheminUnite(dossier, NomMinuteur))) return true;
    // A manager that is gone cannot run the timer any more: the files go all the same.
    QString ignore;
    appelReussi({QStringLiteral("disable"), QStringLiteral("--now"), NomMinuteur.toString()},
                ignore);
    for (QStringView nom : {NomMinuteur, NomService}) {
        QFile f(cheminUnite(dossier, nom));
        if (f.exists() && !f.remove()) {
            erreur = f.fileName() + QStringLiteral(": ") + f.errorString();
            return false;
        }
    }
    appelReussi({QStringLiteral("daemon-reload")}, ignore);
    return true;
}

} // namespace MinuteurQuotidien
